/*
 * Feeds money movements and planned payments to the finance manager and reads what two phone apps
 * write on screen. The fixture raises the phone once the career has settled, and a test then opens
 * its app by id. The bank tests open the app first and change the money afterwards, so they also
 * check that an open list keeps up. The budget test does the reverse and sets its plans before the
 * app is opened.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/economy/finance/finance.h"
#include "game/phone/shell/phone.h"
#include "support/career_test.h"

namespace hg {
namespace {

class MoneyAppsTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(2);
    GetPhone().Show();
  }

  // The search includes inactive objects, so the phone is found whether or not its object is
  // switched on.
  static Phone& GetPhone() { return *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive); }
  static GameObject& App(const std::string& id) {
    return *GetPhone().Owner().Find("Graphic/Handset/Screen/Apps/" + id);
  }

  static std::vector<std::string> Texts(GameObject& parent) {
    std::vector<std::string> texts;
    for (const Handle<Text>& text : parent.GetComponentsInChildren<Text>()) {
      texts.push_back(text->GetText());
    }
    return texts;
  }
};

TEST_F(MoneyAppsTest, TheBankListsTheNewestOfTheLastFifteenMovementsOnTopAndFollowsThem) {
  GetPhone().OpenApp("bankApp");
  IFinanceManager& finance = *Service<IFinanceManager>();
  // The loop pays 100 to 2000 in steps of 100, and one more payment of 1500 follows. Fifteen rows
  // then hold 1500 on top and the fourteen payments from 2000 down to 700 below it, which is why
  // 700$ is the last.
  for (int i = 1; i <= 20; ++i) {
    finance.EarnMoney({TransactionTopic::Match, static_cast<float>(i * 100), "Quests/FirstWin"});
  }
  finance.EarnMoney({TransactionTopic::Match, 1500, "Quests/FirstWin"});
  GameObject& list = *App("bankApp").Find("Transactions/Scroll/List");
  // Rows that are switched off are passed over, so the count is of what the player sees. The
  // lambda reads the list anew at each call and can be used again after further payments.
  const auto amounts = [&list] {
    std::vector<std::string> shown;
    for (const Handle<GameObject>& row : list.Children()) {
      if (row->IsActiveSelf()) {
        shown.push_back(row->Find("Value")->GetComponent<Text>()->GetText());
      }
    }
    return shown;
  };
  ASSERT_EQ(amounts().size(), 15u);
  EXPECT_EQ(amounts().front(), "1.5K$");
  EXPECT_EQ(amounts().back(), "700$");

  // Each amount with the sign its payer gave it: a shop pays a price, a planned payment goes out as less than nothing.
  finance.TrySpendMoney({TransactionTopic::Shopping, 120, "Quests/FirstWin"}, true);
  finance.TrySpendMoney({TransactionTopic::Match, -1500, "Quests/FirstWin"}, true);
  const std::vector<std::string> newest = amounts();
  EXPECT_EQ(std::vector(newest.begin(), newest.begin() + 2), (std::vector<std::string>{"-1500$", "120$"}));
}

// A day's reward of money comes without words, as the store's packs of money and an ad's reward do: all three are
// rewards, and none of them was spent in the store.
TEST_F(MoneyAppsTest, EveryMovementIsNamedAndOneWithoutWordsByItsKind) {
  GetPhone().OpenApp("bankApp");
  IFinanceManager& finance = *Service<IFinanceManager>();
  finance.EarnMoney({TransactionTopic::IAP, 50});
  // A description of nothing but spaces counts as no words, so the row takes the name of its kind,
  // Shopping.
  finance.TrySpendMoney({TransactionTopic::Shopping, 10, "  "});
  finance.TrySpendMoney({TransactionTopic::Shopping, 7, "Items/fridge_salad"});
  std::vector<std::string> titles;
  for (const Handle<GameObject>& row : App("bankApp").Find("Transactions/Scroll/List")->Children()) {
    if (row->IsActiveSelf()) {
      titles.push_back(row->Find("Title")->GetComponent<Text>()->GetText());
    }
  }
  // Newest first, so the order is the reverse of the calls above.
  EXPECT_EQ(titles, (std::vector<std::string>{"Chicken salad", "Shopping", "Reward"}));
}

TEST_F(MoneyAppsTest, TheBudgetCountsOnlyWeeklyPlans) {
  IFinanceManager& finance = *Service<IFinanceManager>();
  // The loop walks a vector of its own, because removing a plan changes the manager's list and
  // would upset an iteration over it. Clearing the career's own plans leaves the totals to the
  // three added below.
  for (const std::shared_ptr<PlannedTransaction>& plan : std::vector(finance.GetPlannedTransaction())) {
    finance.RemovePlannedTransaction(plan->ID);
  }
  const auto plan = [](std::string id, float amount, TimeRepeatType repeat) {
    return PlannedTransaction{
        .ID = id,
        .Amount = amount,
        .Description = id,
        .TimeData = {.StartDate = GameTime(), .RepeatType = repeat, .TimeType = PlannedTransactionTimeType::Unlimited}};
  };
  finance.AddPlannedTransaction(plan("Rent", -500, TimeRepeatType::Weekly));
  finance.AddPlannedTransaction(plan("Salary", 1200, TimeRepeatType::Weekly));
  finance.AddPlannedTransaction(plan("Gym", -80, TimeRepeatType::Monthly));
  GetPhone().OpenApp("accountingApp");
  GameObject& app = App("accountingApp");
  EXPECT_EQ(app.Find("Totals/Income/Value")->GetComponent<Text>()->GetText(), "+1200 $");
  EXPECT_EQ(app.Find("Totals/Expense/Value")->GetComponent<Text>()->GetText(), "-500 $");
  // 1200 less 500 is 700; the monthly 80 for the gym would bring it to 620 if it were counted.
  EXPECT_EQ(app.Find("Totals/Left/Value")->GetComponent<Text>()->GetText(), "700 $");
  // The lists show names in capitals and amounts without a sign, since the column already tells
  // income from expense.
  EXPECT_EQ(Texts(*app.Find("Scroll/Column/Expenses")), (std::vector<std::string>{"RENT", "500 $"}));
  EXPECT_EQ(Texts(*app.Find("Scroll/Column/Incomes")), (std::vector<std::string>{"SALARY", "1200 $"}));
}

}  // namespace
}  // namespace hg
