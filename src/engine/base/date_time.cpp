/*
 * Turns calendar dates and lengths of time into counts of 100 ns ticks and back, in numbers and in
 * text. Days are counted from 0001-01-01, and std::chrono does the calendar work after a shift to
 * its 1970 epoch. Both parsers drive one Scanner, which notes a mismatch and reads on, so they
 * test the outcome at the end and return nullopt. Dates moved by a span go through FromTicks,
 * which throws outside the allowed years.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace hg {
namespace {

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// The last tick of 9999-12-31: the number of days in the years 1 to 9999, less one tick.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kFractionDigits = 7;

TimeSpan Scaled(double amount, std::int64_t ticksPerUnit) {
  const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
  // The limit lies just below 2^63, so the cast cannot overflow. The test is negated so that NaN,
  // which fails any comparison, is refused too.
  if (!(std::abs(ticks) < 9.2e18)) {
    Fail("The time span is too long.");
  }
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsValidDate(int year, int month, int day) {
  // The month is checked before DaysInMonth is asked about it.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

// Reads the pieces of a date or a span from left to right. After any mismatch `ok` stays false.
struct Scanner {
  std::string_view text;
  bool ok = true;

  bool Accept(char wanted) {
    if (!text.starts_with(wanted)) {
      return false;
    }
    text.remove_prefix(1);
    return true;
  }

  // Accept stands first so that the character is consumed even after an earlier mismatch.
  void Expect(char wanted) { ok = Accept(wanted) && ok; }
  bool AtDigit() const { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

  // Reads digits until they run out or the value passes max, which also keeps it from overflowing.
  // Number(59) on "75" reads 7, then 75, and fails. A failure gives 0, so callers can go on
  // computing with a harmless value.
  int Number(int max) {
    ok = ok && AtDigit();
    std::int64_t value = 0;
    for (; AtDigit() && value <= max; text.remove_prefix(1)) {
      value = value * 10 + (text[0] - '0');
    }
    ok = ok && value <= max;
    return ok ? static_cast<int>(value) : 0;
  }

  // ":mm[:ss[.fffffff]]", after the hours.
  TimeSpan RestOfTime(int hours) {
    Expect(':');
    const int minutes = Number(59);
    const int seconds = Accept(':') ? Number(59) : 0;
    std::int64_t fraction = 0;
    if (Accept('.')) {
      // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
      // 2,500,000 ticks. From the eighth digit on the unit is 0, so further digits are read but
      // add nothing.
      for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10, text.remove_prefix(1)) {
        fraction += unit * (text[0] - '0');
      }
    }
    return TimeSpan(hours, minutes, seconds) + TimeSpan(fraction);
  }
};

std::string Padded(int value, std::size_t width) {
  return fmt::format("{:0{}}", value, width);
}

std::string NameOfLength(const std::string& name, std::size_t letters) {
  // Cuts the decoded text rather than the bytes, so that a letter of several bytes is not split.
  return letters == 3 ? EncodeUtf8(DecodeUtf8(name).substr(0, 3)) : name;
}

std::string FormatField(const DateTime& date, char letter, std::size_t count, const Culture& culture) {
  switch (letter) {
    case 'd':
      return count <= 2 ? Padded(date.Day(), count)
                        : NameOfLength(culture.days[static_cast<int>(date.DayOfWeek())], count);
    case 'M':
      return count <= 2 ? Padded(date.Month(), count) : NameOfLength(culture.months[date.Month() - 1], count);
    case 'y':
      // The width is only a minimum. The year 2005 gives "5" for y, "05" for yy and "2005" for
      // yyyy.
      return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
    case 'H':
      return Padded(date.Hour(), count);
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      return Padded((date.Hour() + 11) % 12 + 1, count);
    case 'm':
      return Padded(date.Minute(), count);
    case 's':
      return Padded(date.Second(), count);
    case 'f':
      // Pads to all seven digits before cutting, so leading zeros survive and the rest is dropped
      // without rounding: 2,500,000 ticks give "25" for ff.
      return Padded(static_cast<int>(date.Ticks() % TimeSpan::kTicksPerSecond), kFractionDigits).substr(0, count);
    case 't':
      return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
    case 'K':
      return date.IsUtc() ? "Z" : "";
    default:
      // Other characters stand for themselves, so separators such as "-" and ":" need no quotes.
      return std::string(count, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
  return Scaled(days, kTicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
  return Scaled(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return Scaled(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return Scaled(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return Scaled(milliseconds, kTicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Scanner scanner{Trim(text)};
  const bool negative = scanner.Accept('-');
  int days = 0;
  // The first number may be days or hours, so it is read with the larger limit. In "1.02:03:04"
  // the point moves the 1 to days and 2 becomes the hours; "25:00" gets through here and is
  // refused below by the check on hours.
  int hours = scanner.Number(MaxValue().Days());
  if (scanner.Accept('.')) {
    days = std::exchange(hours, scanner.Number(23));
  }
  const TimeSpan time = scanner.RestOfTime(hours);
  // 128 bits hold the product of any accepted day count. The range is tested after the sign is
  // applied, because the lowest 64-bit value has no positive counterpart.
  const __int128 ticks = (__int128{days} * kTicksPerDay + time.Ticks()) * (negative ? -1 : 1);
  if (!scanner.ok || !scanner.text.empty() || hours > 23 || ticks != static_cast<std::int64_t>(ticks)) {
    return std::nullopt;
  }
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TimeSpan::ToString() const {
  std::string text = _ticks < 0 ? "-" : "";
  if (Days() != 0) {
    text += fmt::format("{}.", std::abs(Days()));
  }
  // Division truncates towards zero, so every part of a negative span is zero or negative. Minus
  // 90 seconds has the parts 0, -1 and -30 and gives "-00:01:30".
  text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
  if (const std::int64_t fraction = _ticks % kTicksPerSecond) {
    text += fmt::format(".{:07}", std::abs(fraction));
  }
  return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t sum = 0;
  // Signed overflow is undefined in C++, so it is detected by the builtin instead of by looking at
  // the sum.
  if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
    Fail("The time span is too long.");
  }
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) {
    Fail("The time span is too long.");
  }
  return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59) {
    Fail("{}-{}-{} {}:{}:{} is not a date and time.", year, month, day, hour, minute, second);
  }
  const std::chrono::sys_days days = std::chrono::year(year) / month / day;
  _ticks = (days.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
           TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) {
    Fail("The date lies outside the years 1 to 9999.");
  }
  DateTime date;
  date._ticks = ticks;
  return date;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return (DateTime(1970, 1, 1) + TimeSpan::FromSeconds(static_cast<double>(seconds))).AsUtc();
}

DateTime DateTime::MaxValue() {
  return FromTicks(kMaxTicks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{Trim(text)};
  const int year = scanner.Number(9999);
  scanner.Expect('-');
  const int month = scanner.Number(12);
  scanner.Expect('-');
  const int day = scanner.Number(31);
  TimeSpan time;
  if (scanner.Accept('T') || scanner.Accept(' ')) {
    time = scanner.RestOfTime(scanner.Number(23));
  }
  const bool zoned = !scanner.text.empty();
  // An offset ahead of UTC is subtracted: 15:00+02:00 becomes 13:00. The time may turn negative or
  // pass 24 hours, which moves the date when both are added below.
  if (scanner.Accept('+')) {
    time -= scanner.RestOfTime(scanner.Number(23));
  } else if (scanner.Accept('-')) {
    time += scanner.RestOfTime(scanner.Number(23));
  } else {
    scanner.Accept('Z');
  }
  // Leftover text fails here, whatever it is. This must come before the DateTime constructor,
  // which would throw on a date such as 30 February.
  if (!scanner.ok || !scanner.text.empty() || !IsValidDate(year, month, day)) {
    return std::nullopt;
  }
  const std::int64_t ticks = DateTime(year, month, day).Ticks() + time.Ticks();
  // A zone can push the first or last day out of range; FromTicks would throw where Parse owes
  // nullopt.
  if (ticks < 0 || ticks > kMaxTicks) {
    return std::nullopt;
  }
  return FromTicks(ticks).AsUtc(zoned);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

bool DateTime::IsLeapYear(int year) {
  return std::chrono::year(year).is_leap();
}

std::int64_t DateTime::ToUnixSeconds() const {
  return (_ticks - kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay) / TimeSpan::kTicksPerSecond;
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDay(_ticks).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}
int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// The first of January of the year 1 was a Monday.
DayOfWeek DateTime::DayOfWeek() const {
  // Sunday is 0, so day 0 needs the 1 added to come out as Monday.
  return static_cast<hg::DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::AsUtc(bool utc) const {
  DateTime date = *this;
  date._utc = utc;
  return date;
}

DateTime DateTime::AddMonths(int months) const {
  // Counts months from zero so that years carry by division. One month before January 2025 is
  // 24300 - 1 = 24299, which gives year 2024 and month 11 + 1 = 12.
  const std::int64_t index = Year() * 12LL + Month() - 1 + months;
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  const DateTime first(year, month, 1);
  // 31 January 2025 plus one month becomes 28 February. The UTC mark is put back because the new
  // date starts without it.
  return (first.AddDays(std::min(Day(), DaysInMonth(year, month)) - 1) + TimeOfDay()).AsUtc(_utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
  return FromTicks((TimeSpan(_ticks) + span).Ticks()).AsUtc(_utc);
}

std::string DateTime::ToIso() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // Runs only for a nonzero fraction, so the trimming stops at one of its digits and cannot
    // reach the seconds.
    text.erase(text.find_last_not_of('0') + 1);
  }
  return _utc ? text + "Z" : text;
}

std::string DateTime::ToString(std::string_view pattern) const {
  return ToString(pattern, Culture::English());
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
  std::string text;
  while (!pattern.empty()) {
    std::size_t length = 0;
    if (pattern[0] == '\'') {
      // For 'at' the closing quote is at 3, so the length is 4 and the two letters between are
      // copied. Without a closing quote the rest of the pattern is taken as text.
      length = std::min(pattern.find('\'', 1), pattern.size()) + 1;
      text += pattern.substr(1, length - 2);
    } else if (pattern[0] == '\\') {
      length = 2;
      text += pattern.substr(1, 1);
    } else {
      length = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
      text += FormatField(*this, pattern[0], length, culture);
    }
    // An unclosed quote or a final backslash gives a length beyond the end, hence the clamp.
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

}  // namespace hg
