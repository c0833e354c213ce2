/*
 * Holds the states of a league's year: waiting, camp, last chance, first half, half-time, second
 * half and end, then waiting again. The runner calls OnEnter, polls Update until it returns true,
 * then calls OnExit and creates the state named by NextState. States keep their lasting results in
 * the league's record and share the fixture list through the runner. Neighbouring divisions hold
 * each other up around the season's end, so that clubs are exchanged while the lower one is
 * waiting and before it draws up new fixtures.
 */
#include "game/football/league/league_states.h"

#include <map>

#include "engine/base/random.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/football/league/player_league_logic.h"
#include "game/football/season_end/settlement.h"

namespace hg {
namespace {

class WaitingState final : public BaseLeagueState {
 public:
  using BaseLeagueState::BaseLeagueState;

  const char* NextState() const override { return LeagueState::kCamp; }

  void OnEnter() override {
    _league.ResetHistory();
    // A restored waiting state already has the coming season's dates. Computing them again from
    // the waiting date among them would move the league on by another year.
    if (!_runner.IsRestoring()) {
      // The old season's last date lies in the calendar year in which the new one begins.
      const DateTime* waiting = _league.ImportantDateDictionary.Find(LeagueState::kWaiting);
      _runner.CalculateImportantDates(waiting ? *waiting : GameTime());
    }
  }

  // The end state left the clubs in table order, and the fixture list depends on their order.
  // Shuffling on exit comes after the exchange with the division above and before camp builds the
  // list.
  void OnExit() override { Rng().Shuffle(_league.Teams); }

  bool Update(DateTime time) override {
    return BaseLeagueState::Update(time) && CheckOtherLeaguesInCountryForNextState();
  }

 private:
  // The division above must have ended its old season, and so sent its three clubs down.
  bool CheckOtherLeaguesInCountryForNextState() const {
    const std::shared_ptr<LeagueData> above = Neighbour(-1);
    // A division above that is waiting has already run its end state's OnExit, which is where the
    // clubs are exchanged.
    if (!above || above->CurrentState() == LeagueState::kWaiting) {
      return true;
    }
    const bool isPastFirstHalf = above->State == LeagueState::kHalfTime || above->State == LeagueState::kSecondHalf ||
                                 above->State == LeagueState::kEnd;
    // After a long jump of the clock, its first half may still be last year's.
    const bool isYearBehind = above->ImportantDate(LeagueState::kWaiting) < _league.ImportantDate(LeagueState::kCamp);
    // If the division above still has last season's dates, its waiting date lies 42 days before
    // the new season, earlier than this league's camp at 28 days, and this league holds. Once its
    // dates are renewed, its waiting date is most of a year later than this camp.
    return !isPastFirstHalf && !isYearBehind;
  }
};

class CampState final : public BaseLeagueState {
 public:
  using BaseLeagueState::BaseLeagueState;

  const char* NextState() const override { return LeagueState::kLastChance; }
  void OnEnter() override { _runner.GenerateFixture(); }
};

// A state in which there is a table, and in which the player's match days are in the calendar.
class FixtureState : public BaseLeagueState, public ICalendarEventOwner {
 public:
  using BaseLeagueState::BaseLeagueState;

  void OnEnter() override {
    // Coming from camp, the list is already there; only a career loaded into a later state builds
    // it here.
    _runner.TryGenerateFixture();
    if (!_league.BasicHistory) {
      // Midnight of the opening day lies before the first slot, so no fixture counts as settled in
      // a new table.
      _league.BasicHistory.emplace().UpdateDate(_league.ImportantDate(LeagueState::kFirstHalf).Date());
    }
    const std::string playerTeam = PlayerTeamId();
    // Remembered for OnExit, which must undo the subscription made here even if the player has
    // changed clubs since.
    _isPlayerLeague = _league.HasTeam(playerTeam);
    if (_isPlayerLeague) {
      CreateCalendarEvents(playerTeam);
      Service<ICalendarManager>()->Subscribe(this);
    }
  }

