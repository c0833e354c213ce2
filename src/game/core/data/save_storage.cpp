#include "game/core/data/save_storage.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/base/work_thread.h"
#include "engine/reflect/json.h"
#include "game/core/signals.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveFolderPrefix = "Save_";
// The most threads that make a save's texts, the caller's among them. The career's largest root takes about as long as
// all the others together.
constexpr std::size_t kTextThreads = 3;
// A root whose last file was smaller is made by the caller: starting a thread for it would cost more than it saves.
constexpr std::int64_t kWorthAThread = 64 << 10;

// The text as ReadFile gives it, so that it is parsed where it lies. Roots read in a row share one parser's memory.
std::shared_ptr<GameData> ReadRoot(const std::string& text, const fs::path& path, const TypeInfo& type,
                                   JsonParser& parser) {
  auto root = FromJson<std::shared_ptr<GameData>>(text, path.filename().string(), parser);
  if (!root || !InstanceOf(*root).type->IsA(type)) {
    Fail("{} holds no {}.", path.filename().string(), type.Name());
  }
  return root;
}

std::shared_ptr<GameData> ReadRoot(const std::string& text, const fs::path& path, const TypeInfo& type) {
  JsonParser parser;
  return ReadRoot(text, path, type, parser);
}

std::shared_ptr<GameData> ReadRoot(const fs::path& path, const TypeInfo& type) {
  return ReadRoot(ReadFile(path), path, type);
}

std::shared_ptr<GameData> ReadBackup(const fs::path& path, const TypeInfo& type) {
  const fs::path backup = BackupPathOf(path);
  if (!NameExists(backup)) {
    LogError("Backup file not found: {}", backup.string());
    Fail("{} cannot be read and has no backup.", path.filename().string());
  }
  std::string fault;
  try {
    std::shared_ptr<GameData> root = ReadRoot(backup, type);
    LogInfo("Successfully loaded backup file: {}", backup.string());
    return root;
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& failure) {
    fault = failure.what();
  }
  LogError("Failed to load backup file: {}. Error: {}", backup.string(), fault);
  SetAside(backup);
  Fail("Neither {} nor its backup can be read. The backup: {}", path.filename().string(), fault);
}

// The file it replaces foretells the text's size.
std::string WriteRoot(const std::shared_ptr<GameData>& root, const std::optional<FileStamp>& onDisk) {
  const std::size_t expectedSize = onDisk ? static_cast<std::size_t>(onDisk->size) : 0;
  return ToJson(root, JsonStyle::Tagged, expectedSize + expectedSize / 8);
}

// A file that a save could not write, and why.
class FileNotSaved : public Error {
 public:
  FileNotSaved(fs::path path, const std::exception& failure) : Error(failure.what()), _path(std::move(path)) {}
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

// On the writer's thread: what fails there names the file.
void AtFile(const fs::path& path, const std::function<void()>& write) {
  try {
    write();
  } catch (const std::exception& failure) {
    throw FileNotSaved(path, failure);
  }
}

// On the main thread, where the player is told.
void ReportFailedSave(const fs::path& path, const std::exception& failure) {
  LogError("SaveSystem: Failed to save file: {}. Error: {}", path.string(), failure.what());
  Signals().Raise(SaveFailed{});
}

}  // namespace

// Files written together, with the ManifestHashOf each text, which the manifest itself needs none of. Handed to the
// writer's thread, which reads the texts where they lie, as the deques leave them in place.
class SaveLoadManager::Batch {
 public:
  // With the ManifestHashOf the text of a file that the career keeps, and an empty hash for any other file.
  void Add(FileChange change, std::string hash) {
    _changes.push_back(std::move(change));
    _hashes.push_back(std::move(hash));
  }

