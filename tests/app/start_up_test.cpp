#include <algorithm>

#include "support/game_test.h"

namespace hg {
namespace {

using StartUpTest = GameTest;

// The initialiser walks the managers in the order of the two start-up tables, the application's and the game's; the
// game manager, the signal bus and the game flow are not among them.
TEST_F(StartUpTest, TheManagersAreInitialisedInTheOrderOfTheTwoTables) {
  const std::vector<std::string> tables = {
      "ServerTimeChecker", "CameraManager", "RemoteConfigManager", "AnalyticsManager", "AdManager",
      "WatchToEarnManager", "SaveLoadManager", "DataManager",
      // The game's table.
      "DataContainerManager", "TimeManager", "InventoryService", "PanelSequentialViewer", "PlayerSystemManager",
      "FinanceManager", "MessengerComponent", "InputManager", "SceneLoadManager", "DailyLoginManager", "UIManager",
      "AnimationPoolSystem", "KeyUILibrary", "SpriteLibrary", "AudioManager", "SettingManager", "WorldSetupManager",
      "CalendarManager", "NotificationManager", "DialogBridge", "NPCManager", "NPCWorldManager", "FootbalManager",
      "ReminderManager", "SleepCycleManager", "DialogLibraryManager", "PostProcessManager", "RadialMenuManager",
      "NewsFlashManager", "TimeSkipManager", "PersonalServiceManager", "NetworkConnectivityChecker", "FsmRunnerManager",
      "SocialMediaManager", "NPCDateManager", "IAPManager", "OfflineEarningManager", "AnimationLoadingSystem",
      "QuestManager"};
  constexpr std::string_view kLine = "WS:: manager";
  std::vector<std::string> walked;
  for (const std::string& line : LinesLogged(kLine)) {
    std::string name = line.substr(line.find(kLine) + kLine.size());
    // Managers of the game's own that the tables do not name may come between their rows.
    if (std::ranges::find(tables, name) != tables.end()) {
      walked.push_back(std::move(name));
    }
  }
  // The fixture may start the program more than once; each start walks them all.
  ASSERT_GE(walked.size(), tables.size());
  walked.resize(tables.size());
  EXPECT_EQ(walked, tables);
}

}  // namespace
}  // namespace hg
