#include "game/football/league/league_logic.h"

#include <algorithm>

#include "game/football/football_system.h"
#include "game/football/match_rules/rule_generators.h"

namespace hg {

BaseLeagueLogic::BaseLeagueLogic(LeagueData& league, const LeagueSeasonMatchSchedule& schedule) : _league(league) {
  for (const auto& [number, week] : schedule.WeekDictionary) {
    std::ranges::copy_if(week.Matches, std::back_inserter(_matchList),
                         [&](const LeagueMatchSchedule& fixture) { return !IsSettled(fixture, schedule); });
  }
  std::ranges::reverse(_matchList);
}

bool BaseLeagueLogic::IsSettled(const LeagueMatchSchedule& fixture, const LeagueSeasonMatchSchedule& schedule) const {
  if (fixture.Date != Table().LastUpdate) {
    return fixture.Date < Table().LastUpdate;
  }
  // Saved in the very hour of the kick-off: only the home side's number of results can tell.
  const std::vector<LeagueMatchSchedule> ofThisHalf = schedule.MatchesOf(fixture.Team1);
  const auto position = std::ranges::find(ofThisHalf, fixture.Week, &LeagueMatchSchedule::Week) - ofThisHalf.begin();
  return Table().PlayedBy(fixture.Team1) > fixture.Season * std::ssize(ofThisHalf) + position;
}

void BaseLeagueLogic::UpdateTime(DateTime time) {
  // Most hours settle nothing, and then the table has not changed. Its progress is the time of the last fixture
  // settled: one in that very hour counts by its home side's number of results.
  if (_matchList.empty() || _matchList.back().Date > time) {
    return;
  }
  while (!_matchList.empty() && _matchList.back().Date <= time) {
    const LeagueMatchSchedule fixture = std::move(_matchList.back());
    _matchList.pop_back();
    PlayMatch(fixture);
    Table().UpdateDate(fixture.GetDate());
  }
  _league.UpdateData();
}

void BaseLeagueLogic::PlayMatch(const LeagueMatchSchedule& fixture) {
  const TeamTable& teams = *FootballDatabase().TeamTable;
  const MatchRules rules =
      StatBaseRuleGenerator().GetMatchRules(*teams.Require(fixture.Team1), *teams.Require(fixture.Team2), "");
  ProcessMatchResult(fixture, ResultOf(fixture, static_cast<int>(rules.AllyScoreTimes.size()),
                                       static_cast<int>(rules.OpponentScoreTimes.size())));
}

void BaseLeagueLogic::ProcessMatchResult(const LeagueMatchSchedule&, const MatchHistory& result) {
  Table().TeamResults[result.Team1Id].AddResult(result.Team1Result);
  Table().TeamResults[result.Team2Id].AddResult(result.Team2Result);
}

MatchHistory BaseLeagueLogic::ResultOf(const LeagueMatchSchedule& fixture, int homeGoals, int awayGoals) {
  return {fixture.Date, fixture.Team1, fixture.Team2, {homeGoals, awayGoals}, {awayGoals, homeGoals}, std::nullopt};
}

}  // namespace hg