  // Takes in a later batch, whose texts replace those of the same files: together they are the later save, whole.
  void Join(Batch& later) {
    for (std::size_t i = 0; i < later._changes.size(); ++i) {
      FileChange& change = later._changes[i];
      const auto same = std::ranges::find(_changes, change.path, &FileChange::path);
      if (same == _changes.end()) {
        Add(std::move(change), std::move(later._hashes[i]));
        continue;
      }
      same->text = std::move(change.text);
      _hashes[static_cast<std::size_t>(same - _changes.begin())] = std::move(later._hashes[i]);
    }
    if (later.generation != 0) {
      generation = later.generation;
    }
  }

  std::deque<FileChange>& Changes() { return _changes; }
  const std::deque<std::string>& Hashes() const { return _hashes; }
  // Each file's stamp once it is in place, as the writer's thread found it; none when it is not there.
  std::vector<std::optional<FileStamp>>& Stamps() { return _stamps; }

  // The career's generation that it writes, when it writes a file that the career keeps.
  std::int64_t generation = 0;

 private:
  std::deque<FileChange> _changes;
  std::deque<std::string> _hashes;
  std::vector<std::optional<FileStamp>> _stamps;
};

namespace {

// Every file is flushed before any replaces its old one, and they replace them in order.
void CommitTogether(std::deque<StagedFile>& staged, const std::vector<fs::path>& paths) {
  for (size_t i = 0; i < paths.size(); ++i) {
    AtFile(paths[i], [&] { staged[i].Flush(); });
  }
  // A file of each folder written to, whose flush makes all the renames into that folder last.
  std::vector<fs::path> oneInFolder;
  // Each commit gives the old backup's name to the file it replaces, which leaves the old backup with none.
  FreedLater oldBackups;
  for (size_t i = 0; i < paths.size(); ++i) {
    const fs::path& path = paths[i];
    oldBackups.Hold(BackupPathOf(path));
    AtFile(path, [&] { staged[i].Commit(BackupPathOf(path)); });
    const auto sameFolder = [&path](const fs::path& other) { return other.parent_path() == path.parent_path(); };
    if (std::ranges::none_of(oneInFolder, sameFolder)) {
      oneInFolder.push_back(path);
    }
  }
  for (const fs::path& path : oneInFolder) {
    AtFile(path, [&] { FlushFolderOf(path); });
  }
}

}  // namespace

// A root to be written, and what its text turned out to be, made on one of a few threads.
struct SaveLoadManager::RootText {
  std::shared_ptr<GameData> root;
  fs::path path;
  std::optional<FileStamp> onDisk;
  // No record said it had changed, and its file is the one last written: it is written out only to check that.
  bool unchanged = false;
  // For a root that the career's save keeps.
  std::optional<SaveStamp> stamp;
  std::string text;
  // Whether the file still holds that text but for its stamp; if not, the text is stamped and, when the career keeps
  // it, the ManifestHashOf it.
  bool holds = false;
  std::string hash;
  // Until another thread has made it.
  std::future<void> made;
};

std::string SaveFolderOf(std::string_view profileId) {
  return fmt::format("{}{}", kSaveFolderPrefix, profileId);
}

std::optional<std::string> ProfileIdOf(std::string_view saveFolder) {
  // A slot is an int, and its id has no leading zero.
  constexpr size_t kMostDigits = 9;
  if (!saveFolder.starts_with(kSaveFolderPrefix)) {
    return std::nullopt;
  }
  const std::string_view id = saveFolder.substr(kSaveFolderPrefix.size());
  const bool digitsOnly = !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digitsOnly || id.size() > kMostDigits || (id.size() > 1 && id.front() == '0')) {
    return std::nullopt;
  }
  return std::string(id);
}

fs::path BackupPathOf(const fs::path& path) {
  return path.parent_path() / (path.stem().string() + "_backup" + path.extension().string());
}

SaveLoadManager::SaveLoadManager() {
  App().On(Phase::Update).Subscribe(this, [this] { _writer.Collect(); });
  // A career that quits is on the disk before the process ends.
  App().Quitting.Subscribe(this, [this] { _writer.Finish(); });
}

