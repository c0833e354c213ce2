/*
 * Plays whole matches by stepping the engine's clock frame by frame, with the fixture as the host
 * that the engine asks for energy and condition. KickOff builds a new match and engine from
 * written or generated rules, and PlayOut pushes them through half time to the end, answering
 * scenarios with one fixed result. What comes back through the host's callbacks and the two events
 * is gathered in the fixture and compared with the stats and the rules. Condition, energy and
 * position rate have to be set before the kick-off.
 */
#include "game/match/engine/match_engine.h"

#include "engine/base/random.h"
#include "game/football/football_system.h"
#include "game/football/match_rules/match_result.h"
#include "game/football/match_rules/rule_generators.h"
#include "game/football/records/team.h"
#include "game/match/pre_match/boosts.h"
#include "support/career_test.h"

namespace hg {
namespace {

using enum MatchScenarioDifficulty;

// Plays matches without a stadium: it is the host, and answers every scenario with `result`.
class MatchEngineTest : public CareerTest, public IMatchHost {
 protected:
  // May be called again within a test: match, engine, counters and the played list start anew, but
  // energySteps, cameOn and the settings keep their values.
  void KickOff(MatchRules rules) {
    const auto library = MatchLibrary::Load();
    const MatchPositions& positions = library->SharedPositions;
    match = std::make_shared<Match>(PlayerTeam(), positions, Rival(), positions, TeamType::Home);
    match->MatchScenarios = library->MatchScenarios;
    MatchActionSelector selector;
    engine = std::make_unique<MatchEngine>(*this, match, MatchData{.MatchRules = std::move(rules)},
                                           std::make_unique<RandomMatchStrategy>(), selector);
    halfTimes = fullTimes = 0;
    played.clear();
    engine->FirstPeriodFinished.Subscribe(&App(), [this] { ++halfTimes; });
    engine->MatchFinished.Subscribe(&App(), [this] { ++fullTimes; });
  }

  // The limit of 400 frames makes a match that never finishes fail its test instead of hanging it.
  void PlayOut(float minutesPerFrame = 4) {
    for (int frame = 0; frame < 400 && fullTimes == 0; ++frame) {
      engine->ProgressTime(minutesPerFrame);
      // halfTimes is not set back during a match, so StartSecondHalf is called in the later frames
      // too and must not restart the half.
      if (halfTimes > 0) {
        // A frame more, as if the screen were slow to stop the clock.
        engine->ProgressTime(minutesPerFrame);
        engine->StartSecondHalf();
      }
      engine->ScenarioFinished(result);
    }
    // One frame and one answer past the end, to show that full time is not announced twice.
    engine->ProgressTime(minutesPerFrame);
    engine->ScenarioFinished(result);
  }

  void TearDown() override { engine.reset(); }
  static std::shared_ptr<TeamData> Rival() { return FootballDatabase().TeamTable->Get("TR-01"); }
  const MatchStats& Stats() const { return match->MatchStats; }

  float PlayerMatchCondition() const override { return condition; }
  bool HasMatchEnergy() const override { return energySteps > 0; }
  // Without energy the rate is -1, whatever the test has set.
  float GetPlayerPositionRate() const override { return HasMatchEnergy() ? positionRate : -1; }
  void DecreaseEnergy() override { --energySteps; }
  void PositionStart(const MatchAction&) override {}
  void ScenarioEnded(const MatchAction& action, ScenarioResult) override { played.push_back(action); }
  void PlayerCameOn() override { cameOn = true; }

