/*
 * Offers console commands that fill the player's contract quests and log the clubs' offers for a
 * league.
 */
#include "engine/base/log.h"
#include "engine/console/console.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/transfers/transfers.h"

namespace hg {
namespace {

void CompleteQuests() {
  IContractManager& contracts = FootballSystem().ContractManager();
  for (const std::shared_ptr<IContract>& contract :
       {contracts.TeamContractManager().Contract(), contracts.TransferContractManager().Contract()}) {
    // The team contract comes first, so if it is missing the transfer contract is left alone too.
    if (!contract) {
      LogError("ContractManager not found");
      return;
    }
    for (ContractQuestClause* quest : contract->GetContractClauseAll<ContractQuestClause>()) {
      // Exchange adds to the progress, so adding the whole target is enough from any start of zero
      // or more.
      quest->Value.Exchange(quest->Value.TargetValue);
    }
  }
}

void ListOffers(const std::string& leagueId) {
  for (const Offer& offer : FootballSystem().TransferManager().GetTeamsToBeTransferred(leagueId)) {
    LogInfo("{}", offer.ToString());
  }
}

}  // namespace

HG_CONSOLE_COMMANDS(Football) {
  console.Command("contract.completeQuests", "", CompleteQuests);
  console.Command("transfer.getToBeTransferred", "", ListOffers);
}

}  // namespace hg
