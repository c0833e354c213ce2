// What quests can learn about the league, and the match they can set up. Each task ends at once.

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "game/football/football_system.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/football/match_rules/rule_generators.h"
#include "game/player/player_system.h"
#include "game/quests/tasks/saved_tasks.h"

namespace hg {
namespace {

// Reads league facts for a quest and prepares a match for it. The lookup tasks take the player's
// league stat, his next fixture or a named date of a league, and write it into Param variables for
// later steps; such a value is a reading of that moment and is not refreshed. SetMatchDataTask
// goes the other way: it looks up both teams, lets a generator make the rules from them and stores
// the result in MatchSchedule, in place of the MatchData that was there.
std::string PlayerLeagueId() {
  return PlayerStat<LeagueStat>().ModifiedValue();
}

// After the season's last fixture the opponent is empty and the time is left alone.
class GetPlayerNextMatchTask final : public ActionTask {
 public:
  static void Describe(Type<GetPlayerNextMatchTask>& type) {
    type.Field("PlayerTeamID", &GetPlayerNextMatchTask::_playerTeamId)
        .Field("EnemyTeamID", &GetPlayerNextMatchTask::_enemyTeamId);
    type.Field("matchTime", &GetPlayerNextMatchTask::_matchTime);
    type.Field("kickOffHour", &GetPlayerNextMatchTask::_kickOffHour);
  }

 private:
  void OnExecute() override {
    const std::string teamId = PlayerTeamId();
    Set(_playerTeamId, teamId);
    // Without a fixture kickOffHour keeps its old text as well, so a quest has to test EnemyTeamID
    // for an empty value before it uses either time.
    if (const auto fixture = PlayerNextFixture()) {
      // The player's team can stand on either side of a fixture. With teamId "A" and a fixture of
      // "B" against "A", Team1 is not his team, so Team1 is the opponent.
      Set(_enemyTeamId, fixture->Team1 == teamId ? fixture->Team2 : fixture->Team1);
      Set(_matchTime, fixture->Date);
      Set(_kickOffHour, fixture->Date.ToString("HH:mm"));
    } else {
      Set(_enemyTeamId, "");
    }
    End();
  }

  Param<std::string> _playerTeamId;
  Param<std::string> _enemyTeamId;
  Param<DateTime> _matchTime;
  // As a text may show it, such as "18:00".
  Param<std::string> _kickOffHour;
};
HG_REGISTER(GetPlayerNextMatchTask, ActionTask)

// An unknown league or key leaves the time alone.
class GetLeagueDateTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<GetLeagueDateTask>& type) {
    type.Field("leagueName", &GetLeagueDateTask::_leagueName).Field("date", &GetLeagueDateTask::_date);
    type.Field("time", &GetLeagueDateTask::_time);
  }

 private:
  void OnExecute() override {
    const auto league = FootballDatabase().LeagueTable->Get(Get(_leagueName));
    // The conditional keeps a missing league from being dereferenced, and a missing key arrives as
    // the same null, so both cases end the task without an error.
    if (const DateTime* date = league ? league->ImportantDateDictionary.Find(Get(_date)) : nullptr) {
      Set(_time, *date);
    }
    End();
  }

  Param<std::string> _leagueName;
  Param<std::string> _date;
  Param<DateTime> _time;
};
HG_REGISTER(GetLeagueDateTask, SavableActionTaskBase)

class GetPlayerLeagueTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<GetPlayerLeagueTask>& type) {
    type.Field("league", &GetPlayerLeagueTask::_league).Shorthand();
  }

 private:
  void OnExecute() override {
    Set(_league, PlayerLeagueId());
    End();
  }

  Param<std::string> _league;
};
HG_REGISTER(GetPlayerLeagueTask, SavableActionTaskBase)

// Decides a match and makes it the next to be played. It does not go to the stadium.
class SetMatchDataTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<SetMatchDataTask>& type) {
    type.Field("HomeTeamId", &SetMatchDataTask::_homeTeamId).Field("AwayTeamId", &SetMatchDataTask::_awayTeamId);
    type.Field("HasEarlyPosition", &SetMatchDataTask::_hasEarlyPosition)
        .Field("MatchRuleGenerator", &SetMatchDataTask::_generator);
  }

 private:
  static void BringFirstScenarioForward(std::vector<PlayerScenarioMarker>& markers) {
    constexpr int kEarliestMinute = 3;
    constexpr int kEarlyUntilMinute = 15;
    const auto isEarly = [](const PlayerScenarioMarker& marker) { return marker.Time < kEarlyUntilMinute; };
    // The list must not be empty, because front() is written below. A marker at exactly 15 does
    // not count as early. Times of 22 and 40 bring the first marker forward to between 3 and 15,
    // while 10 and 40 stay as they are. The marker moved is the first in the list, whatever its
    // time.
    if (!markers.empty() && std::ranges::none_of(markers, isEarly)) {
      markers.front().Time = static_cast<float>(Rng().Range(kEarliestMinute, kEarlyUntilMinute));
    }
  }

  void OnExecute() override {
    const auto home = FootballDatabase().TeamTable->Get(Get(_homeTeamId));
    const auto away = FootballDatabase().TeamTable->Get(Get(_awayTeamId));
    // The lines below dereference both teams and the generator without another check, so they rely
    // on Fail not returning.
    if (!home || !away || !_generator) {
      Fail("SetMatchDataTask: no match can be made of \"{}\" and \"{}\".", Get(_homeTeamId), Get(_awayTeamId));
    }
    // Only the home id is compared. A home id other than the player's team puts him on the away
    // side, with the home team as his opponent.
    const bool atHome = Get(_homeTeamId) == PlayerTeamId();
    const auto match = std::make_shared<MatchData>();
    match->PlayerTeam = atHome ? TeamType::Home : TeamType::Away;
    match->OpponentTeam = atHome ? away : home;
    match->MatchRules = _generator->GetMatchRules(*home, *away, PlayerTeamId());
    // This has to follow GetMatchRules, whose markers it edits.
    if (Get(_hasEarlyPosition)) {
      BringFirstScenarioForward(match->MatchRules.PlayerScenarioMarkers);
      // The story wants this early chance whatever he wears to the match.
      match->MatchRules.PlannedPositioning.reset();
    }
    Use<MatchSchedule>().MatchData = match;
    End();
  }

  Param<std::string> _homeTeamId;
  Param<std::string> _awayTeamId;
  Param<bool> _hasEarlyPosition;
  // Used when the content names no generator.
  std::shared_ptr<MatchRuleGenerator> _generator = std::make_shared<StatBaseRuleGenerator>();
};
HG_REGISTER(SetMatchDataTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg
