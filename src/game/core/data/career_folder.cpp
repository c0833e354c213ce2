#include "game/core/data/career_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <set>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"
#include "game/core/data/save_storage.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// A file as it was found: none when it is missing or cannot be read.
struct FoundFile {
  std::optional<std::string> text;
  std::string hash;
  std::optional<FileStamp> stamp;
  // Why a file that is there cannot be read.
  std::string fault;
};

FoundFile Find(const fs::path& path) {
  FoundFile found;
  found.stamp = StampOf(path);
  if (!found.stamp) {
    // A name that leads to no file, such as a link in a loop, is there all the same.
    std::error_code failure;
    if (fs::status(path, failure).type() == fs::file_type::none && NameExists(path)) {
      found.fault = failure.message();
    }
    return found;
  }
  try {
    found.text = ReadFile(path);
    found.hash = ManifestHashOf(*found.text);
  } catch (const std::exception& failure) {
    found.fault = failure.what();
  }
  return found;
}

// Why a career file's own text is not the one its save is read from.
std::string WhyNotUsed(const FoundFile& main) {
  if (!main.stamp && main.fault.empty()) {
    return "it is missing";
  }
  return main.text ? "it does not hold that save" : "it cannot be read: " + main.fault;
}

// A manifest as it was found.
struct FoundManifest {
  bool present = false;
  std::optional<SaveManifest> manifest;
  // What was wrong with it, for one that is there but cannot be read.
  std::string fault;

  bool ListsFiles() const { return manifest && !manifest->files.empty(); }
};

FoundManifest ReadManifest(const fs::path& path, bool tell) {
  FoundManifest found{.present = NameExists(path)};
  if (!found.present) {
    return found;
  }
  try {
    found.manifest = FromJson<SaveManifest>(ReadFile(path), path.filename().string());
  } catch (const std::exception& failure) {
    found.fault = failure.what();
    if (tell) {
      LogWarning("{}", found.fault);
    }
  }
  return found;
}

// The files of the folder that hold roots, by name, without their backups and the manifest.
std::vector<std::string> RootFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const fs::path& path = entry.path();
    if (!entry.is_directory(ignored) && path.extension() == ".json" && !path.stem().string().ends_with("_backup")) {
      names.push_back(path.filename().string());
    }
  }
  return names;
}

// A root's text begins with its type, and the stamp follows it.
constexpr std::string_view kTypeStart = R"({"$type":")";
constexpr std::string_view kStampStart = R"(,"SavedBy":{"career":")";
constexpr std::string_view kStampGeneration = R"(","generation":)";
// The name of a file at the top of the data folder starts with it in the manifest.
constexpr std::string_view kAtTop = "../";

// Where the stamp goes in a root's text, after its type; npos for a text that is no root.
std::size_t StampPlaceIn(std::string_view text) {
  if (!text.starts_with(kTypeStart)) {
    return std::string_view::npos;
  }
  const std::size_t typeEnd = text.find('"', kTypeStart.size());
  return typeEnd == std::string_view::npos ? typeEnd : typeEnd + 1;
}

struct FoundStamp {
  SaveStamp stamp;
  // The stamp's member lies in [begin, end) of the text.
  std::size_t begin = 0;
  std::size_t end = 0;
};

std::optional<FoundStamp> FindStamp(std::string_view text) {
  const std::size_t begin = StampPlaceIn(text);
  if (begin == std::string_view::npos || !text.substr(begin).starts_with(kStampStart)) {
    return std::nullopt;
  }
  const std::size_t careerStart = begin + kStampStart.size();
  const std::size_t careerEnd = text.find('"', careerStart);
  if (careerEnd == std::string_view::npos || !text.substr(careerEnd).starts_with(kStampGeneration)) {
    return std::nullopt;
  }
  FoundStamp found{.stamp = {.career = std::string(text.substr(careerStart, careerEnd - careerStart))}};
  const char* const digits = text.data() + careerEnd + kStampGeneration.size();
  const char* const last = text.data() + text.size();
  const auto [after, failure] = std::from_chars(digits, last, found.stamp.generation);
  const bool inRange = found.stamp.generation >= 0 && found.stamp.generation <= SaveManifest::kMostGenerations;
  if (failure != std::errc() || !inRange || after == last || *after != '}') {
    return std::nullopt;
  }
  found.begin = begin;
  found.end = static_cast<std::size_t>(after - text.data()) + 1;
  return found;
}

bool HoldsAnyFile(const fs::path& folder) {
  std::error_code failure;
  fs::directory_iterator files(folder, failure);
  if (failure) {
    Fail("The career's folder {} cannot be listed: {}", folder.filename().string(), failure.message());
  }
  std::error_code ignored;
  return std::ranges::any_of(files, [&](const fs::directory_entry& entry) { return !entry.is_directory(ignored); });
}

}  // namespace

std::string StampedText(std::string_view text, const SaveStamp& stamp) {
  const std::size_t place = StampPlaceIn(text);
  if (place == std::string_view::npos) {
    return std::string(text);
  }
  return fmt::format("{}{}{}{}{}}}{}", text.substr(0, place), kStampStart, stamp.career, kStampGeneration,
                     stamp.generation, text.substr(place));
}

std::optional<SaveStamp> StampIn(std::string_view text) {
  std::optional<FoundStamp> found = FindStamp(text);
  return found ? std::optional(std::move(found->stamp)) : std::nullopt;
}

bool SameButTheStamp(std::string_view file, std::string_view text) {
  if (file == text) {
    return true;
  }
  const std::optional<FoundStamp> found = FindStamp(file);
  return found && file.size() - (found->end - found->begin) == text.size() &&
         file.substr(0, found->begin) == text.substr(0, found->begin) &&
         file.substr(found->end) == text.substr(found->begin);
}

std::string ManifestHashOf(std::string_view text) {
  return fmt::format("{:016x}", HashText(text));
}

void ManifestEntry::Describe(Type<ManifestEntry>& type) {
  type.Field("now", &ManifestEntry::now)
      .Field("before", &ManifestEntry::before)
      .Field("backup", &ManifestEntry::backup);
}

void SaveManifest::Describe(Type<SaveManifest>& type) {
  type.Field("generation", &SaveManifest::generation).Within(0, kMostGenerations);
  type.Field("files", &SaveManifest::files);
}

CareerFolder::CareerFolder(fs::path folder, const CareerFolder* refused, bool looking)
    : _folder(std::move(folder)), _looking(looking) {
  const bool lastRefused = refused != nullptr;
  if (refused) {
    _toldOfDamage = refused->_toldOfDamage;
  }
  FoundManifest last = ReadManifest(ManifestPath(), !_looking);
  FoundManifest before = ReadManifest(BackupPathOf(ManifestPath()), !_looking);
  // The last save writes its manifest last, over the one before, so one older than its backup has been swapped.
  const bool lastIsNewest =
      last.manifest && (!before.manifest || before.manifest->generation <= last.manifest->generation);
  if (last.ListsFiles() && lastIsNewest) {
    _manifest = std::move(last.manifest);
  } else if (lastRefused) {
    Fail("The career's record of its saves knows of no save before the last.");
  } else if (last.manifest && !last.ListsFiles() && !before.present) {
    // A new career's, which its first save replaces with one that lists its files: until then no save of the career
    // has finished, and any file found is set aside as it is asked for.
    _manifest = std::move(last.manifest);
  } else if (Rebuild(last.manifest, before.manifest)) {
    return;
  } else if (before.ListsFiles()) {
    // Its files cannot prove their save, as those of an older version of the game cannot.
    Tell(LogLevel::Warning,
         "The career's record of its last save is lost; the record of the one before speaks for its files.");
    _manifest = std::move(before.manifest);
  } else if (!last.fault.empty() || !before.fault.empty() || last.present) {
    Fail("The career's record of its saves cannot be read, and its files do not show which save they hold: {}",
         last.fault.empty() ? before.fault : last.fault);
  } else if (!HoldsAnyFile(_folder)) {
    // From its first save on, a new career has a manifest to be checked against.
    _manifest.emplace();
    _checked = true;
    WriteManifest();
    return;
  } else {
    // A career saved before manifests: its files are read one by one.
    return;
  }
  _checked = true;
  Choose(lastRefused);
}

