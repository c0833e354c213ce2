/*
 * Checks how a drill level turns a score into a medal, stars, a share of the bar and a payment,
 * and how the best score is kept. The first cases work on plain values; those on
 * TrainingRewardsTest run in a test game and read the outcome from the player's stats, high scores
 * and clock. There a level goes to its controller through Initialize before any score does. Later
 * cases hold the real training content against the intro's text and a new career's ids, or write
 * broken content and check the message.
 */
#include "game/drills/training_levels.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "game/core/time/game_clock.h"
#include "game/drill_records/high_scores.h"
#include "game/drills/simulators.h"
#include "game/drills/training_manager.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_rewards.h"
#include "support/game_test.h"

namespace hg {
namespace {

// Thresholds go from gold down to bronze. The id is one that a new career already holds, as the
// best score case needs: a score registered under an unknown id is ignored.
TrainingLevelData Level(float gold, float silver, float bronze) {
  TrainingLevelData level;
  level.GoldRequirement = gold;
  level.SilverRequirement = silver;
  level.BronzeRequirement = bronze;
  level.HighScoreID = "ShootingLevel1HighScore";
  return level;
}

TEST(TrainingLevelsTest, MedalsStarsAndTheBarFollowTheThresholds) {
  const TrainingLevelData level = Level(90, 60, 30);
  struct Case {
    float score;
    TrainingMedal medal;
    int stars;
    // From bronze up, each medal spans a third of the bar: 75 is halfway from silver to gold, so
    // 2/3 + 1/2 * 1/3 = 0.8333. Below bronze the score is scaled to 0.33, not to a full third, so
    // 29.9 gives 29.9 / 30 * 0.33 = 0.3289. A negative score leaves the bar at 0.
    float share;
  };
  using enum TrainingMedal;
  for (const Case& each :
       {Case{95, Gold, 3, 1}, Case{90, Gold, 3, 1}, Case{89.9f, Silver, 2, 0.9988889f}, Case{75, Silver, 2, 0.8333334f},
        Case{60, Silver, 2, 0.6666667f}, Case{45, Bronze, 1, 0.5f}, Case{30, Bronze, 1, 0.33333334f},
        Case{29.9f, None, 0, 0.3289f}, Case{15, None, 0, 0.165f}, Case{0, None, 0, 0}, Case{-5, None, 0, 0}}) {
    SCOPED_TRACE(each.score);
    EXPECT_EQ(level.MedalFor(each.score), each.medal);
    EXPECT_EQ(level.GetStarCount(each.score), each.stars);
    EXPECT_NEAR(level.SuccessPercentage(each.score), each.share, 1e-5f);
  }
}

// Lower is better for a reversed level, but its stars and its bar still count upwards.
TEST(TrainingLevelsTest, AReversedLevelChangesTheMedalAlone) {
  const TrainingLevelData level = Level(9, 12, 15);
  using enum TrainingMedal;
  EXPECT_EQ(level.MedalFor(9, true), Gold);
  EXPECT_EQ(level.MedalFor(12, true), Silver);
  EXPECT_EQ(level.MedalFor(12.1f, true), Bronze);
  EXPECT_EQ(level.MedalFor(15, true), Bronze);
  EXPECT_EQ(level.MedalFor(15.1f, true), None);
  // Stars take no reversed flag: 15.1 reaches all three thresholds and counts 3, though its
  // reversed medal is None, and 8 reaches none of them and counts 0.
  EXPECT_EQ(level.GetStarCount(9), 3);
  EXPECT_EQ(level.GetStarCount(15.1f), 3);
  EXPECT_EQ(level.GetStarCount(8), 0);
  // With no bronze threshold every score from zero up is a bronze, and the bar starts empty.
  EXPECT_EQ(Level(10, 5, 0).SuccessPercentage(0), 0.33333334f);
  EXPECT_EQ(Level(10, 5, 0).SuccessPercentage(-1), 0);
}

TEST(TrainingLevelsTest, TimesAndTheRestReadAsTheCardsShowThem) {
  TrainingLevelData level;
  struct Case {
    int amount;
    TimeChangeTypes unit;
    TimeSpan span;
  };
  using enum TimeChangeTypes;
  for (const Case& each : {Case{2, Hour, TimeSpan(2, 0, 0)}, Case{1, Week, TimeSpan::FromDays(7)},
                           Case{1, Month, TimeSpan::FromDays(30)}, Case{1, Year, TimeSpan::FromDays(365)}}) {
    // A month is a flat 30 days and a year 365, since SkippedTime is given no date to count from.
    level.SkippedTimeAmount = each.amount;
    level.SkippedTimeChangeType = each.unit;
    EXPECT_EQ(level.SkippedTime(), each.span);
  }
  // Days are printed even when there are none, and hours past 24 move into them: 1 day and 4:05:00
  // is not shown as 28 hours.
  EXPECT_EQ(CooldownText(TimeSpan::FromDays(1) + TimeSpan(4, 5, 0)), "1d 04:05:00");
  EXPECT_EQ(CooldownText(TimeSpan(0, 59, 7)), "0d 00:59:07");
  EXPECT_EQ(TrainingFamilyName("ShootingTrainingLevel1Scene"), "Shooting");
  // The scene name is matched with its case, so a small first letter gives an empty name.
  EXPECT_EQ(TrainingFamilyName("shootingTrainingLevel1Scene"), "");
}

// The star rule is copied whole, unlike the copy it was first written as, which lost the count.
TEST(TrainingLevelsTest, TheStarRuleKeepsItsCountWhenCopied) {
  PreviousTrainingStarRequirement rule;
  rule.RequiredStarCount = 2;
  const auto copy = std::dynamic_pointer_cast<PreviousTrainingStarRequirement>(rule.Copy());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->RequiredStarCount, 2);
  // With a count of 2 the call without an argument refuses, while a null argument passes even so.
  EXPECT_FALSE(copy->Check());
  EXPECT_TRUE(copy->Check(nullptr));
}

// Counts its claims.
class CountedReward final : public IReward {
 public:
  std::string StatNameString() const override { return "Shooting"; }
  std::string StatTypeString() const override { return "Shooting"; }
  std::string ValueString() const override { return "+5"; }
  void ClaimReward() override { ++claims; }

