/*
 * Covers the football records: star ratings, nations, match histories, relationships and the
 * shipped leagues, then how a career seeds and saves them. The first tests work on plain objects
 * without a game. The shipped-world tests check the delivered data itself for completeness and
 * balance, and the SeedTest cases boot a career from content of their own and reload it.
 */
#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/reflect/json.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/economy/house_data.h"
#include "game/football/football_system.h"
#include "game/football/records/nations.h"
#include "support/career_test.h"

namespace hg {
namespace {

TEST(TeamDataTest, EachStarBandRunsUpToTheNext) {
  // The lower bound belongs to its band, and fractions below the next bound stay in the old one:
  // 57.5 still gives 1.5 stars, 58 gives 2.
  const std::vector<std::pair<float, float>> cases = {{0, 1},     {54.9f, 1}, {55, 1.5f},    {57.5f, 1.5f}, {58, 2},
                                                      {64, 2.5f}, {65, 3},    {82.5f, 4.5f}, {83, 5},       {99, 5}};
  for (const auto& [power, stars] : cases) {
    TeamData team;
    team.StatData.OverallPower = power;
    EXPECT_EQ(team.GetStarAmount(), stars) << power;
  }
}

TEST(NationsTest, EveryCodeHasItsNameAndAValueOutsideTheCodesIsRefused) {
  std::set<std::string> names;
  for (const CountryCode code : NationExtensions::CountryCodes()) {
    names.insert(NationExtensions::GetNationName(code));
  }
  EXPECT_EQ(names.size(), NationExtensions::CountryCodes().size());
  EXPECT_FALSE(names.contains(""));
  // The codes are numbered from zero without gaps, so their count is the first value outside the
  // enumeration.
  const auto outside = static_cast<CountryCode>(NationExtensions::CountryCodes().size());
  try {
    NationExtensions::GetNationName(outside);
    // Reached only if nothing was thrown; without it, a name returned for the bad code would pass
    // unnoticed.
    ADD_FAILURE() << "A code outside the enumeration was named.";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), fmt::format("Country code {} is not implemented.", static_cast<int>(outside)));
  }
}

TEST(HistoriesTest, ATableLineAddsUpAndIsSavedUnderShortNames) {
  TeamBasicMatchHistory line;
  // A draw, a defeat and a win make 1 + 0 + 3 = 4 points. The goals are 4 to 5, so the average is
  // -1; the "s" of 4 in the JSON is goals scored, not the points.
  line.SetResults({{2, 2}, {1, 3}, {1, 0}});
  EXPECT_EQ(line.Score(), 4);
  EXPECT_EQ(line.Average(), -1);
  EXPECT_EQ(ToJson(line, JsonStyle::Plain), R"({"TeamMatchHistory":{"s":4,"o":5},"p":3,"w":1,"d":1,"l":1})");
}

TEST(HistoriesTest, TheRunningRatingIsWholeAndRoundsHalvesToEven) {
  MatchStatistics totals;
  totals.Addition({6.6f, 1, 2, 0});
  EXPECT_EQ(totals.MatchRating, 7);
  // The stored 7 is averaged with the new 6: (7 * 1 + 6) / 2 = 6.5, which goes to the even 6.
  // Rounding halves up would keep 7.
  totals.Addition({6, 1, 1, 0});
  EXPECT_EQ(totals.MatchRating, 6);
  EXPECT_EQ(totals.Goals, 3);
  EXPECT_EQ(totals.PlayedMatchCount, 2);
}

TEST(RelationshipTableTest, ClampsChangesAndKeepsPressAndSponsorsAcrossClubs) {
  using enum FootballRelationshipType;
  RelationshipTable table;
  table.SetDefault(false, false);
  // The return value is the unclamped sum of 50 + 70, while the table stores 100.
  EXPECT_EQ(table.Increase(Fan, 70), 120);
  EXPECT_EQ(table.Get(Fan), 100);
  EXPECT_EQ(table.Increase(None, 5), 0);
  table.Increase(Press, 40);
  table.Increase(Sponsorship, 30);

  // The first flag keeps the press value of 40. The second is false, so sponsorship falls back to
  // 0, and the other relationships return to 50.
  table.SetDefault(true, false);
  EXPECT_EQ(ToJson(table.RelationshipDictionary, JsonStyle::Plain),
            R"({"Team":50.0,"Coach":50.0,"Fan":50.0,"President":50.0,"Press":40.0,"Sponsorship":0.0})");
}

using ShippedWorldTest = GameTest;

TEST_F(ShippedWorldTest, EveryCountryOfTheWizardHasThreeFullDivisions) {
  const WorldFootballDatabase& world = FootballDatabase();
  // 18 countries with three divisions of 16 clubs make 864 clubs, and no two may share a name
  // across the whole world.
  EXPECT_EQ(world.LeagueTable->Leagues.size(), 18u * 3);
  std::set<std::string> names;
  for (const std::shared_ptr<LeagueData>& league : world.LeagueTable->Leagues) {
    ASSERT_EQ(league->GetTeamDatas().size(), 16u) << league->Id;
    EXPECT_TRUE(Load<TextAsset>("Names/" + EnumName(league->Country))) << league->Id;
    for (const std::shared_ptr<TeamData>& team : league->GetTeamDatas()) {
      EXPECT_TRUE(names.insert(team->Name).second) << team->Name;
      EXPECT_EQ(team->GetFootballerDatas().size(), 16u) << team->Id;
      EXPECT_TRUE(world.CoachTable->Get(team->Coach)) << team->Id;
      EXPECT_TRUE(Load<Sprite>(team->LogoPath.value())) << team->Id;
    }
  }
}