  float condition = 100;
  int energySteps = 1000;
  float positionRate = -1;
  ScenarioResult result = ScenarioResult::MissedOffTarget;
  std::shared_ptr<Match> match;
  std::unique_ptr<MatchEngine> engine;
  std::vector<MatchAction> played;
  int halfTimes = 0;
  int fullTimes = 0;
  bool cameOn = false;
};

TEST_F(MatchEngineTest, TenThousandMatchesEndOnceEachWithTheScoreThatWasDecided) {
  constexpr int kMatches = 10'000;
  PreMatchChance boughtGoal;
  boughtGoal.ChanceType = PreMatchChanceType::ExtraGoal;
  // With the home advantage the gap is 7, where the stronger side wins 55 and draws 25 in a hundred.
  PlayerTeam()->StatData.OverallPower = 64;
  Rival()->StatData.OverallPower = 60;
  int wins = 0;
  int draws = 0;
  for (int i = 0; i < kMatches; ++i) {
    MatchRules rules = StatBaseRuleGenerator().GetMatchRules(*PlayerTeam(), *Rival(), PlayerTeamId());
    boughtGoal.PreMatchGive(rules);
    positionRate = 0.05f;
    // The energy may run out before the end or last throughout, and frames of up to 20 minutes let
    // several moments fall into one step.
    energySteps = Rng().Range(0, 90);
    KickOff(rules);
    PlayOut(Rng().Range(1.0f, 20.0f));
    ASSERT_EQ(halfTimes, 1);
    ASSERT_EQ(fullTimes, 1);
    // The scores can equal the rules exactly because scenarios are answered with a miss, which
    // adds no goal to either side.
    ASSERT_EQ(Stats().HomeTeamStats.Score, std::ssize(rules.AllyScoreTimes));
    ASSERT_EQ(Stats().AwayTeamStats.Score, std::ssize(rules.OpponentScoreTimes));
    // The bought goal is worth one to the player's side, so it is taken off before the comparison
    // with the odds: a 2-1 counts as a draw.
    const int leadWithoutBoost = Stats().PlayersLead() - 1;
    wins += leadWithoutBoost > 0;
    draws += leadWithoutBoost == 0;
  }
  // 5500 wins and 2500 draws are expected. One standard deviation is about 50 and 43 matches, so a
  // margin of 200 is at least four of them.
  EXPECT_NEAR(wins, 0.55 * kMatches, 200);
  EXPECT_NEAR(draws, 0.25 * kMatches, 200);
}

TEST_F(MatchEngineTest, MomentsAtTheEdgesOfTheHalvesAllHappenInOrder) {
  // Minutes past 45 and 90, and two goals in the same minute, must all be kept: six ally times and
  // two opposing ones give 6-2.
  KickOff({.ImportantPositionCount = 500,
           .AllyScoreTimes = {0.2f, 45, 45.5f, 45.9f, 90, 90},
           .OpponentScoreTimes = {45.2f, 120},
           .PlayerScenarioMarkers = {{0.1f, Easy}, {90, Normal}}});
  for (const MatchPeriod period : {MatchPeriod::FirstHalf, MatchPeriod::SecondHalf}) {
    EXPECT_TRUE(std::ranges::is_sorted(engine->Sequence().Actions(period), {}, &MatchAction::Time));
  }
  PlayOut();
  EXPECT_EQ(Stats().HomeTeamStats.Score, 6);
  EXPECT_EQ(Stats().AwayTeamStats.Score, 2);
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(MatchEngineTest, EachScenarioResultCountsAsItShould) {
  using enum ScenarioResult;
  struct Case {
    ScenarioResult result;
    int own, other, goals, onTarget, offTarget, misses;
    float successRate;
  };
  // Goal joined with AssistAndGoal is still one goal for the team, while AssistAndGoal alone gives
  // the player neither goal nor shot. A failed tackle is no miss. With a single scenario in the
  // match the success rate can be just 1 or 0.
  for (const Case& expected : {
           Case{Goal, 1, 0, 1, 1, 0, 0, 1},
           Case{Goal | AssistAndGoal, 1, 0, 1, 1, 0, 0, 1},
           Case{AssistAndGoal, 1, 0, 0, 0, 0, 0, 1},
           Case{MissedOnTarget, 0, 0, 0, 1, 0, 1, 0},
           Case{MissedOffTarget, 0, 0, 0, 0, 1, 1, 0},
           Case{TackleFailedWithGoal, 0, 1, 0, 0, 0, 0, 0},
           Case{TackleSuccessful, 0, 0, 0, 0, 0, 0, 1},
           Case{TackleFailed, 0, 0, 0, 0, 0, 0, 0},
       }) {
    SCOPED_TRACE(EnumName(expected.result));
    result = expected.result;
    KickOff({.PlayerScenarioMarkers = {{30, Easy}}});
    PlayOut();
    const MatchResultRecord record = MatchResultRecord::Of(Stats());
    EXPECT_EQ(Stats().HomeTeamStats.Score, expected.own);
    EXPECT_EQ(Stats().AwayTeamStats.Score, expected.other);
    EXPECT_EQ(record.PlayerGoals, expected.goals);
    EXPECT_EQ(Stats().PlayerStats->ShootOnTarget, expected.onTarget);
    EXPECT_EQ(Stats().PlayerStats->ShootOffTarget, expected.offTarget);
    EXPECT_EQ(record.PlayerMisses, expected.misses);
    EXPECT_EQ(record.ScenarioSuccessRate, expected.successRate);
  }
}

TEST_F(MatchEngineTest, ASubstitutePlaysNothingAndSpendsNothingUntilHeIsOn) {
  // At 59.9 he starts on the bench: the chances at 20 and 50 are passed over, the entrance at 60
  // and the chance at 85 are played. Both are answered with Goal, yet the score is 1, as coming on
  // is no goal.
  condition = 59.9f;
  result = ScenarioResult::Goal;
  KickOff({.PlayerScenarioMarkers = {{20, Easy}, {50, Easy}, {60, None, "Substitute"}, {85, Normal}}});
  PlayOut();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].MatchScenario->ScenarioId, "Substitute");
  EXPECT_EQ(played[1].Time, 85);
  EXPECT_EQ(Stats().HomeTeamStats.Score, 1);
  EXPECT_GE(energySteps, 1000 - 7);