void SaveLoadManager::SetCurrentDirectory(std::string directoryName) {
  _writer.Finish();
  const fs::path folder = App().DataFolder() / directoryName;
  fs::create_directories(folder);
  _currentDirectory = std::move(directoryName);
  _career.reset();
  const bool openedAhead = _ahead && _ahead->directory == _currentDirectory && (_ahead->career || _ahead->failure);
  if (!openedAhead) {
    _ahead.reset();
    _career.emplace(folder);
  } else if (const std::exception_ptr failure = _ahead->failure) {
    // Taken as it was found then, failure and all: nothing has written to the folder since.
    _ahead.reset();
    std::rethrow_exception(failure);
  } else {
    _career = std::exchange(_ahead->career, std::nullopt);
  }
  // Nothing is being written now, so the folder's record can be asked.
  _generation = _career->NextStamp().generation - 1;
}

Task<> SaveLoadManager::ReadAhead(std::string directoryName) {
  // The folder is read as the last save left it.
  co_await WaitWhile([this] { return _writer.Busy(); });
  _ahead.emplace();
  _ahead->directory = directoryName;
  try {
    _ahead->career.emplace(App().DataFolder() / directoryName);
  } catch (const std::exception&) {
    // Told when the career is chosen, as it would have been without reading ahead.
    _ahead->failure = std::current_exception();
    co_return;
  }
  // Most of a frame is left to the screen that is showing meanwhile.
  constexpr double kSecondsAFrame = 0.008;
  std::optional<DateTime> frameStart;
  JsonParser parser;
  for (const auto& [path, text] : _ahead->career->UntakenTexts()) {
    if (!frameStart || (Time::UtcNow() - *frameStart).TotalSeconds() >= kSecondsAFrame) {
      co_await NextFrame();
      // The career may have been chosen, or another one opened, meanwhile.
      if (!_ahead || _ahead->directory != directoryName || !_ahead->career) {
        co_return;
      }
      frameStart = Time::UtcNow();
    }
    try {
      _ahead->roots[path.string()] = ReadRoot(*text, path, TypeOf<GameData>(), parser);
    } catch (const std::exception&) {
      // Load reads it again, and says what is wrong with it.
    }
  }
}

std::shared_ptr<const GameData> SaveLoadManager::ReadAheadRoot(std::string_view fileName) const {
  if (!_ahead || !_ahead->career) {
    return nullptr;
  }
  const fs::path path = _ahead->career->Folder() / fmt::format("{}.json", fileName);
  const auto found = _ahead->roots.find(path.string());
  return found == _ahead->roots.end() ? nullptr : found->second;
}

std::shared_ptr<GameData> SaveLoadManager::TakeReadAhead(const fs::path& path, const TypeInfo& type) {
  if (!_ahead || !_career || !_career->Speaks(path)) {
    return nullptr;
  }
  const auto found = _ahead->roots.find(path.string());
  if (found == _ahead->roots.end()) {
    return nullptr;
  }
  std::shared_ptr<GameData> root = std::move(found->second);
  _ahead->roots.erase(found);
  if (!InstanceOf(*root).type->IsA(type)) {
    return nullptr;
  }
  // It was read from the text of the chosen save.
  _career->TakeText(path);
  return root;
}

bool SaveLoadManager::CameBackFromEarlierSave() const {
  return _career && _career->CameBackFromEarlierSave();
}

bool SaveLoadManager::ComeBackFromSaveBefore() {
  if (!_career || _career->CameBackFromEarlierSave()) {
    return false;
  }
  std::optional<CareerFolder> before;
  try {
    before.emplace(_career->Folder(), &*_career);
  } catch (const std::exception& failure) {
    LogWarning("The career cannot come back from the save before: {}", failure.what());
    return false;
  }
  _career.reset();
  _ahead.emplace();
  _ahead->directory = _currentDirectory;
  _ahead->career = std::move(before);
  return true;
}

std::vector<std::string> SaveLoadManager::GetAllSaves() const {
  std::vector<std::string> saves;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(App().DataFolder(), ignored)) {
    if (!entry.is_directory(ignored)) {
      continue;
    }
    std::string name = entry.path().filename().string();
    LogInfo("WS::{}", name);
    if (name.starts_with("Save")) {
      saves.push_back(std::move(name));
    }
  }
  std::ranges::sort(saves);
  return saves;
}

