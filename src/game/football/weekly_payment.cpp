/*
 * Keeps payments that repeat weekly in the finance manager's plans, keyed by id. A payment is
 * first planned for the wake-up hour at the start of next week; later changes look the plan up by
 * the same id, edit its amount and hand it back. Raising goes through setting, so both end in the
 * same update.
 */
#include "game/football/weekly_payment.h"

#include "game/core/time/game_clock.h"
#include "game/core/time/sleep_cycle.h"
#include "game/economy/finance/finance.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"

namespace hg {

void ReplaceWeeklyPayment(const std::string& id, float amount, const std::string& descriptionTerm,
                          bool resetsAfterBooking) {
  const Handle<IFinanceManager> finance = Service<IFinanceManager>();
  // The old plan goes first, as the new one takes over its id.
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
    // A running salary effect takes its share of the whole salary back when it ends, this raise included.
    const float share = id == kSalaryTransactionId ? SalaryIncreaseEffect::ActiveFactor(PlayerEffectController()) : 1;
    // With a factor of 1.5 a raise of 100 adds 150 to a salary plan; under other ids it adds 100.
    SetWeeklyPayment(id, plan->Amount + difference * share);
  }
}

}  // namespace hg
