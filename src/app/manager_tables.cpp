// Every manager of the game. The order of the rows is the order of Initialize, of each career's start and of its end.

#include "app/game_manager.h"
#include "game/core/data/data_container.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
#include "game/core/helpers/sprite_library.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/core/runtime/post_process.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/calendar.h"
#include "game/core/time/time_manager.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/economy/finance/finance_manager.h"
#include "game/economy/items/inventory_service.h"
#include "game/flow/sleep_cycle_manager.h"
#include "game/flow/time_skip_manager.h"
#include "game/football/football_manager.h"
#include "game/hud/settings/setting_manager.h"
#include "game/people/npc_dates.h"
#include "game/people/npc_library.h"
#include "game/people/npc_stations.h"
#include "game/phone/messages/messenger.h"
#include "game/phone/news/news_flash_manager.h"
#include "game/phone/notifications/notification_queue.h"
#include "game/phone/services/personal_services.h"
#include "game/phone/shell/match_day_call.h"
#include "game/phone/social/social_media.h"
#include "game/player/player_system_manager.h"
#include "game/quests/quest_manager.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/analytics_senders.h"
#include "game/services/daily_login/daily_login_manager.h"
#include "game/services/network/internet_checker.h"
#include "game/services/network/network_checkers.h"
#include "game/services/remote_config/remote_config_manager.h"
#include "game/services/store/iap_manager.h"
#include "game/services/version_check/version_check.h"
#include "game/services/watch_to_earn/watch_to_earn_manager.h"
#include "game/shops/offline_earnings.h"
#include "game/town/food/food_order_book.h"
#include "game/town/quick_menu/radial_menu_manager.h"
#include "game/town/reminders/reminder_manager.h"
#include "game/ui/panel_sequence_viewer.h"
#include "game/ui/ui_registry.h"
#include "game/world/animation/animation_pool.h"
#include "game/world/audio/audio_pool.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/input_group_stack.h"
#include "game/world/input/key_prompts.h"
#include "game/world/setup/world_setup_manager.h"

