#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/core/services.h"
#include "game/economy/finance/money_log.h"
#include "game/economy/finance/planned_transactions.h"

namespace hg {

struct PlayerInvestment;

// An ad break sat through pays this much straight to the money, with no bank entry. The career counts those payments
// in the container and key below, so that its money can still be checked against its bank history.
inline constexpr float kAdBreakReward = 10;
inline constexpr char kUnbookedPayments[] = "UnbookedPayments";
inline constexpr char kAdBreaksPaid[] = "AdBreaks";

// The career's money: every movement made here is announced and logged. Outside a career its operations are Errors.
class IFinanceManager : public IManager {
 public:
  virtual bool HasMoney(float amount) const = 0;
  virtual float CurrentMoney() const = 0;
  // Takes the amount's magnitude. Unless forced, it refuses what the player cannot afford.
  virtual bool TrySpendMoney(const MoneyTransaction& transaction, bool force = false) = 0;
  // A negative amount is a loss.
  virtual void EarnMoney(const MoneyTransaction& transaction) = 0;
  virtual void SetMoney(const MoneyTransaction& transaction) = 0;

  virtual std::vector<MoneyTransactionLog> GetMoneyTransactionLogs(TransactionTopic topic, int count, int offset,
                                                                   TransactionType type) const = 0;
  virtual std::vector<MoneyTransactionLog> GetMoneyTransactionLogsByDays(TransactionTopic topic, TransactionType type,
                                                                         int dayCount) const = 0;

  virtual void Invest(const std::string& investmentId, float amount) = 0;
  // The amount -1 only asks whether the offer exists.
  virtual bool CanInvest(const std::string& investmentId, float amount) const = 0;
  virtual const std::vector<PlayerInvestment>& GetPlayerInvests(bool old) const = 0;

  // The bank gives no credit yet, and a negative balance has no consequences.
  float CalculateCreditScore() const { return 0; }
  float CalculateCreditAmount() const { return 0; }
  void UseCredit() {}
  void CheckNegativeMoney() const {}

  // The live plan, or null. After changing it, pass it to UpdatePlannedTransaction.
  virtual std::shared_ptr<PlannedTransaction> GetPlannedTransaction(const std::string& id) const = 0;
  virtual const PlannedTransactionList& GetPlannedTransaction() const = 0;
  virtual void AddPlannedTransaction(PlannedTransaction data) = 0;
  virtual void RemovePlannedTransaction(const std::string& id) = 0;
  // Takes over the amount, the description and the time data.
  virtual void UpdatePlannedTransaction(const PlannedTransaction& data) = 0;
  // Books the running period in full and ends the plan. True also when there is no such plan.
  virtual bool TryCancelPlannedTranctionWithFee(const std::string& id) = 0;

  // False once the last 24 hours of gambling have lost the daily limit.
  virtual bool CanSpendMoneyInCasino() const = 0;
  virtual float GetCasinoSpendAmount() const = 0;

  // The new balance, then the old one. The log does not hold the movement yet.
  Event<float, float> OnMoneyChanged;
  Event<> OnMoneyChangedAfterLog;
};

}  // namespace hg
