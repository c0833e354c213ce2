/*
 * Puts balance, money history, investments, planned transactions and casino spending behind one
 * object that serves three interfaces. Its state sits in a nested struct that is only declared
 * here, so code that includes this header does not depend on how that state is laid out.
 */
#pragma once

#include <memory>

#include "game/economy/finance/finance.h"
#include "game/player/effects/timed_effects.h"

namespace hg {

class FinanceManager final : public Object, public IFinanceManager, public IPlannedSalary, public IInGameManager {
 public:
  FinanceManager();
  // Declared here and defined where Books is complete, because the unique_ptr cannot delete an
  // incomplete type. Defaulting it in this header would not compile for code that destroys a
  // manager.
  ~FinanceManager() override;

  // Also registers the finance as the keeper of the planned salary.
  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  bool HasMoney(float amount) const override;
  float CurrentMoney() const override;
  // No default is given for force, so a call through this class must pass it, even where a call
  // through the interface may leave it out.
  bool TrySpendMoney(const MoneyTransaction& transaction, bool force) override;
  void EarnMoney(const MoneyTransaction& transaction) override;
  void SetMoney(const MoneyTransaction& transaction) override;

  std::vector<MoneyTransactionLog> GetMoneyTransactionLogs(TransactionTopic topic, int count, int offset,
                                                           TransactionType type) const override;
  std::vector<MoneyTransactionLog> GetMoneyTransactionLogsByDays(TransactionTopic topic, TransactionType type,
                                                                 int dayCount) const override;

  void Invest(const std::string& investmentId, float amount) override;
  bool CanInvest(const std::string& investmentId, float amount) const override;
  const std::vector<PlayerInvestment>& GetPlayerInvests(bool old) const override;

  std::shared_ptr<PlannedTransaction> GetPlannedTransaction(const std::string& id) const override;
  const PlannedTransactionList& GetPlannedTransaction() const override;
  void AddPlannedTransaction(PlannedTransaction data) override;
  void RemovePlannedTransaction(const std::string& id) override;
  void UpdatePlannedTransaction(const PlannedTransaction& data) override;
  bool TryCancelPlannedTranctionWithFee(const std::string& id) override;
  void ChangePlannedSalary(const std::function<float(float)>& change) override;

  bool CanSpendMoneyInCasino() const override;
  float GetCasinoSpendAmount() const override;

 private:
  struct Books;

  // A const method that hands out a mutable reference: const queries can reach the state through
  // it, but the compiler will not stop them from changing it.
  Books& CareerBooks() const;
  void Announce(const MoneyTransaction& transaction, TransactionType type, float oldBalance);
  float GambledInLastDay(TransactionType type) const;

  std::unique_ptr<Books> _books;
};

}  // namespace hg