namespace hg {
namespace {

// For a manager that the lower folders know by a narrower interface.
template <class Lower, class Upper>
void AlsoRegisterAs() {
  // The lookup must find the upper interface, so the row that adds it has to stand above the call.
  // Only the locator learns the second name: the manager list gains no entry, and the manager is
  // not initialised or disposed of twice.
  ServiceLocator::Instance().RegisterService<Lower>(ServiceLocator::Instance().Find<Upper>().Get());
}

}  // namespace

// ApplicationInit runs this before the other tables are added, so these rows come before theirs in
// every walk over the managers.
void GameManager::AddApplicationServices() {
  // The start calls this while the splash scene is loaded, so the console has to be kept to
  // outlast the change to the next scene.
  KeepAcrossScenes(*Instantiate("DeveloperConsole"));
  Instantiate("Bug Reporter");
  Add<IServerTimeChecker, ServerTimeChecker>();
  // This manager is a component of an instantiated object, so Add, which creates its manager with
  // make_shared, cannot serve here and its two registrations are written out. The object is kept
  // across scenes because the locator and the manager list go on pointing to the component.
  const Handle<CameraManager> camera = Instantiate("CameraManager")->GetComponent<CameraManager>();
  KeepAcrossScenes(camera->Owner());
  ServiceLocator::Instance().RegisterService<ICameraManager>(camera.Get());
  RegisterManager(camera);
  Add<IRemoteConfigManager, RemoteConfigManager>();
  Add<IAnalyticsManager, AnalyticsManager>();
  Add<IAdManager, AdManager>();
  Add<IWatchToEarnManager, WatchToEarnManager>();
  Add<ISaveLoadManager, SaveLoadManager>();
  // InitializeGameManager loads data through this service before any manager in the tables is
  // initialised, this one included, so LoadData must not depend on DataManager's own Initialize.
  Add<IDataManager, DataManager>();
}

// The rows only create and register; Initialize follows once every table has been added. A
// constructor can therefore find only the services of rows above it, while an Initialize can find
// those of later rows too, though not yet initialised: TimeManager's runs before
// PlayerSystemManager's.
void GameManager::AddGameManagers() {
  Add<IDataContainerManager, DataContainerManager>();
  Add<ITimeManager, TimeManager>();
  // The list takes a bare pointer and nothing here keeps the smart pointer that Install returns,
  // so the object must have another owner for as long as it is listed.
  RegisterManager(InventorySystemInstaller::Install().get());
  Add<IPanelSequentialViewer, PanelSequentialViewer>();
  Add<IPlayerSystemManager, PlayerSystemManager>();
  Add<IFinanceManager, FinanceManager>();
  Add<IMessengerComponent, MessengerComponent>();
  Add<IInputManager, InputManager>();
  Add<ISceneLoadManager, SceneLoadManager>();
  Add<IDailyLoginManager, DailyLoginManager>();
  Add<IUIManager, UIManager>();
  Add<IAnimationPoolSystem, AnimationPoolSystem>();
  Add<IKeyUILibrary, KeyUILibrary>();
  Add<ISpriteLibrary, SpriteLibrary>();
  // AudioManager::CreatePoolRoot has already run by now: the start calls it between
  // ApplicationInit and InitializeGameManager, before this manager exists.
  Add<IAudioManager, AudioManager>();
  Add<ISettingManager, SettingManager>();
  Add<IWorldSetupManager, WorldSetupManager>();
  Add<ICalendarManager, CalendarManager>();
  Add<INotificationManager, NotificationManager>();
  Add<IDialogBridge, DialogBridge>();
  Add<IPeopleManager, NPCManager>();
  // One NPCManager now answers to both interfaces, and still holds a single place in the order,
  // that of the row above.
  AlsoRegisterAs<INPCManager, IPeopleManager>();
  Add<IPeopleWorld, NPCWorldManager>();
  AlsoRegisterAs<INpcWorldManager, IPeopleWorld>();
  Add<IFootballSystemManager, FootbalManager>();
  Add<IReminderManager, ReminderManager>();
  Add<ISleepCycleManager, SleepCycleManager>();
  Add<IDialogLibraryManager, DialogLibraryManager>();
  Add<IPostProcessManager, PostProcessManager>();
  Add<IRadialMenuManager, RadialMenuManager>();
  Add<INewsFlashManager, NewsFlashManager>();
  Add<ITimeSkipManager, TimeSkipManager>();
  Add<IPersonaleServiceManager, PersonalServiceManager>();
  Add<INetworkConnectivityChecker, NetworkConnectivityChecker>();
  // With no second argument the class is its own interface, so it is looked up as
  // FsmRunnerManager.
  Add<FsmRunnerManager>();
  Add<ISocialMediaManager, SocialMediaManager>();
  Add<IPeopleDates, NPCDateManager>();
  AlsoRegisterAs<INPCDateManager, IPeopleDates>();
  Add<IIAPManager, IAPManager>();
  Add<IOfflineEarningManager, OfflineEarningManager>();
  Add<IAnimationLoadingSystem, AnimationLoadingSystem>();
  // As the last row, it is initialised when all the rows above have been; the untabled managers
  // follow, and the flow manager waits until StartGame.
  Add<IQuestManager, QuestManager>();
}

// The game's own, which the tables above do not name.
void GameManager::AddUntabledManagers() {
  // Orders paid for stay his across a trip out and a save.
  AddUntabled<IFoodOrderBook, FoodOrderBook>();
  // The warning of the kick-off comes wherever he is, on the map and at a drill too.
  AddUntabled<KickOffWarning>();
}

// These need the managers to be initialised, and are not managers themselves.
void GameManager::AddLateServices() {
  // By now the flow manager is registered and has its list of managers, but its Initialize has not
  // run, so what is made here may look it up but not count on it being ready.
  Instantiate("FeedbackAndDebugSystem");
  // The result is dropped, as the call is there to bring the object into being.
  Use<InternetCheckerManager>();
  Use<VersionCheckerManager>();
  Use<SocialSdkInitializer>().Initialize();
  // A component needs an object to sit on, so one is made just to carry it.
  GameObject::Create("Session End Invoker")->AddComponent<SessionEndInvoker>();
}

}  // namespace hg