bool SaveLoadManager::IsSaveValid(std::string_view saveFolder) const {
  // The record of a career's saves is not a save. A name whose kind cannot be read, such as a link in a loop, is
  // something of the career's, which the load then reports.
  const auto isSave = [](const fs::directory_entry& entry) {
    const std::string manifest = CareerFolder::kManifestName;
    const fs::path name = entry.path().filename();
    std::error_code unreadable;
    return !entry.is_directory(unreadable) && name != manifest && name != BackupPathOf(manifest);
  };
  std::error_code failure;
  fs::directory_iterator files(App().DataFolder() / saveFolder, failure);
  if (failure) {
    // Rather than pass for empty and be deleted, it is tried as a career, which tells what is wrong with it.
    LogWarning("The save folder {} cannot be listed: {}", saveFolder, failure.message());
    return true;
  }
  return std::ranges::any_of(files, isSave);
}

bool SaveLoadManager::Delete(const fs::path& path) {
  _writer.Finish();
  std::error_code failure;
  fs::remove_all(path, failure);
  if (failure) {
    LogError("SaveSystem: Failed to delete folder: {}. Error: {}", path.string(), failure.message());
  }
  return !failure;
}

Task<std::shared_ptr<GameData>> SaveLoadManager::Load(fs::path path, const TypeInfo* type) {
  // Lets the loading screen move, and every career manager start before any has its root, without waiting for the
  // frame's turn.
  App().HurryNextFrame();
  co_await NextFrame();
  // The file is read as the last save left it.
  co_await WaitWhile([this, &path] { return _writing.contains(path.string()); });
  if (std::shared_ptr<GameData> root = TakeReadAhead(path, *type)) {
    co_return root;
  }
  if (_career && _career->Speaks(path)) {
    // The career folder has chosen its save already, each file checked against it.
    const std::optional<std::string> text = _career->TakeText(path);
    if (!text) {
      co_return nullptr;
    }
    try {
      co_return ReadRoot(*text, path, *type);
    } catch (const ContentError&) {
      // The game's own file, which the record's reading read, is at fault: the career's file is as it was saved.
      throw;
    } catch (const Error& failure) {
      if (path.parent_path() == _career->Folder()) {
        throw;
      }
      throw KeptWithCareerRefused(failure.what());
    }
  }
  if (!NameExists(path) && !NameExists(BackupPathOf(path))) {
    // A file set aside earlier means the root was damaged, not that it is new.
    if (NameExists(SetAsidePathOf(path))) {
      Fail("{} was set aside as damaged, and has no backup.", path.filename().string());
    }
    co_return nullptr;
  }
  try {
    co_return ReadRoot(path, *type);
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& failure) {
    LogWarning("Failed to load save file: {}. Attempting to load backup. Error: {}", path.string(), failure.what());
  }
  // It throws when the file cannot be moved: carrying on would let the next save destroy it.
  SetAside(path);
  co_return ReadBackup(path, *type);
}

std::optional<SaveStamp> SaveLoadManager::StampFor(const GameData& root) const {
  const bool kept = root.Place() == SavePlace::Career || root.Place() == SavePlace::GlobalKeptWithCareer;
  // The career's record may be changing on the writer's thread: the generation is counted here.
  return _career && kept
             ? std::optional(SaveStamp{.career = _career->Folder().filename().string(), .generation = _generation + 1})
             : std::nullopt;
}

void SaveLoadManager::Save(const std::shared_ptr<GameData>& data, const fs::path& path) {
  _writer.Collect();
  data->PutRightFutureStamp();
  auto batch = std::make_shared<Batch>();
  const std::optional<SaveStamp> stamp = StampFor(*data);
  std::string text = WriteRoot(data, StampOf(path));
  std::string hash;
  if (stamp) {
    text = StampedText(text, *stamp);
    hash = ManifestHashOf(text);
  }
  batch->Add({path, std::move(text)}, std::move(hash));
  Write(std::move(batch));
  data->MarkSaved();
}

