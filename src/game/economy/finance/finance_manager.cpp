/*
 * Moves the career's money and fronts the books kept about it. The balance itself lives in the
 * player's exchange; spending, earning and setting it read the old balance, change it there and
 * then go through one shared step that raises the events and logs the movement. Investments,
 * planned transactions and the log belong to a set of books that is created at game start and
 * dropped at game exit, and calls that need them fail in between. The casino limit is worked out
 * from the log on demand, so no separate counter has to be kept in step with it.
 */
#include "game/economy/finance/finance_manager.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/console/console.h"
#include "game/economy/finance/investments.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr float kDailyCasinoLossLimit = 1000;

}  // namespace

struct FinanceManager::Books {
  // Both managers receive the finance manager while its _books is still null, so their
  // constructors must not call anything that goes through CareerBooks; work of that kind belongs
  // in Start.
  explicit Books(IFinanceManager& finance) : investments(finance), plans(finance) {}

  MoneyTransactionLogger logger;
  InvestmentManager investments;
  CreditManager credit;
  PlannedTransactionManager plans;
};

FinanceManager::FinanceManager() = default;
FinanceManager::~FinanceManager() = default;

void FinanceManager::Initialize() {
  ServiceLocator::Instance().RegisterService<IPlannedSalary>(this);
}

Task<> FinanceManager::InitializeOnGameStartAsync() {
  _books = std::make_unique<Books>(*this);
  _books->investments.Start();
  _books->plans.Start();
  co_return;
}

void FinanceManager::DisposeOnGameExit() {
  // Moving the books out first leaves _books null, so a second call does nothing, and a call that
  // reaches CareerBooks during the disposal fails. The books are destroyed at the end of this
  // block.
  if (const std::unique_ptr<Books> books = std::move(_books)) {
    books->investments.Dispose();
    books->plans.Dispose();
  }
}

// The reference is good only until DisposeOnGameExit, so don't keep it beyond the call at hand.
FinanceManager::Books& FinanceManager::CareerBooks() const {
  if (!_books) {
    Fail("There are no finances outside a career.");
  }
  return *_books;
}

bool FinanceManager::HasMoney(float amount) const {
  return PlayerExchange().HasMoney(amount);
}

float FinanceManager::CurrentMoney() const {
  return PlayerExchange().Money();
}

bool FinanceManager::TrySpendMoney(const MoneyTransaction& transaction, bool force) {
  // Amounts of 50 and -50 both cost 50, but the log is handed the transaction with the sign the
  // caller gave it, which the casino sums depend on.
  const float cost = std::abs(transaction.Amount);
  // A refusal returns before the balance, the events or the log are touched.
  if (!force && !HasMoney(cost)) {
    LogWarning("Not enough money to spend.");
    return false;
  }
  const float oldBalance = CurrentMoney();
  PlayerExchange().SpendMoney(cost);
  Announce(transaction, TransactionType::Spend, oldBalance);
  return true;
}

void FinanceManager::EarnMoney(const MoneyTransaction& transaction) {
  const float oldBalance = CurrentMoney();
  PlayerExchange().EarnMoney(transaction.Amount);
  Announce(transaction, TransactionType::Earn, oldBalance);
}

void FinanceManager::SetMoney(const MoneyTransaction& transaction) {
  const float oldBalance = CurrentMoney();
  PlayerExchange().SetMoney(transaction.Amount);
  Announce(transaction, TransactionType::Set, oldBalance);
}

// The caller has to read oldBalance before it moves the money, because the new balance is read
// here.
void FinanceManager::Announce(const MoneyTransaction& transaction, TransactionType type, float oldBalance) {
  OnMoneyChanged.Raise(CurrentMoney(), oldBalance);
  CareerBooks().logger.Log(transaction, type);
  OnMoneyChangedAfterLog.Raise();
}

std::vector<MoneyTransactionLog> FinanceManager::GetMoneyTransactionLogs(TransactionTopic topic, int count, int offset,
                                                                         TransactionType type) const {
  return CareerBooks().logger.GetLogs(topic, count, offset, type);
}

std::vector<MoneyTransactionLog> FinanceManager::GetMoneyTransactionLogsByDays(TransactionTopic topic,
                                                                               TransactionType type,
                                                                               int dayCount) const {
  return CareerBooks().logger.GetLogsByDays(topic, type, dayCount);
}

