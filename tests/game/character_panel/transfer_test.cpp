#include "engine/ui/text.h"
#include "game/character_panel/transfer/negotiation.h"
#include "game/character_panel/transfer/offer_list.h"
#include "game/football/football_system.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"

namespace hg {
namespace {

// Doubles whatever is asked for, and notes what it is told.
class GenerousClub final : public ITransferManager {
 public:
  void Transfer(const std::string& leagueId, const std::string& teamId, float salary, float goalBonus, float matchBonus,
                float signOnBonus, int length) override {
    signedTerms =
        fmt::format("{} {} {} {} {} {} {}", leagueId, teamId, salary, goalBonus, matchBonus, signOnBonus, length);
  }
  // Doubles the value in place through the reference, so the next request for the same clause
  // starts from the raised figure.
  float Negotiate(float& value, int usedRequestCount, int) const override {
    earlierRequests.push_back(usedRequestCount);
    return value *= 2;
  }
  void Transfer(const std::string&, const std::string&, int) override {}
  std::vector<Offer> GetTeamsToBeTransferred(const std::string&) const override { return {}; }
  void CancelTransfer(const std::string&) override {}
  void ClearTransferBoard() override {}
  float CalculateMarketValue(const std::string&) const override { return 0; }
  TransferCheckResponse CanTransfer(const std::string&, const std::string&) const override { return {}; }

  std::string signedTerms;
  // Mutable because Negotiate is const and still has to record its calls.
  mutable std::vector<int> earlierRequests;
};

using NegotiationTest = EngineTest;

TEST_F(NegotiationTest, TheClausesShareOneBudgetButCountTheirOwnRequests) {
  Offer offer{std::make_shared<TeamData>(), std::make_shared<LeagueData>(), 100, 10, {0, 777}};
  offer.TeamData->Id = "club";
  offer.LeagueData->Id = "league";
  offer.RequestCount = 4;
  GenerousClub club;
  OfferController talks(offer, club);

  // An unknown clause fails without using up a request: all four are still there for the loop
  // below.
  EXPECT_NE(FailureOf([&] { talks.Negotiate("CompanyCar"); }), "");
  for (const char* clause : {"Salary", "GoalBonus", "SignBonus", "Salary"}) {
    ASSERT_TRUE(talks.CanNegotiate());
    talks.Negotiate(clause);
  }
  EXPECT_FALSE(talks.CanNegotiate());
  // With the budget spent, the call returns the figure already agreed and does not reach the club.
  EXPECT_EQ(talks.Negotiate("GoalBonus"), 20);
  talks.AcceptOffer();

  // Four requests are spent but the club hears three. SignBonus uses one up without asking it, and
  // the second Salary request reports one earlier request of its own, not three.
  EXPECT_EQ(club.earlierRequests, (std::vector{0, 0, 1}));
  // Salary was doubled twice, 100 to 200 to 400, and the goal bonus once, 10 to 20. The 777 is
  // passed on unchanged.
  EXPECT_EQ(club.signedTerms, "league club 400 20 0 777 2");
}

class TransferScreenTest : public CareerTest {
 protected:
  static std::vector<std::string> ListedClubs() {
    // Opens the panel on each call, so the rows are read as they stand for the career loaded at
    // that moment.
    const Handle<UIElement> panel = UI().OpenUI<UIElement>(UIIDs::kTransferPanel);
    std::vector<std::string> clubs;
    for (const Handle<TransferOfferRow>& row : panel->Owner().GetComponentsInChildren<TransferOfferRow>()) {
      clubs.push_back(row->Owner().Find("Name/Club")->GetComponent<Text>()->GetText());
    }
    return clubs;
  }
};

TEST_F(TransferScreenTest, TheListBelongsToTheCareerThatIsLoaded) {
  const std::vector<std::string> first = ListedClubs();
  EXPECT_EQ(std::ranges::count(first, PlayerTeam()->Name), 1);

  SwitchCareer(1);
  EXPECT_FALSE(UI().GetElement(UIIDs::kTransferPanel)->IsVisible());
  JoinClub("TR-07");
  std::vector<std::string> offering;
  for (const Offer& offer : FootballSystem().TransferManager().GetTeamsToBeTransferred("TR-L2")) {
    offering.push_back(offer.TeamData->Name);
  }
  // Compares the order as well as the names. The check after it makes sure that the two careers
  // differ, as otherwise a stale list could pass.
  EXPECT_EQ(ListedClubs(), offering);
  EXPECT_NE(offering, first);
}

}  // namespace
}  // namespace hg
