/*
 * Drives the transfer and contract code through a started career and checks offers, refusals,
 * raises and expiry, then tests the ceiling table and the upgrade of an old contract record
 * without one. The career tests change shared state, such as the football tables, league states
 * and quest progress, and ask the managers again after each change. Many expectations depend on
 * the steps before them, so the statements in a test cannot be reordered freely.
 */
#include "game/football/transfers/transfers.h"

#include "engine/reflect/json.h"
#include "game/core/data/records.h"
#include "game/economy/finance/finance.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/transfers/offer_tables.h"
#include "support/career_test.h"

namespace hg {
namespace {

// The helpers look up managers, clauses and planned transactions anew on each call, so they still
// work after SaveAndRelaunch.
class TransfersTest : public CareerTest {
 protected:
  static ITransferManager& Transfers() { return FootballSystem().TransferManager(); }
  static TeamContractManager& TeamContract() { return FootballSystem().ContractManager().TeamContractManager(); }
  static float Clause(const char* name) {
    return TeamContract().Contract()->GetContractClause<FloatContractClause>(name)->Value;
  }
  static std::shared_ptr<PlannedTransaction> Plan(const char* id) {
    return Service<IFinanceManager>()->GetPlannedTransaction(id);
  }
  static void MeetQuests() {
    // Feeds each quest an amount far above its goal, so CheckAll passes whatever targets the
    // contract holds.
    for (const char* quest : {"PlayMatchQuest", "ReachGoalQuest", "ReachPositionQuest"}) {
      FootballSystem().ContractManager().Feet(quest, 1000);
    }
  }
  static std::string Refusal(const char* league, const char* team) {
    // Keeps only what follows the last slash. Without a slash, rfind yields npos, adding 1 wraps
    // to 0, and the whole text comes back.
    const std::string term = Transfers().CanTransfer(league, team).Description;
    return term.substr(term.rfind('/') + 1);
  }
};

TEST_F(TransfersTest, AGoodSeasonRaisesTheClausesAndTheWeeklyPay) {
  Transfers().Transfer("TR-L1", "TR-05", 333, 150, 0, 0, 2);
  EXPECT_EQ(Plan("Salary")->TimeData.ProcessDate, DateTime(2025, 8, 10, 8));
  EXPECT_FALSE(TeamContract().CheckAll());
  MeetQuests();
  EXPECT_TRUE(TeamContract().CheckAll());

  // The raise must reach both the clause and the planned weekly payment, and the results are whole
  // numbers: 333 becomes 399 and 150 becomes 187. The quests start again, so CheckAll fails once
  // more.
  TeamContract().Renew(true);
  EXPECT_EQ(Clause("Salary"), 399);
  EXPECT_EQ(Clause("GoalBonus"), 187);
  EXPECT_EQ(Plan("Salary")->Amount, 399);
  EXPECT_FALSE(TeamContract().CheckAll());
}

TEST_F(TransfersTest, AnExpiredContractStaysExpiredAfterALoadAndIsNotRaised) {
  const float salary = Clause("Salary");
  TeamContract().Renew(false);
  SaveAndRelaunch();
  EXPECT_TRUE(TeamContract().Contract()->IsExpired());
  // A renewal with true would raise a running contract, but here it must leave the expired one's
  // salary as it was.
  TeamContract().Renew(true);
  EXPECT_EQ(Clause("Salary"), salary);
}

TEST_F(TransfersTest, OffersFollowPowerRatingAndQuests) {
  FootballDatabase().StatisticsTable->AllTimeStatistics.MatchRating = 6.5f;
  PlayerTeam()->StatData.OverallPower = 73;
  TeamData& rival = *FootballDatabase().TeamTable->Get("TR-01");
  rival.StatData.OverallPower = 78;
  rival.ContractData = {.BaseSalary = 1000, .BaseBonus = 200};
  // Returns a copy, because the list of offers dies with the call. An empty optional means the
  // rival made no offer.
  const auto offerOfRival = [] {
    const std::vector<Offer> offers = Transfers().GetTeamsToBeTransferred("TR-L1");
    const auto found = std::ranges::find(offers, "TR-01", [](const Offer& offer) { return offer.TeamData->Id; });
    return found == offers.end() ? std::nullopt : std::optional(*found);
  };
  // The rival is five points stronger than the player's team, too far until the quests are met.
  EXPECT_FALSE(offerOfRival());

  MeetQuests();
  const Offer offer = offerOfRival().value();
  // 73 * 6.5 * 5 = 2372.5, plus the base salary of 1000, gives 3372.5. The sign-on range below
  // equals two and three times that, 6745 and 10117.5, with the fraction dropped.
  EXPECT_FLOAT_EQ(offer.Salary, 73 * 6.5f * 5 + 1000);
  EXPECT_FLOAT_EQ(offer.GoalBonus, 674.5f);
  EXPECT_EQ(offer.SignOnBonus, Vec2i(6745, 10117));
  EXPECT_TRUE(offer.IsSpecial);
  EXPECT_EQ(offer.RequestCount, 2);

  float salary = 1000;
  // With both requests used up, Negotiate returns 0 and leaves the salary alone. With none used,
  // it moves the salary by a varying amount, hence the wide tolerance around 1100.
  EXPECT_EQ(Transfers().Negotiate(salary, 2, 2), 0);
  EXPECT_EQ(salary, 1000);
  Transfers().Negotiate(salary, 0, 2);
  EXPECT_NEAR(salary, 1100, 40.1f);
}

TEST_F(TransfersTest, EachRefusalHasItsReasonAndTheWindowIsSaved) {
  EXPECT_EQ(Refusal("TR-L2", "TR-07"), "MoreTransferRequest");
  Transfers().ClearTransferBoard();
  Transfers().CancelTransfer("TR-08");
  SaveAndRelaunch();
  EXPECT_EQ(Refusal("TR-L2", "TR-08"), "WasRejected");
  // The same club is asked again as one obstacle after another is lifted, so these lines also fix
  // which reason is reported first when several apply.
  EXPECT_EQ(Refusal("TR-L2", "TR-07"), "TargetLeagueIsRunning");
  FootballDatabase().LeagueTable->Get("TR-L2")->State = "End";
  EXPECT_EQ(Refusal("TR-L2", "TR-07"), "LeagueIsRunning");
  PlayerLeague()->State = "Waiting";
  EXPECT_TRUE(Transfers().CanTransfer("TR-L2", "TR-07").CanTransfer);
  EXPECT_EQ(Refusal("TR-L1", "TR-06"), "CurrentContract");
  TeamContract().Renew(false);
  EXPECT_TRUE(Transfers().CanTransfer("TR-L1", "TR-06").CanTransfer);
}

TEST(OfferTablesTest, TheWeakerOfRatingAndFameDecidesTheCeiling) {
  TransferOverallRangeHolder holder;
  holder.TransferOverallRanges = {{6, 10, 2}, {7, 30, 4}, {8, 60, 6}};
  EXPECT_EQ(holder.GetAdditionalOverall(5, 5), 2);
  // A row counts only once its threshold is exceeded. Rating 7.5 passes 7 and earns 4, but fame 20
  // passes only 10 and earns 2, so 2 wins. Below, a rating of exactly 8 stays on the row for 7.
  // Values under the first row still get 2.
  EXPECT_EQ(holder.GetAdditionalOverall(7.5f, 20), 2);
  EXPECT_EQ(holder.GetAdditionalOverall(8, 70), 4);
  EXPECT_EQ(holder.GetAdditionalOverall(9, 70), 6);
}

using ContractMigrationTest = EngineTest;

TEST_F(ContractMigrationTest, ARecordWithoutAVersionGetsBothContracts) {
  // The old record uses other contract and clause names. Salary and quest progress are carried
  // over, while the old sign-on fee of 70 is not: SignBonus starts at 0.
  const auto record = FromJson<std::shared_ptr<BaseAbstractData>>(R"({"$type": "PlayerContracts", "Contracts": {
    "$type": "Map", "Club": {"ContractClauses": {"$type": "List", "$values": [
      {"$type": "ContractSystem.SalaryClause, Game", "Value": 900},
      {"$type": "ContractSystem.SignOnFeeClause, Game", "Value": 70},
      {"$type": "ContractSystem.ReachPositioningQuestClause, Game", "Value": {"TargetValue": 8, "CurrentValue": 3}}]}},
    "Other": {}}})");
  EXPECT_EQ(record->Version, 1);
  const auto contracts =
      FromValue<OrderedMap<std::string, std::shared_ptr<IContract>>>(ToValue(record).At("Contracts"));
  // Stops the test here if a contract is missing, before at() would throw.
  ASSERT_EQ(contracts.size(), 2u);
  const IContract& team = *contracts.at("TeamContract");
  EXPECT_EQ(team.GetContractClause<FloatContractClause>("Salary")->Value, 900);
  EXPECT_EQ(team.GetContractClause<FloatContractClause>("SignBonus")->Value, 0);
  EXPECT_EQ(team.GetContractClause<ContractQuestClause>("ReachPositionQuest")->Value.CurrentValue, 3);
  EXPECT_EQ(contracts.at("TransferContract")->GetContractClause<ContractQuestClause>()->Value.TargetValue, 30);
}

}  // namespace
}  // namespace hg
