#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/task.h"

namespace hg {

// What a start loads of content from the end of its rest on the loading screen until its first place stands is kept
// in the data folder, so that the next start loads it while it rests, in the time its frames leave. A start that ends
// up elsewhere has loaded a little more ahead than it needed. Use<StartUpReads>().
class StartUpReads final : public Object {
 public:
  // Once `before` has ended, loads what the last start kept, a few milliseconds on each frame; Stop() ends it. A path
  // that names nothing any more, and a broken file, whose own load tells what is wrong with it, are passed over.
  Task<> LoadKept(Task<> before);
  // From now on what is loaded is noted.
  void BeginNoting();
  // Ends the note and keeps it for the next start; only the first of a start counts.
  void Keep();

 private:
  static std::filesystem::path FilePath();

  bool _isKept = false;
};

}  // namespace hg
