/*
 * Builds the player's team and transfer contracts from standing clause data and works on them
 * afterwards through the player's store. A manager keeps only a contract id and fetches the
 * contract anew in each call, so a replaced contract is picked up at once. Agree and Start clone
 * the standing clauses, wrap them in a contract and add it to the store. Renew changes the stored
 * contract in place and must then call UpdateData itself. Team pay lives in two places, the
 * contract's clauses and the weekly payments, and Agree and Renew keep the salary equal in both.
 */
#include "game/football/contracts/contract_managers.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/football/contracts/player_contract_manager.h"
#include "game/football/football_system.h"
#include "game/football/weekly_payment.h"

namespace hg {
namespace {

PlayerContractManager& Store() {
  return FootballSystem().PlayerContracts();
}

// Answers by how much the clause has risen.
float Raise(const IContract& contract, const char* clauseName, const char* factorName) {
  // The factor is a whole multiplier, not a percentage to add: 1001 with a factor of 1.5 gives
  // 1501.5, is cut to 1501, and 500 is returned. If either clause is missing, nothing changes and
  // the rise is 0. A factor below 1 gives a negative rise.
  auto* clause = contract.GetContractClause<FloatContractClause>(clauseName);
  const auto* factor = contract.GetContractClause<FloatContractClause>(factorName);
  if (!clause || !factor) {
    return 0;
  }
  const float before = clause->Value;
  clause->SetValue(std::trunc(before * factor->Value));
  return clause->Value - before;
}

}  // namespace

void FootballContractData::Describe(Type<FootballContractData>& type) {
  type.Field("ContractClauses", &FootballContractData::ContractClauses);
  type.Field("ContractRewards", &FootballContractData::ContractRewards);
}

// Contracts get clones because Raise and Update write into their clauses, and shared pointers
// would carry those changes back into the standing data. Null entries are logged and dropped, so
// the result can be shorter than ContractClauses.
std::vector<std::shared_ptr<IContractClause>> FootballContractData::GetClonedContractClausesList() const {
  std::vector<std::shared_ptr<IContractClause>> clones;
  for (const std::shared_ptr<IContractClause>& clause : ContractClauses) {
    if (clause) {
      clones.push_back(clause->Clone());
    } else {
      LogError("Contract clause {0} is not of type IContractClause.", "null");
    }
  }
  return clones;
}

void FootballContractHolder::Describe(Type<FootballContractHolder>& type) {
  type.Field("Contracts", &FootballContractHolder::Contracts);
}
HG_REGISTER(FootballContractHolder, Asset)
HG_REGISTER(TeamContractHolder, FootballContractHolder)
HG_REGISTER(TransferContractHolder, FootballContractHolder)

const FootballContractData* FootballContractHolder::GetContractBySomething() const {
  if (Contracts.empty()) {
    LogError("No contracts available.");
    return nullptr;
  }
  // Points into Contracts, so the result is valid only while that vector is left unchanged.
  return &Contracts.front();
}

std::shared_ptr<IContract> FootballContractManagerBase::Contract() const {
  return Store().GetContract(_contractId);
}

bool FootballContractManagerBase::CheckAll() const {
  const std::shared_ptr<IContract> contract = Contract();
  if (!contract) {
    LogError("Team contract is null. Cannot check contract.");
    return false;
  }
  // A contract without quests passes, since all_of is true for an empty range. A missing contract
  // has already answered false above.
  return std::ranges::all_of(contract->GetContractClauseAll<ContractQuestClause>(), &ContractQuestClause::Check);
}

void FootballContractManagerBase::GiveRewards() const {
  if (const std::shared_ptr<IContract> contract = Contract()) {
    contract->GiveRewards();
  } else {
    LogError("Team contract is null. Cannot give rewards.");
  }
}

void FootballContractManagerBase::Update(const std::map<std::string, int>& data) {
  const std::shared_ptr<IContract> contract = Contract();
  if (!contract) {
    LogError("Team contract is null. Cannot update contract.");
    return;
  }
  for (const auto& [name, amount] : data) {
    // Names without a quest clause are passed over silently. Feet depends on this, as it sends one
    // name to both contracts though perhaps only one has that quest.
    if (auto* quest = contract->GetContractClause<ContractQuestClause>(name)) {
      quest->Value.Exchange(amount);
    }
  }
}

std::shared_ptr<IContract> TeamContractManager::NewContract(std::vector<std::shared_ptr<IContractClause>> clauses,
                                                            std::vector<std::string> rewards, int length) {
  // The manager's id is also the contract's, which is how Contract() finds it in the store and why
  // a newly signed contract takes the place of the last.
  return std::make_shared<FixedTermContract>(kId, "This is a team contract.", std::move(clauses), std::move(rewards),
                                             length);
}

void TeamContractManager::Agree(float salary, float goalBonus, float matchBonus, float signBonus,
                                const FootballContractData& footballContractData, int length) {
  // The increase clauses that Renew looks for are not added here, so they have to come with the
  // standing data. Without them a renewal leaves the pay as it is.
  std::vector<std::shared_ptr<IContractClause>> clauses = footballContractData.GetClonedContractClausesList();
  clauses.push_back(std::make_shared<FloatContractClause>(ContractClause::kSalary, salary));
  clauses.push_back(std::make_shared<FloatContractClause>(ContractClause::kGoalBonus, goalBonus));
  clauses.push_back(std::make_shared<FloatContractClause>(ContractClause::kMatchBonus, matchBonus));
  clauses.push_back(std::make_shared<FloatContractClause>(ContractClause::kSignBonus, signBonus));
  Store().AddContract(NewContract(std::move(clauses), footballContractData.ContractRewards, length));

  ReplaceWeeklyPayment(ContractClause::kSalary, salary, "Common/Salary");
  // Each match sets the amount.
  ReplaceWeeklyPayment(ContractClause::kGoalBonus, 0, "Common/Goal Bonus", /*resetsAfterBooking=*/true);
}

void TeamContractManager::Renew(bool isSuccess) {
  const std::shared_ptr<IContract> contract = Contract();
  if (!contract) {
    LogError("Team contract is null. Cannot renew contract.");
    return;
  }
  // Checked before any raise, so an expired contract changes neither its clauses nor the weekly
  // payment.
  if (contract->IsExpired()) {
    // No fault: a player who stays on without signing again gets here every year.
    LogWarning("Team contract is expired. Cannot renew contract.");
    return;
  }
  if (isSuccess) {
    // Raise updates the clause and its result moves the weekly payment by the same amount. The
    // goal bonus below changes only in the clause, because its weekly payment is set by matches.
    RaiseWeeklyPayment(ContractClause::kSalary,
                       Raise(*contract, ContractClause::kSalary, ContractClause::kSalaryIncrease));
    Raise(*contract, ContractClause::kGoalBonus, ContractClause::kGoalBonusIncrease);
  }
  // The renewal happens after a failed season too; only the raise depends on success.
  contract->RenewContract();
  Store().UpdateData();
}

std::shared_ptr<IContract> TransferContractManager::NewContract(std::vector<std::shared_ptr<IContractClause>> clauses,
                                                                std::vector<std::string> rewards) {
  return std::make_shared<FixedTermContract>(kId, "This is a transfer contract.", std::move(clauses),
                                             std::move(rewards), FixedTermContract::kOpenEnded);
}

void TransferContractManager::Start(const FootballContractData& footballContractData) {
  Store().AddContract(
      NewContract(footballContractData.GetClonedContractClausesList(), footballContractData.ContractRewards));
}

// The season's outcome is ignored, and there is no expiry check because NewContract makes this
// contract open-ended.
void TransferContractManager::Renew(bool) {
  const std::shared_ptr<IContract> contract = Contract();
  if (!contract) {
    LogError("Transfer contract is null. Cannot renew contract.");
    return;
  }
  contract->RenewContract();
  Store().UpdateData();
}

void ContractManager::Feet(const std::string& name, int value) {
  // If one contract is missing, its Update logs an error and the other still gets the progress.
  _team.Update({{name, value}});
  _transfer.Update({{name, value}});
}

}  // namespace hg
