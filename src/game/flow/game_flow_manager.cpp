#include "game/flow/game_flow_manager.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/hud/menus/corrupted_save.h"
#include "game/player/player_system.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/world/highlight/highlight.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

std::string PlayerTeamName() {
  const std::string& teamId = PlayerStat<TeamStat>().ModifiedValue();
  if (teamId.empty()) {
    return {};
  }
  const std::shared_ptr<TeamData> team = FootballDatabase().TeamTable->Get(teamId);
  if (!team) {
    LogWarning("The player's team \"{}\" is not in the team table.", teamId);
    return {};
  }
  return team->Name;
}

// The player's club is one of his career's world: a save that names another cannot stand.
void RequireKnownClub() {
  const std::string& teamId = PlayerStat<TeamStat>().BaseValue();
  if (!teamId.empty() && !FootballDatabase().TeamTable->Get(teamId)) {
    Fail("{}.json: the player's club \"{:.60}\" (at PlayerStats.TeamStat) is not one of the career's clubs.",
         SaveLoadPaths::kGeneralDataPath, teamId);
  }
}

void Summarize(ProfileData& profile) {
  profile.TeamName = PlayerTeamName();
  profile.PlayerName = PlayerStat<NameStat>().ModifiedValue();
  profile.Money = PlayerStat<MoneyStat>().ModifiedValue();
  profile.Diamond = PlayerStat<DiamondStat>().ModifiedValue();
  profile.Fame = PlayerStat<FameStat>().ModifiedValue();
  profile.Overall = static_cast<float>(PlayerSystem().StatManager().GetOverall());
}

void CreateProfile(int slot) {
  const auto profile = std::make_shared<ProfileData>();
  profile->SaveSlot = slot;
  profile->CreatedDate = Time::UtcNow();
  profile->RegisterSelf();
}

void SelectCareer(const std::string& profileId) {
  const std::string folder = SaveFolderOf(profileId);
  if (!ProfileIdOf(folder)) {
    Fail("\"{}\" is not a profile id.", profileId);
  }
  Service<ISaveLoadManager>()->SetCurrentDirectory(folder);
  LogInfo("VJ: Setting current directory.");

  if (!FindProfile(profileId)) {
    LogWarning("VJ: The profile of {} is missing and is created again.", folder);
    CreateProfile(std::stoi(profileId));
  }
  const Handle<IDataManager> data = Service<IDataManager>();
  data->SetCurrentProfile(profileId);
  data->CurrentProfile()->LastLoadDate = Time::UtcNow();
  LogInfo("VJ: Setting current profile.");
}

}  // namespace

void GamePlayFlowManager::Initialize() {
  Signals().SubscribeTo<NewGameButtonPressed>(this, &GamePlayFlowManager::StartNewGame);
  Signals().SubscribeTo<LoadGameButtonPressed>(this, &GamePlayFlowManager::LoadGame);
  Signals().SubscribeTo<SaveCorrupted>(this, [](const SaveCorrupted& save) { ReportCorruptedSave(save.Description); });
  Signals().SubscribeTo<SaveFailed>(this, [] { ShowToast(Translate("UI/DataManager/SaveFailed")); });
  Signals().SubscribeTo<PlaceLoadFailed>(this, &GamePlayFlowManager::LeaveUnreachablePlace);
  Use<ProfileEvents>().Refreshing.Subscribe(this, &Summarize);
}

void GamePlayFlowManager::Dispose() {
  Signals().UnsubscribeFrom<NewGameButtonPressed>(this);
  Signals().UnsubscribeFrom<LoadGameButtonPressed>(this);
  Signals().UnsubscribeFrom<SaveCorrupted>(this);
  Signals().UnsubscribeFrom<SaveFailed>(this);
  Signals().UnsubscribeFrom<PlaceLoadFailed>(this);
  Use<ProfileEvents>().Refreshing.Unsubscribe(this);
}

void GamePlayFlowManager::SetInGameManagers(std::vector<Handle<IInGameManager>> managers) {
  _inGameManagers = std::move(managers);
}

void GamePlayFlowManager::ReadAhead(const std::function<bool()>& hasRoom) {
  for (const Handle<IInGameManager>& manager : _inGameManagers) {
    if (!hasRoom()) {
      return;
    }
    manager->ReadAhead();
  }
}

void GamePlayFlowManager::StartNewGame(const NewGameButtonPressed& eventData) {
  LogInfo("VJ: Starting new game.");
  LogInfo("VJ: Finding game data.");
  const std::string profileId = std::to_string(eventData.SlotId);
  if (FindProfile(profileId) || Service<IDataManager>()->CurrentProfile()) {
    return;
  }
  CreateProfile(eventData.SlotId);
  LogInfo("VJ: Registering profile data.");
  StartGame(profileId).Forget();
}

void GamePlayFlowManager::LoadGame(const LoadGameButtonPressed& eventData) {
  StartGame(eventData.ProfileId).Forget();
}

