/*
 * Exercises the player's bank through IFinanceManager: spending, the transaction log, repeating
 * plans and investments. Set-up boots a game with one investment offer and 1000 in money; the
 * tests then book something, move the game clock and compare balance, log and calendar. Plans and
 * investments take effect when the clock passes their due date, so time has to pass before their
 * bookings can be read.
 */
#include "game/economy/finance/finance.h"

#include "game/economy/finance/investments.h"
#include "game/player/player_system.h"
#include "support/game_test.h"

namespace hg {
namespace {

class FinanceTest : public GameTest {
 protected:
  void SetUp() override {
    WriteContent("resources/Data/Finance/InvestmentOfferData.yaml", R"(
$type: InvestmentOfferData
investmentOffers: [{id: flop, name: Flop, minAmount: 10, maxAmount: 5000, returnDays: 3, luckCurve: [[0, -0.5]]}]
)");
    Boot();
    PlayerExchange().SetMoney(1000);
  }

  static IFinanceManager& Bank() { return *Service<IFinanceManager>(); }
  // Amounts come oldest first; `offset` skips entries at the newest end and `count` limits how
  // many are taken before those.
  static std::vector<float> Amounts(int count = 100, int offset = 0) {
    std::vector<float> amounts;
    for (const auto& entry :
         Bank().GetMoneyTransactionLogs(TransactionTopic::All, count, offset, TransactionType::All)) {
      amounts.push_back(entry.Amount);
    }
    return amounts;
  }
  // No limit on the bookings unless `times` sets one.
  static void Plan(std::string id, float amount, TimeRepeatType repeat, int times = 0, bool reset = false) {
    const auto limit = times > 0 ? PlannedTransactionTimeType::Limited : PlannedTransactionTimeType::Unlimited;
    Bank().AddPlannedTransaction({.ID = std::move(id),
                                  .Amount = amount,
                                  .IsResetAmountOnRepeat = reset,
                                  .TimeData = {GameTime(), {}, times, repeat, limit}});
  }
  // Exactly one event must match, so a plan entered twice on a day fails just as a missing one
  // does.
  static bool IsInCalendar(const std::string& title, DateTime day) {
    return std::ranges::count(Service<ICalendarManager>()->GetEvents(day.Year(), day.Month(), day.Day()), title,
                              &ICalendarEvent::Title) == 1;
  }
  void PassDays(int days) {
    GameClock()->PassTime(days, TimeChangeTypes::Day);
    Settle();
  }
};

TEST_F(FinanceTest, SpendingTestsAndTakesTheMagnitudeButLogsTheSign) {
  EXPECT_FALSE(Bank().TrySpendMoney({TransactionTopic::Gambling, -1001}));
  EXPECT_TRUE(Bank().TrySpendMoney({TransactionTopic::Gambling, -1000}));
  // The purse is empty by now; the second argument lets the spending through anyway, from 0 to
  // -30.
  EXPECT_TRUE(Bank().TrySpendMoney({TransactionTopic::Shopping, 30}, true));
  EXPECT_EQ(Bank().CurrentMoney(), -30);
  EXPECT_EQ(Amounts(), (std::vector<float>{-1000, 30}));

  EXPECT_FALSE(Bank().CanSpendMoneyInCasino());
  // After 1439 minutes the -1000 still counts; the 1440th completes a day and lifts the casino
  // ban.
  GameClock()->PassTime(24 * 60 - 1, TimeChangeTypes::Minute);
  EXPECT_EQ(Bank().GetCasinoSpendAmount(), -1000);
  GameClock()->PassTime(1, TimeChangeTypes::Minute);
  EXPECT_TRUE(Bank().CanSpendMoneyInCasino());
}

TEST_F(FinanceTest, TheLogIsReadInWindowsFromItsEnd) {
  for (const float amount : {1, 2, 3, 4}) {
    Bank().EarnMoney({TransactionTopic::Match, amount, "Won {0}", {"cons_pizza", "a goat"}});
  }
  // With 1, 2, 3, 4 booked, offset 1 skips the 4 and count 2 takes 2 and 3. An offset of 2 leaves
  // two entries, fewer than the three asked for.
  EXPECT_EQ(Amounts(2, 1), (std::vector<float>{2, 3}));
  EXPECT_EQ(Amounts(3, 2), (std::vector<float>{1, 2}));
  EXPECT_TRUE(Amounts(3, 4).empty() && Amounts(-1, 0).empty() && Amounts(1, -1).empty());
  EXPECT_TRUE(Bank().GetMoneyTransactionLogs(TransactionTopic::Match, 9, 0, TransactionType::Spend).empty());
  EXPECT_EQ(Bank().GetMoneyTransactionLogsByDays(TransactionTopic::Match, TransactionType::Earn, 1)[0].GetDescription(),
            "Won Pizza, a goat");
}

TEST_F(FinanceTest, PlansAreBookedEveryPeriodAndStayInTheCalendar) {
  const DateTime start = GameTime();
  Plan("Salary", 300, TimeRepeatType::Weekly);
  Plan("HouseRent", -700, TimeRepeatType::Weekly);
  Plan("GoalBonus", 150, TimeRepeatType::Weekly, 0, true);
  EXPECT_TRUE(IsInCalendar("Salary", start.AddDays(7)) && IsInCalendar("HouseRent", start.AddDays(7)));
  PassDays(6);
  EXPECT_TRUE(Amounts().empty());
  PassDays(1);
  // Plans that fall due together are booked with the latest added first.
  EXPECT_EQ(Amounts(), (std::vector<float>{150, -700, 300}));

  SaveAndRelaunch();
  PassDays(14);
  // GoalBonus is reset by its first booking and counts once, the other two three times: 1000 + 150
  // - 1200 = -50. Planned bookings may thus take the balance below zero.
  EXPECT_EQ(Bank().CurrentMoney(), 1000 + 150 + 3 * (300 - 700));
  EXPECT_TRUE(IsInCalendar("Salary", start.AddDays(28)));
}

TEST_F(FinanceTest, ALongJumpBooksThePlansInTheOrderTheyFellDue) {
  Plan("Salary", 700, TimeRepeatType::Weekly);
  Plan("HouseRent", -600, TimeRepeatType::Weekly);
  PassDays(70);
  // Week by week the rent takes 600 before the salary brings 700, so the purse never drops below
  // 400. Ten rents in a row would need 6000 and log the missing money.
  EXPECT_EQ(Bank().CurrentMoney(), 1000 + 10 * (700 - 600));
  EXPECT_EQ(Amounts(4), (std::vector<float>{-600, 700, -600, 700}));
  EXPECT_FALSE(WasLogged("enough money to complete the transaction"));
}

TEST_F(FinanceTest, APlanThatRunsOutTakesOnlyItselfAway) {
  Plan("Twin", 5, TimeRepeatType::Monthly);
  // The two plans share an id, so removing the spent one by its id could take the monthly one
  // instead.
  Plan("Twin", 1, TimeRepeatType::Daily, 2);
  PassDays(4);
  EXPECT_EQ(Amounts(), (std::vector<float>{1, 1}));
  ASSERT_EQ(Bank().GetPlannedTransaction().size(), 1u);
  EXPECT_EQ(Bank().GetPlannedTransaction("Twin")->Amount, 5);
}

TEST_F(FinanceTest, APennilessPlayerCanStillCancelAnIncome) {
  Plan("Salary", 700, TimeRepeatType::Weekly);
  PassDays(5);
  PlayerExchange().SetMoney(0);
  EXPECT_TRUE(Bank().TryCancelPlannedTranctionWithFee("Salary"));
  EXPECT_EQ(Bank().CurrentMoney(), 700);
  EXPECT_EQ(Bank().GetPlannedTransaction("Salary"), nullptr);
}

TEST_F(FinanceTest, AnInvestmentIsPaidOutOnceWhenItIsDue) {
  EXPECT_TRUE(Bank().CanInvest("flop", -1));
  // -1 and 9 lie below the minimum of 10, 1001 exceeds the purse, and 5001 exceeds both the purse
  // and the maximum.
  for (const float refused : {-1, 9, 1001, 5001}) {
    Bank().Invest("flop", refused);
  }
  Bank().Invest("unknown", 100);
  EXPECT_TRUE(Amounts().empty() && Bank().GetPlayerInvests(false).empty());

  Bank().Invest("flop", 400);
  EXPECT_TRUE(IsInCalendar("Investment return", GameTime().AddDays(3)));
  PassDays(2);
  EXPECT_EQ(Bank().CurrentMoney(), 600);
  PassDays(1);
  SaveAndRelaunch();
  // The payout was due on day three, before the reload. One more day must not book it again; the
  // log keeps a single -200, which is 400 times the curve's -0.5.
  PassDays(1);
  EXPECT_EQ(Amounts(), (std::vector<float>{400, -200}));
  EXPECT_EQ(Bank().GetPlayerInvests(true).size(), 1u);
}

}  // namespace
}  // namespace hg
