/*
 * Brings up the managers and hands over to the career. ApplicationInit must run first, as
 * InitializeGameManager loads its data through the data manager that the first table adds.
 * InitializeGameManager creates the other managers, awaits the settings, achievements and
 * profiles, and only then has the managers initialised. StartGame comes last, since it needs the
 * flow manager that ManagerInitializer adds.
 */
#include "app/game_manager.h"

#include "game/core/data/game_settings.h"
#include "game/core/data/profiles.h"
#include "game/core/platform.h"
#include "game/core/save_check.h"
#include "game/core/scenes/loading_screen.h"
#include "game/flow/game_flow_manager.h"

namespace hg {

void GameManager::RegisterManager(IManager* manager) {
  if (manager) {
    _managers.push_back(manager);
  }
}

void GameManager::UnregisterManager(IManager* manager) {
  // Takes out every entry for the manager and keeps the order of the rest; the untabled list is
  // left as it is.
  std::erase(_managers, manager);
}

Task<> GameManager::ApplicationInit() {
  // The game manager goes to the locator but not into _managers, so the walk in Dispose does not
  // come back to itself.
  ServiceLocator::Instance().RegisterService<IManager>(this);
  ServiceLocator::Instance().RegisterService<GenericSignalBus>(&Signals());
  AddApplicationServices();
  co_return;
}

Task<> GameManager::InitializeGameManager() {
  LoadingSceneManager::UpdateProgress("Initializing GameManager", 0.1f);
  AddGameManagers();
  AddUntabledManagers();

  const Handle<IDataManager> data = Service<IDataManager>();
  co_await data->LoadData<SettingsData>();
  co_await data->LoadData<AchievementData>();
  co_await data->LoadData<Profiles>();
  co_await ManagerInitializer();
  LoadingSceneManager::UpdateProgress("Initialized GameManager", 100);
}

Task<> GameManager::ManagerInitializer() {
  constexpr int kWelcomeItemDrop = 20;
  std::vector<Handle<IInGameManager>> inGameManagers;
  const auto initialize = [&inGameManagers](const Handle<IManager>& manager) {
    manager->Initialize();
    if (const Handle<IInGameManager> inGame = manager.As<IInGameManager>()) {
      inGameManagers.push_back(inGame);
    }
  };
  for (const Handle<IManager>& manager : _managers) {
    initialize(manager);
    LogInfo("WS:: manager{}", TypeNameOf(*manager));
  }
  for (const Handle<IManager>& manager : _untabled) {
    initialize(manager);
  }

  // Added after both walks, so it gets no Initialize here and is not in the list it is handed;
  // StartGame initialises it. It does stand in _managers, so Dispose reaches it.
  Add<IGamePlayFlowManager, GamePlayFlowManager>();
  Service<IGamePlayFlowManager>()->SetInGameManagers(std::move(inGameManagers));
  AddLateServices();

  PlatformHandler::DropItemRequest(kWelcomeItemDrop);
  co_await PlatformHandler::InitializeInventoryAsync();
}

void GameManager::StartGame() {
  LogInfo("VJ: Starting game.");
  LogInfo("VJ: GameFlowManager initializing.");
  Service<IGamePlayFlowManager>()->Initialize();
  LogInfo("VJ: GameFlowManager initialized.");
  LogInfo("VJ: SaveLoadControl starting.");
  SaveLoadControl();
}

void GameManager::Dispose() {
  for (const std::vector<Handle<IManager>>* managers : {&_managers, &_untabled}) {
    for (const Handle<IManager>& manager : *managers) {
      if (manager) {
        manager->Dispose();
      }
    }
  }
}

}  // namespace hg
