// Quests' dealings with the player's money. Each task makes one call and ends.

#include "game/economy/finance/finance.h"
#include "game/economy/finance/investments.h"
#include "game/quests/tasks/saved_tasks.h"

namespace hg {
namespace {

// The tasks below hold these types in Params, which can be bound to blackboard variables, so the
// blackboard has to know them by name. This is done at startup, ahead of any quest.
HG_AT_STARTUP(Blackboard::AddType<MoneyTransaction>("MoneyTransaction"),
              Blackboard::AddType<std::vector<MoneyTransactionLog>>("MoneyTransactionLogs"),
              Blackboard::AddType<std::vector<PlayerInvestment>>("PlayerInvestments"),
              Blackboard::AddType<PlannedTransaction>("PlannedTransaction"),
              Blackboard::AddType<PlannedTransactionList>("PlannedTransactions"))

// One that is recorded with `saveTask` repeats its call after every load, so never record one that pays.
class FinanceTaskBase : public SavableActionTaskBase {
  // Final, so that a derived task supplies Call and cannot forget to end. End comes after Call, so
  // results are in their variables before the graph moves on.
  void OnExecute() final {
    // The service is fetched at each run and not kept, so a task holds no pointer to it between
    // runs.
    Call(*Service<IFinanceManager>());
    End();
  }
  virtual void Call(IFinanceManager& finance) = 0;
};
HG_REGISTER(FinanceTaskBase, SavableActionTaskBase)

class GetFinanceTask final : public SavableActionTaskBase {
  // Ends at once without asking for the finance service, and writes no variable.
  void OnExecute() override { End(); }
};
HG_REGISTER(GetFinanceTask, SavableActionTaskBase)

class TrySpendMoneyTask final : public FinanceTaskBase {
 public:
  // The strings are the keys under which content writes the fields. A member can be renamed
  // freely, but a changed string no longer matches the quests that use it.
  static void Describe(Type<TrySpendMoneyTask>& type) {
    type.Field("transaction", &TrySpendMoneyTask::_transaction).Field("force", &TrySpendMoneyTask::_force);
    type.Field("result", &TrySpendMoneyTask::_result);
  }

 private:
  // A refused payment does not stop the graph: the task ends either way, and result is the one
  // sign of it that a quest can branch on.
  void Call(IFinanceManager& finance) override { Set(_result, finance.TrySpendMoney(_transaction, Get(_force))); }

  // A plain value, not a Param, so the transaction is fixed in the quest's content and cannot come
  // from a variable. Only force and result can be bound.
  MoneyTransaction _transaction;
  Param<bool> _force;
  Param<bool> _result;
};
HG_REGISTER(TrySpendMoneyTask, FinanceTaskBase)

class HasMoneyTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<HasMoneyTask>& type) {
    type.Field("amount", &HasMoneyTask::_amount).Field("result", &HasMoneyTask::_result);
  }

 private:
  // The answer holds for this moment. Money may go before a later payment, so that payment's own
  // result still has to be looked at.
  void Call(IFinanceManager& finance) override { Set(_result, finance.HasMoney(Get(_amount))); }

  Param<float> _amount;
  Param<bool> _result;
};
HG_REGISTER(HasMoneyTask, FinanceTaskBase)

class CurrentMoneyTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<CurrentMoneyTask>& type) { type.Field("currentMoney", &CurrentMoneyTask::_currentMoney); }

 private:
  // Stores the balance as it is now; the variable does not follow later changes until the task
  // runs again.
  void Call(IFinanceManager& finance) override { Set(_currentMoney, finance.CurrentMoney()); }

  Param<float> _currentMoney;
};
HG_REGISTER(CurrentMoneyTask, FinanceTaskBase)

class EarnMoneyTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<EarnMoneyTask>& type) {
    type.Field("Topic", &EarnMoneyTask::_topic).Field("Amount", &EarnMoneyTask::_amount);
    type.Field("Description", &EarnMoneyTask::_description);
  }

 private:
  // The transaction is filled by position: topic, amount, description. Since this pays, recording
  // it with saveTask would pay again at each load: an amount of 100 and two loads make three
  // calls, 300 in all.
  void Call(IFinanceManager& finance) override { finance.EarnMoney({Get(_topic), Get(_amount), Get(_description)}); }

  Param<TransactionTopic> _topic;
  Param<float> _amount;
  Param<std::string> _description;
};
HG_REGISTER(EarnMoneyTask, FinanceTaskBase)

class SetMoneyTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<SetMoneyTask>& type) { type.Field("transaction", &SetMoneyTask::_transaction); }

 private:
  // Here the whole transaction is a Param, so unlike the one in TrySpendMoneyTask it can be taken
  // from a variable that an earlier task filled.
  void Call(IFinanceManager& finance) override { finance.SetMoney(Get(_transaction)); }

  Param<MoneyTransaction> _transaction;
};
HG_REGISTER(SetMoneyTask, FinanceTaskBase)

class CheckNegativeMoneyTask final : public FinanceTaskBase {
  // Has no fields and writes no result, so the graph learns nothing from this task about what the
  // check found.
  void Call(IFinanceManager& finance) override { finance.CheckNegativeMoney(); }
};
HG_REGISTER(CheckNegativeMoneyTask, FinanceTaskBase)

class GetMoneyTransactionLogsTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<GetMoneyTransactionLogsTask>& type) {
    type.Field("topic", &GetMoneyTransactionLogsTask::_topic).Field("count", &GetMoneyTransactionLogsTask::_count);
    type.Field("offset", &GetMoneyTransactionLogsTask::_offset).Field("type", &GetMoneyTransactionLogsTask::_type);
    type.Field("logs", &GetMoneyTransactionLogsTask::_logs);
  }

 private:
  void Call(IFinanceManager& finance) override {
    // Count and offset are both ints side by side, so swapping them would still compile and ask
    // for the wrong stretch of the log.
    Set(_logs, finance.GetMoneyTransactionLogs(Get(_topic), Get(_count), Get(_offset), Get(_type)));
  }

  Param<TransactionTopic> _topic;
  Param<int> _count;
  Param<int> _offset;
  Param<TransactionType> _type;
  Param<std::vector<MoneyTransactionLog>> _logs;
};
HG_REGISTER(GetMoneyTransactionLogsTask, FinanceTaskBase)

class InvestTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<InvestTask>& type) {
    type.Field("investmentId", &InvestTask::_investmentId).Field("amount", &InvestTask::_amount);
  }

 private:
  // No outcome is written for the graph. A quest that must know beforehand asks CanInvestTask with
  // the same id and amount.
  void Call(IFinanceManager& finance) override { finance.Invest(Get(_investmentId), Get(_amount)); }

  Param<std::string> _investmentId;
  Param<float> _amount;
};
HG_REGISTER(InvestTask, FinanceTaskBase)

class CanInvestTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<CanInvestTask>& type) {
    type.Field("investmentId", &CanInvestTask::_investmentId).Field("amount", &CanInvestTask::_amount);
    type.Field("result", &CanInvestTask::_result);
  }

 private:
  // Reads its own id and amount, apart from those of InvestTask, so the answer fits a later
  // investment only if both are given the same values.
  void Call(IFinanceManager& finance) override { Set(_result, finance.CanInvest(Get(_investmentId), Get(_amount))); }

  Param<std::string> _investmentId;
  Param<float> _amount;
  Param<bool> _result;
};
HG_REGISTER(CanInvestTask, FinanceTaskBase)

class GetPlayerInvestsTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<GetPlayerInvestsTask>& type) {
    type.Field("old", &GetPlayerInvestsTask::_old).Field("invests", &GetPlayerInvestsTask::_invests);
  }

 private:
  // The variable gets the list as it stands at this call; investments made afterwards show up once
  // the task has run again.
  void Call(IFinanceManager& finance) override { Set(_invests, finance.GetPlayerInvests(Get(_old))); }

  Param<bool> _old;
  Param<std::vector<PlayerInvestment>> _invests;
};
HG_REGISTER(GetPlayerInvestsTask, FinanceTaskBase)

class CalculateCreditScoreTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<CalculateCreditScoreTask>& type) {
    type.Field("creditScore", &CalculateCreditScoreTask::_creditScore);
  }

 private:
  // Written as a number for the graph to compare; it is not passed on to the other credit tasks,
  // which ask the manager themselves.
  void Call(IFinanceManager& finance) override { Set(_creditScore, finance.CalculateCreditScore()); }

  Param<float> _creditScore;
};
HG_REGISTER(CalculateCreditScoreTask, FinanceTaskBase)

class CalculateCreditAmountTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<CalculateCreditAmountTask>& type) {
    type.Field("creditAmount", &CalculateCreditAmountTask::_creditAmount);
  }

 private:
  void Call(IFinanceManager& finance) override { Set(_creditAmount, finance.CalculateCreditAmount()); }

  Param<float> _creditAmount;
};
HG_REGISTER(CalculateCreditAmountTask, FinanceTaskBase)

class UseCreditTask final : public FinanceTaskBase {
  // Takes no amount, so a quest cannot choose one here. CalculateCreditAmountTask is the way to
  // read the manager's figure into a variable first.
  void Call(IFinanceManager& finance) override { finance.UseCredit(); }
};
HG_REGISTER(UseCreditTask, FinanceTaskBase)

class GetPlannedTransactionTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<GetPlannedTransactionTask>& type) {
    type.Field("id", &GetPlannedTransactionTask::_id).Field("transaction", &GetPlannedTransactionTask::_transaction);
  }

 private:
  void Call(IFinanceManager& finance) override {
    const std::shared_ptr<PlannedTransaction> plan = finance.GetPlannedTransaction(Get(_id));
    // A missing plan writes a default one, so the variable does not keep a plan from an earlier
    // lookup. The quest has to tell the two cases apart by the contents. A plan that is found is
    // copied, so changing the variable leaves the manager's own plan as it was.
    Set(_transaction, plan ? *plan : PlannedTransaction());
  }

  Param<std::string> _id;
  Param<PlannedTransaction> _transaction;
};
HG_REGISTER(GetPlannedTransactionTask, FinanceTaskBase)

class GetPlannedTransactionsTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<GetPlannedTransactionsTask>& type) {
    type.Field("transactions", &GetPlannedTransactionsTask::_transactions);
  }

 private:
  // The overload without an id gives the whole list, where GetPlannedTransactionTask asks for one
  // plan and handles its absence.
  void Call(IFinanceManager& finance) override { Set(_transactions, finance.GetPlannedTransaction()); }

  Param<PlannedTransactionList> _transactions;
};
HG_REGISTER(GetPlannedTransactionsTask, FinanceTaskBase)

class AddPlannedTransactionTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<AddPlannedTransactionTask>& type) {
    type.Field("transaction", &AddPlannedTransactionTask::_transaction);
  }

 private:
  // A repeated call hands the same plan over again, so the warning on the base about saveTask
  // matters here as well.
  void Call(IFinanceManager& finance) override { finance.AddPlannedTransaction(Get(_transaction)); }

  Param<PlannedTransaction> _transaction;
};
HG_REGISTER(AddPlannedTransactionTask, FinanceTaskBase)

class RemovePlannedTransactionTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<RemovePlannedTransactionTask>& type) {
    type.Field("id", &RemovePlannedTransactionTask::_id);
  }

 private:
  // Writes no result, so the graph is not told whether the id named a plan.
  void Call(IFinanceManager& finance) override { finance.RemovePlannedTransaction(Get(_id)); }

  Param<std::string> _id;
};
HG_REGISTER(RemovePlannedTransactionTask, FinanceTaskBase)

class TryCancelPlannedTransactionWithFeeTask final : public FinanceTaskBase {
 public:
  static void Describe(Type<TryCancelPlannedTransactionWithFeeTask>& type) {
    type.Field("id", &TryCancelPlannedTransactionWithFeeTask::_id)
        .Field("result", &TryCancelPlannedTransactionWithFeeTask::_result);
  }

 private:
  // The task ends in the same way whether or not the plan was cancelled, so a quest that depends
  // on it must branch on result.
  void Call(IFinanceManager& finance) override { Set(_result, finance.TryCancelPlannedTranctionWithFee(Get(_id))); }

  Param<std::string> _id;
  Param<bool> _result;
};
HG_REGISTER(TryCancelPlannedTransactionWithFeeTask, FinanceTaskBase)

}  // namespace
}  // namespace hg