  int claims = 0;
};

class TrainingRewardsTest : public GameTest {};

TEST_F(TrainingRewardsTest, TheMedalIsPaidAsOftenAsTheMultiplierSaysAndTheRunCostsOnce) {
  TrainingLevelData level = Level(90, 60, 30);
  auto medal = std::make_shared<CountedReward>();
  // Paying has to pass over the null entry and still claim the medal.
  level.GoldRewards = {medal, nullptr};
  auto cost = std::make_shared<FloatStatBaseChangeReward>();
  cost->Stat = &TypeOf<EnergyStat>();
  cost->Change = -10;
  level.Cost = cost;
  PlayerStat<EnergyStat>().SetBaseValue(80);
  // The multiplier repeats the claims and leaves the cost alone: at 2 the medal is claimed twice,
  // yet energy goes from 80 to 70, not to 60.
  PlayerSystem().StatManager().statMultiplierValue = 2;

  const Handle<RewardController> rewards = Spawn("RewardController: {}")->GetComponent<RewardController>();
  rewards->Initialize(level);
  // CalculateRewards also pays: it claims the rewards and charges the cost on the spot, so it
  // belongs once at the end of a run. The call with 10 below charges again, from 70 to 60, though
  // it earns no medal.
  const std::vector<std::shared_ptr<IReward>> paid = rewards->CalculateRewards(95);

  EXPECT_EQ(paid.size(), 2u);
  EXPECT_EQ(medal->claims, 2);
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), 70);
  EXPECT_EQ(rewards->GetSuccessPercentage(), 1);
  // No medal pays nothing but the cost.
  EXPECT_TRUE(rewards->CalculateRewards(10).empty());
  EXPECT_EQ(medal->claims, 2);
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), 60);
}

TEST_F(TrainingRewardsTest, OnlyABetterScoreIsKeptAsTheBest) {
  const TrainingLevelData level = Level(90, 60, 30);
  PlayerHighScoreController& best = PlayerSystem().HighScoreManager().HighScoreController();
  best.RegisterScore(level.HighScoreID, 50);
  const Handle<ShootingScoreController> score =
      Spawn("ShootingScoreController: {}")->GetComponent<ShootingScoreController>();
  score->Initialize(level);
  score->AddScore(50);
  score->CheckAndUpdateHighscore();
  EXPECT_EQ(best.GetHighScore(level.HighScoreID), 50);
  score->AddScore(0.5f);
  score->CheckAndUpdateHighscore();
  EXPECT_EQ(best.GetHighScore(level.HighScoreID), 50.5f);
  // The running score never falls below zero.
  score->AddScore(-100);
  EXPECT_EQ(score->GetScore(), 0);
}

// The cone sprint's intro counts in the points that its medals ask for, as its menu and its result do, and not in the
// seconds of the stopwatch.
TEST_F(TrainingRewardsTest, TheConeSprintsIntroNamesTheMedalsInItsLevelsPoints) {
  const TrainingLevelData& sprint = LoadRequired<TrainingData>("Training/Dribbling")->LevelDatas.at(0);
  const std::string intro = Translate("Training/HowTo/Cones");
  for (const float points : {sprint.BronzeRequirement, sprint.SilverRequirement, sprint.GoldRequirement}) {
    // The number has to be followed by " for", so the same digits elsewhere in the text are not
    // enough.
    EXPECT_NE(intro.find(FormatScore(points) + " for"), std::string::npos) << intro;
  }
  EXPECT_EQ(intro.find("second"), std::string::npos) << intro;
}

