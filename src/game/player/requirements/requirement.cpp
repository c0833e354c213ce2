/*
 * Decides whether a list of lock rules is met and finds the first one that is not. Checks read the
 * configured list until a rule is added or removed at run time; that first change copies the list,
 * and later checks and changes use the copy. An empty list counts as met.
 */
#include "game/player/requirements/requirement.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace hg {

void RequirementCheckStrategy::Describe(Type<RequirementCheckStrategy>& type) {
  type.Field("lockedVisual", &RequirementCheckStrategy::LockedVisual);
  type.Field("unlockedVisual", &RequirementCheckStrategy::UnlockedVisual);
}
HG_REGISTER(RequirementCheckStrategy)

std::shared_ptr<RequirementCheckStrategy> RequirementCheckStrategy::Copy() const {
  return Clone(*this);
}

void RequirementController::Describe(Type<RequirementController>& type) {
  type.Field("unlockStrategies", &RequirementController::UnlockStrategies).Shorthand();
  type.AfterRead([](RequirementController& controller) {
    // The checks call through each entry without a test, so empty ones are dropped at load.
    std::erase(controller.UnlockStrategies, nullptr);
    controller.ClearRuntimeStrategies();
  });
}

RequirementController::RequirementController(const RequirementController& other) {
  for (const Rule& rule : other.UnlockStrategies) {
    UnlockStrategies.push_back(rule->Copy());
  }
}

RequirementController& RequirementController::operator=(const RequirementController& other) {
  // The copy is complete before the move replaces anything, so self-assignment works; the target's
  // run-time rules go too.
  return *this = RequirementController(other);
}

bool RequirementController::CheckRequirements(Rule* failed) const {
  const std::vector<Rule>& rules = RulesInForce();
  const auto unmet = std::ranges::find_if(rules, [](const Rule& rule) { return !rule->Check(); });
  if (failed) {
    *failed = unmet == rules.end() ? nullptr : *unmet;
  }
  return unmet == rules.end();
}

std::optional<std::string> RequirementController::GetFailedDescription() const {
  Rule failed;
  if (CheckRequirements(&failed)) {
    return std::nullopt;
  }
  return failed->GetCheckFailedDescription();
}

void RequirementController::AddRequirement(Rule rule) {
  // Also makes sure that _runtimeRules exists, which the next line relies on.
  RemoveRequirement(rule);
  _runtimeRules->push_back(std::move(rule));
}

void RequirementController::RemoveRequirement(const Rule& rule) {
  std::vector<Rule> rules = RulesInForce();
  // Compares pointers, so an equal rule in another object stays.
  std::erase(rules, rule);
  _runtimeRules = std::move(rules);
}

RequirementController::Rule RequirementController::FindKind(const std::type_info& kind) const {
  for (const Rule& rule : RulesInForce()) {
    // typeid of a reference gives the object's real class, so a derived kind does not match.
    const RequirementCheckStrategy& candidate = *rule;
    if (typeid(candidate) == kind) {
      return rule;
    }
  }
  return nullptr;
}

}  // namespace hg
