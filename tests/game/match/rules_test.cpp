/*
 * Checks the rules drawn before a match: the goals of both sides, their minutes and the chances
 * the player is given. The draws are random, so most checks repeat them hundreds or thousands of
 * times, comparing shares and sums at the end and asserting in each turn the limits that hold for
 * any draw. The id passed to the generator tells which club is the player's, and its goals count
 * as the ally's. His stats influence the plan, so a test sets them before it draws or plans again.
 */
#include <map>
#include <set>

#include "engine/reflect/json.h"
#include "game/football/football_system.h"
#include "game/football/match_rules/match_stats.h"
#include "game/football/match_rules/rule_generators.h"
#include "game/football/match_rules/score_table.h"
#include "game/match/rules/match_data_generator.h"
#include "game/player/player_system.h"
#include "support/career_test.h"

namespace hg {
namespace {

// Leaves the rest of the team at its defaults, as id and power are enough for the generator here.
TeamData Club(std::string id, float power) {
  TeamData team;
  team.Id = std::move(id);
  team.StatData.OverallPower = power;
  return team;
}

using ScoreTableTest = EngineTest;

TEST_F(ScoreTableTest, ResultsAndScoresFollowTheGapInPowerWithTheHomeAdvantage) {
  struct Case {
    float home;
    float away;
    double homeWins;
    double awayWins;
    std::set<std::string> homeWinScores;
  };
  constexpr int kMatches = 4000;
  // Playing at home is worth three points of power: 70 against 73 is an even match, and 60 against
  // 70 a gap of 7 in favour of the visitors.
  for (const Case& odds : {
           Case{70, 73, 0.4, 0.3, {"1-0", "2-1", "3-1"}},
           Case{60, 70, 0.2, 0.55, {"1-0", "2-1", "3-2"}},
           Case{70, 61, 0.7, 0.1, {"3-0", "3-1", "4-1", "4-2"}},
           Case{70, 55, 0.8, 0.07, {"3-0", "3-1", "4-1", "4-2"}},
           Case{70, 50, 0.9, 0.03, {"4-0", "4-1", "5-1"}},
           Case{99, 10, 0.9, 0.03, {"5-0", "5-1", "5-2", "6-1"}},
       }) {
    SCOPED_TRACE(odds.home - odds.away);
    std::map<int, double> share;
    std::set<std::string> homeWinScores;
    for (int i = 0; i < kMatches; ++i) {
      const MatchRules rules = StatBaseRuleGenerator().GetMatchRules(Club("h", odds.home), Club("a", odds.away), "");
      const auto home = std::ssize(rules.AllyScoreTimes);
      const auto away = std::ssize(rules.OpponentScoreTimes);
      // Clamp turns the margin into 1, 0 or -1, so that a 3-1 and a 1-0 add to the same share.
      share[Clamp<int>(home - away, -1, 1)] += 1.0 / kMatches;
      if (home > away) {
        homeWinScores.insert(fmt::format("{}-{}", home, away));
      }
      ASSERT_TRUE(rules.PlayerScenarioMarkers.empty());
    }
    EXPECT_NEAR(share[1], odds.homeWins, 0.03);
    EXPECT_NEAR(share[-1], odds.awayWins, 0.03);
    // The sets must be equal: a score outside the list fails, and so does a listed one that never
    // comes up. Even at odds of 0.2 there are about 800 home wins to show three scores.
    EXPECT_EQ(homeWinScores, odds.homeWinScores);
  }
}

TEST_F(ScoreTableTest, TheRandomGeneratorLeavesThePlayerAChanceToWin) {
  RandomRuleGenerator generator;
  // Equal ends fix the opponent at two goals, so the number of chances can be checked exactly.
  generator.OpponentScoreRange = {2, 2};
  EXPECT_EQ(generator.GetMatchRules({}, {}, "").PlayerScenarioMarkers.size(), 2u);
}

TEST_F(ScoreTableTest, ModifiersReachTheRightSideAndASnapshotKeepsItsScore) {
  MatchStats stats(nullptr, {}, nullptr, {}, TeamType::Home);
  const Value written = ParseYaml(
      "{LeadingTeamModifier: [ShootOnTargetStatModifier], OpposingTeamModifier: [{YellowCardStatModifier: 2}]}");
  // Away is the leading team for this modifier, so the shot counts for it and the two yellow cards
  // become fouls of the home side.
  stats.AddModifier(FromValue<MatchStatsModifier>(written, Reader::Source::Content), TeamType::Away);
  const std::shared_ptr<MatchStats> snapshot = stats.Copy();
  stats.AddScore(TeamType::Home, 1);
  stats.AddPlayerGoalCount(1);

  EXPECT_EQ(snapshot->AwayTeamStats.TotalAttemps, 1);
  EXPECT_EQ(snapshot->HomeTeamStats.FoulsCommitted, 2);
  EXPECT_EQ(snapshot->MatchScore.HomeTeamScore, 0);
  // The copy keeps its own score but shares the player's stats, so the goal added after it was
  // taken shows here.
  EXPECT_EQ(snapshot->PlayerStats->GoalsScored, 1);
}

using RuleGeneratorTest = CareerTest;

TEST_F(RuleGeneratorTest, HisSideIsTheAllyAndEventsKeepTheirDistance) {
  int lead = 0;
  for (int i = 0; i < 200; ++i) {
    const MatchRules rules = StatBaseRuleGenerator().GetMatchRules(Club("h", 40), Club("a", 90), "a");
    // He plays for the visitors, whose goals must arrive as the ally's. A sum above 400 over 200
    // matches means an average lead of more than two goals.
    lead += std::ssize(rules.AllyScoreTimes) - std::ssize(rules.OpponentScoreTimes);
    // Goals of both sides and his chances share one timeline. Once sorted, neighbours must lie
    // more than a minute apart, so 30 and 31 would fail.
    std::vector<float> times = rules.AllyScoreTimes;
    times.insert(times.end(), rules.OpponentScoreTimes.begin(), rules.OpponentScoreTimes.end());
    std::ranges::transform(rules.PlayerScenarioMarkers, std::back_inserter(times), &PlayerScenarioMarker::Time);
    std::ranges::sort(times);
    ASSERT_EQ(std::ranges::count(rules.PlayerScenarioMarkers, MatchScenarioDifficulty::Easy,
                                 &PlayerScenarioMarker::Difficulty),
              1);
    ASSERT_GE(times.front(), 4);
    ASSERT_LE(times.back(), 90);
    ASSERT_EQ(std::ranges::adjacent_find(times, [](float a, float b) { return b - a <= 1; }), times.end());
  }
  EXPECT_GT(lead, 400);
}

// He misses the chances of the minutes on the bench, but has one at least once he is on.
TEST_F(RuleGeneratorTest, ATiredPlayerHasNoScenarioBeforeHeComesOnAndFewerChances) {
  // The entrance is a marker too but no chance, so it is taken off the count.
  const auto chances = [](const MatchRules& rules) {
    return std::ssize(rules.PlayerScenarioMarkers) -
           std::ranges::count(rules.PlayerScenarioMarkers, "Substitute", &PlayerScenarioMarker::ScenarioId);
  };
  std::ptrdiff_t fresh = 0;
  for (int i = 0; i < 200; ++i) {
    fresh += chances(StatBaseRuleGenerator().GetMatchRules(Club("h", 60), Club("a", 60), "h"));
  }
  PlayerStat<MatchConditionStat>().SetBaseValue(30);
  std::ptrdiff_t tired = 0;
  for (int i = 0; i < 200; ++i) {
    const MatchRules rules = StatBaseRuleGenerator().GetMatchRules(Club("h", 60), Club("a", 60), "h");
    const PlayerScenarioMarker first = std::ranges::min(rules.PlayerScenarioMarkers, {}, &PlayerScenarioMarker::Time);
    ASSERT_EQ(first.ScenarioId, "Substitute");
    ASSERT_GE(first.Time, 49);
    ASSERT_GE(chances(rules), 1);
    tired += chances(rules);
  }
  EXPECT_LT(tired * 2, fresh);
}

// What he puts on at the stadium plans his chances again only when it takes his positioning past a threshold; the
// goals and the minute a tired player comes on stay as they were drawn, and a match written in content is left alone.
TEST_F(RuleGeneratorTest, HisChancesArePlannedAgainOnlyWhenHisPositioningCrossesAThreshold) {
  PlayerStat<MatchConditionStat>().SetBaseValue(30);
  for (int i = 0; i < 50; ++i) {
    // Set back in each turn, since the turn before left it at 95 and the rules have to be drawn at
    // 50.
    PlayerStat<PositioningStat>().SetBaseValue(50);
    MatchRules rules = StatBaseRuleGenerator().GetMatchRules(Club("h", 60), Club("a", 60), "h");
    const MatchRules drawn = rules;
    PlayerStat<PositioningStat>().SetBaseValue(58);
    ASSERT_FALSE(ReplanPlayerScenarios(rules));
    ASSERT_EQ(rules.PlayerScenarioMarkers.size(), drawn.PlayerScenarioMarkers.size());

    PlayerStat<PositioningStat>().SetBaseValue(95);
    ASSERT_TRUE(ReplanPlayerScenarios(rules));
    ASSERT_EQ(rules.AllyScoreTimes, drawn.AllyScoreTimes);
    ASSERT_EQ(rules.OpponentScoreTimes, drawn.OpponentScoreTimes);
    // The entrance stands last in the list although the chances come later in time, so the list is
    // not ordered by minute.
    ASSERT_EQ(rules.PlayerScenarioMarkers.back().ScenarioId, "Substitute");
    const float comesOn = rules.PlayerScenarioMarkers.back().Time;
    ASSERT_EQ(comesOn, drawn.PlayerScenarioMarkers.back().Time);
    ASSERT_GE(rules.PlayerScenarioMarkers.size(), 2u);
    for (const PlayerScenarioMarker& marker : rules.PlayerScenarioMarkers) {
      ASSERT_TRUE(marker.ScenarioId == "Substitute" || marker.Time > comesOn);
    }
    // The new plan counts as made for 95, so asking again with the same positioning changes
    // nothing.
    ASSERT_FALSE(ReplanPlayerScenarios(rules));
  }
  MatchRules written{.PlayerScenarioMarkers = {{20, MatchScenarioDifficulty::Easy, "penalty"}}};
  EXPECT_FALSE(ReplanPlayerScenarios(written));
  EXPECT_EQ(written.PlayerScenarioMarkers.size(), 1u);
}

TEST_F(RuleGeneratorTest, ARandomOpponentIsARivalAndThereMayBeNone) {
  MatchDataGenerator generator;
  generator.RuleGenerator = std::make_shared<SetRuleGenerator>();
  // A single club besides TR-06 makes the random pick certain; with TR-06 alone there is no
  // opponent, so no match data comes back and an error is reported.
  PlayerLeague()->Teams = {"TR-06", "TR-02"};
  EXPECT_EQ(generator.GetMatchData()->OpponentTeam->Id, "TR-02");
  PlayerLeague()->Teams = {"TR-06"};
  EXPECT_FALSE(generator.GetMatchData());
  EXPECT_TRUE(TakeError("no other team"));
}

}  // namespace
}  // namespace hg
