#include <algorithm>

#include "support/game_test.h"

namespace hg {
namespace {

using StartUpTest = GameTest;

// The initialiser walks the managers in the order of the two start-up tables, the application's and the game's, a line
// for each: 47 in all. The game manager, the signal bus, the game flow and the game's own managers are not among them.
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
    walked.push_back(line.substr(line.find(kLine) + kLine.size()));
  }
  // The fixture may start the program more than once; each start writes the tables' lines and no other.
  ASSERT_FALSE(walked.empty());
  EXPECT_EQ(walked.size() % tables.size(), 0U) << walked.size() << " lines";
  for (std::size_t start = 0; start + tables.size() <= walked.size(); start += tables.size()) {
    const std::vector<std::string> oneStart(walked.begin() + static_cast<std::ptrdiff_t>(start),
                                            walked.begin() + static_cast<std::ptrdiff_t>(start + tables.size()));
    EXPECT_EQ(oneStart, tables);
  }
}

}  // namespace
}  // namespace hg
