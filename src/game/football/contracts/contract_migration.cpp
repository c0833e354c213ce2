/*
 * Turns an old saved contracts record into the version 1 layout, working on raw JSON before it is
 * read into objects. Each old clause is matched by its class name against a table and rebuilt as a
 * float or quest clause that is told apart by clause name. The rebuilt clauses go into a team
 * contract, and a new transfer contract is put beside it.
 */
#include "game/football/contracts/contract_migration.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "engine/reflect/json.h"
#include "game/football/contracts/contract_managers.h"

namespace hg {
namespace {

using Clauses = std::vector<std::shared_ptr<IContractClause>>;

constexpr int kTransferQuestMatches = 30;

struct OldClass {
  // The class name without its module, as Convert compares it.
  std::string_view name;
  const char* clauseName;
  // When false, the clause is still created but starts at 0 and the saved number is dropped.
  bool keepsValue;
};

// Keep the size equal to the number of rows. Spare elements would have a blank name, which a
// clause without a type tag would match, and a null clause name.
constexpr std::array<OldClass, 9> kOldClasses = {{
    {"ContractSystem.SalaryClause", ContractClause::kSalary, true},
    {"ContractSystem.GoalBonusClause", ContractClause::kGoalBonus, true},
    {"ContractSystem.SalaryIncreaseClause", ContractClause::kSalaryIncrease, true},
    {"ContractSystem.GoalBonusIncreaseClause", ContractClause::kGoalBonusIncrease, true},
    {"ContractSystem.MatchBonusClause", ContractClause::kMatchBonus, false},
    {"ContractSystem.SignOnFeeClause", ContractClause::kSignBonus, false},
    {"ContractSystem.PlayMatchQuestClause", ContractClause::kPlayMatchQuest, true},
    {"ContractSystem.ReachGoalQuestClause", ContractClause::kReachGoalQuest, true},
    {"ContractSystem.ReachPositioningQuestClause", ContractClause::kReachPositionQuest, true},
}};

// Zeros were left out of the file.
template <class Number>
Number NumberAt(const Value* object, std::string_view key) {
  // A missing object and a missing key both give 0, so a quest saved with a target of 20 and no
  // current value comes back as 20 and 0.
  const Value* number = object ? object->Find(key) : nullptr;
  return number ? FromValue<Number>(*number) : Number();
}

std::shared_ptr<IContractClause> Quest(const std::string& name, int target, int progress) {
  auto quest = std::make_shared<ContractQuestClause>();
  quest->ClauseName = name;
  quest->Value = ContractQuestData("System/Contract/Clause/Description/" + name, target, progress);
  return quest;
}

std::shared_ptr<IContractClause> Convert(const Value& old) {
  const Value* tag = old.Find("$type");
  // The tag goes on with the name of the module that wrote it.
  const std::string className = tag ? Split(tag->AsText(), ',').front() : "";
  // Splits the table's rows correctly, as the three quest classes contain this word and the other
  // six do not. For an unknown class it is the only hint of which kind of blank clause to make.
  const bool isQuest = ContainsText(className, "Quest");
  const auto known = std::ranges::find(kOldClasses, className, &OldClass::name);
  if (known == kOldClasses.end()) {
    return isQuest ? std::shared_ptr<IContractClause>(std::make_shared<ContractQuestClause>())
                   : std::make_shared<FloatContractClause>();
  }
  if (isQuest) {
    // A quest keeps its two numbers in an object under this key, while the other clauses keep a
    // plain number there.
    const Value* data = old.Find("Value");
    return Quest(known->clauseName, NumberAt<int>(data, "TargetValue"), NumberAt<int>(data, "CurrentValue"));
  }
  return std::make_shared<FloatContractClause>(known->clauseName,
                                               known->keepsValue ? NumberAt<float>(&old, "Value") : 0);
}

// Those of the first contract, which was the club's.
Clauses ConvertClauses(const Value* oldContracts) {
  Clauses clauses;
  if (!oldContracts || !oldContracts->IsMap()) {
    return clauses;
  }
  const Value::Map& members = oldContracts->Members();
  // The map may hold a type tag beside the contracts, so the first member that is not the tag is
  // taken.
  const auto contract =
      std::ranges::find_if(members, [](const Value::Member& member) { return member.first != "$type"; });
  if (const Value* list = contract == members.end() ? nullptr : contract->second.Find("ContractClauses")) {
    std::ranges::transform(FromValue<std::vector<Value>>(*list), std::back_inserter(clauses), Convert);
  }
  return clauses;
}

}  // namespace

void MigrateContractsToVersion1(Value& json) {
  const Clauses transferQuests = {Quest(ContractClause::kPlayMatchQuest, kTransferQuestMatches, 0)};
  // The old contracts are read here, before the assignment below overwrites them. The team
  // contract is written even when no old clauses are found, and is then empty.
  const OrderedMap<std::string, std::shared_ptr<IContract>> contracts = {
      {TransferContractManager::kId, TransferContractManager::NewContract(transferQuests, {})},
      {TeamContractManager::kId, TeamContractManager::NewContract(ConvertClauses(json.Find("Contracts")), {}, 1)}};
  json["Contracts"] = ToValue(contracts);
  // Marks the record as converted; a version below 1 would send it through here again.
  json["Version"] = 1;
}

}  // namespace hg