Task<> GamePlayFlowManager::StartGame(std::string profileId) {
  if (const std::shared_ptr<ProfileData> current = Service<IDataManager>()->CurrentProfile()) {
    LogWarning("VJ: Career {} is open, so career {} is not loaded.", current->Id(), profileId);
    co_return;
  }
  std::string fault;
  // A save whose files are whole but hold a value that cannot stand is passed over once for the save before.
  for (bool fromSaveBefore = false;; fromSaveBefore = true) {
    try {
      co_await LoadCareer(profileId);
      co_return;
    } catch (const Cancelled&) {
      // It was left while it loaded.
      co_return;
    } catch (const ContentError& failure) {
      // The game's own file is at fault, not the career's: nothing of the career is set aside, and the player is told
      // which file, and where, as when it stops the start.
      LogError("The game cannot start: {}", failure.what());
      ExitGame();
      LoadingSceneManager::ShowFailure(failure.what());
      co_return;
    } catch (const std::exception& failure) {
      LogError("VJ: Career {} could not be loaded: {}", profileId, failure.what());
      // What the log says in full, and enough of it to name the file and the member.
      constexpr std::size_t kLongestShown = 300;
      fault = std::string(failure.what()).substr(0, kLongestShown);
    }
    ExitGame();
    if (fromSaveBefore || !Service<ISaveLoadManager>()->ComeBackFromSaveBefore()) {
      break;
    }
    LogWarning("VJ: Career {} is loaded again from the save before.", profileId);
  }
  // Start-up would come back to this career every time, so the menu is the only way to the others.
  Service<IWorldSetupManager>()->LoadSetupImmediate(SceneIDs::kMainMenuScene, /*save=*/false).Forget();
  co_await UnloadSplashScreen();
  // The menu, which is still on its way at start-up, would clear the message from the screen.
  co_await WaitUntil([] { return UI().IsElementPresent(UIIDs::kMainMenu); });
  ShowToast(FormatText(Translate("UI/MainMenu/LoadFailed"), fault));
}

Task<> GamePlayFlowManager::LoadCareer(std::string profileId) {
  LoadingSceneManager::Show();
  SelectCareer(profileId);

  LogInfo("VJ: Loading data started.");
  co_await Service<IDataManager>()->LoadData<InGameGeneralData>();
  LogInfo("VJ: Loading data finished.");

  LogInfo("VJ: Initializing in-game managers.");
  co_await InitializeInGameManagers();
  LogInfo("VJ: In-game managers initialized.");
  RequireKnownClub();

  LogInfo("VJ: Loading world setup.");
  co_await LoadSavedWorld();
  LogInfo("VJ: World setup loaded.");

  UI().OpenUI(UIIDs::kKeyBindingUI);
  LogInfo("VJ: Opening key binding UI.");

  co_await UnloadSplashScreen();
  LogInfo("VJ: Unloading main menu.");
  _isCareerLoaded = true;
  if (Service<ISaveLoadManager>()->CameBackFromEarlierSave()) {
    ShowToast(Translate("UI/MainMenu/EarlierSave"));
  }
}

Task<> GamePlayFlowManager::UnloadSplashScreen() {
  // Only the first career of a run finds it there.
  if (Use<Scenes>().Find(SceneIDs::kSplashScreen)) {
    LogInfo("VJ: Unloading splash screen.");
    co_await Service<ISceneLoadManager>()->UnloadScene(SceneIDs::kSplashScreen, false);
  }
}

Task<> GamePlayFlowManager::InitializeInGameManagers() {
  std::vector<Task<>> starts;
  for (const Handle<IInGameManager>& manager : _inGameManagers) {
    starts.push_back(InitializeInGameManager(manager));
  }
  return WhenAll(std::move(starts));
}

Task<> GamePlayFlowManager::InitializeInGameManager(Handle<IInGameManager> manager) {
  co_await manager->InitializeOnGameStartAsync();
  LoadingSceneManager::UpdateProgress("Initializing " + TypeNameOf(*manager), 100);
}

Task<> GamePlayFlowManager::LoadSavedWorld() {
  const auto saved = Service<IDataManager>()->GetData<WorldSetupSaveData>(RootIDs::kInGameGeneralData);
  const std::string setup = saved->CurrentSetup.empty() ? SceneIDs::kTeamSelectionScene : saved->CurrentSetup;
  if (!Service<IWorldSetupManager>()->GetSetupData(setup)) {
    Fail("There is no place \"{}\".", setup);
  }
  if (setup == SceneIDs::kTeamSelectionScene) {
    // The wizard lets the clock run once it has brought the player home.
    GameClock()->PauseTime();
  }
  return Service<IWorldSetupManager>()->LoadSetupImmediate(setup, /*save=*/false);
}

void GamePlayFlowManager::ExitGame() {
  _isCareerLoaded = false;
  Service<IWorldSetupManager>()->LeaveWorld();
  Service<IInputManager>()->ResetInputActionMaps();
  Service<IDataManager>()->ClearCurrentProfile();
  DisposeInGameManagers();
  PauseService::RemoveAllRequest();
  LockSystem::ClearSystem();
  HighlightService::Clear();
  Signals().Raise(OnExitedGame{});
}

void GamePlayFlowManager::LeaveUnreachablePlace(const PlaceLoadFailed& failure) {
  // A career that fails while it loads is taken back by StartGame, and the menu has nowhere else to go.
  if (!_isCareerLoaded || failure.setupId == SceneIDs::kMainMenuScene) {
    return;
  }
  LogWarning("VJ: {} could not be loaded, so the career is left for the main menu.", failure.setupId);
  ExitToMainMenu();
  ShowToast(Translate("UI/MainMenu/PlaceFailed"));
}

void GamePlayFlowManager::ExitToMainMenu() {
  ExitGame();
  Service<IWorldSetupManager>()->LoadSetupImmediate(SceneIDs::kMainMenuScene, /*save=*/false).Forget();
}

void GamePlayFlowManager::DisposeInGameManagers() {
  for (const Handle<IInGameManager>& manager : _inGameManagers) {
    Guarded([&manager] { manager->DisposeOnGameExit(); });
  }
  CareerScope().Reset();
  Service<IDataManager>()->ExitingGame();
}

}  // namespace hg
