/*
 * Checks the league table's order and row colours, and the ranking of goal scorers. Tests write
 * results straight into the player's league: club results into BasicHistory, the player's own
 * goals into PlayerMatchHistory, and a match with named scorers into the stored weeks. They then
 * read the table's rows or the list from RankScorers, whose goals for a club must agree with that
 * club's results.
 */
#include "engine/ui/image.h"
#include "game/character_panel/season/league_layout.h"
#include "game/character_panel/season/most_goal_layout.h"
#include "game/football/football_system.h"
#include "support/career_test.h"

namespace hg {
namespace {

using SeasonTablesTest = CareerTest;

TEST_F(SeasonTablesTest, TheTableOrdersByPointsDifferenceAndNameAndColoursThreeAtEachEnd) {
  LeagueData& league = *PlayerLeague();
  // Seven clubs leave a single row between the three coloured at each end.
  league.Teams = {"TR-01", "TR-02", "TR-03", "TR-04", "TR-05", "TR-06", "TR-07"};
  // These two clubs tie on points and on a difference of +1. Zulu is expected before alpha, which
  // fits a comparison by character code, where capitals come before small letters.
  league.GetTeamData("TR-02")->Name = "alpha";
  league.GetTeamData("TR-03")->Name = "Zulu";
  auto& results = league.BasicHistory->TeamResults;
  results["TR-01"].AddResult({0, 1});
  results["TR-02"].AddResult({1, 0});
  results["TR-03"].AddResult({2, 1});
  results["TR-04"].AddResult({0, 0});
  results["TR-05"].AddResult({0, 5});
  results["TR-06"].AddResult({3, 0});

  const Handle<LeagueLayout> layout = Instantiate("football/league_table")->GetComponent<LeagueLayout>();
  layout->Open();
  std::string order;
  std::vector<Color> colors;
  for (const Handle<LeagueRow>& row : layout->ActiveItems()) {
    order += row->Data().Team->Id.back();
    colors.push_back(row->Panel()->GetComponent<Image>()->GetColor());
  }
  // TR-06 leads at +3, then TR-03 and TR-02 at +1, then TR-04 with the point from its draw. TR-07
  // has not played, and its difference of 0 puts it ahead of TR-01 at -1 and TR-05 at -5.
  EXPECT_EQ(order, "6324715");
  EXPECT_EQ(std::ranges::count(colors, colors.front()), 3);
  EXPECT_EQ(std::ranges::count(colors, colors.back()), 3);
}

TEST_F(SeasonTablesTest, ThePlayerLosesTiesAndFollowsTheTenWithHisTruePlace) {
  LeagueData& league = *PlayerLeague();
  for (const std::string& team : league.Teams) {
    league.BasicHistory->TeamResults[team].AddResult({10, 0});
  }
  league.PlayerMatchHistory.emplace().Goals = 3;
  std::vector<RankedScorer> scorers = RankScorers(league, "TR-06");
  ASSERT_EQ(scorers.size(), 11u);
  // An entry without a Player is the career's own player.
  EXPECT_FALSE(scorers.back().pair.Player);
  // Place 13 puts twelve footballers ahead of him. Since 4 goals are enough to lead below, those
  // twelve are level with his 3, and he comes after them all.
  EXPECT_EQ(scorers.back().place, 13);

  league.PlayerMatchHistory->Goals = 4;
  scorers = RankScorers(league, "TR-06");
  // Now that he is among the ten, no eleventh entry is added.
  ASSERT_EQ(scorers.size(), 10u);
  EXPECT_FALSE(scorers.front().pair.Player);
}

TEST_F(SeasonTablesTest, InHisMatchesEachGoalCountsForTheScorerNamedAndEachClubAddsUpToItsTable) {
  LeagueData& league = *PlayerLeague();
  const std::string own = PlayerTeamId();
  std::vector<std::string> others = league.Teams;
  std::erase(others, own);
  ASSERT_GE(others.size(), 2u);
  const auto defender = [&league](const std::string& team) {
    for (const std::shared_ptr<FootballerData>& footballer : league.GetTeamData(team)->GetFootballerDatas()) {
      if (footballer->Position == FootballerPosition::Defender) {
        return footballer;
      }
    }
    // An empty pointer of the same type as the other return, so that the lambda's return type can
    // be deduced. The assertion on both defenders catches it.
    return std::shared_ptr<FootballerData>();
  };
  const std::shared_ptr<FootballerData> ownDefender = defender(own);
  const std::shared_ptr<FootballerData> rival = defender(others[0]);
  ASSERT_TRUE(ownDefender && rival);

  // He wins 5-2 with two goals of his own; a club that he never met scores three elsewhere.
  auto& results = league.BasicHistory->TeamResults;
  results[own].AddResult({5, 2});
  results[others[0]].AddResult({2, 5});
  results[others[1]].AddResult({3, 0});
  MatchHistory match{.Team1Id = own, .Team2Id = others[0], .Team1Result = {5, 2}, .Team2Result = {2, 5}};
  match.PlayerHistory.emplace().Goals = 2;
  // An empty id marks a goal by the player. Three of his club's five goals are named, which leaves
  // two for the ranking to give to team-mates; both of the rival's goals are named.
  match.Scorers = {{own, ""}, {own, ownDefender->Id}, {others[0], rival->Id}, {own, ""}, {others[0], rival->Id}};
  // Keeps a history that is already there, since emplace would replace it.
  LeagueHistoryData& history = league.History ? *league.History : league.History.emplace();
  history.SeasonDictionary[0].WeekDictionary[1].Matches.push_back(match);
  league.PlayerMatchHistory.emplace().Goals = 2;

  std::map<std::string, int> listed;
  int his = 0;
  // The results entered here hold ten goals, so at most ten footballers scored, and the cut after
  // ten places hides none of them.
  for (const RankedScorer& scorer : RankScorers(league, own)) {
    listed[scorer.pair.TeamId] += scorer.pair.Goals;
    if (!scorer.pair.Player) {
      his += scorer.pair.Goals;
    } else if (scorer.pair.Player == rival) {
      EXPECT_EQ(scorer.pair.Goals, 2);
    } else if (scorer.pair.Player == ownDefender) {
      // At least one, because the two unnamed goals may also fall to him.
      EXPECT_GE(scorer.pair.Goals, 1);
    }
  }
  EXPECT_EQ(his, 2);
  EXPECT_EQ(listed[own], 5);
  EXPECT_EQ(listed[others[0]], 2);
  EXPECT_EQ(listed[others[1]], 3);
  const std::vector<TeamPlayerGoalPair> goals = league.GetTeamGoals();
  EXPECT_TRUE(std::ranges::any_of(goals, [&](const auto& pair) { return pair.Player == rival && pair.Goals == 2; }));
}

}  // namespace
}  // namespace hg
