/*
 * Drives a league through its yearly states and works out the dates on which they change.
 * UpdateTime asks the current state whether it is finished, and TransitionToState then enters the
 * following states until one of them has to wait. The states call back into the runner to build or
 * drop the fixture list and to compute the dates, which live in the league's record along with the
 * state's name. A runner made from a record that already has dates restores that state instead of
 * starting a new season.
 */
#include "game/football/league/league_runner.h"

#include <algorithm>
#include <array>

#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/football/league/league_states.h"
#include "game/football/season_end/off_season.h"

namespace hg {
namespace {

constexpr int kDaysPerWeek = 7;
// Days before the first match day.
constexpr int kWaitingLead = 42;
constexpr int kCampLead = 28;
constexpr int kLastChanceLead = 7;

constexpr KickOffSlot At(DayOfWeek day, int hour) {
  return {day, TimeSpan(hour, 0, 0)};
}

using enum DayOfWeek;
// A round's fixtures take these in order, which is enough for 31 clubs.
constexpr std::array kDayAndTimes = {At(Saturday, 14), At(Saturday, 16), At(Saturday, 18), At(Sunday, 14),
                                     At(Sunday, 16),   At(Sunday, 18),   At(Saturday, 18), At(Sunday, 18),
                                     At(Monday, 14),   At(Monday, 16),   At(Monday, 18),   At(Monday, 18),
                                     At(Sunday, 16),   At(Saturday, 16), At(Monday, 16)};

// Counts days from Saturday: Saturday is 0, Sunday 1, Monday 2, Friday 6. Monday's matches
// therefore sort after the weekend's and belong to the same round.
int DayOfRound(DayOfWeek day) {
  return (static_cast<int>(day) + LeagueRunner::kDayOffset) % kDaysPerWeek;
}

// From the start of a half to the start of its last round.
int DaysToLastRound(const LeagueData& league) {
  return kDaysPerWeek * (league.GetWeekAtSeason() - 1);
}

// Takes the slot of the fixture listed last in a round. With 20 clubs there are 10 fixtures, so
// the index is 9, Monday at 16:00. The lower bound of 1 keeps the unsigned subtraction from
// wrapping for fewer than two clubs.
DateTime LastMatchDay(const LeagueData& league, DateTime halfStart) {
  const std::size_t lastSlot = (std::max<std::size_t>(league.Teams.size() / 2, 1) - 1) % kDayAndTimes.size();
  return LeagueRunner::FindNearestDateTime(halfStart.AddDays(DaysToLastRound(league)),
                                           std::span(kDayAndTimes).subspan(lastSlot, 1));
}

// With 19 weeks in a half and a HalfTimeWeek of 3, this adds 7 * 18 + 7 * 3 = 147 days. The sum is
// whole weeks, so the second half opens on the same weekday and hour as the first.
DateTime SecondHalfStart(const LeagueData& league, DateTime firstHalf) {
  return firstHalf.AddDays(DaysToLastRound(league) + kDaysPerWeek * league.Config.HalfTimeWeek);
}

}  // namespace

// The slots must not be empty, since the minimum of an empty range is undefined.
DateTime LeagueRunner::FindNearestDateTime(DateTime startDate, std::span<const KickOffSlot> slots) {
  const KickOffSlot earliest =
      std::ranges::min(slots, {}, [](const KickOffSlot& slot) { return std::pair(DayOfRound(slot.Day), slot.Time); });
  // From a Wednesday (4) to a Saturday slot (0) this is (0 - 4 + 7) % 7 = 3 days. A start on the
  // slot's own day gives 0, so the result may be earlier in that day than the start itself.
  const int days = (DayOfRound(earliest.Day) - DayOfRound(startDate.DayOfWeek()) + kDaysPerWeek) % kDaysPerWeek;
  return startDate.Date().AddDays(days) + earliest.Time;
}

int LeagueRunner::SeasonsBehind(const hg::LeagueData& league, DateTime now) {
  const DateTime* waiting = league.ImportantDateDictionary.Find(LeagueState::kWaiting);
  int seasons = 0;
  // A waiting date 18 months back counts 2 seasons, and one 30 months back counts 3, where the
  // loop stops. Without a stored date the count is 0.
  for (DateTime next = waiting ? *waiting : now; next < now && seasons <= kMostSeasonsCaughtUp;
       next = next.AddYears(1)) {
    ++seasons;
  }
  return seasons;
}

std::span<const KickOffSlot> LeagueRunner::DayAndTimes() {
  return kDayAndTimes;
}

LeagueRunner::LeagueRunner(std::shared_ptr<hg::LeagueData> leagueData) : _leagueData(std::move(leagueData)) {
  // Stored dates are the sign of a league already under way; a new one has none until its first
  // waiting state computes them.
  _isRestoring = !_leagueData->ImportantDateDictionary.empty();
  const DateTime now = GameTime();
  if (_isRestoring && _leagueData->State == LeagueState::kWaiting) {
    ResumeOffSeason(now);
  }
  TransitionToState(_leagueData->CurrentState(), now);
}

LeagueRunner::~LeagueRunner() = default;

std::optional<LeagueMatchSchedule> LeagueRunner::GetNextMatchData(const std::string& teamId, int inMatch) const {
  if (!_leagueData->BasicHistory || !_currentSchedule) {
    return std::nullopt;
  }
  const std::vector<LeagueMatchSchedule> fixtures = _currentSchedule->MatchesOf(teamId);
  // After 5 results, an offset of 0 picks index 5, the club's sixth fixture. The number of results
  // covers the whole year, so it must index the year's list and not that of one half.
  const int index = inMatch + _leagueData->BasicHistory->PlayedBy(teamId);
  return index >= 0 && index < std::ssize(fixtures) ? std::optional(fixtures[index]) : std::nullopt;
}

void LeagueRunner::UpdateTime(DateTime time) {
  if (_state && _state->Update(time)) {
    TransitionToState(_state->NextState(), time);
  }
}

// Without a state, a later UpdateTime does nothing.
void LeagueRunner::Dispose() {
  _offSeason.Reset();
  _state = nullptr;
}

void LeagueRunner::TransitionToState(std::string stateName, DateTime time) {
  int seasonsBegun = 0;
  do {
    // The count starts anew with each call. The third waiting state in one call stops the loop
    // before the old state is left, so the league stays in its end state and goes on from there at
    // a later tick.
    if (stateName == LeagueState::kWaiting && ++seasonsBegun > kMostSeasonsCaughtUp) {
      break;
    }
    if (_state) {
      _state->OnExit();
    }
    _state = LeagueStateFactory::CreateState(stateName, *this);
    _leagueData->State = stateName;
    _state->OnEnter();
    // Cleared after the first OnEnter, so that only the state taken from the record is entered as
    // a restored one. States reached while catching up must do their full work.
    _isRestoring = false;
    stateName = _state->NextState();
  } while (_state->Update(time));
  _leagueData->UpdateData();
}

void LeagueRunner::GenerateFixture() {
  const LeagueYearGenerator generator(_leagueData->Teams, kDayAndTimes,
                                      _leagueData->ImportantDate(LeagueState::kFirstHalf),
                                      _leagueData->ImportantDate(LeagueState::kSecondHalf), kDayOffset, PlayerTeamId());
  _currentSchedule = std::make_shared<LeagueYearMatchSchedule>(generator.Generate());
}

void LeagueRunner::TryGenerateFixture() {
  // A list made in camp is kept; after a load into a later state there is none yet.
  if (!_currentSchedule) {
    GenerateFixture();
  }
}

// The dates hang on two match days: this season's first and next season's first. Camp opens 28
// days and the last chance 7 days before the former, while waiting begins 42 days before the
// latter. The whole dictionary is replaced, so the old season's dates are gone afterwards.
void LeagueRunner::CalculateImportantDates(DateTime date) {
  const DateTime start = _leagueData->CalculateLeagueStartDate(date);
  const DateTime firstHalf = FindNearestDateTime(start, kDayAndTimes);
  const DateTime secondHalf = SecondHalfStart(*_leagueData, firstHalf);
  const DateTime nextSeason = FindNearestDateTime(start.AddYears(1), kDayAndTimes);
  _leagueData->ImportantDateDictionary = {
      {LeagueState::kCamp, firstHalf.AddDays(-kCampLead)},
      {LeagueState::kLastChance, firstHalf.AddDays(-kLastChanceLead)},
      {LeagueState::kFirstHalf, firstHalf},
      {LeagueState::kHalfTime, LastMatchDay(*_leagueData, firstHalf)},
      {LeagueState::kSecondHalf, secondHalf},
      {LeagueState::kEnd, LastMatchDay(*_leagueData, secondHalf)},
      {LeagueState::kWaiting, nextSeason.AddDays(-kWaitingLead)},
      {LeagueState::kNextSeasonCamp, nextSeason.AddDays(-kCampLead)},
      {LeagueState::kNextLastChange, nextSeason.AddDays(-kLastChanceLead)},
  };
}

DateTime LeagueRunner::CalculateSecondHalfDate() const {
  return SecondHalfStart(*_leagueData, _leagueData->ImportantDate(LeagueState::kFirstHalf));
}

std::map<SeasonEndStages, DateTime> LeagueRunner::GetStageTimes() const {
  return {{SeasonEndStages::Start, _leagueData->ImportantDate(LeagueState::kEnd)},
          {SeasonEndStages::Transfer, _leagueData->ImportantDate(LeagueState::kWaiting)},
          {SeasonEndStages::End, _leagueData->ImportantDate(LeagueState::kNextLastChange)}};
}

void LeagueRunner::LeagueEnd() {
  PassOffSeason(GetStageTimes());
}

// The career was saved in the transfer window, when the dates were already those of the coming season.
void LeagueRunner::ResumeOffSeason(DateTime time) {
  // The last chance of the coming season is the date that the old dictionary held as
  // kNextLastChange, and 42 days before its first half is the old waiting date. The season's end
  // is no longer stored, so the window also serves as the start.
  const DateTime end = _leagueData->ImportantDate(LeagueState::kLastChance);
  const DateTime window = _leagueData->ImportantDate(LeagueState::kFirstHalf).AddDays(-kWaitingLead);
  if (time < end) {
    PassOffSeason({{SeasonEndStages::Start, window}, {SeasonEndStages::Transfer, window}, {SeasonEndStages::End, end}});
  }
}

void LeagueRunner::PassOffSeason(std::map<SeasonEndStages, DateTime> stageTimes) {
  // Other leagues pass their off-season without a popup.
  if (_leagueData->HasTeam(PlayerTeamId())) {
    Run(_offSeason, ShowOffSeason({std::move(stageTimes)}));
  }
}

}  // namespace hg
