#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace hg {

// How the manifest writes the hash of a file's text.
std::string ManifestHashOf(std::string_view text);

// Which save wrote a file: the career's folder and the save's generation. Each file of a career's save begins with it.
struct SaveStamp {
  std::string career;
  std::int64_t generation = 0;
  bool operator==(const SaveStamp&) const = default;
};

// The text of a root with the stamp as the member after its type, which readers of the root pass over.
std::string StampedText(std::string_view text, const SaveStamp& stamp);
// The stamp that a file's text begins with; none for a file written before stamps, or damaged there.
std::optional<SaveStamp> StampIn(std::string_view text);
// Whether a file's text is the text of a root but for the stamp it begins with.
bool SameButTheStamp(std::string_view file, std::string_view text);

// What one file of a career held at its last two saves, as hashes of the text in hexadecimal.
struct ManifestEntry {
  static void Describe(Type<ManifestEntry>& type);

  // The text of the last save.
  std::string now;
  // The text of the save before: kNone when the file did not exist then, empty when it is not known.
  std::string before;
  // What the file's backup holds: empty when it is not known.
  std::string backup;

  static constexpr char kNone[] = "-";
};

// The record kept beside a career's roots. Every save of the career writes it last, so that whatever stopped a save,
// either its own save or the one before is still whole on the disk, each file in its place or in its backup.
struct SaveManifest {
  static void Describe(Type<SaveManifest>& type);

  // Far more saves than a career makes, and few enough that counting on from any generation read stays exact.
  static constexpr std::int64_t kMostGenerations = std::int64_t{1} << 53;

  std::int64_t generation = 0;
  // By file name.
  std::map<std::string, ManifestEntry> files;
};

// A career's folder, opened for playing: it settles which save the career comes back from, hands out the files of that
// save, and keeps the manifest as the roots are saved.
// It also keeps the files at the top of the data folder that pay into the career (the rewards taken, the purchases),
// named "../" and the file's name in the manifest: they are one for every career on the machine, but what they paid is
// in this career's files, so each save keeps them with those. One written by a finished save of another career is newer
// than this career's save, and is taken as it is.
class CareerFolder {
 public:
  static constexpr char kManifestName[] = "Career.manifest";

  // Reads the manifest and chooses the last save that every file agrees on: the last save if it is whole, or else the
  // one before. Files that hold neither are set aside, so that no later save can replace what they kept. Each file
  // says which save wrote it, so a lost or damaged manifest is written again from files that agree. A new folder is
  // given an empty manifest; one without a manifest whose files say nothing holds a career saved before manifests, and
  // its files are read one by one. Throws an Error that names the files at fault when no save is whole, keeping them.
  // With `refused`, the same folder as it was opened before, its last save is passed over as if it were not whole: its
  // files held it, but a value in them cannot stand. The files whose damage that opening told of are not told of
  // again. Throws, changing nothing, when there is no save before to come back to.
  explicit CareerFolder(std::filesystem::path folder, const CareerFolder* refused = nullptr)
      : CareerFolder(std::move(folder), refused, false) {}
  // Opens the folder as a load would, for a look at the save that a load would choose now: it tells nothing of what it
  // finds, and changes nothing on the disk.
  struct ForALook {};
  CareerFolder(std::filesystem::path folder, ForALook) : CareerFolder(std::move(folder), nullptr, true) {}

  const std::filesystem::path& Folder() const { return _folder; }
  // The last save was not whole, and the career comes back as it was at the save before.
  bool CameBackFromEarlierSave() const { return _earlier; }
  // Whether the folder, which had a manifest when it was opened, has the file's text of the chosen save, or knows that
  // no save wrote it. A file read before or saved since is read as any file is.
  bool Speaks(const std::filesystem::path& path) const;
  // The text of the file at the chosen save, once; none when that save had not written it.
  std::optional<std::string> TakeText(const std::filesystem::path& path);
  // The files whose text at the chosen save is not taken yet, and that text. Valid until the next TakeText.
  std::vector<std::pair<std::filesystem::path, const std::string*>> UntakenTexts() const;

  // The stamp of the files of the next save.
  SaveStamp NextStamp() const;
  // To be called before the files of a save are written: gives the unchanged files whose backup is older than their
  // text a backup of that text, and returns the manifest that the save writes after them, of the generation that
  // stamped its files. None when no file of this folder changes.
  // The changes are the files' paths and the ManifestHashOf their texts: files of the folder, and files at the top of
  // the data folder that are kept with the career.
  std::optional<std::string> BeginSave(const std::vector<std::pair<std::filesystem::path, std::string>>& changes,
                                       std::int64_t generation);
  // After the save's files and manifest are in place.
  void SaveDone(const std::vector<std::filesystem::path>& written);

  std::filesystem::path ManifestPath() const { return _folder / kManifestName; }

 private:
  CareerFolder(std::filesystem::path folder, const CareerFolder* refused, bool looking);
  template <class... Args>
  void Tell(LogLevel level, fmt::format_string<Args...> format, Args&&... args) const {
    if (!_looking) {
      WriteLog(level, format, fmt::make_format_args(args...));
    }
  }
  // Not for a look.
  void SetAsideFile(const std::filesystem::path& path) const;
  void WriteManifest() const;
  void Choose(bool lastRefused);
  // Tells, once for each file, why its own text is not the one its save is read from.
  void TellOfDamage(const std::string& name, std::string_view why);
  // When the manifest is lost, damaged or swapped, or lists nothing: chooses the files by what they say of the save
  // that wrote them, and writes the manifest again. False, changing nothing, when a file cannot show it: one written by
  // an older version of the game, one missing that a manifest lists, one damaged.
  bool Rebuild(const std::optional<SaveManifest>& last, const std::optional<SaveManifest>& before);
  bool Verified(const std::string& name) const;
  // The name in the manifest of a file of the folder or of one at the top of the data folder; none for another.
  std::optional<std::string> NameOf(const std::filesystem::path& path) const;
  std::filesystem::path PathOf(const std::string& name) const;
  // Whether a file at the top of the data folder was written by a save of another career that finished, or whose
  // career is gone: either way it holds what the machine's careers have been given since this one's save.
  bool WrittenByAnotherCareer(const std::optional<std::string>& text) const;

  std::filesystem::path _folder;
  std::optional<SaveManifest> _manifest;
  // The manifest that BeginSave prepared, until SaveDone.
  std::optional<SaveManifest> _pending;
  // The texts of the chosen save that are not taken yet; none for a file that save had not written.
  std::map<std::string, std::optional<std::string>> _texts;
  // The file as it was when it was found to hold the chosen save, or last written.
  std::map<std::string, FileStamp> _verified;
  // The files whose damage was told of, by this opening of the folder or the one it passed over.
  std::set<std::string> _toldOfDamage;
  // The folder had a manifest, or was new.
  bool _checked = false;
  bool _earlier = false;
  bool _looking = false;
};

}  // namespace hg