bool CareerFolder::Rebuild(const std::optional<SaveManifest>& last, const std::optional<SaveManifest>& before) {
  std::set<std::string> names;
  std::ranges::copy(RootFilesIn(_folder), std::inserter(names, names.end()));
  for (const std::optional<SaveManifest>* manifest : {&last, &before}) {
    if (!*manifest) {
      continue;
    }
    for (const auto& [name, entry] : (*manifest)->files) {
      if (!name.starts_with(kAtTop) && entry.now != ManifestEntry::kNone) {
        names.insert(name);
      }
    }
  }
  if (names.empty()) {
    return false;
  }
  SaveManifest rebuilt;
  std::map<std::string, FoundFile> found;
  std::vector<std::string> unproven;
  for (const std::string& name : names) {
    FoundFile file = Find(_folder / name);
    const std::optional<SaveStamp> stamp = file.text ? StampIn(*file.text) : std::nullopt;
    if (!stamp) {
      unproven.push_back(name);
      continue;
    }
    rebuilt.generation = std::max(rebuilt.generation, stamp->generation);
    rebuilt.files[name] = {.now = file.hash, .before = "", .backup = ""};
    found[name] = std::move(file);
  }
  if (!unproven.empty()) {
    Tell(LogLevel::Warning, "The career's files cannot show which save they hold: {} is missing, damaged or older.",
         Join(unproven, ", "));
    return false;
  }
  Tell(LogLevel::Warning,
       "The career's record of its saves is lost or damaged; its files agree on save {}, and come back as it.",
       rebuilt.generation);
  for (auto& [name, file] : found) {
    _verified[name] = *file.stamp;
    _texts[name] = std::move(file.text);
  }
  _manifest = std::move(rebuilt);
  _checked = true;
  // Kept aside rather than replaced, for whoever wants to see what was wrong with it.
  if (NameExists(ManifestPath())) {
    SetAsideFile(ManifestPath());
  }
  WriteManifest();
  return true;
}

