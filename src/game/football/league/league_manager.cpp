/*
 * Creates one runner for each league that has clubs and passes the hourly clock on to them.
 * Initialize checks the stored dates, subscribes to the clock and starts a task that waits for the
 * player's club before it builds the runners. Until then the list is empty, so ticks do nothing
 * and lookups return null.
 */
#include "game/football/league/league_manager.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/football/football_system.h"
#include "game/football/league/league_runner.h"
#include "game/player/player_system.h"

namespace hg {

LeagueManager::LeagueManager() = default;
LeagueManager::~LeagueManager() = default;

void LeagueManager::Initialize(IFootballSystemManager& footballManager) {
  RequireSeasonsWithinReach(*footballManager.Database().LeagueTable);
  GameClock()->Subscribe(this, TimeChangeTypes::Hour, /*listenAbove=*/true);
  Run(_startUp, StartOnceTeamIsChosen(footballManager.Database().LeagueTable));
}

void LeagueManager::Dispose() {
  // Ticks are cut off first, then the start-up task, which could otherwise still add runners, and
  // only then are the existing runners disposed of.
  GameClock()->Unsubscribe(this);
  _startUp.Reset();
  std::ranges::for_each(_leagueRunners, &LeagueRunner::Dispose);
}

Task<> LeagueManager::StartOnceTeamIsChosen(std::shared_ptr<LeagueTable> table) {
  co_await WaitUntil(&LeagueManager::WaitTeamSelectFunc);
  // Sorting works on a copy, so the table keeps its own order.
  std::vector<std::shared_ptr<LeagueData>> leagues = table->Leagues;
  // Descending order puts division 3 before 2 before 1. The sort is stable, so divisions of equal
  // order in different countries stay in table order.
  std::ranges::stable_sort(leagues, std::greater(), &LeagueData::Order);
  for (const std::shared_ptr<LeagueData>& league : leagues) {
    if (!league->Teams.empty()) {
      // One damaged league must not keep the others from playing.
      Guarded([&] { _leagueRunners.push_back(std::make_unique<LeagueRunner>(league)); });
    }
  }
  CheckPlayerLeague(PlayerTeamId());
}

// Refused at once, rather than after playing every season in between.
void LeagueManager::RequireSeasonsWithinReach(const LeagueTable& table) {
  const DateTime now = GameTime();
  for (const std::shared_ptr<LeagueData>& league : table.Leagues) {
    // The count stops at one past the bound, so with a bound of 2 a result of 3 means "3 or more"
    // and is refused.
    if (LeagueRunner::SeasonsBehind(*league, now) > LeagueRunner::kMostSeasonsCaughtUp) {
      Fail(
          "LeagueCollection.json: the league {} (at ImportantDateDictionary.Waiting) lies more than {} seasons "
          "before the career's date {}.",
          league->Id, LeagueRunner::kMostSeasonsCaughtUp, now.ToIso());
    }
  }
}

bool LeagueManager::WaitTeamSelectFunc() {
  // A club id made of blanks alone counts as no club.
  return !Trim(PlayerTeamId()).empty();
}

void LeagueManager::CheckPlayerLeague(const std::string& teamId) {
  if (const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->GetLeagueFromTeam(teamId)) {
    PlayerStat<LeagueStat>().SetBaseValue(league->Id);
  }
}

std::optional<LeagueMatchSchedule> PlayerNextFixture() {
  const std::string teamId = PlayerTeamId();
  const LeagueRunner* runner =
      teamId.empty() ? nullptr
                     : FootballSystem().LeagueManager().GetLeagueRunner(PlayerStat<LeagueStat>().ModifiedValue());
  return runner ? runner->GetNextMatchData(teamId) : std::nullopt;
}

LeagueRunner* LeagueManager::GetLeagueRunner(const std::string& leagueId) const {
  const auto found = std::ranges::find_if(_leagueRunners, [&leagueId](const std::unique_ptr<LeagueRunner>& runner) {
    return runner->LeagueData().Id == leagueId;
  });
  return found == _leagueRunners.end() ? nullptr : found->get();
}

LeagueRunner* LeagueManager::GetLeagueRunner(CountryCode country, int order) const {
  const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->GetDivision(country, order);
  // A division that exists in the table can still give null here, as when it has no clubs or its
  // runner failed to build.
  return league ? GetLeagueRunner(league->Id) : nullptr;
}

void LeagueManager::UpdateTime(DateTime time) {
  for (const std::unique_ptr<LeagueRunner>& runner : _leagueRunners) {
    // Each runner is guarded by itself, so a failure in one league does not cost the others their
    // tick.
    Guarded([&] { runner->UpdateTime(time); });
  }
}

}  // namespace hg