void SaveLoadManager::SaveTogether(const std::vector<std::shared_ptr<GameData>>& roots) {
  // Tests and playthroughs write every root anyway, to catch a change that no record was told of.
  const bool checkChanges = App().Setting(kCheckChangesSetting) == "1";
  _writer.Collect();
  std::vector<RootText> texts;
  for (const std::shared_ptr<GameData>& root : roots) {
    fs::path path = root->GetPath();
    const std::optional<FileStamp> onDisk = StampOf(path);
    root->PutRightFutureStamp();
    // Only a root that knows of a change is written out again, unless its file is not the one last written.
    const bool unchanged = !root->HasUnsavedChanges() && IsAsWritten(path, onDisk);
    if (!unchanged || checkChanges) {
      texts.push_back(
          {.root = root, .path = std::move(path), .onDisk = onDisk, .unchanged = unchanged, .stamp = StampFor(*root)});
    }
  }
  auto batch = std::make_shared<Batch>();
  MakeTexts(texts, [&](RootText& made) {
    if (made.holds) {
      return;
    }
    if (made.unchanged) {
      LogError("{} changed without a record of it saying so, and would not have been saved.", made.root->GetId());
    }
    batch->Add({std::move(made.path), std::move(made.text)}, std::move(made.hash));
  });
  if (!batch->Changes().empty()) {
    Write(std::move(batch));
  }
  for (const std::shared_ptr<GameData>& root : roots) {
    root->MarkSaved();
  }
}

void SaveLoadManager::MakeTexts(std::vector<RootText>& texts, const std::function<void(RootText&)>& take) const {
  // The roots share nothing, and nothing changes them while they are written.
  const auto make = [this](RootText& pending) {
    pending.text = WriteRoot(pending.root, pending.onDisk);
    pending.holds = Holds(pending.path, pending.onDisk, pending.text);
    if (!pending.holds && pending.stamp) {
      pending.text = StampedText(pending.text, *pending.stamp);
      pending.hash = ManifestHashOf(pending.text);
    }
  };
  // The largest first, each to the thread with the least to write so far, and the small ones to the caller's. Among
  // the least loaded the caller's comes first: it starts at once, where a helper has yet to be started and woken, so
  // that a save with one large root is made on the caller's thread alone rather than waited for.
  std::vector<RootText*> largestFirst;
  for (RootText& pending : texts) {
    largestFirst.push_back(&pending);
  }
  const auto expectedSize = [](const RootText* pending) { return pending->onDisk ? pending->onDisk->size : 0; };
  std::ranges::stable_sort(largestFirst, std::greater{}, expectedSize);
  std::array<std::int64_t, kTextThreads> load{};
  std::vector<RootText*> own;
  // After what their tasks use, so that they finish those first.
  std::array<WorkThread, kTextThreads - 1> helpers;
  const std::size_t caller = helpers.size();
  for (RootText* pending : largestFirst) {
    std::size_t least = caller;
    for (std::size_t helper = 0; helper < helpers.size() && expectedSize(pending) >= kWorthAThread; ++helper) {
      if (load[helper] < load[least]) {
        least = helper;
      }
    }
    // Even an empty file's root takes some writing.
    load[least] += expectedSize(pending) + 1;
    if (least != caller) {
      pending->made = helpers[least].Run([&make, pending] { make(*pending); });
    } else {
      own.push_back(pending);
    }
  }
  for (RootText* pending : own) {
    make(*pending);
  }
  for (RootText& pending : texts) {
    if (pending.made.valid()) {
      pending.made.get();
    }
    take(pending);
  }
}

