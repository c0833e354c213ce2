/*
 * Does calendar arithmetic and writes times as text, in free functions that keep no state. The
 * digital forms build on one another, each putting a coarser field in front of the next.
 */
#include "game/core/time/time_utilities.h"

#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"

namespace hg {

DateTime AddTime(DateTime dateTime, float amount, TimeChangeTypes changeType) {
  switch (changeType) {
    case TimeChangeTypes::Minute:
      return dateTime.AddMinutes(amount);
    case TimeChangeTypes::Hour:
      return dateTime.AddHours(amount);
    case TimeChangeTypes::Day:
      return dateTime.AddDays(amount);
    case TimeChangeTypes::Week:
      // Weeks keep their fraction: 1.5 weeks are 10.5 days.
      return dateTime.AddDays(amount * 7);
    case TimeChangeTypes::Month:
      // Truncating first keeps the rounding from going up: 1.9 months count as 1, and -1.9 as -1.
      return dateTime.AddMonths(RoundToInt(std::trunc(amount)));
    case TimeChangeTypes::Year:
      return dateTime.AddYears(RoundToInt(std::trunc(amount)));
  }
  Fail("Invalid TimeChangeType specified.");
}

DateTime StartOfNextWeek(DateTime dateTime) {
  // Sunday counts as 0, so a Sunday leads to the one seven days later, and a Saturday (6) to the
  // next day.
  return dateTime.Date().AddDays(7 - static_cast<int>(dateTime.DayOfWeek()));
}

DateTime NextDayAtHour(DateTime dateTime, int hour) {
  if (hour < 0 || hour > 23) {
    Fail("Hour must be between 0 and 23.");
  }
  // This is the following date even when the hour is still ahead today, which is why
  // NextWakeUpHour tests the hour first.
  return dateTime.Date().AddDays(1).AddHours(hour);
}

DateTime StartOfHour(DateTime dateTime) {
  return dateTime.Date().AddHours(dateTime.Hour());
}

std::string FormatRealTime(DateTime utc) {
  if (utc == DateTime::MinValue()) {
    return {};
  }
  return Time::ToLocal(utc).ToString("dd MMM yyyy HH:mm", Use<Localization>().GetCulture());
}

std::string FormatTimeSpan(TimeSpan timeSpan) {
  std::string text;
  if (timeSpan.Days() > 0) {
    text += fmt::format("{}{} ", timeSpan.Days(), Translate("Common/Day_Short"));
  }
  if (timeSpan.Hours() > 0) {
    text += fmt::format("{}{} ", timeSpan.Hours(), Translate("Common/Hour_Short"));
  }
  // The minutes are written even when zero, and 30 seconds alone give 1.
  text += fmt::format("{}{}", std::max(timeSpan.Minutes(), 1), Translate("Common/Minute_Short"));
  return std::string(Trim(text));
}

std::string GetDigitalTimeTextWithDays(TimeSpan time) {
  return fmt::format("{:02}:{}", time.Days(), GetDigitalTimeTextHours(time));
}

std::string GetDigitalTimeTextHours(TimeSpan time) {
  return fmt::format("{:02}:{}", time.Hours(), GetDigitalTimeTextMinutes(time.Minutes(), time.Seconds()));
}

std::string GetDigitalTimeTextMinutes(int minutes, int seconds) {
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace hg
