#pragma once

#include <vector>

#include "engine/graph/blackboard.h"
#include "game/core/time/game_clock.h"

// Ways for a quest to name a moment of game time.
namespace hg {

enum class DateTimeType { Minute, Hour, Day, Month, Year };
HG_ENUM(DateTimeType, Minute, Hour, Day, Month, Year)

DateTime AddToPart(DateTime time, DateTimeType part, int amount);

enum class RelativeTimeType { Add, InternalReservation, ExactTime };
HG_ENUM(RelativeTimeType, Add, InternalReservation, ExactTime)

// Adds to one part of a date, sets it to `amount`, or sets it to that part of `ExactTime`. Setting never rolls over,
// so the result may lie in the past; a date that does not exist is an Error.
struct RelativeTimeDataEntry {
  static void Describe(Type<RelativeTimeDataEntry>& type);
  DateTime Apply(DateTime time, const Blackboard& variables) const;

  DateTimeType timeType = DateTimeType::Minute;
  RelativeTimeType relativeType = RelativeTimeType::Add;
  int amount = 0;
  Param<DateTime> ExactTime;
};

// Steps from the present game time. Content writes just the list.
struct RelativeTimeData {
  static void Describe(Type<RelativeTimeData>& type);
  DateTime CalculateRealTime(const Blackboard& variables) const;

  std::vector<RelativeTimeDataEntry> relativeTimeDataEntries;
};

enum class InternalTimeType { Immediately, Add, StartOff, InternalReservation, ExactTime };
HG_ENUM(InternalTimeType, Immediately, Add, StartOff, InternalReservation, ExactTime)

struct InternalTimeAdd {
  static void Describe(Type<InternalTimeAdd>& type);
  DateTime After(DateTime time) const;

  int minutes = 0;
  int hours = 0;
  int days = 0;
  int weeks = 0;
  int months = 0;
};

// Calendar fields to match; those left out match anything.
struct InternalReservation {
  static void Describe(Type<InternalReservation>& type);
  bool Matches(DateTime time) const;

  std::optional<int> minute;
  std::optional<int> hour;
  std::optional<DayOfWeek> dayOfWeek;
  std::optional<int> monthOfDay;
  std::optional<int> month;
};

// What an IngameTimeWrapperTask waits for. Each type reads its own field.
struct InternalTime {
  static void Describe(Type<InternalTime>& type);

  InternalTimeType type = InternalTimeType::Add;
  InternalTimeAdd addTime;
  TimeChangeTypes startOf = TimeChangeTypes::Minute;
  InternalReservation reservation;
  Param<DateTime> exactTime;
};

}  // namespace hg
