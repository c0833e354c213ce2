/*
 * Draws up a league year in which each pair of clubs meets twice, once in each half. The first
 * half is built week by week with the circle method, and each week's matches get kick-off slots
 * and are sorted by date. The second half is derived from the first, with home and away swapped
 * and the dates moved on.
 */
#include "game/football/league/fixtures.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr int kDaysPerWeek = 7;
// Replaces the league's own slots for the match of the player's club.
constexpr KickOffSlot kPlayerMatchDayAndTime{DayOfWeek::Sunday, TimeSpan(18, 0, 0)};

LeagueWeekMatchSchedule EmptyWeek(DateTime halfStart, int week) {
  // A week ends exactly where the next begins: week 2 runs from day 14 to day 21 after the start
  // of the half.
  const DateTime start = halfStart.AddDays(kDaysPerWeek * week);
  return {week, start, start.AddDays(kDaysPerWeek), {}};
}

DateTime LastKickOff(const LeagueSeasonMatchSchedule& half) {
  // Falls back to the start date when there are no clubs, and so no weeks, or when a single club
  // leaves its only week empty.
  if (half.WeekDictionary.empty() || half.WeekDictionary.rbegin()->second.Matches.empty()) {
    return half.StartDate;
  }
  return half.WeekDictionary.rbegin()->second.Matches.back().Date;
}

}  // namespace

DateTime LeagueMatchSchedule::GetDate() const {
  // Cuts off the fraction of a second, so 18:00:00.75 becomes 18:00:00.
  return DateTime::FromTicks(Date.Ticks() - Date.Ticks() % TimeSpan::kTicksPerSecond);
}

std::vector<LeagueMatchSchedule> LeagueSeasonMatchSchedule::MatchesOf(const std::string& teamId) const {
  std::vector<LeagueMatchSchedule> matches;
  for (const auto& [number, week] : WeekDictionary) {
    std::ranges::copy_if(week.Matches, std::back_inserter(matches),
                         [&teamId](const LeagueMatchSchedule& match) { return match.Involves(teamId); });
  }
  return matches;
}

std::vector<LeagueMatchSchedule> LeagueYearMatchSchedule::MatchesOf(const std::string& teamId) const {
  std::vector<LeagueMatchSchedule> matches;
  for (const auto& [number, half] : Seasons) {
    std::ranges::move(half.MatchesOf(teamId), std::back_inserter(matches));
  }
  return matches;
}

// The slots are a view and not a copy, so the caller's array must outlive the generator. It must
// not be empty either, because its size is used as a divisor.
LeagueYearGenerator::LeagueYearGenerator(std::vector<std::string> teams, std::span<const KickOffSlot> slots,
                                         DateTime firstSeasonStartDate, DateTime lastSeasonStartDate, int dayOffset,
                                         std::string playerTeam)
    : _teams(std::move(teams)),
      _dayAndTimes(slots),
      _firstStartDate(firstSeasonStartDate),
      _secondStartDate(lastSeasonStartDate),
      _dayOffset(dayOffset),
      _playerTeam(std::move(playerTeam)) {}

LeagueYearMatchSchedule LeagueYearGenerator::Generate() const {
  LeagueYearMatchSchedule year;
  year.Seasons[0] = GenerateFirstSeason();
  year.Seasons[1] = GenerateSecondSeason(year.Seasons[0]);
  return year;
}

LeagueSeasonMatchSchedule LeagueYearGenerator::GenerateFirstSeason() const {
  const int count = static_cast<int>(_teams.size());
  // Rounds an odd count up to even and takes one off: 4 clubs play 3 weeks, and 5 clubs need 5
  // because one rests each week.
  const int weekCount = count + count % 2 - 1;
  LeagueSeasonMatchSchedule half;
  half.StartDate = _firstStartDate;
  for (int week = 0; week < weekCount; ++week) {
    half.WeekDictionary[week] = GenerateWeek(week, weekCount);
  }
  half.EndDate = LastKickOff(half);
  return half;
}

// The circle method: the last place stays put while the others turn. With an odd number of clubs it is empty, and
// whoever meets it has the week off.
LeagueWeekMatchSchedule LeagueYearGenerator::GenerateWeek(int week, int weekCount) const {
  LeagueWeekMatchSchedule round = EmptyWeek(_firstStartDate, week);
  for (int pair = 0; pair < (weekCount + 1) / 2; ++pair) {
    // With 4 clubs in week 1, pair 0 is club 1 against club 3, and pair 1 is club 2 against club
    // 0. Adding weekCount for the away side keeps the remainder from going negative when pair is
    // greater than week.
    const int home = (week + pair) % weekCount;
    const int away = pair == 0 ? weekCount : (weekCount + week - pair) % weekCount;
    if (away == std::ssize(_teams)) {
      continue;
    }
    LeagueMatchSchedule match{{}, _teams[home], _teams[away], 0, week};
    const bool isPlayers = !_playerTeam.empty() && match.Involves(_playerTeam);
    // Slots are dealt by the number of matches already placed, starting over when they run out:
    // with 3 slots, the fourth match gets the first slot again. The player's match counts too, so
    // the slot at its turn is passed over.
    const KickOffSlot slot =
        isPlayers ? kPlayerMatchDayAndTime : _dayAndTimes[round.Matches.size() % _dayAndTimes.size()];
    // Wraps within the week, so day number 6 with an offset of 2 becomes day 1.
    const int day = (static_cast<int>(slot.Day) + _dayOffset) % kDaysPerWeek;
    match.Date = round.StartDate.Date().AddDays(day) + slot.Time;
    round.Matches.push_back(std::move(match));
  }
  // LastKickOff takes the last match as the latest, which holds only after this sort.
  std::ranges::stable_sort(round.Matches, {}, &LeagueMatchSchedule::Date);
  return round;
}

LeagueSeasonMatchSchedule LeagueYearGenerator::GenerateSecondSeason(const LeagueSeasonMatchSchedule& first) const {
  // Rounded down to whole weeks so that matches keep their weekday: a gap of 150 days gives a
  // shift of 147.
  const int shift = (_secondStartDate.Date() - first.StartDate.Date()).Days() / kDaysPerWeek * kDaysPerWeek;
  LeagueSeasonMatchSchedule half;
  half.StartDate = _secondStartDate;
  for (const auto& [number, week] : first.WeekDictionary) {
    // The reference is to the entry in the map, so the matches added below land in the schedule
    // itself. They keep the sorted order of the first half, as all move by the same shift.
    LeagueWeekMatchSchedule& round = half.WeekDictionary[number] = EmptyWeek(_secondStartDate, number);
    for (const LeagueMatchSchedule& match : week.Matches) {
      round.Matches.push_back({match.Date.AddDays(shift), match.Team2, match.Team1, 1, number});
    }
  }
  half.EndDate = LastKickOff(half);
  return half;
}

}  // namespace hg