void FinanceManager::Invest(const std::string& investmentId, float amount) {
  CareerBooks().investments.Invest(investmentId, amount);
}

bool FinanceManager::CanInvest(const std::string& investmentId, float amount) const {
  return CareerBooks().investments.CanInvest(investmentId, amount);
}

const std::vector<PlayerInvestment>& FinanceManager::GetPlayerInvests(bool old) const {
  return CareerBooks().investments.GetPlayerInvestments(old);
}

std::shared_ptr<PlannedTransaction> FinanceManager::GetPlannedTransaction(const std::string& id) const {
  return CareerBooks().plans.Get(id);
}

const PlannedTransactionList& FinanceManager::GetPlannedTransaction() const {
  return CareerBooks().plans.Get();
}

void FinanceManager::AddPlannedTransaction(PlannedTransaction data) {
  // A running salary effect takes its share back when it ends, from whichever salary there is then.
  if (data.ID == kSalaryTransactionId) {
    // With a factor of 1.2, a salary of 1000 is added as 1200.
    data.Amount *= SalaryIncreaseEffect::ActiveFactor(PlayerEffectController());
  }
  CareerBooks().plans.Add(std::move(data));
}

void FinanceManager::RemovePlannedTransaction(const std::string& id) {
  CareerBooks().plans.Remove(id);
}

// The salary factor is not applied here, so an amount that already contains it isn't raised twice.
void FinanceManager::UpdatePlannedTransaction(const PlannedTransaction& data) {
  CareerBooks().plans.Update(data);
}

bool FinanceManager::TryCancelPlannedTranctionWithFee(const std::string& id) {
  return CareerBooks().plans.TryCancelWithFee(id);
}

void FinanceManager::ChangePlannedSalary(const std::function<float(float)>& change) {
  // Without a salary plan, change is never called.
  if (const std::shared_ptr<PlannedTransaction> salary = GetPlannedTransaction(kSalaryTransactionId)) {
    salary->Amount = change(salary->Amount);
    UpdatePlannedTransaction(*salary);
  }
}

// Stakes are logged as negative amounts.
float FinanceManager::GambledInLastDay(TransactionType type) const {
  float sum = 0;
  for (const MoneyTransactionLog& entry : GetMoneyTransactionLogsByDays(TransactionTopic::Gambling, type, 1)) {
    sum += entry.Amount;
  }
  return sum;
}

bool FinanceManager::CanSpendMoneyInCasino() const {
  // Stakes of -1500 and winnings of 600 give -900, which still allows play; exactly -1000 does
  // not.
  return GambledInLastDay(TransactionType::Spend) + GambledInLastDay(TransactionType::Earn) > -kDailyCasinoLossLimit;
}

float FinanceManager::GetCasinoSpendAmount() const {
  const float staked = GambledInLastDay(TransactionType::Spend);
  const float won = GambledInLastDay(TransactionType::Earn);
  LogInfo("Spend in last 24 hours Spend: {}", ToText(staked));
  LogInfo("Spend in last 24 hours Earn: {}", ToText(won));
  // The result is a signed net: -300 staked and 120 won give -180, so a loss is negative.
  return staked + won;
}

HG_CONSOLE_COMMANDS(Banking) {
  console.Command("banking.Invest", "", [](const std::string& investmentId, float amount) {
    if (!Service<IFinanceManager>()->CanInvest(investmentId, amount)) {
      Fail("\"{}\" takes no investment of {}.", investmentId, amount);
    }
    Service<IFinanceManager>()->Invest(investmentId, amount);
  });
  console.Command("banking.PlannedTransaction", "",
                  [](const std::string& customId, float moneyAmount, int repeatType, int remainingTimes) {
                    // This takes the ordinary route, so a plan entered under the salary's id is
                    // scaled by the running effect too.
                    Service<IFinanceManager>()->AddPlannedTransaction(
                        {.ID = customId,
                         .Amount = moneyAmount,
                         .Description = "Planned Transaction",
                         .TimeData = {.StartDate = GameTime(),
                                      .RemainingRepeatTimes = remainingTimes,
                                      .RepeatType = static_cast<TimeRepeatType>(repeatType)}});
                  });
}

}  // namespace hg
