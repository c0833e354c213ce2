#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_info.h"

namespace hg {

class GameObject;

// One lock rule. A new kind derives from it and registers its fields; that is all copying needs.
class RequirementCheckStrategy {
 public:
  static void Describe(Type<RequirementCheckStrategy>& type);

  virtual ~RequirementCheckStrategy() = default;
  // True when the rule is met.
  virtual bool Check() const = 0;
  virtual std::string GetCheckFailedDescription() const { return {}; }
  std::shared_ptr<RequirementCheckStrategy> Copy() const;

  // Templates that show the rule in a list; either may be null.
  Handle<GameObject> GetVisual() const { return Check() ? GetUnlockedVisual() : GetLockedVisual(); }
  virtual Handle<GameObject> GetUnlockedVisual() const { return UnlockedVisual; }
  virtual Handle<GameObject> GetLockedVisual() const { return LockedVisual; }

  Handle<GameObject> LockedVisual;
  Handle<GameObject> UnlockedVisual;
};

// An ordered list of lock rules, kept by value in whatever it locks. Content may write just the list:
//   requirements: [{MoneyDependenttUnlockStrategy: {requiredMoney: 50}}]
class RequirementController {
 public:
  using Rule = std::shared_ptr<RequirementCheckStrategy>;
  static void Describe(Type<RequirementController>& type);

  RequirementController() = default;
  // A copy has its own copies of the configured rules, and none of those added at run time.
  RequirementController(const RequirementController& other);
  RequirementController& operator=(const RequirementController& other);
  RequirementController(RequirementController&&) = default;
  RequirementController& operator=(RequirementController&&) = default;

  // `failed` receives the first rule that is not met, or null.
  bool CheckRequirements(Rule* failed = nullptr) const;
  // None when every rule is met.
  std::optional<std::string> GetFailedDescription() const;

  // These three change the rules in force, not the configured ones. Adding a rule again moves it to the end.
  void AddRequirement(Rule rule);
  void RemoveRequirement(const Rule& rule);
  void ClearRuntimeStrategies() { _runtimeRules.reset(); }

  // The first rule of exactly that kind.
  template <class T>
  std::shared_ptr<T> GetSpecificRequirement() const {
    return std::static_pointer_cast<T>(FindKind(typeid(T)));
  }
  // True when there is no such rule.
  template <class T>
  bool CheckSpecificRequirement() const {
    const Rule rule = FindKind(typeid(T));
    return !rule || rule->Check();
  }

  std::vector<Rule> UnlockStrategies;

 private:
  const std::vector<Rule>& RulesInForce() const { return _runtimeRules ? *_runtimeRules : UnlockStrategies; }
  Rule FindKind(const std::type_info& kind) const;

  // Absent until a rule is added or removed at run time.
  std::optional<std::vector<Rule>> _runtimeRules;
};

}  // namespace hg