  void OnExit() override {
    if (_isPlayerLeague) {
      Service<ICalendarManager>()->Unsubscribe(this);
    }
  }

  CalendarEvents GetAllEvents() override { return _calendarEvents; }
  bool Notify(const std::string&, CalendarEventActionType) override { return false; }

 protected:
  bool _isPlayerLeague = false;

 private:
  void CreateCalendarEvents(const std::string& playerTeam) {
    constexpr int kReservedHours = 3;
    // The list covers both halves, so matches already played are entered again along with those to
    // come.
    for (const LeagueMatchSchedule& fixture : _runner.CurrentSchedule()->MatchesOf(playerTeam)) {
      auto event = std::make_shared<MatchCalendarEvent>();
      // The two meetings of a pair differ in home side and kick-off, so their ids differ as well.
      event->Id =
          fmt::format("{0}_{1}_{2}", fixture.Team1, fixture.Team2, fixture.Date.ToString("M/d/yyyy h:mm:ss tt"));
      event->Title = "UI/Calendar/EventName/Match Day";
      event->StartDateTime = fixture.Date;
      // A kick-off at 18:00 keeps the calendar busy until 21:00.
      event->EndDateTime = fixture.Date.AddHours(kReservedHours);
      event->Owner = this;
      event->PlayerTeamId = playerTeam;
      event->IsHomeMatch = fixture.Team1 == playerTeam;
      event->OpponentTeamId = event->IsHomeMatch ? fixture.Team2 : fixture.Team1;
      _calendarEvents.push_back(std::move(event));
    }
  }

  CalendarEvents _calendarEvents;
};

class LastChanceState final : public FixtureState {
 public:
  using FixtureState::FixtureState;

  const char* NextState() const override { return LeagueState::kFirstHalf; }
};

// One half of the season, which lasts until its date has come and its last match is over.
class PlayingState : public FixtureState {
 public:
  PlayingState(LeagueRunner& runner, int half) : FixtureState(runner), _half(half) {}

  void OnEnter() override {
    // Must come first: it provides the schedule, the table and _isPlayerLeague, all of which are
    // used below.
    FixtureState::OnEnter();
    const LeagueSeasonMatchSchedule& schedule = _runner.CurrentSchedule()->Seasons.at(_half);
    if (_isPlayerLeague) {
      // The histories are opened before the logic is built, because its constructor reads the
      // table's last update to decide which fixtures are already settled.
      OpenHistories();
      _leagueLogic = std::make_unique<PlayerLeagueLogic>(_league, schedule);
    } else {
      _leagueLogic = std::make_unique<BasicLeagueLogic>(_league, schedule);
    }
  }

  bool Update(DateTime time) override {
    // If OnEnter failed before it made the logic, the half counts as unfinished.
    if (!_leagueLogic) {
      return false;
    }
    // Fixtures that are due are settled before the count is read, so a half can end in the same
    // tick as its last match. One that stays open holds the half beyond its date.
    _leagueLogic->UpdateTime(time);
    return FixtureState::Update(time) && _leagueLogic->GetNotPlayedMatchCount() == 0;
  }

 private:
  void OpenHistories() {
    if (!_league.History) {
      _league.History.emplace();
    }
    if (!_league.PlayerMatchHistory) {
      _league.PlayerMatchHistory.emplace();
    }
    // TryAdd stands on the left so that it runs for both halves. It succeeds only when the half is
    // first opened, so a reload does not set the table's progress back to the start of the second
    // half.
    if (_league.History->SeasonDictionary.TryAdd(_half, {}) && _half == 1) {
      _league.BasicHistory->UpdateDate(_league.ImportantDate(LeagueState::kSecondHalf));
    }
  }

  int _half;
  std::unique_ptr<BaseLeagueLogic> _leagueLogic;
};

class FirstHalfState final : public PlayingState {
 public:
  explicit FirstHalfState(LeagueRunner& runner) : PlayingState(runner, 0) {}

  const char* NextState() const override { return LeagueState::kHalfTime; }