  cameOn = false;
  // No entrance is written this time, so the engine has to bring him on by itself.
  KickOff({.PlayerScenarioMarkers = {{20, Easy}, {70, Easy}}});
  PlayOut();
  EXPECT_EQ(played.size(), 1u);
  EXPECT_TRUE(cameOn);
}

TEST_F(MatchEngineTest, ChancesComeWithThePositionRateAndStopWithTheEnergy) {
  // Ten energy steps pay for ten chances, and they are gone before minute 80, so the written
  // chance there is not played.
  positionRate = 1;
  energySteps = 10;
  KickOff({.ImportantPositionCount = 0, .PlayerScenarioMarkers = {{80, Easy}}});
  PlayOut();
  ASSERT_EQ(played.size(), 10u);
  EXPECT_LT(played.back().Time, 80);
  EXPECT_EQ(played.back().LeadingTeam, TeamType::Home);
  std::set<std::string> firstFour;
  for (int i = 0; i < 4; ++i) {
    firstFour.insert(played[i].MatchScenario->ScenarioId);
  }
  EXPECT_EQ(firstFour.size(), 4u);
}

TEST_F(MatchEngineTest, AScenarioThatTheMatchLacksIsPlayedAsAMove) {
  KickOff({.PlayerScenarioMarkers = {{10, Easy, "NoSuchScenario"}}});
  PlayOut();
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(fullTimes, 1);
  EXPECT_EQ(Stats().HomeTeamStats.Score, 0);
}

TEST(MatchRatingTest, StaysWithinItsLimitsInTenths) {
  // The rating is read in tenths, so 0.54 gives 0.5.
  MatchRatingController rating(0.54f);
  EXPECT_EQ(rating.PlayerRating(), 0.5f);
  rating.AddRating(MatchRatingPosition::MissedGoal);
  rating.AddRating(MatchRatingPosition::MissedGoal);
  for (int chance = 0; chance < 3; ++chance) {
    rating.AddRating(MatchRatingPosition::EnterGoalPosition);
  }
  EXPECT_EQ(rating.PlayerRating(), 0.6f);
  rating = MatchRatingController(9.5f);
  rating.AddRating(MatchRatingPosition::Goal);
  EXPECT_EQ(rating.PlayerRating(), 10);
}

}  // namespace
}  // namespace hg