// The wizard offers the weakest clubs of whichever league he picks.
TEST_F(ShippedWorldTest, ANewcomerIsPoorButSolventInEveryLeague) {
  const float rent = LoadRequired<HouseData>("Houses/CheapHouse")->RentAmount;
  for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
    // Picks the club with the lowest OverallPower. The league must have clubs, because the minimum
    // of an empty range is undefined.
    const std::shared_ptr<TeamData> weakest =
        std::ranges::min(league->GetTeamDatas(), {}, [](const auto& team) { return team->StatData.OverallPower; });
    const TeamContractData& terms = weakest->ContractData;
    EXPECT_GT(terms.BaseSalary, rent) << league->Id;
    EXPECT_LT(terms.BaseSalary, 4 * rent) << league->Id;
    EXPECT_LT(terms.SignOnFee, 4 * rent) << league->Id;
  }
}

// The empty SetUp leaves starting the game to each test, so that content can be written before
// Boot.
class SeedTest : public CareerTest {
 protected:
  void SetUp() override {}
};

TEST_F(SeedTest, GoalsAreSharedOutByPositionAndLargestRemainder) {
  WriteContent("football/player.json", R"({"Footballers": [
    {"Id": "f1", "Overall": 80}, {"Id": "f2", "Overall": 70},
    {"Id": "m1", "Position": 1, "Overall": 60}, {"Id": "m2", "Position": "Midfielder", "Overall": 60},
    {"Id": "d", "Position": 2, "Overall": 50}, {"Id": "keeper", "Position": 3, "Overall": 99}]})");
  Boot();
  TeamData team;
  team.Players = {{1, "keeper"}, {2, "d"}, {3, "m1"}, {4, "m2"}, {5, "f1"}, {6, "f2"}, {7, "unknown"}};
  const auto describe = [](const std::vector<TeamPlayerGoalPair>& pairs) {
    std::string text;
    for (const TeamPlayerGoalPair& pair : pairs) {
      text += fmt::format("{}:{} ", pair.Player->Id, pair.Goals);
    }
    return text;
  };
  // The shares add up to 10 without the keeper, despite his 99, and without the unknown Id. The
  // two midfielders are equal, and the odd goal goes to the first. A position may be given as a
  // number or by name.
  EXPECT_EQ(describe(team.DistributeGoals(10)), "f2:3 m1:2 m2:1 f1:3 d:1 ");
  // Sorting by goals keeps f2 ahead of f1, as they were in the list, and cuts the result after
  // three.
  EXPECT_EQ(describe(LeagueData::GetTopScorers(team.DistributeGoals(10), 3)), "f2:3 f1:3 m1:2 ");
  EXPECT_EQ(describe(team.DistributeGoals(0)), "");

  team.Players = {{2, "d"}};
  // With no forwards or midfielders in the squad, their shares fall to the one defender, so no
  // goal is lost.
  EXPECT_EQ(describe(team.DistributeGoals(10)), "d:10 ");
}

TEST_F(SeedTest, ALoadedCareerKeepsItsOwnWorldAndRefillsOnlyAMissingFile) {
  Boot();
  FootballDatabase().RelationshipTable->Increase(FootballRelationshipType::Fan, 7);
  FootballDatabase().StatisticsTable->Addition({7, 1, 1, 0});
  const std::string teams = ToJson(*FootballDatabase().TeamTable);
  SaveAndRelaunch();
  std::filesystem::remove(DataFolder() / "Save_0/StatisticsCollection.json");
  // The backup has to go as well, or the statistics could be restored from it instead of being
  // refilled.
  std::filesystem::remove(DataFolder() / "Save_0/StatisticsCollection_backup.json");
  // Gone from a career that recorded its saves, the file would refuse the career.
  ForgetSaveRecord();
  // The team table is in the save. Broken content proves that loading does not read the clubs from
  // there again.
  WriteContent("football/team.json", "not JSON");
  Relaunch();

  EXPECT_EQ(ToJson(*FootballDatabase().TeamTable), teams);
  EXPECT_EQ(FootballDatabase().RelationshipTable->Get(FootballRelationshipType::Fan), 57);
  EXPECT_EQ(FootballDatabase().StatisticsTable->AllTimeStatistics.Goals, 0);
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "Save_0/FootballRelationshipCollection.json"));
}

TEST_F(SeedTest, ALateLogoDoesNotLandInAnImageThatShowsAnotherClubByThen) {
  Boot();
  const Handle<Image> image = Spawn("{Rect: {}, Image: {picture: true}}")->GetComponent<Image>();
  const TeamTable& teams = *FootballDatabase().TeamTable;
  teams.Get("TR-01")->SetLogoImage(image);
  Frames(3);
  // TR-01 has been shown before and may be ready at once, while the logo of TR-02 is still
  // loading. The later request must win whichever picture arrives last.
  teams.Get("TR-02")->SetLogoImage(image);
  teams.Get("TR-01")->SetLogoImage(image);
  Frames(3);
  EXPECT_EQ(image->GetSprite()->AssetPath(), "Crests/TR-01");
}

}  // namespace
}  // namespace hg