void SaveLoadManager::Write(std::shared_ptr<Batch> batch) {
  // A save that the career keeps a file of is its next generation, whose stamp its files bear.
  if (std::ranges::any_of(batch->Hashes(), [](const std::string& hash) { return !hash.empty(); })) {
    batch->generation = ++_generation;
  }
  // The save still waiting behind the one being written is written as this one. A generation between is never on
  // the disk: its files not written again bear its stamp, which is older than the manifest's, as unchanged files do.
  if (_writer.JoinWaiting([&] { _lastHanded->Join(*batch); })) {
    batch = _lastHanded;
  } else {
    ++_batchesHanded;
    _writer.Hand([this, batch] { WriteOnDisk(*batch); },
                 [this, batch, number = _batchesHanded](const std::exception_ptr& failure) {
                   Written(*batch, number, failure);
                 });
    _lastHanded = batch;
  }
  for (const FileChange& change : batch->Changes()) {
    _writing[change.path.string()] = {&change.text, _batchesHanded};
  }
}

void SaveLoadManager::WriteOnDisk(Batch& batch) {
  const std::deque<FileChange>& changes = batch.Changes();
  std::vector<fs::path> paths;
  // Thrown away unless committed.
  std::deque<StagedFile> staged;
  for (const FileChange& change : changes) {
    AtFile(change.path, [&] { staged.emplace_back(change.path, change.text); });
    paths.push_back(change.path);
  }
  std::optional<std::string> manifest;
  if (_career) {
    std::vector<std::pair<fs::path, std::string>> hashes;
    for (std::size_t i = 0; i < changes.size(); ++i) {
      if (!batch.Hashes()[i].empty()) {
        hashes.emplace_back(changes[i].path, batch.Hashes()[i]);
      }
    }
    AtFile(_career->ManifestPath(), [&] { manifest = _career->BeginSave(hashes, batch.generation); });
  }
  if (manifest) {
    // Last, so that it never speaks for a file before the file is there.
    AtFile(_career->ManifestPath(), [&] { staged.emplace_back(_career->ManifestPath(), *manifest); });
    paths.push_back(_career->ManifestPath());
  }
  CommitTogether(staged, paths);
  if (manifest) {
    _career->SaveDone({paths.begin(), paths.end() - 1});
  }
  for (const FileChange& change : changes) {
    batch.Stamps().push_back(StampOf(change.path));
  }
}

void SaveLoadManager::Written(Batch& batch, std::uint64_t number, const std::exception_ptr& failure) {
  if (_lastHanded.get() == &batch) {
    _lastHanded.reset();
  }
  std::deque<FileChange>& changes = batch.Changes();
  for (const FileChange& change : changes) {
    const auto writing = _writing.find(change.path.string());
    if (writing != _writing.end() && writing->second.batch == number) {
      _writing.erase(writing);
    }
  }
  if (failure) {
    // Written out again by the next save, whatever their records say.
    for (const FileChange& change : changes) {
      _written.erase(change.path.string());
    }
    try {
      std::rethrow_exception(failure);
    } catch (const FileNotSaved& notSaved) {
      ReportFailedSave(notSaved.Path(), notSaved);
    } catch (const std::exception& other) {
      ReportFailedSave(changes.front().path, other);
    }
    return;
  }
  for (std::size_t i = 0; i < changes.size(); ++i) {
    if (const std::optional<FileStamp>& stamp = batch.Stamps()[i]) {
      _written[changes[i].path.string()] = {std::move(changes[i].text), *stamp};
    } else {
      _written.erase(changes[i].path.string());
    }
  }
}

void SaveLoadManager::FinishWriting() {
  _writer.Finish();
}

bool SaveLoadManager::IsAsWritten(const fs::path& path, const std::optional<FileStamp>& onDisk) const {
  // A file that the writer's thread is still writing will be the one last written.
  if (_writing.contains(path.string())) {
    return true;
  }
  const auto written = _written.find(path.string());
  return written != _written.end() && onDisk == written->second.stamp;
}

bool SaveLoadManager::Holds(const fs::path& path, const std::optional<FileStamp>& onDisk,
                            const std::string& text) const {
  if (const auto writing = _writing.find(path.string()); writing != _writing.end()) {
    return SameButTheStamp(*writing->second.text, text);
  }
  return IsAsWritten(path, onDisk) && SameButTheStamp(_written.find(path.string())->second.text, text);
}

}  // namespace hg
