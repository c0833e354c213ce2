#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"

namespace hg {

// A higher value is a coarser unit.
enum class TimeChangeTypes { Minute, Hour, Day, Week, Month, Year };
HG_ENUM(TimeChangeTypes, Minute, Hour, Day, Week, Month, Year)

// Months and years drop the amount's fraction.
DateTime AddTime(DateTime dateTime, float amount, TimeChangeTypes changeType);
// The next Sunday at midnight.
DateTime StartOfNextWeek(DateTime dateTime);
DateTime NextDayAtHour(DateTime dateTime, int hour);
DateTime StartOfHour(DateTime dateTime);

// A moment of the real world, such as when a career was saved, on the player's clock in the form the game writes its
// own dates: "31 Jul 2025 15:00". An unknown moment (the least date) is blank.
std::string FormatRealTime(DateTime utc);
// "1d 2h 5m" in the player's language; never less than one minute.
std::string FormatTimeSpan(TimeSpan timeSpan);
// "01:02:03:04".
std::string GetDigitalTimeTextWithDays(TimeSpan time);
// "02:03:04", without the whole days.
std::string GetDigitalTimeTextHours(TimeSpan time);
std::string GetDigitalTimeTextMinutes(int minutes, int seconds);

}  // namespace hg
