#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace hg {

struct Culture;

// A length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : _ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
  // [-][d.]hh:mm[:ss[.fffffff]]
  static std::optional<TimeSpan> Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }
  std::string ToString() const;

  // Sums that do not fit throw an Error.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t _ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A moment between the years 1 and 9999, in ticks from 0001-01-01. Leaving that range throws an Error.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static constexpr DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  // ISO 8601: a date with an optional time, fraction and zone. A time with a zone is converted to UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);
  static bool IsLeapYear(int year);

  std::int64_t Ticks() const { return _ticks; }
  std::int64_t ToUnixSeconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;
  hg::DayOfWeek DayOfWeek() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

  // The UTC mark only shows in text, as a closing "Z"; comparisons ignore it.
  bool IsUtc() const { return _utc; }
  DateTime AsUtc(bool utc = true) const;

  // The day is clamped to the length of the month reached.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(12 * years); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // "2025-07-31T15:00:00", with a fraction when there is one.
  std::string ToIso() const;
  // Patterns of d dd ddd dddd M MM MMM MMMM yy yyyy H HH h hh m mm s ss f.. tt K; 'quoted' or \escaped text stays.
  std::string ToString(std::string_view pattern) const;
  std::string ToString(std::string_view pattern, const Culture& culture) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  std::int64_t _ticks = 0;
  bool _utc = false;
};

}  // namespace hg
