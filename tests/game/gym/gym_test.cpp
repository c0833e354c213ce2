/*
 * Checks the gym's rules on small objects spawned from a short text description instead of a whole
 * scene. The fixture builds a manager and one station for the daily budget test; the others spawn
 * the bar, panel, popup, card or board they need, feed it numbers and read back fills, texts and
 * stats. Player stats and saved data go through the game's own services, so a test writes there
 * first and then asks the gym object what it makes of them.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/data/data_container.h"
#include "game/core/time/game_clock.h"
#include "game/gym/difficulty_menu.h"
#include "game/gym/end_popup.h"
#include "game/gym/indicator_bar.h"
#include "game/gym/minigame.h"
#include "game/gym/minigame_station.h"
#include "game/gym/workout_panels.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_rewards.h"
#include "game/scenarios/darts/darts.h"
#include "support/game_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class GymTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    manager = Spawn("{MinigameManager: {}}")->GetComponent<MinigameManager>();
    station = Spawn("{MinigameStation: {energyRequirement: 5}}")->GetComponent<MinigameStation>();
    manager->ConstructSystem();
    // A workout here costs 5 energy and he starts with 100, so the six of the budget test use up
    // 30 and energy cannot be what stops the seventh.
    PlayerStat<EnergyStat>().SetBaseValue(100);
  }
  void TearDown() override { manager->DeconstructSystem(); }

  Handle<MinigameManager> manager;
  Handle<MinigameStation> station;
};

TEST_F(GymTest, TheDaysBudgetAllowsSixWorkoutsAndComesBackTheNextDay) {
  for (int workout = 0; workout < 6; ++workout) {
    ASSERT_TRUE(manager->CheckRequirement(*station).Result) << workout;
    manager->PayTheCost(*station);
  }
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), 70);
  // He still has 70 energy, far more than the 5 asked, so this refusal can come from the day's
  // budget alone.
  const CheckResult seventh = manager->CheckRequirement(*station);
  EXPECT_EQ(std::pair(seventh.Result, seventh.Reason),
            std::pair(false, std::string("Can not use gym anymore for today!")));
  // The day's refusal wins over the energy's.
  PlayerStat<EnergyStat>().SetBaseValue(4.9f);
  EXPECT_EQ(manager->CheckRequirement(*station).Reason, "Can not use gym anymore for today!");

  GameClock()->PassTime(1, TimeChangeTypes::Day);
  Settle();
  EXPECT_EQ(manager->EnergySpent(), 0);
  // His energy is still 4.9, short of the 5 asked; with nothing spent yet today, the energy's own
  // reason comes through.
  EXPECT_EQ(manager->CheckRequirement(*station).Reason, "Not enough energy!");
  PlayerStat<EnergyStat>().SetBaseValue(5);
  EXPECT_TRUE(manager->CheckRequirement(*station).Result) << "a cost equal to his energy is allowed";
}

TEST_F(GymTest, TheResultBarPlacesTheTiersBetweenMarginsAndCopesWithOneOrNone) {
  const Handle<EndScoreBarUX> bar = Spawn("{EndScoreBarUX: {}}")->GetComponent<EndScoreBarUX>();
  bar->SetValues({10, 20, 30});
  // The outer two values are margins a fifth of the spread wide: (30 - 10) / 5 = 4, so 10 - 4 = 6
  // and 30 + 4 = 34.
  EXPECT_EQ(bar->ThresholdValues(), (std::vector<float>{6, 10, 20, 30, 34}));
  // A score below the lower margin gives 0 and one beyond the upper gives 1. Score 25 lies 19 of
  // the 28 points from 6 to 34, and 0.2 + 0.6 * 19 / 28 = 0.60714; at 34 the same sum gives 0.8.
  const std::pair<float, float> scores[] = {{5, 0}, {25, 0.60714f}, {34, 0.8f}, {40, 1}};
  for (const auto& [score, ratio] : scores) {
    EXPECT_NEAR(bar->GetRatioForScore(score), ratio, 1e-4f) << score;
  }
  // One distinct threshold has no spread to divide by, and no tier no bar.
  bar->SetValues({12, 12});
  EXPECT_EQ(std::pair(bar->GetRatioForScore(12), bar->GetRatioForScore(11.9f)), std::pair(1.0f, 0.0f));
  bar->SetValues({});
  EXPECT_EQ(bar->GetRatioForScore(50), 0);
  // Nothing is expected of this call but that it returns when the bar has no tiers.
  bar->SetRatio(0.5f);
}

TEST_F(GymTest, TheResultBarFillsItsTrophiesUpToTheScoreAndAllOfThemPastTheLastTier) {
  const Handle<EndScoreBarUX> bar = Spawn(R"({Rect: {size: [400, 40]}, EndScoreBarUX: {trophyUXs: [A, B, C]},
    children: [{name: A, Rect: {}, TrophyUX: {}}, {name: B, Rect: {}, TrophyUX: {}}, {name: C, Rect: {}, TrophyUX: {}}]})")
                                        ->GetComponent<EndScoreBarUX>();
  const auto fills = [&bar] {
    std::vector<float> amounts;
    for (const char* name : {"A", "B", "C"}) {
      amounts.push_back(bar->Owner().FindDescendant(name)->GetComponent<TrophyUX>()->Fill());
    }
    return amounts;
  };
  bar->SetValues({10, 20, 30});
  // A trophy fills over the stretch from the tier before it to its own: at 25 the third is half
  // way from 20 to 30. The full bar at 40 comes before 25, so a lower score must also empty a
  // trophy again.
  const std::pair<float, std::vector<float>> cases[] = {
      {5, {0, 0, 0}}, {40, {1, 1, 1}}, {25, {1, 1, 0.5f}}, {30, {1, 1, 1}}, {34, {1, 1, 1}}};
  for (const auto& [score, expected] : cases) {
    bar->SetCurrentScore(score);
    EXPECT_EQ(fills(), expected) << score;
  }
}

TEST_F(GymTest, TheScorePanelFillsTrophiesAndALastThresholdOfZeroDividesNothing) {
  const Handle<MinigameStatsUX> panel = Spawn(R"({MinigameStatsUX: {trophyUXs: [A, B, C]},
    children: [{name: A, TrophyUX: {}}, {name: B, TrophyUX: {}}, {name: C, TrophyUX: {}}]})")
                                            ->GetComponent<MinigameStatsUX>();
  const auto fills = [&panel] {
    std::vector<float> amounts;
    for (const char* name : {"A", "B", "C"}) {
      amounts.push_back(panel->Owner().FindDescendant(name)->GetComponent<TrophyUX>()->Fill());
    }
    return amounts;
  };
  panel->SetValues({10, 20, 40});
  panel->SetScoreNumber(15, true);
  EXPECT_EQ(fills(), (std::vector<float>{1, 0.5f, 0}));
  panel->SetScoreNumber(20, true);
  EXPECT_EQ(fills(), (std::vector<float>{1, 1, 0}));
  panel->SetValues({0});
  panel->SetScoreNumber(3, true);
  // With a last threshold of 0, dividing by it would give NaN, which equals nothing, so this
  // comparison would fail.
  EXPECT_EQ(panel->ThresholdRatios(), (std::vector<float>{0, 0}));
}

TEST_F(GymTest, TheBonusRaisesEachGymStatOnceWhetherItsTypeSaysStatOrNot) {
  const Handle<EndPopUpUX> popup = Spawn("{template: gym/end_popup}")->GetComponent<EndPopUpUX>();
  Frames();
  auto agility = std::make_shared<FloatStatBaseChangeReward>();
  agility->Stat = &TypeOf<AgilityStat>();
  auto stamina = std::make_shared<FloatStatBaseChangeReward>();
  stamina->Stat = &TypeOf<StaminaStat>();
  stamina->Change = 0.5f;
  auto power = std::make_shared<FloatStatXpReward>();
  power->Stat = &TypeOf<PowerStat>();
  const float agilityBefore = PlayerStat<AgilityStat>().BaseValue();
  const float powerBefore = PlayerStat<PowerStat>().BaseValue();
  const float staminaBefore = PlayerStat<StaminaStat>().BaseValue();
  popup->Show();
  // The types name Agility without the Stat ending and the other two with it; each has to find its
  // stat.
  popup->SetStatChanges({.titles = {"Agility", "Stamina", "Power"},
                         .types = {"Agility", "StaminaStat", "PowerStat"},
                         .values = {"+1", "+1", "+50"},
                         .comboBonuses = {0, 0, 0},
                         .rewards = {agility, stamina, power}});
  EXPECT_EQ(popup->RewardLineCount(), 3u);
  popup->OnRewardedButtonClicked();
  Settle();
  EXPECT_EQ(PlayerStat<AgilityStat>().BaseValue(), agilityBefore + 1);
  EXPECT_EQ(PlayerStat<PowerStat>().BaseValue(), powerBefore + 1);
  EXPECT_EQ(PlayerStat<StaminaStat>().BaseValue(), staminaBefore + 1);
  // Each line shows its bonus, a line of half points too.
  const Texts shown = TextsIn(popup->Owner());
  for (const char* line : {"+1.5", "+11", "+51"}) {
    EXPECT_NE(std::ranges::find(shown, line), shown.end())
        << line << " among " << fmt::format("{}", fmt::join(shown, "|"));
  }

  // A later result without a tier shows no lines and offers no bonus.
  popup->ClearStatChanges();
  EXPECT_EQ(popup->RewardLineCount(), 0u);
  EXPECT_FALSE(popup->Owner().FindDescendant("Bonus")->IsActiveSelf());
}

// A best that no workout gives, from a damaged save, reads as none: a score below 0 or beyond any, stars beyond the
// difficulty's tiers.
// The selected card is outlined, and keeps its own difficulty's colour under the outline.
TEST_F(GymTest, ASelectedDifficultyCardIsOutlinedOverItsOwnColour) {
  const Handle<DifficultySelectionUX> card =
      Spawn("{template: gym/difficulty_card}")->GetComponent<DifficultySelectionUX>();
  card->ShowFrame(true);
  const Handle<GameObject> frame = card->Owner().FindDescendant("Frame");
  ASSERT_TRUE(frame && frame->IsActiveInHierarchy());
  // The frame is active, so an alpha of 0 means a see-through fill that lets the card's colour
  // show, not a hidden frame.
  EXPECT_EQ(frame->GetComponent<Image>()->GetColor().a, 0);
}

TEST_F(GymTest, ASavedBestThatNoWorkoutGivesReadsAsNone) {
  const Handle<Minigame> rope =
      Spawn("{Minigame: {minigameId: Rope, difficulties: [{difficultyId: Hard, rewards: [{}, {}, {}]}]}}")
          ->GetComponent<Minigame>();
  IDataContainerManager& data = *Service<IDataContainerManager>();
  const std::pair<float, int> saved[] = {{3e38f, 99}, {-1e6f, -7}, {12.9f, 3}};
  // 12.9 reads as 12, so the fraction is cut off rather than rounded, and 3 stars are allowed
  // because the difficulty has three rewards. 99 and -7 fall outside that range and read as 0.
  const std::pair<std::string, int> read[] = {{"0", 0}, {"0", 0}, {"12", 3}};
  for (std::size_t i = 0; i < std::size(saved); ++i) {
    data.SetData("Rope", "HighestScoreHard", saved[i].first);
    data.SetData("Rope", "StarCountHard", saved[i].second);
    EXPECT_EQ(std::pair(rope->GetHighestScore("Hard"), rope->GetStarCount("Hard")), read[i]) << saved[i].first;
  }
}

TEST_F(GymTest, TheDartBoardScoresByRingAndSector) {
  const Handle<DartBoard> board = Spawn("{DartBoard: {centerTransform: .}}")->GetComponent<DartBoard>();
  // The points are offsets from the middle of the board. At the same distance of 0.175 a throw
  // straight up earns 60 and one to the side 30, so direction counts as well as distance; 0.5 is
  // off the board.
  const std::pair<Vec3, float> throws[] = {
      {{0, 0, 0}, 50},       {{0, 0.03f, 0}, 25}, {{0, 0.175f, 0}, 60}, {{0.175f, 0, 0}, 30},
      {{0, -0.275f, 0}, 30}, {{-0.35f, 0, 0}, 5}, {{0.5f, 0, 0}, 0},    {{0.06f, 0.1f, 0}, 5},
  };
  for (const auto& [point, score] : throws) {
    EXPECT_EQ(board->CalculateEarnedPoint(point), score) << point.x << " " << point.y;
  }
}

TEST_F(GymTest, APingPongTurnsAtEitherEnd) {
  PingPongValueChangeMethod swing;
  // 0.95 + 0.5 passes 1, so the result stops at 1 and the direction turns. The next call relies on
  // that turn: 0.05 - 0.5 falls below 0, stops there and turns upwards again.
  EXPECT_EQ(swing.CalculateResult(0.95f, 0.5f), 1);
  EXPECT_EQ(swing.CurrentDirection, -1);
  EXPECT_EQ(swing.CalculateResult(0.05f, 0.5f), 0);
  EXPECT_EQ(swing.CurrentDirection, 1);
}

}  // namespace
}  // namespace hg