  void OnExit() override {
    // Leaving the calendar does not clear _isPlayerLeague, so it can still be tested below.
    PlayingState::OnExit();
    if (_isPlayerLeague) {
      StartWinterBreak(_league);
    }
  }
};

class HalfTimeState final : public FixtureState {
 public:
  using FixtureState::FixtureState;

  const char* NextState() const override { return LeagueState::kSecondHalf; }

  void OnEnter() override {
    FixtureState::OnEnter();
    // Uses the same formula as the stored date, so the value changes only if the number of weeks
    // or HalfTimeWeek has changed since.
    _league.ImportantDateDictionary[LeagueState::kSecondHalf] = _runner.CalculateSecondHalfDate();
  }
};

class SecondHalfState final : public PlayingState {
 public:
  explicit SecondHalfState(LeagueRunner& runner) : PlayingState(runner, 1) {}

  const char* NextState() const override { return LeagueState::kEnd; }
};

class EndState final : public BaseLeagueState {
 public:
  using BaseLeagueState::BaseLeagueState;

  const char* NextState() const override { return LeagueState::kWaiting; }

  void OnEnter() override {
    // With the list gone, the runner reports no next match from here on.
    _runner.DisposeFixture();
    // Must precede each use of Teams.front(), here and in OnExit, which takes the first club to be
    // the champion.
    SortIntoFinalTable(_league);
    GiveAchievement(_league.Teams.front());
    _runner.LeagueEnd();
  }

  void OnExit() override {
    if (_league.HasTeam(PlayerTeamId())) {
      // Guarded, because a failure here would be repeated every hour and the season would never end.
      Guarded(ResetAndContractQuests);
    }
    if (_league.Teams.front() == PlayerTeamId()) {
      Guarded([this] { CrownChampion(_league); });
    }
    // The exchange comes last, since it can change which clubs the league holds and the checks
    // above need the season's own clubs.
    if (const std::shared_ptr<LeagueData> below = Neighbour(1)) {
      ExchangeTeams(_league, *below);
    }
  }

  // Divisions leave their season from the bottom up.
  bool Update(DateTime time) override {
    if (!BaseLeagueState::Update(time)) {
      return false;
    }
    // With three divisions, the third enters waiting first, then the second leaves its end state
    // and exchanges clubs with it, then the first does so with the second. Lower divisions are
    // updated first, so one tick can be enough for the whole chain.
    const std::shared_ptr<LeagueData> below = Neighbour(1);
    return !below || below->CurrentState() == LeagueState::kWaiting;
  }
};

// Gives the constructors of all states one signature, so that the table below can hold them as
// plain function pointers.
template <class State>
std::unique_ptr<BaseLeagueState> Create(LeagueRunner& runner) {
  return std::make_unique<State>(runner);
}

}  // namespace

// A higher Order is a lower division: a step of -1 looks up and 1 looks down. The result is null
// past either end of the country's divisions.
std::shared_ptr<LeagueData> BaseLeagueState::Neighbour(int step) const {
  return FootballDatabase().LeagueTable->GetDivision(_league.Country, _league.Order + step);
}

std::unique_ptr<BaseLeagueState> LeagueStateFactory::CreateState(const std::string& stateName, LeagueRunner& runner) {
  static const std::map<std::string, std::unique_ptr<BaseLeagueState> (*)(LeagueRunner&)> kStates = {
      {LeagueState::kWaiting, Create<WaitingState>},
      {LeagueState::kCamp, Create<CampState>},
      {LeagueState::kLastChance, Create<LastChanceState>},
      {LeagueState::kFirstHalf, Create<FirstHalfState>},
      {LeagueState::kHalfTime, Create<HalfTimeState>},
      {LeagueState::kSecondHalf, Create<SecondHalfState>},
      {LeagueState::kEnd, Create<EndState>}};
  const auto found = kStates.find(stateName);
  // The name can come from a saved record, so it may match no state. The keys kNextSeasonCamp and
  // kNextLastChange name dates only and would fail here too.
  if (found == kStates.end()) {
    Fail("The league {} is in the unknown state \"{}\".", runner.LeagueData().Id, stateName);
  }
  return found->second(runner);
}

}  // namespace hg
