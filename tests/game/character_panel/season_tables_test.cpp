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
  league.Teams = {"TR-01", "TR-02", "TR-03", "TR-04", "TR-05", "TR-06", "TR-07"};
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
  EXPECT_FALSE(scorers.back().pair.Player);
  EXPECT_EQ(scorers.back().place, 13);

  league.PlayerMatchHistory->Goals = 4;
  scorers = RankScorers(league, "TR-06");
  ASSERT_EQ(scorers.size(), 10u);
  EXPECT_FALSE(scorers.front().pair.Player);
}

}  // namespace
}  // namespace hg
