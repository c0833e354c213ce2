/*
 * Plays the career start wizard through its own buttons, sliders and text fields, then checks the
 * career, player stats and planned payments that result. Start boots the game and keeps a handle
 * to the wizard object, which the other helpers search, so it must come first. The pages run from
 * nation through name, country, league and stats to the club offers, and Next is blocked while a
 * page's choice is incomplete.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/profiles.h"
#include "game/core/data/save_storage.h"
#include "game/core/scenes/scene_loading.h"
#include "game/economy/finance/finance.h"
#include "game/football/career_start/name_section.h"
#include "game/football/career_start/stats_section.h"
#include "game/football/career_start/strip_sections.h"
#include "game/football/career_start/team_section.h"
#include "game/football/football_system.h"
#include "game/player/player_system.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"

namespace hg {
namespace {

class WizardTest : public CareerTest {
 protected:
  // Keeps the base fixture's setup from running, so a test can replace content files before Start
  // boots the game.
  void SetUp() override {}

  void Start() {
    Boot();
    Settle();
    _wizard = Use<Scenes>().FindObject("Wizard");
  }

  template <class T>
  Handle<T> Part(std::string_view name) const {
    // Inactive objects are included so that parts on hidden pages can be found too.
    return _wizard->FindDescendant(name)->GetComponentInChildren<T>(Search::IncludeInactive);
  }
  Handle<Button> Next() const { return Part<Button>("Next"); }

  void Turn(std::string_view button = "Next") {
    Part<Button>(button)->Press();
    Settle();
  }

  void Choose(std::string_view section, int position) {
    Part<StripSection>(section)->SetIndex(position);
    Settle();
  }

  // Expects the nation page to be open. The blanks around the name are deliberate: the finished
  // career must hold "Ada" without them.
  void GoToLeaguePage(int country) {
    Turn();
    Part<InputField>("Name")->SetText(" Ada  ");
    Turn();
    Choose("Country", country);
    Turn();
  }

 private:
  Handle<GameObject> _wizard;
};

TEST_F(WizardTest, TheChoicesBecomeTheCareer) {
  Start();
  // Read before the career is made, so that the sign-on fee can be checked as an increase.
  const float money = PlayerStat<MoneyStat>().BaseValue();
  Choose("Nation", 7);
  GoToLeaguePage(0);
  Choose("League", 1);
  Turn();
  Part<Slider>("Positioning")->SetValue(55);
  Part<Slider>("Shooting")->SetValue(52);
  // Stats start at 50 with ten points to spend. 55 and 52 use seven, and Next stays blocked while
  // three are left. Asking for 60 in Technique is therefore cut to 53, which spends the rest and
  // opens the way.
  EXPECT_FALSE(Next()->IsInteractable());
  Part<Slider>("Technique")->SetValue(60);
  Turn();

  // A set, because the three clubs may appear on the cards in any order. For the same reason the
  // club on the second card is read from the card before it is pressed.
  std::set<std::string> offered;
  for (const char* card : {"Offer1", "Offer2", "Offer3"}) {
    offered.insert(Part<TeamSelectionCard>(card)->TeamData()->Id);
  }
  EXPECT_EQ(offered, (std::set<std::string>{"TR-10", "TR-11", "TR-12"}));
  const std::shared_ptr<TeamData> club = Part<TeamSelectionCard>("Offer2")->TeamData();
  Turn("Offer2");
  for (const Handle<Button>& button :
       UI().GetElement<Component>(UIIDs::kAreYouSurePopUp)->Owner().GetComponentsInChildren<Button>()) {
    // The pop-up's buttons are told apart by their label text, and buttons without a label are
    // skipped.
    if (button->Label() && button->Label()->GetText() == "Confirm") {
      button->Press();
    }
  }

  EXPECT_EQ(PlayerTeam(), club);
  EXPECT_EQ(PlayerLeague()->Id, "TR-L2");
  EXPECT_EQ(PlayerStat<NameStat>().BaseValue(), "Ada");
  EXPECT_EQ(PlayerStat<NationalityStat>().BaseValue(), "BE");
  EXPECT_EQ(PlayerStat<PositioningStat>().BaseValue(), 55);
  EXPECT_EQ(PlayerStat<ShootingStat>().BaseValue(), 52);
  EXPECT_EQ(PlayerStat<DribblingStat>().BaseValue(), 50);
  EXPECT_EQ(PlayerStat<TechniqueStat>().BaseValue(), 53);
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), money + static_cast<float>(club->ContractData.SignOnFee));
  EXPECT_TRUE(
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 10, 0, TransactionType::All).empty())
      << "the sign-on fee is no bank entry";
  EXPECT_EQ(Service<IFinanceManager>()->GetPlannedTransaction("Salary")->Amount, club->ContractData.BaseSalary);
  // Rent is money going out, so its planned amount is negative, while the salary above is
  // positive.
  EXPECT_LT(Service<IFinanceManager>()->GetPlannedTransaction("HouseRent")->Amount, 0);
}

TEST_F(WizardTest, AnEmptyNameBlocksAndANationWithoutAListSuggestsNone) {
  // Leaves the name list with nothing but a line break, so a suggestion for the starting nation
  // finds no name and Next stays blocked.
  WriteContent("football/Names/TR.txt", "\n");
  Start();
  Turn();
  Part<NameSection>("Name")->SuggestName();
  EXPECT_FALSE(Next()->IsInteractable());
  Part<InputField>("Name")->SetText("   ");
  EXPECT_FALSE(Next()->IsInteractable()) << "blanks alone are no name";
  // Clears the field so that the name which later unblocks Next can only come from the suggestion
  // for the other nation.
  Part<InputField>("Name")->SetText("");

  Turn("Back");
  // The empty name blocks only its own page, not the nation page before it.
  EXPECT_TRUE(Next()->IsInteractable());
  Choose("Nation", 1);
  Turn();
  Part<NameSection>("Name")->SuggestName();
  EXPECT_TRUE(Next()->IsInteractable());
}

TEST_F(WizardTest, OnlyALeagueWithThreeClubsLetsHimGoOn) {
  WriteContent("football/league.json", R"({"Leagues": [
    {"Id": "duel", "Country": "UK", "Teams": ["TR-01", "TR-02"]},
    {"Id": "only", "Country": "ES", "Teams": ["TR-03", "TR-04", "TR-05"]}]})");
  Start();
  GoToLeaguePage(0);
  // Each round checks the country chosen before it, then goes back and picks the next. Countries 0
  // and 1 offer no league with three clubs. Country 2 leads to "only", whose three clubs are
  // enough for the three offer cards.
  for (const int country : {1, 2}) {
    Choose("League", 1);
    EXPECT_FALSE(Next()->IsInteractable()) << "before country " << country;
    Turn("Back");
    Choose("Country", country);
    Turn();
  }
  Choose("League", 1);
  EXPECT_TRUE(Next()->IsInteractable());
  EXPECT_EQ(Part<LeagueSection>("League")->GetLeagueData()->Id, "only");
}

TEST_F(WizardTest, LeavingThrowsTheCareerAwayAndOpensTheMainMenu) {
  Start();
  Turn("Exit");
  EXPECT_TRUE(RunUntil([] { return Use<Scenes>().Find("MainMenuScene") != nullptr; }));
  EXPECT_FALSE(FindProfile("0"));
  // Finishes pending writes first, since a late one could put the save folder back after the
  // check.
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Save_0"));
}

}  // namespace
}  // namespace hg
