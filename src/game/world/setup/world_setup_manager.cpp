/*
 * Moves the player between places. A request waits its turn at a gate, looks up the place, checks
 * its requirement if asked to, takes down the current main world and scene, and loads the new
 * scene. The request ends there; the scene's world reports back by itself, is constructed, and the
 * career is then saved if that was asked for and the place allows it. _mainSetup links the two
 * halves, and a count of careers left makes a request that was waiting when its career ended give
 * up.
 */
#include "game/world/setup/world_setup_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scenes.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/signals.h"
#include "game/world/setup/game_world.h"

namespace hg {
namespace {

ISceneLoadManager& SceneLoader() {
  const auto loader = FindService<ISceneLoadManager>();
  if (!loader) {
    Fail("WorldSetupManager: Failed to get ISceneLoadManager from ServiceLocator");
  }
  return *loader;
}

// A world that is still initialising has not reported itself yet, but must be left in order all the same.
Handle<IGameWorld> FindWorld(const SetupData* setup) {
  for (const Handle<IGameWorld>& world : Use<Scenes>().FindComponents<IGameWorld>()) {
    if (setup && world->GetName() == setup->setupID) {
      return world;
    }
  }
  return nullptr;
}

}  // namespace

void WorldSetupManagerData::Describe(Type<WorldSetupManagerData>& type) {
  type.Field("setupDatas", &WorldSetupManagerData::_setupDatas).AfterRead(&WorldSetupManagerData::RequireUniqueIds);
}
HG_REGISTER(WorldSetupManagerData, Asset)

SetupData* WorldSetupManagerData::FindSetup(std::string_view setupID) {
  const auto found = std::ranges::find(_setupDatas, setupID, &SetupData::setupID);
  return found == _setupDatas.end() ? nullptr : &*found;
}

void WorldSetupManagerData::RequireUniqueIds() {
  for (const SetupData& setup : _setupDatas) {
    // FindSetup returns the first match, so a repeated id shows as a different address: with ids
    // a, b, a, the third entry finds the first.
    if (FindSetup(setup.setupID) != &setup) {
      Fail("The world setup \"{}\" is defined twice.", setup.setupID);
    }
  }
}

void WorldSetupManager::Initialize() {
  _data = hg::Load<WorldSetupManagerData>(kWorldSetupDataPath);
  if (!_data) {
    LogError("WorldSetupManager: Failed to load WorldSetupManagerData from {}", kWorldSetupDataPath);
  }
  // Called for its check alone, so that a missing scene loader shows at start-up and not at the
  // first change of place.
  Guarded(SceneLoader);
}

Task<> WorldSetupManager::InitializeOnGameStartAsync() {
  if (const auto data = FindService<IDataManager>()) {
    _saveData = data->GetOrCreateData<WorldSetupSaveData>();
  } else {
    LogError("WorldSetupManager: Failed to get IDataManager from ServiceLocator");
  }
  return {};
}

void WorldSetupManager::ReadAhead() {
  const auto saves = FindService<ISaveLoadManager>();
  // Each step yields null if the one before it did, so a missing service, save, record or place
  // simply means that nothing is built ahead.
  const std::shared_ptr<const GameData> general =
      saves ? saves->ReadAheadRoot(SaveLoadPaths::kGeneralDataPath) : nullptr;
  const std::shared_ptr<BaseAbstractData>* saved =
      general ? general->Datas().Find(SimpleName(typeid(WorldSetupSaveData))) : nullptr;
  const auto place = saved ? std::dynamic_pointer_cast<const WorldSetupSaveData>(*saved) : nullptr;
  if (const SetupData* setup = place ? GetSetupData(place->CurrentSetup) : nullptr;
      setup && !setup->isAdditive && !setup->sceneName.empty()) {
    Use<Scenes>().BuildAhead(setup->sceneName);
  }
}

void WorldSetupManager::DisposeOnGameExit() {
  LeaveWorld();
  _saveData = nullptr;
}

void WorldSetupManager::LeaveWorld() {
  // Load compares its own copy of this count after its waits. A request that began at 0 finds 1
  // and returns false, without touching the next career's state.
  ++_careersLeft;
  // A world whose construction was still awaited must not save the career after it has been left.
  _shouldSave = false;
  for (const Handle<IGameWorld>& world : Use<Scenes>().FindComponents<IGameWorld>()) {
    world->DeconstructWorldAtOnce();
  }
}

Task<bool> WorldSetupManager::LoadSetup(std::string setupID, bool save) {
  return Load(std::move(setupID), save, /*checksRequirement=*/true);
}

Task<bool> WorldSetupManager::LoadSetupImmediate(std::string setupID, bool save) {
  return Load(std::move(setupID), save, /*checksRequirement=*/false);
}

Task<bool> WorldSetupManager::Load(std::string setupID, bool save, bool checksRequirement) {
  if (setupID.empty()) {
    LogWarning("WorldSetupManager: Setup ID is null or empty");
    co_return false;
  }
  OnSceneLoadTriggered.Raise(setupID);
  // Noted before the wait, since the career can end while the request stands at the gate.
  const int career = _careersLeft;
  const Gate::Pass pass = co_await _loadSetupSemaphore.Enter();
  if (career != _careersLeft) {
    co_return false;
  }

  _shouldSave = save;
  SetupData* setup = GetSetupData(setupID);
  if (!setup) {
    LogWarning("WorldSetupManager: Setup data not found for ID: {}", setupID);
    co_return false;
  }
  // The rule is read only after a failed check, which has to have filled it in. Without
  // checksRequirement the check is not run at all.
  if (RequirementController::Rule failed; checksRequirement && !setup->UnlockRequirement.CheckRequirements(&failed)) {
    const RequirementCheckStrategy& rule = *failed;
    LogWarning("WorldSetupManager: Setup requirements not met for ID: {}, Failed strategy: {}", setupID,
               SimpleName(typeid(rule)));
    co_return false;
  }

  if (setup->isAdditive) {
    // Listed before its scene loads, so that OnWorldSceneLoad can find the pair when the world
    // reports itself.
    _additiveSetups.push_back({setup, nullptr});
  } else {
    // The frames of a load have no time to spare; those of the place that it brings have.
    Use<WarmUp>().Pause();
    co_await UnloadMain();
    // Deconstruction and unloading take frames, in which the career may have ended; going on would
    // overwrite the saved place.
    if (career != _careersLeft) {
      co_return false;
    }
    _mainSetup = {setup, nullptr};
    _isMainSceneLoaded = true;
    // A place where one cannot start leaves the record alone: going from A, which allows it, to B,
    // which does not, the career still resumes in A.
    if (setup->canStartHere && _saveData) {
      _saveData->CurrentSetup = setupID;
      _saveData->UpdateSelf();
    }
  }
  // An additive place may do without a scene, and then counts as loaded at once.
  if (!setup->isAdditive || !setup->sceneName.empty()) {
    try {
      co_await SceneLoader().LoadScene(setup->sceneName);
    } catch (const Error&) {
      // A failed main place leaves no scene for the next request to unload, while a failed
      // additive one leaves the main scene as it was.
      _isMainSceneLoaded = _isMainSceneLoaded && setup->isAdditive;
      Signals().Raise(PlaceLoadFailed{setupID});
      throw;
    }
  }
  co_return true;
}

Task<> WorldSetupManager::UnloadMain() {
  // Cleared before the first wait, so the scene is not unloaded twice. On the first load there is
  // nothing to take down.
  if (!std::exchange(_isMainSceneLoaded, false)) {
    co_return;
  }
  LoadingSceneManager::Show();
  // After LeaveWorld this finds a world already deconstructed, for which DeconstructWorld runs no
  // system again.
  if (const Handle<IGameWorld> world = _mainSetup.world ? _mainSetup.world : FindWorld(_mainSetup.setupData)) {
    co_await world->DeconstructWorld();
  }
  // The scene goes last, because the systems need their objects while they withdraw what they set
  // up.
  co_await SceneLoader().UnloadScene(_mainSetup.setupData->sceneName);
}

Task<> WorldSetupManager::OnWorldSceneLoad(Handle<IGameWorld> world) {
  if (!world) {
    LogError("WorldSetupManager: World is null in OnWorldSceneLoad");
    co_return;
  }
  // An additive world without an entry is not recorded, but is constructed all the same.
  if (DataWorldPair* pair = world->IsAdditive() ? FindAdditive(world->GetName()) : &_mainSetup) {
    pair->world = world;
  }
  co_await world->ConstructWorld();
  const auto data = FindService<IDataManager>();
  if (data && _shouldSave && _mainSetup.setupData && _mainSetup.setupData->canSaveHere) {
    data->SaveAllData();
  }
  Use<WarmUp>().Resume();
}

Task<> WorldSetupManager::ReloadCurrentSetup(bool save) {
  if (!_mainSetup.setupData) {
    LogWarning("WorldSetupManager: No current setup to reload");
    return {};
  }
  // Takes the path with the requirement, so a place whose requirement no longer passes is refused
  // and the player stays where he is.
  return LoadSetup(CurrMainWorldId(), save);
}

SetupData* WorldSetupManager::GetSetupData(std::string_view setupID) const {
  return _data ? _data->FindSetup(setupID) : nullptr;
}

std::string WorldSetupManager::CurrMainWorldId() const {
  return _mainSetup.setupData ? _mainSetup.setupData->setupID : std::string();
}

// For places loaded beside the main one. No place of the town is loaded that way, so nothing calls the next three.

void WorldSetupManager::ConstructAdditiveSetup(const std::string& setupName) {
  if (const DataWorldPair* pair = FindAdditive(setupName); pair && pair->world) {
    pair->world->ConstructWorld().Forget();
  }
}

void WorldSetupManager::DeconstructAdditiveSetup(const std::string& setupName) {
  if (const DataWorldPair* pair = FindAdditive(setupName); pair && pair->world) {
    pair->world->DeconstructWorld().Forget();
  }
}

Task<> WorldSetupManager::UnloadAdditiveSetup(std::string worldName) {
  const DataWorldPair* found = FindAdditive(worldName);
  if (!found) {
    co_return;
  }
  // Copied because the erase below invalidates the pointer, while the pair is needed until the
  // scene is unloaded. The entry goes before the first wait, so a second call for the same name
  // finds nothing.
  const DataWorldPair pair = *found;
  _additiveSetups.erase(_additiveSetups.begin() + (found - _additiveSetups.data()));
  if (pair.world) {
    co_await pair.world->DeconstructWorld();
  }
  co_await SceneLoader().UnloadScene(pair.setupData->sceneName);
}

// The pointer holds until _additiveSetups next grows or shrinks, so it must not be kept across a
// wait.
WorldSetupManager::DataWorldPair* WorldSetupManager::FindAdditive(const std::string& name) {
  for (DataWorldPair& pair : _additiveSetups) {
    if (pair.setupData->setupID == name) {
      return &pair;
    }
  }
  LogWarning("WorldSetupManager: Additive setup not found: {}", name);
  return nullptr;
}

}  // namespace hg
