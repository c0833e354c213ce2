#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/time.h"
#include "game/core/game_flow.h"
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

// The start rests a fifth of a second on the loading screen, and reads the career and readies its first place only in
// the time that the rest leaves: on frames as slow as a busy machine's the rest still ends on the first frame after its
// fifth of a second, and the career loads all the same from what was read ahead and what was not.
TEST_F(StartUpTest, TheRestOnTheLoadingScreenEndsOnTimeHoweverSlowTheFrames) {
  SaveToDisk();
  for (const float frame : {1.0f / 60, 0.25f}) {
    frameSeconds = frame;
    Restart();
    const auto rest = std::make_shared<std::pair<double, double>>();
    App().Logged.Subscribe(&App(), [rest](LogLevel, std::string_view line) {
      if (line.starts_with("WS:: manager")) {
        rest->first = Time::UnscaledNow();
      } else if (line == "VJ: Starting game.") {
        rest->second = Time::UnscaledNow();
      }
    });
    Boot();
    const double seconds = rest->second - rest->first;
    EXPECT_GE(seconds, 0.2 - 1e-3) << "frames of " << frame << " s";
    EXPECT_LE(seconds, 0.2 + frame + 1e-3) << "frames of " << frame << " s";
    EXPECT_TRUE(Service<IGamePlayFlowManager>()->IsCareerLoaded());
  }
}

}  // namespace
}  // namespace hg
