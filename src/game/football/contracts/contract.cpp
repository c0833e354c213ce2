/*
 * Holds the terms of a contract as a list of polymorphic clauses, and carries quest progress and
 * the remaining term from season to season. Each Describe lists a type's fields for reflection,
 * and cloning a clause relies on that list. Renewing a contract counts its term down and resets
 * its quests in place through the shared clause pointers.
 */
#include "game/football/contracts/contract.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "game/economy/items/inventory.h"

namespace hg {
namespace {

constexpr const char* kNamespace = "ContractSystem";

}  // namespace

// Clone copies the fields that are listed, so a new field must be added to its class's Describe or
// copies will lose it.
void IContractClause::Describe(Type<IContractClause>& type) {
  type.Namespace(kNamespace).Field("ClauseName", &IContractClause::ClauseName);
}
HG_REGISTER(IContractClause)

std::shared_ptr<IContractClause> IContractClause::Clone() const {
  return hg::Clone(*this);
}

void FloatContractClause::Describe(Type<FloatContractClause>& type) {
  type.Namespace(kNamespace).Field("Value", &FloatContractClause::Value);
}
HG_REGISTER(FloatContractClause, IContractClause)

FloatContractClause::FloatContractClause(std::string name, float value) {
  // Both members belong to base classes, so they are assigned here and cannot go in the
  // initializer list.
  Value = value;
  ClauseName = std::move(name);
}

void IntContractClause::Describe(Type<IntContractClause>& type) {
  type.Namespace(kNamespace).Field("Value", &IntContractClause::Value);
}
HG_REGISTER(IntContractClause, IContractClause)

void ContractQuestData::Describe(Type<ContractQuestData>& type) {
  type.Namespace(kNamespace).Field("Description", &ContractQuestData::Description);
  type.Field("TargetValue", &ContractQuestData::TargetValue).Count();
  type.Field("CurrentValue", &ContractQuestData::CurrentValue).Count();
}

ContractQuestData::ContractQuestData(std::string description, int targetValue, int currentValue)
    : Description(std::move(description)),
      TargetValue(targetValue),
      CurrentValue(Clamp(currentValue, 0, targetValue)) {}

void ContractQuestData::Exchange(int amount) {
  // Progress beyond the target is dropped: 8 of 10 plus 5 gives 10.
  CurrentValue = std::min(TargetValue, CurrentValue + amount);
}

void ContractQuestClause::Describe(Type<ContractQuestClause>& type) {
  type.Namespace(kNamespace).Field("Value", &ContractQuestClause::Value);
}
HG_REGISTER(ContractQuestClause, IContractClause)

std::shared_ptr<IContractClause> ContractQuestClause::Clone() const {
  // The base version is named explicitly, since a plain Clone() would call this override again
  // without end. It returns an object of this same class, which is what makes the static_cast
  // below valid.
  const std::shared_ptr<IContractClause> copy = IContractClause::Clone();
  ContractQuestData& progress = static_cast<ContractQuestClause&>(*copy).Value;
  // The copy is filled field by field and not through the constructor that clamps, so the range is
  // applied again here.
  progress.CurrentValue = Clamp(progress.CurrentValue, 0, progress.TargetValue);
  return copy;
}

void ContractQuestClause::SetValue(const ContractQuestData& value) {
  // Copies the two numbers one by one, because the inherited version would overwrite the
  // description too.
  Value.TargetValue = value.TargetValue;
  Value.CurrentValue = value.CurrentValue;
}

void IContract::Describe(Type<IContract>& type) {
  type.Namespace(kNamespace);
  type.Field("ReferenceId", &IContract::ReferenceId).Field("Description", &IContract::Description);
  type.Field("ContractClauses", &IContract::ContractClauses).Field("ContractRewards", &IContract::ContractRewards);
}
HG_REGISTER(IContract)

void IContract::GiveRewards() const {
  for (const std::string& itemName : ContractRewards) {
    // The try is inside the loop, so an item that cannot be added does not keep the player from
    // getting those after it. Other exception types still end the loop.
    try {
      PlayerStash().Add(itemName);
    } catch (const Error& error) {
      // Usually a keepsake that he won in an earlier season; nothing for the game's log.
      fmt::print("{}\n", error.what());
    }
  }
}

void IContract::RestartQuests() {
  // The pointers lead to the contract's own clauses, so the reset takes effect in place. Targets
  // and descriptions stay.
  for (ContractQuestClause* quest : GetContractClauseAll<ContractQuestClause>()) {
    quest->Value.CurrentValue = 0;
  }
}

void FixedTermContract::Describe(Type<FixedTermContract>& type) {
  // -1 for a contract without an end.
  constexpr double kLongest = 1e9;
  // The lower bound of -1 lets kOpenEnded through.
  type.Namespace(kNamespace).Field("Length", &FixedTermContract::Length).Within(-1, kLongest);
  type.Field("RemainingLength", &FixedTermContract::RemainingLength).Within(-1, kLongest);
}
HG_REGISTER(FixedTermContract, IContract)

FixedTermContract::FixedTermContract(std::string referenceId, std::string description,
                                     std::vector<std::shared_ptr<IContractClause>> clauses,
                                     std::vector<std::string> rewards, int length)
    : Length(length), RemainingLength(length) {
  // These members belong to IContract, so the initializer list above can set only the two lengths.
  ReferenceId = std::move(referenceId);
  Description = std::move(description);
  ContractClauses = std::move(clauses);
  ContractRewards = std::move(rewards);
}

// A contract of length 3 goes to 2, then 1, then 0 over three calls. An open-ended one skips the
// count and only restarts its quests.
void FixedTermContract::RenewContract() {
  if (Length != kOpenEnded) {
    // Held at 0, so that renewing a finished contract again cannot bring it to -1, the open-ended
    // mark.
    RemainingLength = std::max(RemainingLength - 1, 0);
    if (RemainingLength == 0) {
      // A contract that has just run out keeps its last season's quest progress, so Check still
      // gives that season's result.
      return;
    }
  }
  RestartQuests();
}

void IndefiniteContract::Describe(Type<IndefiniteContract>& type) {
  type.Namespace(kNamespace);
}
HG_REGISTER(IndefiniteContract, IContract)

}  // namespace hg
