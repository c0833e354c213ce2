#include "game/football/weekly_payment.h"

#include "game/core/time/game_clock.h"
#include "game/core/time/sleep_cycle.h"
#include "game/economy/finance/finance.h"

namespace hg {

void ReplaceWeeklyPayment(const std::string& id, float amount, const std::string& descriptionTerm,
                          bool resetsAfterBooking) {
  const Handle<IFinanceManager> finance = Service<IFinanceManager>();
  finance->TryCancelPlannedTranctionWithFee(id);
  finance->AddPlannedTransaction({
      .ID = id,
      .Amount = amount,
      .Description = descriptionTerm,
      .IsResetAmountOnRepeat = resetsAfterBooking,
      .TimeData = {.StartDate = StartOfNextWeek(GameTime()).AddHours(ISleepCycleManager::kWakeUpHour),
                   .RemainingRepeatTimes = 1,
                   .RepeatType = TimeRepeatType::Weekly,
                   .TimeType = PlannedTransactionTimeType::Unlimited},
  });
}

void SetWeeklyPayment(const std::string& id, float amount) {
  const Handle<IFinanceManager> finance = Service<IFinanceManager>();
  if (const std::shared_ptr<PlannedTransaction> plan = finance->GetPlannedTransaction(id)) {
    plan->Amount = amount;
    finance->UpdatePlannedTransaction(*plan);
  }
}

void RaiseWeeklyPayment(const std::string& id, float difference) {
  if (const std::shared_ptr<PlannedTransaction> plan = Service<IFinanceManager>()->GetPlannedTransaction(id)) {
    SetWeeklyPayment(id, plan->Amount + difference);
  }
}

}  // namespace hg
