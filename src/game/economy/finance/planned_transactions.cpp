/*
 * Books recurring payments and income when they fall due and shows the next occurrence of each in
 * the calendar. Adding a plan sets its first due date; at start and on each day change the manager
 * books due plans through the finance manager, then moves each one period on or removes it when
 * used up. Changes made by the manager end in Changed, which passes the container on for saving
 * and refreshes the calendar. Plans are shared pointers, so callers of the lookups hold the stored
 * objects themselves.
 */
#include "game/economy/finance/planned_transactions.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/economy/finance/finance.h"

namespace hg {

class PlannedTransactionDataContainer final : public CustomDataContainer {
 public:
  static void Describe(Type<PlannedTransactionDataContainer>& type) {
    type.Field("Data", &PlannedTransactionDataContainer::Data);
    // Drops null plans after loading, because the loops and lookups below dereference every
    // element unchecked.
    type.AfterRead([](PlannedTransactionDataContainer& container) { std::erase(container.Data, nullptr); });
  }

  PlannedTransactionList Data;
};
HG_REGISTER(PlannedTransactionDataContainer, CustomDataContainer)

namespace {

// A negative count steps back, which the cancelling code uses to find the start of the current
// period.
DateTime AddPeriods(DateTime date, TimeRepeatType repeatType, int periods) {
  switch (repeatType) {
    case TimeRepeatType::Daily:
      return date.AddDays(periods);
    case TimeRepeatType::Weekly:
      return date.AddDays(7 * periods);
    case TimeRepeatType::Monthly:
      return date.AddMonths(periods);
    case TimeRepeatType::Yearly:
      return date.AddYears(periods);
  }
  // Reached only by a value outside the enum, for instance from bad data; guessing a period would
  // book money on wrong dates.
  Fail("{} is not a repeat type of planned transactions.", static_cast<int>(repeatType));
}

}  // namespace

void PlannedTransactionTimeData::Describe(Type<PlannedTransactionTimeData>& type) {
  using Self = PlannedTransactionTimeData;
  type.Field("StartDate", &Self::StartDate).Field("ProcessDate", &Self::ProcessDate);
  type.Field("RemainingRepeatTimes", &Self::RemainingRepeatTimes);
  type.Field("RepeatType", &Self::RepeatType).Field("TimeType", &Self::TimeType);
}

void PlannedTransaction::Describe(Type<PlannedTransaction>& type) {
  using Self = PlannedTransaction;
  type.Field("ID", &Self::ID).Field("Topic", &Self::Topic).Field("Amount", &Self::Amount);
  type.Field("Description", &Self::Description).Field("IsResetAmountOnRepeat", &Self::IsResetAmountOnRepeat);
  type.Field("TimeData", &Self::TimeData);
}
HG_REGISTER(PlannedTransaction)

bool PlannedTransaction::DecreaseRepeatTimes() {
  // Clears the amount after it was booked, so callers must book first and decrease afterwards.
  if (IsResetAmountOnRepeat) {
    Amount = 0;
  }
  // Unlimited plans never touch the counter, since the first test fails. A limited plan with 3
  // remaining is booked three times: the counter goes to 2, then 1, then 0, which returns false. A
  // plan that starts at 0 is still booked once.
  if (TimeData.TimeType == PlannedTransactionTimeType::Limited && --TimeData.RemainingRepeatTimes < 1) {
    TimeData.RemainingRepeatTimes = 0;
    return false;
  }
  // Steps from the old due date, not from the current time, so a late booking does not shift the
  // schedule and missed periods are still found one by one.
  TimeData.ProcessDate = AddPeriods(TimeData.ProcessDate, TimeData.RepeatType, 1);
  return true;
}

// The ID alone may repeat, so the due date and the remaining count are added. The result changes
// after a booking and must not be stored as a lasting key for the plan.
std::string PlannedTransaction::GetUniqueID() const {
  return fmt::format("{}_{}_{}", ID, TimeData.ProcessDate.ToIso(), TimeData.RemainingRepeatTimes);
}

PlannedTransactionManager::PlannedTransactionManager(IFinanceManager& finance)
    : _finance(finance),
      _container(Service<IDataContainerManager>()->GetCustomContainer<PlannedTransactionDataContainer>(
          "PlannedTransactionData")) {}

// Subscribes to the calendar before booking, because the booking ends with a calendar update for
// this owner.
void PlannedTransactionManager::Start() {
  Service<ICalendarManager>()->Subscribe(this);
  GameClock()->Subscribe(this, TimeChangeTypes::Day, true);
  BookDueTransactions();
}

void PlannedTransactionManager::Dispose() {
  GameClock()->Unsubscribe(this);
  Service<ICalendarManager>()->Unsubscribe(this);
}

// The caller gets the stored plan, not a copy. Changes made through the pointer take effect at
// once but do not pass through Changed.
std::shared_ptr<PlannedTransaction> PlannedTransactionManager::Get(const std::string& id) const {
  const auto found = std::ranges::find(_container->Data, id, &PlannedTransaction::ID);
  return found == _container->Data.end() ? nullptr : *found;
}

const PlannedTransactionList& PlannedTransactionManager::Get() const {
  return _container->Data;
}

void PlannedTransactionManager::Add(PlannedTransaction data) {
  // Overwrites whatever due date the caller set: a weekly plan starting on 1 March is first booked
  // on 8 March.
  data.TimeData.ProcessDate = AddPeriods(data.TimeData.StartDate, data.TimeData.RepeatType, 1);
  _container->Data.push_back(std::make_shared<PlannedTransaction>(std::move(data)));
  Changed();
}

// Unlike Add, this takes the time data as given, due date included, so the caller must fill in
// ProcessDate. The topic and the reset flag keep their old values, and an unknown ID changes
// nothing.
void PlannedTransactionManager::Update(const PlannedTransaction& data) {
  if (const std::shared_ptr<PlannedTransaction> plan = Get(data.ID)) {
    plan->Amount = data.Amount;
    plan->Description = data.Description;
    plan->TimeData = data.TimeData;
    Changed();
  }
}

void PlannedTransactionManager::Remove(const std::string& id) {
  // For an unknown ID this looks for null and removes nothing, as the list holds no null plans.
  // With duplicate IDs only the first plan goes.
  std::erase(_container->Data, Get(id));
  Changed();
}

bool PlannedTransactionManager::TryCancelWithFee(const std::string& id) {
  const std::shared_ptr<PlannedTransaction> plan = Get(id);
  if (!plan) {
    // An unknown plan counts as cancelled, as there is nothing left to pay.
    return true;
  }
  const DateTime due = plan->TimeData.ProcessDate;
  const DateTime previous = AddPeriods(due, plan->TimeData.RepeatType, -1);
  // The part of the current period already used, for the check below. A weekly plan due on the 8th
  // and cancelled on the 4th gives 3/7; with an amount of -70 that is about -30.
  const double elapsedShare = (GameTime() - previous).TotalSeconds() / (due - previous).TotalSeconds();
  // The share keeps its sign, so only a player who is deeper in debt than that is refused.
  if (plan->Amount < 0 && !_finance.HasMoney(static_cast<float>(elapsedShare) * plan->Amount)) {
    LogInfo("You don't have enough money to complete the remaining payment");
    return false;
  }
  Book(*plan);
  // The local pointer keeps the plan alive after it leaves the list.
  std::erase(_container->Data, plan);
  Changed();
  return true;
}

void PlannedTransactionManager::UpdateTime(DateTime /*time*/) {
  BookDueTransactions();
}

// Catches up on every occurrence that a jump of the clock has passed, in the order in which they fell due, so that a
// long jump pays the wages between the bills as the days would have. Plans due at the same time go newest first.
void PlannedTransactionManager::BookDueTransactions() {
  // Read once, so every pass of the loop measures against the same moment.
  const DateTime now = GameTime();
  // Each pass books one occurrence and then moves that plan on or erases it, so the loop ends once
  // nothing is due. On the 8th, a daily bill due since the 6th and a newer weekly wage due on the
  // 8th go: bill 6th, bill 7th, wage 8th, bill 8th.
  while (true) {
    std::shared_ptr<PlannedTransaction> plan;
    for (auto candidate = _container->Data.rbegin(); candidate != _container->Data.rend(); ++candidate) {
      // The strict comparison keeps the first candidate on a tie; with the reverse walk that is
      // the one added last.
      if ((*candidate)->CheckTime(now) && (!plan || (*candidate)->TimeData.ProcessDate < plan->TimeData.ProcessDate)) {
        plan = *candidate;
      }
    }
    if (!plan) {
      break;
    }
    // Only warns. The booking below is forced, so the payment goes through regardless.
    if (plan->Amount < 0 && !_finance.HasMoney(-plan->Amount)) {
      LogWarning("<color=red>FinanceManager</color>You don't have enough money to complete the transaction");
    }
    // An empty amount, such as a bonus plan with nothing piled up, is not booked but still uses up
    // its occurrence.
    if (plan->Amount != 0) {
      Book(*plan);
    }
    if (!plan->DecreaseRepeatTimes()) {
      std::erase(_container->Data, plan);
    }
  }
  Changed();
  // Asked once after the whole catch-up, so a balance that dips below zero between two bookings
  // and recovers is not judged midway.
  _finance.CheckNegativeMoney();
}

// The sign picks the direction and is passed on unchanged: -50 reaches TrySpendMoney as -50.
void PlannedTransactionManager::Book(const PlannedTransaction& plan) {
  const MoneyTransaction transaction{TransactionTopic::Fixed, plan.Amount, plan.Description};
  if (plan.Amount < 0) {
    _finance.TrySpendMoney(transaction, /*force=*/true);
  } else {
    _finance.EarnMoney(transaction);
  }
}

void PlannedTransactionManager::Changed() {
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
  Service<ICalendarManager>()->Update(this);
}

// Gives one event per plan, for its next occurrence only; later repeats appear as the due date
// moves on.
CalendarEvents PlannedTransactionManager::GetAllEvents() {
  CalendarEvents events;
  for (const std::shared_ptr<PlannedTransaction>& plan : _container->Data) {
    ICalendarEvent& event = *events.emplace_back(std::make_shared<BasicCalendarEvent>());
    event.Id = plan->GetUniqueID();
    event.Owner = this;
    event.Title = plan->ID;
    event.Description = plan->Description;
    event.StartDateTime = plan->TimeData.ProcessDate;
  }
  return events;
}

bool PlannedTransactionManager::Notify(const std::string& /*eventId*/, CalendarEventActionType /*actionType*/) {
  LogInfo("Can't notify planned transaction.");
  return false;
}

}  // namespace hg
