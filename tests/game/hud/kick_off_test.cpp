// The kick-off pack's week and the way its time left reads.

#include "engine/base/time.h"
#include "game/hud/kick_off_pack.h"
#include "support/game_test.h"

namespace hg {
namespace {

class KickOffTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
};

TEST(KickOffTimeTest, TheDayFormFromADayOnAndSecondsBelowIt) {
  // From a day on the seconds are dropped, not rounded, and a trailing space remains: one second
  // short of seven days still reads 59 minutes.
  const std::pair<TimeSpan, std::string> cases[] = {
      {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(7), "2h 5m 7s"},
      {TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(10), "3d 4h 10m "},
      {TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1), "6d 23h 59m "},
      {TimeSpan(), "0h 0m 0s"},
  };
  for (const auto& [remaining, text] : cases) {
    EXPECT_EQ(FormatCampaignTime(remaining), text);
  }
}

TEST_F(KickOffTest, TheFirstQueryStampsTheCareerAndTheWeekEndsAfterSevenDays) {
  KickOffTimer campaign;
  EXPECT_TRUE(campaign.HasCampany());
  EXPECT_LE(campaign.GetRemainingTime(), TimeSpan::FromDays(7));
  EXPECT_GT(campaign.GetRemainingTime(), TimeSpan::FromDays(7) - TimeSpan::FromMinutes(1));

  // 6.99 days leave 0.01 of a day, which is 864 seconds or 14 minutes 24 seconds; the running
  // seconds are kept out of the comparison. A new timer has to find the same week, so the stamp
  // cannot live in the object.
  Time::ShiftWallClock(TimeSpan::FromDays(6.99));
  EXPECT_TRUE(KickOffTimer().HasCampany());
  EXPECT_TRUE(campaign.HasCampany());
  EXPECT_EQ(campaign.GetRemainingTimeString().substr(0, 7), "0h 14m ");

  // Now 7.01 days have passed, and the time left stops at zero instead of going negative.
  Time::ShiftWallClock(TimeSpan::FromDays(0.02));
  EXPECT_FALSE(campaign.HasCampany());
  EXPECT_EQ(campaign.GetRemainingTime(), TimeSpan());
  EXPECT_EQ(campaign.GetRemainingTimeString(), "0h 0m 0s");
}

}  // namespace
}  // namespace hg
