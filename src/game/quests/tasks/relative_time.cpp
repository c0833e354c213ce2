/*
 * Turns the times that quest content describes into game dates, and tests dates against a calendar
 * pattern. RelativeTimeData starts from the present game time and hands the date through its
 * entries, each working on the result of the one before, so their order matters. InternalTimeAdd
 * and InternalReservation do not read the clock but work on the date the caller passes in.
 * InternalTime only holds settings, and its type says which of its other fields counts.
 */
#include "game/quests/tasks/relative_time.h"

#include <array>

namespace hg {
namespace {

// In the order of DateTimeType.
using DateParts = std::array<int, 5>;

DateParts PartsOf(DateTime time) {
  return {time.Minute(), time.Hour(), time.Day(), time.Month(), time.Year()};
}

}  // namespace

DateTime AddToPart(DateTime time, DateTimeType part, int amount) {
  // Year leaves the switch and is handled by the last line, so that every path returns a date.
  switch (part) {
    case DateTimeType::Minute:
      return time.AddMinutes(amount);
    case DateTimeType::Hour:
      return time.AddHours(amount);
    case DateTimeType::Day:
      return time.AddDays(amount);
    case DateTimeType::Month:
      return time.AddMonths(amount);
    case DateTimeType::Year:
      break;
  }
  return time.AddYears(amount);
}

HG_AT_STARTUP(Blackboard::AddType<RelativeTimeData>("RelativeTimeData"),
              Blackboard::AddType<InternalTime>("InternalTime"))

void RelativeTimeDataEntry::Describe(Type<RelativeTimeDataEntry>& type) {
  type.Field("timeType", &RelativeTimeDataEntry::timeType).Field("relativeType", &RelativeTimeDataEntry::relativeType);
  type.Field("amount", &RelativeTimeDataEntry::amount).Field("ExactTime", &RelativeTimeDataEntry::ExactTime);
}

DateTime RelativeTimeDataEntry::Apply(DateTime time, const Blackboard& variables) const {
  if (relativeType == RelativeTimeType::Add) {
    return AddToPart(time, timeType, amount);
  }
  // The enum value doubles as the index into DateParts: Hour is 1, and PartsOf puts the hour at
  // index 1. A change to the order of DateTimeType must be repeated in PartsOf and in the
  // unpacking below, or the wrong part gets set.
  const auto part = static_cast<std::size_t>(timeType);
  DateParts parts = PartsOf(time);
  // Only the named part changes. At 14:50, setting Hour to 9 gives 09:50 on the same day, and with
  // ExactTime just the hour of that date is taken over while its other parts are ignored.
  parts.at(part) = relativeType == RelativeTimeType::ExactTime ? PartsOf(ExactTime.Get(variables)).at(part) : amount;
  const auto [minute, hour, day, month, year] = parts;
  return {year, month, day, hour, minute};
}

void RelativeTimeData::Describe(Type<RelativeTimeData>& type) {
  type.Field("relativeTimeDataEntries", &RelativeTimeData::relativeTimeDataEntries).Shorthand();
}

DateTime RelativeTimeData::CalculateRealTime(const Blackboard& variables) const {
  DateTime time = GameTime();
  // At 22:30 on 5 May, adding one day and then setting Hour to 8 gives 08:30 on 6 May. With no
  // entries the result is the present game time.
  for (const RelativeTimeDataEntry& entry : relativeTimeDataEntries) {
    time = entry.Apply(time, variables);
  }
  return time;
}

void InternalTimeAdd::Describe(Type<InternalTimeAdd>& type) {
  type.Field("minutes", &InternalTimeAdd::minutes)
      .Field("hours", &InternalTimeAdd::hours)
      .Field("days", &InternalTimeAdd::days);
  type.Field("weeks", &InternalTimeAdd::weeks).Field("months", &InternalTimeAdd::months);
}

DateTime InternalTimeAdd::After(DateTime time) const {
  // Weeks are folded into days, so 2 weeks and 3 days add 17 days. Months come last and count from
  // the date reached by then: 30 January with 2 days and 1 month goes to 1 February and then to 1
  // March.
  return time.AddMinutes(minutes).AddHours(hours).AddDays(days + 7 * weeks).AddMonths(months);
}

void InternalReservation::Describe(Type<InternalReservation>& type) {
  type.Field("minute", &InternalReservation::minute).Field("hour", &InternalReservation::hour);
  type.Field("dayOfWeek", &InternalReservation::dayOfWeek).Field("monthOfDay", &InternalReservation::monthOfDay);
  type.Field("month", &InternalReservation::month);
}

bool InternalReservation::Matches(DateTime time) const {
  // An empty optional accepts anything, so a reservation with no fields set matches every date.
  // With only hour set to 8, each minute from 08:00 to 08:59 matches, on every day.
  const auto matches = [](const auto& wanted, auto actual) { return !wanted || *wanted == actual; };
  return matches(minute, time.Minute()) && matches(hour, time.Hour()) && matches(dayOfWeek, time.DayOfWeek()) &&
         matches(monthOfDay, time.Day()) && matches(month, time.Month());
}

void InternalTime::Describe(Type<InternalTime>& type) {
  type.Field("type", &InternalTime::type)
      .Field("addTime", &InternalTime::addTime)
      .Field("startOf", &InternalTime::startOf);
  type.Field("reservation", &InternalTime::reservation).Field("exactTime", &InternalTime::exactTime);
}

}  // namespace hg
