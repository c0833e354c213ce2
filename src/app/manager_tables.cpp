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
#include "game/football/football_manager.h"
#include "game/ui/panel_sequence_viewer.h"
#include "game/ui/ui_registry.h"
#include "game/world/animation/animation_pool.h"
#include "game/world/audio/audio_pool.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/camera/post_process.h"
#include "game/world/input/input_group_stack.h"
#include "game/world/input/key_prompts.h"
#include "game/world/setup/world_setup_manager.h"

namespace hg {

void GameManager::AddApplicationServices() {
  // IServerTimeChecker
  const Handle<CameraManager> camera = Instantiate("CameraManager")->GetComponent<CameraManager>();
  KeepAcrossScenes(camera->Owner());
  ServiceLocator::Instance().RegisterService<ICameraManager>(camera.Get());
  RegisterManager(camera);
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
  Add<IPanelSequentialViewer, PanelSequentialViewer>();
  // IPlayerSystemManager
  // IFinanceManager
  // IMessengerComponent
  Add<IInputManager, InputManager>();
  Add<ISceneLoadManager, SceneLoadManager>();
  // IDailyLoginManager
  Add<IUIManager, UIManager>();
  Add<IAnimationPoolSystem, AnimationPoolSystem>();
  Add<IKeyUILibrary, KeyUILibrary>();
  // ISpriteLibrary
  Add<IAudioManager, AudioManager>();
  // ISettingManager
  Add<IWorldSetupManager, WorldSetupManager>();
  Add<ICalendarManager, CalendarManager>();
  // INotificationManager
  // IDialogBridge
  // INPCManager
  // INpcWorldManager
  Add<IFootballSystemManager, FootbalManager>();
  // IReminderManager
  Add<ISleepCycleManager, SleepCycleManager>();
  // IDialogLibraryManager
  Add<IPostProcessManager, PostProcessManager>();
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
  Add<IAnimationLoadingSystem, AnimationLoadingSystem>();
  // IQuestManager
}

// These need the managers to be initialised, and are not managers themselves.
void GameManager::AddLateServices() {}

}  // namespace hg
