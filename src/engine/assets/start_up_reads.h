#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/start_record.h"
#include "engine/base/object.h"
#include "engine/base/task.h"

namespace hg {

// What a start loads of content from the end of its rest on the loading screen until its first place stands is kept
// in the data folder, so that the next start loads it while it rests, in the time its frames leave: the assets that
// Assets hands out, and reads of the kinds added here. A start that ends up elsewhere has loaded a little more ahead
// than it needed. Use<StartUpReads>().
class StartUpReads final : public Object {
 public:
  // With HG_AT_STARTUP: how a kind of read other than an asset's is done again. It may throw an Error.
  using Reader = void (*)(std::string_view path);
  static void AddKind(std::string kind, Reader reader);

  // Once `before` has ended, loads what the last start kept, a few milliseconds on each frame; Stop() ends it. A path
  // that names nothing any more, and a broken file, whose own load tells what is wrong with it, are passed over.
  Task<> LoadKept(Task<> before);
  // From now on what is loaded is noted.
  void BeginNoting();
  // A read of a kind added, noted while a note is being taken.
  void Note(std::string_view kind, std::string_view path);
  // An asset that Assets handed out.
  void NoteAsset(std::string_view path);
  // Ends the note and keeps it for the next start; only the first of a start counts.
  void Keep();

 private:
  bool _isNoting = false;
  bool _isKept = false;
  // Each line a kind and a path, with a tab between.
  StartRecord _record{"first_place.reads"};
};

}  // namespace hg
