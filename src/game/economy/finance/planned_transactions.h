#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"

namespace hg {

class IFinanceManager;
class PlannedTransactionDataContainer;

// The id of the contract's weekly pay, which salary effects raise.
inline constexpr const char* kSalaryTransactionId = "Salary";

enum class TimeRepeatType { Daily, Weekly, Monthly, Yearly };
HG_ENUM(TimeRepeatType, Daily, Weekly, Monthly, Yearly)

enum class PlannedTransactionTimeType { Limited, Unlimited };
HG_ENUM(PlannedTransactionTimeType, Limited, Unlimited)

enum class PlannedTransactionTopic { None };
HG_ENUM(PlannedTransactionTopic, None)

struct PlannedTransactionTimeData {
  static void Describe(Type<PlannedTransactionTimeData>& type);

  // The first booking is one period later.
  DateTime StartDate = {};
  // The next due date; the manager keeps it.
  DateTime ProcessDate = {};
  // Only counts for a limited plan.
  int RemainingRepeatTimes = 0;
  TimeRepeatType RepeatType = TimeRepeatType::Daily;
  PlannedTransactionTimeType TimeType = PlannedTransactionTimeType::Limited;
};

// A recurring payment (a negative amount) or income.
struct PlannedTransaction {
  static void Describe(Type<PlannedTransaction>& type);

  // An occurrence is due for the whole of its day.
  bool CheckTime(DateTime time) const { return TimeData.ProcessDate.Date() <= time; }
  // Uses up one occurrence; false when it was the last.
  bool DecreaseRepeatTimes();
  std::string GetUniqueID() const;

  // Need not be unique: lookups take the first.
  std::string ID = {};
  PlannedTransactionTopic Topic = PlannedTransactionTopic::None;
  float Amount = 0;
  std::string Description = {};
  // The amount goes back to 0 after each booking, so that bonuses can pile up in it.
  bool IsResetAmountOnRepeat = false;
  PlannedTransactionTimeData TimeData = {};
};

using PlannedTransactionList = std::vector<std::shared_ptr<PlannedTransaction>>;

// Books the plans that are due, when the career starts and on every new day, and shows them in the calendar.
class PlannedTransactionManager final : public Object, public ITimeSubscriber, public ICalendarEventOwner {
 public:
  explicit PlannedTransactionManager(IFinanceManager& finance);

  void Start();
  void Dispose();

  std::shared_ptr<PlannedTransaction> Get(const std::string& id) const;
  const PlannedTransactionList& Get() const;
  void Add(PlannedTransaction data);
  void Update(const PlannedTransaction& data);
  void Remove(const std::string& id);
  bool TryCancelWithFee(const std::string& id);

  void UpdateTime(DateTime time) override;
  CalendarEvents GetAllEvents() override;
  bool Notify(const std::string& eventId, CalendarEventActionType actionType) override;

 private:
  void BookDueTransactions();
  void Book(const PlannedTransaction& plan);
  void Changed();

  IFinanceManager& _finance;
  std::shared_ptr<PlannedTransactionDataContainer> _container;
};

}  // namespace hg
