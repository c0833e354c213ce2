#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_info.h"

namespace hg {

// The names of the clauses.
struct ContractClause {
  static constexpr const char* kSalary = "Salary";
  static constexpr const char* kGoalBonus = "GoalBonus";
  static constexpr const char* kMatchBonus = "MatchBonus";
  static constexpr const char* kSignBonus = "SignBonus";
  static constexpr const char* kSalaryIncrease = "SalaryIncrease";
  static constexpr const char* kGoalBonusIncrease = "GoalBonusIncrease";
  static constexpr const char* kPlayMatchQuest = "PlayMatchQuest";
  static constexpr const char* kReachGoalQuest = "ReachGoalQuest";
  static constexpr const char* kReachPositionQuest = "ReachPositionQuest";
};

class IContractClause {
 public:
  static void Describe(Type<IContractClause>& type);

  virtual ~IContractClause() = default;
  // Of its own class, with every field that its type lists.
  virtual std::shared_ptr<IContractClause> Clone() const;

  std::string ClauseName;
};

template <class T>
class IGenericContractClause : public IContractClause {
 public:
  virtual void SetValue(const T& value) { Value = value; }

  T Value{};
};

class FloatContractClause final : public IGenericContractClause<float> {
 public:
  static void Describe(Type<FloatContractClause>& type);

  FloatContractClause() = default;
  FloatContractClause(std::string name, float value);
};

class IntContractClause final : public IGenericContractClause<int> {
 public:
  static void Describe(Type<IntContractClause>& type);
};

struct ContractQuestData {
  static void Describe(Type<ContractQuestData>& type);

  ContractQuestData() = default;
  // Progress is brought into 0..target.
  ContractQuestData(std::string description, int targetValue, int currentValue);

  // Adds progress, up to the target.
  void Exchange(int amount);

  // A term.
  std::string Description;
  int TargetValue = 0;
  int CurrentValue = 0;
};

class ContractQuestClause final : public IGenericContractClause<ContractQuestData> {
 public:
  static void Describe(Type<ContractQuestClause>& type);

  // The copy's progress is brought into 0..target.
  std::shared_ptr<IContractClause> Clone() const override;
  // The description stays.
  void SetValue(const ContractQuestData& value) override;
  bool Check() const { return Value.CurrentValue >= Value.TargetValue; }
};

// A named bundle of clauses and item rewards.
class IContract {
 public:
  static void Describe(Type<IContract>& type);

  virtual ~IContract() = default;
  virtual bool IsExpired() const = 0;
  // Counts a season off and restarts the quests.
  virtual void RenewContract() = 0;

  // Puts the reward items into the player's stash.
  void GiveRewards() const;

  template <class T>
  std::vector<T*> GetContractClauseAll() const {
    std::vector<T*> found;
    for (const std::shared_ptr<IContractClause>& clause : ContractClauses) {
      if (T* match = dynamic_cast<T*>(clause.get())) {
        found.push_back(match);
      }
    }
    return found;
  }
  // The first clause of the kind, and of the name if one is given; null when there is none.
  template <class T>
  T* GetContractClause(std::string_view clauseName = {}) const {
    for (T* clause : GetContractClauseAll<T>()) {
      if (clauseName.empty() || clause->ClauseName == clauseName) {
        return clause;
      }
    }
    return nullptr;
  }

  std::string ReferenceId;
  std::string Description;
  std::vector<std::shared_ptr<IContractClause>> ContractClauses;
  // Item names.
  std::vector<std::string> ContractRewards;

 protected:
  void RestartQuests();
};

class FixedTermContract final : public IContract {
 public:
  static constexpr int kOpenEnded = -1;

  static void Describe(Type<FixedTermContract>& type);

  FixedTermContract() = default;
  FixedTermContract(std::string referenceId, std::string description,
                    std::vector<std::shared_ptr<IContractClause>> clauses, std::vector<std::string> rewards,
                    int length);

  bool IsExpired() const override { return RemainingLength < 1; }
  void RenewContract() override;

  // In seasons.
  int Length = 0;
  int RemainingLength = 0;
};

// A save may hold one, but the game makes none.
class IndefiniteContract final : public IContract {
 public:
  static void Describe(Type<IndefiniteContract>& type);

  bool IsExpired() const override { return false; }
  void RenewContract() override { RestartQuests(); }
};

}  // namespace hg
