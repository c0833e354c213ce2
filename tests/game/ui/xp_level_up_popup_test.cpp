/*
 * Drives the level-up popup through a whole display, a cancelled one and a refused stat, and
 * checks its reward frame. The fixture gives the shooting stat enough experience for two level-ups
 * before each test, and the display then uses up those pending level-ups one by one. What the
 * popup shows and the stat's LevelUpAmount are therefore checked together. Texts are read by
 * object name from the shipped template.
 */
#include "game/ui/widgets/xp_level_up_popup.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/player/player_system.h"
#include "support/game_test.h"

namespace hg {
namespace {

// The shipped shooting needs 100 points at level 0 and 20 more at each level: 300 at 10, 320 at 11, 340 at 12.
class XpLevelUpPopupTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    popup = Spawn("{template: popups/xp_level_up_popup}")->GetComponent<XpLevelUpPopup>();
    Frames();
    PlayerStat<ShootingStat>().SetBaseValue(10);
    // From level 10, 300 points reach level 11 and 320 more reach level 12, which leaves 30 of the
    // 340 needed next.
    PlayerStat<ShootingStat>().AddXp(300 + 320 + 30);
    popup->Initialize(MinigamePlace::Training);
  }

  std::string TextOf(const char* name) const {
    return popup->Owner().FindDescendant(name)->GetComponent<Text>()->GetText();
  }

  Handle<XpLevelUpPopup> popup;
};

TEST_F(XpLevelUpPopupTest, FillsOnceForEachLevelThenForThePointsLeftOver) {
  ASSERT_TRUE(popup->AddXpEarnedStat(TypeOf<ShootingStat>()));
  const Task<> display = popup->StartLevelUpDisplayRoutine();
  // Half a second falls within the first fill, and the further second below within the next one.
  Wait(0.5f);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(TextOf("Level"), "Level 10");
  EXPECT_EQ(TextOf("Xp"), "+300 XP");
  Wait(1);
  EXPECT_EQ(TextOf("Level"), "Level 11");
  Await(display);

  const Handle<Slider> bar = popup->Owner().FindDescendant("Bar")->GetComponent<Slider>();
  EXPECT_EQ(std::tuple(TextOf("Level"), TextOf("Xp"), bar->MaxValue(), bar->Value()),
            std::tuple("Level 12", "+30 XP", 340.0f, 30.0f));
  // Showing a level-up takes it off the pending count, which is why the stat is refused when it is
  // added again below.
  EXPECT_EQ(PlayerStat<ShootingStat>().XpProgressionHandler().LevelUpAmount(), 0);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(popup->ListedCount(), 0u);
  EXPECT_FALSE(popup->AddXpEarnedStat(TypeOf<ShootingStat>())) << "each level-up is shown once";
}

TEST_F(XpLevelUpPopupTest, ACancelledDisplayHidesAndLeavesTheLevelsNotShownPending) {
  popup->AddXpEarnedStat(TypeOf<ShootingStat>());
  const Task<> display = popup->StartLevelUpDisplayRoutine();
  Wait(1.5f);
  popup->CancelUpgradeProcess();
  // A second cancel must do no harm and report no further error.
  popup->CancelUpgradeProcess();
  Frames(2);
  EXPECT_TRUE(display.HasFailed());
  EXPECT_TRUE(TakeError("Level up display was cancelled"));
  EXPECT_FALSE(popup->IsDisplaying());
  EXPECT_FALSE(popup->IsShown());
  // Two level-ups were pending and the first had been shown by 1.5 s, so one remains for a later
  // display.
  EXPECT_EQ(PlayerStat<ShootingStat>().XpProgressionHandler().LevelUpAmount(), 1);
}

TEST_F(XpLevelUpPopupTest, RefusesAStatWithoutExperience) {
  EXPECT_EQ(FailureOf([this] { popup->AddXpEarnedStat(TypeOf<EnergyStat>()); }),
            "Either the minigame or training reward is assigned with the wrong type! That shouldn't happen. Check the "
            "reward data!");
  EXPECT_EQ(popup->ListedCount(), 0u);
}

TEST_F(XpLevelUpPopupTest, TheRewardedPointIsAddedToANumberOnly) {
  const Handle<RewordFrameUX> frame = popup->Owner().FindDescendant("Reward")->GetComponent<RewordFrameUX>();
  // Adding 1 turns "+ 2" into "+ 3". "+5" also gains the space when it is rewritten, while texts
  // without a number stay as they are.
  const std::pair<const char*, const char*> cases[] = {{"+ 2", "+ 3"}, {"+5", "+ 6"}, {"Max", "Max"}, {"", ""}};
  for (const auto& [before, after] : cases) {
    frame->SetUpFrame(nullptr, "Shooting", before);
    frame->UpdateAmountWithRewarded(1);
    EXPECT_EQ(TextOf("Amount"), after) << before;
  }
}

}  // namespace
}  // namespace hg