void CareerFolder::Choose(bool lastRefused) {
  std::map<std::string, FoundFile> mains;
  std::map<std::string, FoundFile> backups;
  const auto backupOf = [&](const std::string& name) -> FoundFile& {
    if (!backups.contains(name)) {
      backups[name] = Find(BackupPathOf(PathOf(name)));
    }
    return backups[name];
  };
  for (const auto& [name, entry] : _manifest->files) {
    mains[name] = Find(PathOf(name));
  }

  // Which file holds each one's text at that save; null for a file that the save had not written. Fills `faults`.
  // A file at the top that the save did not know is left out, to be read as any file is.
  const auto gather = [&](auto wanted, std::vector<std::string>& faults) {
    std::map<std::string, FoundFile*> chosen;
    for (const auto& [name, entry] : _manifest->files) {
      const std::string& hash = wanted(entry);
      const bool atTop = name.starts_with(kAtTop);
      FoundFile& main = mains[name];
      if (hash == ManifestEntry::kNone) {
        chosen[name] = nullptr;
      } else if (!hash.empty() && main.text && main.hash == hash) {
        chosen[name] = &main;
      } else if (atTop && hash.empty()) {
        continue;
      } else if (atTop && WrittenByAnotherCareer(main.text)) {
        chosen[name] = &main;
      } else if (FoundFile& backup = backupOf(name); !hash.empty() && backup.text && backup.hash == hash) {
        chosen[name] = &backup;
      } else if (atTop && WrittenByAnotherCareer(backup.text)) {
        chosen[name] = &backup;
      } else {
        faults.push_back(name);
      }
    }
    return chosen;
  };

  std::vector<std::string> faults;
  std::map<std::string, FoundFile*> chosen = gather([](const ManifestEntry& e) { return e.now; }, faults);
  if (!faults.empty() || lastRefused) {
    std::vector<std::string> earlierFaults;
    chosen = gather([](const ManifestEntry& e) { return e.before; }, earlierFaults);
    const bool anyFile = std::ranges::any_of(chosen, [](const auto& choice) { return choice.second != nullptr; });
    if (!earlierFaults.empty() || !anyFile) {
      for (const std::string& name : earlierFaults) {
        const fs::path path = PathOf(name);
        TellOfDamage(name, WhyNotUsed(mains[name]));
        if (!backupOf(name).stamp) {
          Tell(LogLevel::Error, "Backup file not found: {}", BackupPathOf(path).string());
        }
      }
      Fail("The career's files agree on no save. Damaged or missing: {}",
           Join(faults.empty() ? earlierFaults : faults, ", "));
    }
    if (faults.empty()) {
      Tell(LogLevel::Warning,
           "The career's last save holds a value that cannot stand, so it comes back from the save before.");
    } else {
      Tell(LogLevel::Warning, "The career's last save is not whole ({}), so it comes back from the save before.",
           Join(faults, ", "));
    }
    _earlier = true;
  }

  SaveManifest settled{.generation = _manifest->generation, .files = {}};
  for (const auto& [name, file] : chosen) {
    const fs::path path = PathOf(name);
    if (file != &mains[name] && NameExists(path)) {
      // A file written by a save that did not finish, or damaged: kept, out of the way of later saves.
      Tell(LogLevel::Warning, "{} does not hold the career's save, and is set aside.", name);
      SetAsideFile(path);
    }
    if (!file) {
      _texts[name] = std::nullopt;
      continue;
    }
    if (file != &mains[name] && mains[name].text && mains[name].hash == _manifest->files[name].now) {
      // Whole, but it holds the last save, which the career does not come back from.
      Tell(LogLevel::Info, "{} holds the last save, so it is read from the save before, in {}.", path.string(),
           BackupPathOf(path).string());
    } else if (file != &mains[name] && !_toldOfDamage.contains(name)) {
      TellOfDamage(name, WhyNotUsed(mains[name]));
      Tell(LogLevel::Info, "Successfully loaded backup file: {}", BackupPathOf(path).string());
    }
    // Each file is chosen for one name, so its text moves, keeping the room that ReadFile left after it.
    _texts[name] = std::move(file->text);
    if (file == &mains[name]) {
      _verified[name] = *file->stamp;
    }
    // What the manifest says of a backup stands while it is its own copy of the bytes, never a second name of the file.
    const std::optional<FileStamp> backupStamp = StampOf(BackupPathOf(path));
    const bool ownCopy =
        backupStamp && file->stamp &&
        std::pair(backupStamp->device, backupStamp->inode) != std::pair(file->stamp->device, file->stamp->inode);
    std::string backup = backups.contains(name) ? backups[name].hash : "";
    if (!backups.contains(name) && !_earlier && ownCopy) {
      backup = _manifest->files[name].backup;
    }
    settled.files[name] = {
        .now = file->hash, .before = _earlier ? "" : _manifest->files[name].before, .backup = backup};
  }
  _manifest = std::move(settled);
}

void CareerFolder::TellOfDamage(const std::string& name, std::string_view why) {
  if (_toldOfDamage.insert(name).second) {
    Tell(LogLevel::Warning, "Failed to load save file: {}. Attempting to load backup. Error: {}", PathOf(name).string(),
         why);
  }
}

std::optional<std::string> CareerFolder::NameOf(const fs::path& path) const {
  if (path.parent_path() == _folder) {
    return path.filename().string();
  }
  if (path.parent_path() == _folder.parent_path()) {
    return std::string(kAtTop) + path.filename().string();
  }
  return std::nullopt;
}

void CareerFolder::SetAsideFile(const fs::path& path) const {
  if (!_looking) {
    SetAside(path);
  }
}

void CareerFolder::WriteManifest() const {
  if (!_looking) {
    WriteFileAtomically(ManifestPath(), ToJson(*_manifest, JsonStyle::Plain));
  }
}

fs::path CareerFolder::PathOf(const std::string& name) const {
  return name.starts_with(kAtTop) ? _folder.parent_path() / name.substr(kAtTop.size()) : _folder / name;
}

bool CareerFolder::WrittenByAnotherCareer(const std::optional<std::string>& text) const {
  const std::optional<SaveStamp> stamp = text ? StampIn(*text) : std::nullopt;
  if (!stamp || stamp->career == _folder.filename().string() || !ProfileIdOf(stamp->career)) {
    return false;
  }
  const fs::path career = _folder.parent_path() / stamp->career;
  if (!NameExists(career)) {
    return true;
  }
  try {
    // A save that had not finished wrote a generation that its manifest does not have yet.
    return FromJson<SaveManifest>(ReadFile(career / kManifestName)).generation >= stamp->generation;
  } catch (const std::exception& failure) {
    // Its own load will tell of its record; this career is not refused for it.
    Tell(LogLevel::Warning,
         "Whether {}'s save that wrote a file of every career finished is not known, so it is taken as it is: {}",
         stamp->career, failure.what());
    return true;
  }
}

