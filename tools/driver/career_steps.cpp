#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include "engine/base/text.h"
#include "game/core/game_flow.h"
#include "game/economy/finance/finance.h"
#include "game/football/career_audit.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/football/records/tables.h"
#include "game/player/player_system.h"
#include "game/quests/quest_records.h"
#include "saved_records.h"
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

// `check career`: the loaded career's records, its quests among them, agree with one another, or the step fails with
// what does not hold. `check save`: the career holds what its last whole save held.
void CheckCareer(Driver&, const ScriptLine& line) {
  const std::string& subject = line.Word(0);
  if (subject != "career" && subject != "save") {
    Fail("Only the career and its save can be checked.");
  }
  if (!Service<IGamePlayFlowManager>()->IsCareerLoaded()) {
    LogInfo("There is no career loaded to check.");
    return;
  }
  std::vector<std::string> faults;
  if (subject == "career") {
    faults = FindCareerFaults();
    std::ranges::move(FindQuestFaults(), std::back_inserter(faults));
  } else {
    faults = FindChangesSinceLastSave();
  }
  if (!faults.empty()) {
    Fail("The career does not hold together: {}", Join(faults, " "));
  }
}

const char* KindOf(TransactionType type) {
  switch (type) {
    case TransactionType::Spend:
      return "spent";
    case TransactionType::Set:
      return "set";
    default:
      return "earned";
  }
}

// `note bank`: logs what the bank history holds, a line for each kind of movement with its total and count, so that a
// trial can set what a career earned against what it spent on.
void NoteBank() {
  struct Total {
    float amount = 0;
    int count = 0;
  };
  std::map<std::pair<std::string, std::string>, Total> totals;
  const auto logs = Service<IFinanceManager>()->GetMoneyTransactionLogs(
      TransactionTopic::All, std::numeric_limits<int>::max(), 0, TransactionType::All);
  for (const MoneyTransactionLog& log : logs) {
    const std::string description = log.ItemIds.empty() ? log.Description : Join(log.ItemIds, "+");
    Total& total = totals[{KindOf(log.TransactionType), description.empty() ? "-" : description}];
    total.amount += std::abs(log.Amount);
    ++total.count;
  }
  for (const auto& [key, total] : totals) {
    LogInfo("Bank: {} {:.0f} x{} {}", key.first, total.amount, total.count, key.second);
  }
}

// `note career`: logs the player's running totals and what he has to play with, for trials that compare careers.
void NoteCareer(Driver&, const ScriptLine& line) {
  if (line.Word(0) == "bank") {
    NoteBank();
    return;
  }
  if (line.Word(0) != "career") {
    Fail("Only the career and the bank can be noted.");
  }
  const MatchStatistics& totals = FootballDatabase().StatisticsTable->AllTimeStatistics;
  LogInfo(
      "Career: played {}, goals {}, rating {:.2f}, condition {:.0f}, shooting {:.0f}, technique {:.0f}, power {:.0f}, "
      "money {:.0f}",
      totals.PlayedMatchCount, totals.Goals, totals.MatchRating, PlayerStat<MatchConditionStat>().ModifiedValue(),
      PlayerStat<ShootingStat>().ModifiedValue(), PlayerStat<TechniqueStat>().ModifiedValue(),
      PlayerStat<PowerStat>().ModifiedValue(), PlayerStat<MoneyStat>().ModifiedValue());
}

// `remember NAME contract "Salary"`: a clause of his club's contract, in dollars as the contract page writes money.
std::string ContractClauseText(const std::string& clause) {
  const std::shared_ptr<IContract> contract = FootballSystem().ContractManager().TeamContractManager().Contract();
  const FloatContractClause* found = contract ? contract->GetContractClause<FloatContractClause>(clause) : nullptr;
  if (!found) {
    Fail("His contract has no clause {}.", clause);
  }
  return FormatNumber(found->Value, "C0", Culture::English());
}

HG_AT_STARTUP(Steps::AddProbe("record", IsOnRecord))
HG_AT_STARTUP(Steps::AddFact("contract", ContractClauseText))
HG_AT_STARTUP(Steps::Add("note", NoteCareer))
HG_AT_STARTUP(Steps::Add("check", CheckCareer))

}  // namespace
}  // namespace hg
