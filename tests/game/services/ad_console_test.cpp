#include "engine/console/console.h"
#include "support/game_test.h"

namespace hg {
namespace {

// The game grants a rewarded ad at once, so the console's test of one always completes.
class AdConsoleTest : public GameTest {};

TEST_F(AdConsoleTest, ARewardedAdFromTheConsoleSaysHowItEnded) {
  ASSERT_TRUE(Use<Console>().Execute("ads.rewarded").succeeded);
  EXPECT_TRUE(WasLogged("Rewarded Ad Completed"));
  EXPECT_FALSE(WasLogged("Rewarded Ad Failed"));
}

}  // namespace
}  // namespace hg