TEST_F(TrainingRewardsTest, ACareersBestScoresHaveAPlaceForEveryLevelOfTheContent) {
  std::vector<std::string> levels;
  for (const std::shared_ptr<TrainingData>& family : LoadAll<TrainingData>("Training")) {
    for (const TrainingLevelData& level : family->LevelDatas) {
      levels.push_back(level.HighScoreID);
    }
  }
  ASSERT_EQ(levels.size(), 16u);
  EXPECT_EQ(levels.front(), "DribblingLevel1HighScore");
  EXPECT_EQ(levels.back(), "TechniqueLevel4HighScore");

  const PlayerHighScores fresh;
  std::vector<std::string> held;
  for (const auto& [id, score] : fresh.HighScores) {
    held.push_back(id);
    EXPECT_EQ(score, 0) << id;
  }
  // Vectors are compared, so order counts too: an id that is missing, extra or in another place on
  // either side fails.
  EXPECT_EQ(held, levels);

  // A level that came after the save starts at 0 beside the scores the save kept; an id of no level is still ignored.
  PlayerHighScores saved;
  saved.HighScores.erase("TechniqueLevel4HighScore");
  saved.HighScores["ShootingLevel1HighScore"] = 420;
  // The result tells whether anything was added, so the second call, with nothing left to fill in,
  // gives false.
  EXPECT_TRUE(saved.AddMissingIds());
  EXPECT_FALSE(saved.AddMissingIds());
  EXPECT_EQ(saved.HighScores["TechniqueLevel4HighScore"], 0);
  EXPECT_EQ(saved.HighScores["ShootingLevel1HighScore"], 420);
  PlayerHighScoreController& best = PlayerSystem().HighScoreManager().HighScoreController();
  best.RegisterScore("ShootingLevel9HighScore", 5);
  EXPECT_EQ(best.GetHighScore("ShootingLevel9HighScore"), 0);
}

TEST_F(TrainingRewardsTest, ALevelWithoutItsScoresIdOrWithAPlaceThatIsNotThereIsRefusedWhereItIsWritten) {
  struct Case {
    const char* levels;
    const char* failure;
  };
  // Numbers the files in the order of the cases. The expected messages name Broken1 and Broken2,
  // so a case put in front shifts those names.
  int cases = 0;
  for (const Case& each : {
           Case{"[{sceneName: ShootingTrainingLevel1Scene}]",
                "Broken1.yaml:3: a drill level needs the id of its best score"},
           Case{"[{sceneName: ShootingTrainingLevel9Scene, highScoreID: ShootingLevel9HighScore}]",
                "Broken2.yaml:3: there is no world setup \"ShootingTrainingLevel9Scene\""},
       }) {
    SCOPED_TRACE(each.failure);
    // Each case in a file of its own: a family is read once.
    const std::string name = fmt::format("Broken{}", ++cases);
    // The levels sit on the third line of the written file, which is the 3 in the expected
    // messages.
    WriteContent(fmt::format("resources/Training/{}.yaml", name),
                 fmt::format("$type: TrainingData\nname: Training/Shooting/Name\n"
                             "levelDatas: {}\n",
                             each.levels));
    const std::string failure = FailureOf([&name] { Load<TrainingData>("Training/" + name); });
    EXPECT_TRUE(ContainsText(failure, each.failure)) << failure;
  }
}

TEST_F(TrainingRewardsTest, ASimulationDrawsAWholeScoreNearTheBestAndLetsItsTimePass) {
  // The draw is random, so its bounds are tried 200 times: for 50 and 10, whole numbers from 40 up
  // to 51 are accepted, one above the best included.
  for (int draw = 0; draw < 200; ++draw) {
    const float score = Simulation::DrawScore(50, 10);
    ASSERT_GE(score, 40);
    ASSERT_LE(score, 51);
    ASSERT_EQ(score, std::trunc(score));
  }
  EXPECT_EQ(SkipData::FromSpan(TimeSpan::FromDays(30) + TimeSpan(2, 5, 59)).Days, 30);
  // Seconds are cut off, not rounded: 5 minutes 59 seconds counts as 5.
  EXPECT_EQ(SkipData::FromSpan(TimeSpan(2, 5, 59)).Minutes, 5);

  const DateTime start = GameTime();
  DefaultTimeSkipper skipper({0, 2, 0});
  EXPECT_TRUE(skipper.Skip());
  EXPECT_EQ(GameTime(), start.AddMinutes(120));
}

}  // namespace
}  // namespace hg
