#pragma once

#include <string>

// What happens when a half or a season is over.
namespace hg {

class LeagueData;

// How many clubs go up, and how many down.
inline constexpr int kExchangedTeams = 3;

// Starts the quest that offers the player a holiday.
void StartWinterBreak(const LeagueData& league);

// Orders Teams by points, then goal difference. Clubs without a result come last.
void SortIntoFinalTable(LeagueData& league);
void GiveAchievement(const std::string& championTeam);
// Opens the transfer window and settles the player's contract.
void ResetAndContractQuests();
// For the player, whose club has won this league.
void CrownChampion(const LeagueData& league);
// Both leagues must be in the order of their final tables.
void ExchangeTeams(LeagueData& upper, LeagueData& lower);

}  // namespace hg
