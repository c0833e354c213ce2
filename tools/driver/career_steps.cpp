#include "game/economy/finance/finance.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "steps.h"

namespace hg {
namespace {

// What no screen shows in full: "1 in the table", "1 in the statistics", "bonus due".
bool IsOnRecord(const std::string& fact) {
  const auto& history = PlayerLeague()->BasicHistory;
  const auto* results = history ? history->TeamResults.Find(PlayerTeamId()) : nullptr;
  const int appearances = FootballDatabase().StatisticsTable->AllTimeStatistics.PlayedMatchCount;
  const auto bonus = Service<IFinanceManager>()->GetPlannedTransaction("PlayerBonus");
  return fact == fmt::format("{} in the table", results ? results->Played : 0) ||
         fact == fmt::format("{} in the statistics", appearances) ||
         (fact == "bonus due" && bonus && bonus->Amount > 0);
}

HG_AT_STARTUP(Steps::AddProbe("record", IsOnRecord))

}  // namespace
}  // namespace hg