bool CareerFolder::Speaks(const fs::path& path) const {
  const std::optional<std::string> name = NameOf(path);
  // A file at the top is the career's only once its save has kept it.
  const bool ownFile = path.parent_path() == _folder;
  return _checked && name && (_texts.contains(*name) || (ownFile && !_manifest->files.contains(*name)));
}

std::optional<std::string> CareerFolder::TakeText(const fs::path& path) {
  const std::string name = NameOf(path).value_or(path.filename().string());
  if (const auto chosen = _texts.find(name); chosen != _texts.end()) {
    std::optional<std::string> text = std::move(chosen->second);
    _texts.erase(chosen);
    return text;
  }
  if (NameExists(path)) {
    // No save of the career that finished wrote it, so the root is new to the career.
    Tell(LogLevel::Warning, "{} was not written by a save of the career that finished, and is set aside.", name);
    SetAsideFile(path);
  }
  return std::nullopt;
}

std::vector<std::pair<fs::path, const std::string*>> CareerFolder::UntakenTexts() const {
  std::vector<std::pair<fs::path, const std::string*>> texts;
  for (const auto& [name, text] : _texts) {
    if (text) {
      texts.emplace_back(PathOf(name), &*text);
    }
  }
  return texts;
}

bool CareerFolder::Verified(const std::string& name) const {
  const auto verified = _verified.find(name);
  return verified != _verified.end() && StampOf(PathOf(name)) == verified->second;
}

SaveStamp CareerFolder::NextStamp() const {
  return {.career = _folder.filename().string(), .generation = (_manifest ? _manifest->generation : 0) + 1};
}

std::optional<std::string> CareerFolder::BeginSave(const std::vector<std::pair<fs::path, std::string>>& changes,
                                                   std::int64_t generation) {
  std::map<std::string, std::string> changed;
  for (const auto& [path, hash] : changes) {
    if (const std::optional<std::string> name = NameOf(path)) {
      changed[*name] = hash;
    }
  }
  if (changed.empty()) {
    return std::nullopt;
  }
  // A career saved before manifests knows nothing of its earlier saves.
  const bool known = _manifest.has_value();
  SaveManifest next = _manifest.value_or(SaveManifest{});
  next.generation = generation;
  for (auto& [name, entry] : next.files) {
    if (changed.contains(name)) {
      continue;
    }
    entry.before = entry.now;
    if (entry.backup != entry.now && Verified(name)) {
      // Every file has a backup from the next save on, also one written once and never changed.
      const fs::path path = PathOf(name);
      KeepOwnCopy(path, BackupPathOf(path));
      entry.backup = entry.now;
    }
  }
  for (auto& [name, hash] : changed) {
    const ManifestEntry* old = known ? &next.files[name] : nullptr;
    const bool wasWritten = old && !old->now.empty();
    // A file at the top was there before the career's saves kept it, with nothing to check it against.
    const bool newToTheCareer = known && !(name.starts_with(kAtTop) && NameExists(PathOf(name)));
    ManifestEntry entry{.now = hash, .before = newToTheCareer ? ManifestEntry::kNone : "", .backup = ""};
    if (wasWritten) {
      entry.before = old->now;
      if (Verified(name)) {
        entry.backup = old->now;
      } else if (!NameExists(PathOf(name))) {
        entry.backup = old->backup;
      }
    }
    next.files[name] = std::move(entry);
  }
  _pending = std::move(next);
  return ToJson(*_pending, JsonStyle::Plain);
}

void CareerFolder::SaveDone(const std::vector<fs::path>& written) {
  if (!_pending) {
    return;
  }
  _manifest = std::move(_pending);
  _pending.reset();
  for (const fs::path& path : written) {
    const std::optional<std::string> name = NameOf(path);
    if (!name || !_manifest->files.contains(*name)) {
      continue;
    }
    if (const std::optional<FileStamp> stamp = StampOf(path)) {
      _verified[*name] = *stamp;
    }
  }
}

}  // namespace hg
