/*
 * Holds the loaded save roots by id and moves them between memory and the save storage. Records
 * reach their root through RootID, and listeners are called before a root is written so that they
 * can bring it up to date. Loads and saves share IsSaving and _repeatPending: a load waits for
 * both to clear, and a full save asked for during another becomes one more round of it. Leaving a
 * career drops all but three roots.
 */
#include "game/core/data/data_manager.h"

#include "engine/base/text.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/signals.h"

namespace hg {

SaveActivity& SaveEvents() {
  return Use<SaveActivity>();
}

// An id that is unknown and one whose entry is null fail alike, since FindGameData gives null for
// both.
std::shared_ptr<GameData> IDataManager::RequireRoot(const std::string& id) const {
  std::shared_ptr<GameData> root = FindGameData(id);
  if (!root) {
    Fail("The save root \"{}\" is not loaded.", id);
  }
  return root;
}

Task<> DataManager::LoadData(std::shared_ptr<GameData> defaultValue) {
  const std::string id = defaultValue->GetId();
  const TypeInfo* type = InstanceOf(*defaultValue).type;
  if (!type) {
    Fail("The class of the save root \"{}\" is not registered.", id);
  }
  // A load must not replace a root while a save is writing the roots or has another round to do.
  co_await WaitWhile([this] { return SaveEvents().IsSaving || _repeatPending; });
  SaveEvents().LoadStarted.Raise();
  LoadingSceneManager::UpdateProgress("Data Loading " + id, 0);

  std::shared_ptr<GameData> saved;
  try {
    saved = co_await Service<ISaveLoadManager>()->Load(defaultValue->GetPath(), type);
  } catch (const ContentError&) {
    // The game's own file is at fault, and the root's file is kept as it was.
    throw;
  } catch (const Error& failure) {
    // A career made whole again from defaults would not be the one that was saved, so it is not loaded at all.
    // Settings, achievements and profiles start afresh; the damaged files are kept aside.
    if (defaultValue->Place() == SavePlace::Career || dynamic_cast<const KeptWithCareerRefused*>(&failure)) {
      throw;
    }
    LogError("{} starts afresh: {}", id, failure.what());
  }
  const std::shared_ptr<GameData> root = saved ? saved : defaultValue;
  _loadedDatas.erase(id);
  _loadedDatas[id] = root;
  // Also reached after a failure that lets the root start afresh, as saved is still null then.
  // FillFirstData finishes before OnLoaded, so OnLoaded finds a filled root either way.
  if (!saved) {
    LogInfo("Newly Loaded Data is: {}", type->Name());
    co_await root->FillFirstData();
  }
  root->OnLoaded();

  LoadingSceneManager::UpdateProgress("Data Loaded " + id, 100);
  SaveEvents().LoadCompleted.Raise();
}

std::shared_ptr<GameData> DataManager::FindGameData(const std::string& id) const {
  const std::shared_ptr<GameData>* root = _loadedDatas.Find(id);
  return root ? *root : nullptr;
}

// A record whose root is not loaded is passed over without an error.
void DataManager::Register(std::shared_ptr<BaseAbstractData> record) {
  if (const std::shared_ptr<GameData> root = FindGameData(record->RootID())) {
    root->Register(std::move(record));
  }
}

// Gives 0 when the root took the record and 1 when the root is not loaded.
int DataManager::UpdateData(std::shared_ptr<BaseAbstractData> record) {
  const std::shared_ptr<GameData> root = FindGameData(record->RootID());
  if (!root) {
    return 1;
  }
  root->UpdateData(std::move(record));
  return 0;
}

void DataManager::SaveData(const std::string& id) {
  // Another round of the full save is still to come and writes this root with the rest.
  if (_repeatPending) {
    return;
  }
  WriteRoot(id);
  LogInfo("Saved data: {}", id);
}

void DataManager::SaveAllData() {
  // A call from a listener during the write lands here; it leaves a mark for the loop below
  // instead of starting a save inside a save.
  if (SaveEvents().IsSaving) {
    _repeatPending = true;
    return;
  }
  SaveEvents().SaveStarted.Raise();
  LoadingSceneManager::UpdateProgress("Saving data...", 0);
  // Clears the mark on an early return or an exception too; left set, it would hold up every later
  // LoadData and make SaveData do nothing.
  const ScopeExit reset([this] { _repeatPending = false; });
  do {
    // Cleared before the round, so that a request made during it is seen by the loop's condition.
    // Several requests in one round give a single further round.
    _repeatPending = false;
    if (const std::vector<std::string> broken = EntriesWithoutRoot(); !broken.empty()) {
      Signals().Raise(SaveCorrupted{"Can not save data at indices: " + Join(broken, ", ")});
      return;
    }
    WriteAllRoots();
    Signals().Raise(OnSaveAllCompleted{});
  } while (_repeatPending);
  SaveEvents().SaveCompleted.Raise();
}

std::vector<std::string> DataManager::EntriesWithoutRoot() const {
  std::vector<std::string> ids;
  for (const auto& [id, root] : _loadedDatas) {
    if (!root) {
      ids.push_back(id);
    }
  }
  return ids;
}

void DataManager::WriteAllRoots() {
  // Set before the first listener runs, so that a SaveAllData called by one is put off. The guard
  // clears it even when a write throws.
  SaveEvents().IsSaving = true;
  const ScopeExit done([] { SaveEvents().IsSaving = false; });
  _listeners.ForEach([](ISaveListener& listener) { listener.OnBeforeSaveAll(); });
  std::vector<std::shared_ptr<GameData>> roots;
  // A copy, since listeners run during the walk.
  for (const auto& [id, root] : OrderedMap(_loadedDatas)) {
    _listeners.ForEach([&id](ISaveListener& listener) { listener.OnBeforeSave(id); });
    roots.push_back(root);
  }
  // Written only after the listeners have run for every root. The list holds pointers, so a change
  // that a later listener makes to an earlier root is written too.
  Service<ISaveLoadManager>()->SaveTogether(roots);
  LoadingSceneManager::UpdateProgress("Saving data...", 100);
}

void DataManager::WriteRoot(const std::string& id) {
  // Listeners run before the root is fetched and written, so their changes are in the file.
  _listeners.ForEach([&id](ISaveListener& listener) { listener.OnBeforeSave(id); });
  const std::shared_ptr<GameData> root = RequireRoot(id);
  Service<ISaveLoadManager>()->Save(root, root->GetPath());
}

void DataManager::SetCurrentProfile(const std::string& profileId) {
  // Looked up first, so an unknown id leaves the current profile as it was.
  std::shared_ptr<ProfileData> profile = FindProfile(profileId);
  if (!profile) {
    Fail("There is no profile \"{}\".", profileId);
  }
  ClearCurrentProfile();
  _currentProfile = std::move(profile);
  RegisterListener(_currentProfile.get());
}

void DataManager::ClearCurrentProfile() {
  // The listener is registered by bare pointer, so it is taken off while the profile is still
  // held.
  UnRegisterListener(_currentProfile.get());
  _currentProfile.reset();
}

void DataManager::ExitingGame() {
  _repeatPending = false;
  OrderedMap<std::string, std::shared_ptr<GameData>> kept;
  for (const char* id : {RootIDs::kAchievementData, RootIDs::kSettingsData, RootIDs::kProfiles}) {
    // The kept roots are gathered before the rest are dropped, so if one is missing this fails
    // with the loaded roots untouched.
    kept[id] = RequireRoot(id);
  }
  _loadedDatas = std::move(kept);
}

bool DataManager::DeleteSaveFolder(const std::string& profileId) {
  const std::string folder = SaveFolderOf(profileId);
  // The folder's name must read back as a profile id before anything is deleted, so that an odd id
  // cannot lead to some other folder.
  if (!ProfileIdOf(folder)) {
    LogError("\"{}\" is not a profile id; nothing was deleted.", profileId);
    return false;
  }
  return Service<ISaveLoadManager>()->Delete(App().DataFolder() / folder);
}

bool DataManager::DeleteCareer(const std::string& profileId) {
  // The files go first: if they cannot be deleted, the profile stays in the list.
  if (!DeleteSaveFolder(profileId)) {
    return false;
  }
  if (const std::shared_ptr<ProfileData> profile = FindProfile(profileId)) {
    // Taken off the listeners before its record is deleted, or the next save would still call it.
    UnRegisterListener(profile.get());
    RequireRoot(RootIDs::kProfiles)->DeleteData(*profile);
    // The career is gone whether or not this can be written, and the caller must go on to the next.
    Guarded([this] { SaveData(RootIDs::kProfiles); });
  }
  return true;
}

}  // namespace hg
