// Every manager of the game. The order of the rows is the order of Initialize, of each career's start and of its end.

#include "app/game_manager.h"
#include "game/core/data/data_container.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/calendar.h"
#include "game/core/time/sleep_cycle.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_skip.h"

namespace hg {

void GameManager::AddApplicationServices() {
  // IServerTimeChecker
  // ICameraManager
  // IRemoteConfigManager
  // IAnalyticsManager
  // IAdManager
  // IWatchToEarnManager
  Add<ISaveLoadManager, SaveLoadManager>();
  Add<IDataManager, DataManager>();
}

void GameManager::AddGameManagers() {
  Add<IDataContainerManager, DataContainerManager>();
  Add<ITimeManager, TimeManager>();
  // IInventoryService
  // IPanelSequentialViewer
  // IPlayerSystemManager
  // IFinanceManager
  // IMessengerComponent
  // IInputManager
  Add<ISceneLoadManager, SceneLoadManager>();
  // IDailyLoginManager
  // IUIManager
  // IAnimationPoolSystem
  // IKeyUILibrary
  // ISpriteLibrary
  // IAudioManager
  // ISettingManager
  // IWorldSetupManager
  Add<ICalendarManager, CalendarManager>();
  // INotificationManager
  // IDialogBridge
  // INPCManager
  // INpcWorldManager
  // IFootballSystemManager
  // IReminderManager
  Add<ISleepCycleManager, SleepCycleManager>();
  // IDialogLibraryManager
  // IPostProcessManager
  // IRadialMenuManager
  // INewsFlashManager
  Add<ITimeSkipManager, TimeSkipManager>();
  // IPersonaleServiceManager
  // INetworkConnectivityChecker
  // FsmRunnerManager
  // ISocialMediaManager
  // INPCDateManager
  // IIAPManager
  // IOfflineEarningManager
  // IAnimationLoadingSystem
  // IQuestManager
}

// These need the managers to be initialised, and are not managers themselves.
void GameManager::AddLateServices() {}

}  // namespace hg
