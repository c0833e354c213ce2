/*
 * Gives short ways to the football service and its database, and finds the player's club and
 * league through the ids kept in the player's stats.
 */
#include "game/football/football_system.h"

#include "game/player/player_system.h"

namespace hg {

IFootballSystemManager& FootballSystem() {
  return *Service<IFootballSystemManager>();
}

WorldFootballDatabase& FootballDatabase() {
  return FootballSystem().Database();
}

std::string PlayerTeamId() {
  const Handle<TeamStat> stat = PlayerStatController().GetStat<TeamStat>();
  return stat ? stat->BaseValue() : std::string();
}

std::shared_ptr<TeamData> PlayerTeam() {
  // Without a club the table is still asked, with a blank id.
  return FootballDatabase().TeamTable->Get(PlayerTeamId());
}

std::shared_ptr<LeagueData> PlayerLeague() {
  const Handle<LeagueStat> stat = PlayerStatController().GetStat<LeagueStat>();
  return stat ? FootballDatabase().LeagueTable->Get(stat->BaseValue()) : nullptr;
}

}  // namespace hg
