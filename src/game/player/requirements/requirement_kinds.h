#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"
#include "game/core/helpers/serializable_values.h"
#include "game/player/requirements/requirement.h"

// The lock rules about time, the player and saved values. Those about matches are in game/match.
namespace hg {

class CooldownUnlockStrategy final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<CooldownUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;

  DateTime UnlockDate;
};

class DateTimeDependentUnlockStrategy final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<DateTimeDependentUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;

  std::string UnlockDate = "2024-10-11 14:30:00";
};

// Opening hours. They may cross midnight; equal times mean all day.
class TimeDependentUnlockStrategy final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<TimeDependentUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;

  int OpeningHour() const { return Opening().Hours(); }
  int OpeningMinute() const { return Opening().Minutes(); }
  int ClosingHour() const { return Closing().Hours(); }
  int ClosingMinute() const { return Closing().Minutes(); }

  std::string OpeningTime = "09:00";
  std::string ClosingTime = "18:00";
  std::string LockedDescription = "Requirements/CurrentlyClosed";

 private:
  TimeSpan Opening() const;
  TimeSpan Closing() const;
};

// An effect of exactly this kind is active.
class EffectDependentUnlockStrategy final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<EffectDependentUnlockStrategy>& type);
  bool Check() const override;

  SerializableType EffectType;
};

// These rules read the stat's base value, and are not met when the player lacks the stat.
template <class T>
class StatDependentUnlockStrategy : public RequirementCheckStrategy {
 public:
  SerializableType StatType;
  T RequiredValue{};
};

class FloatMinStatDependentUnlockStrategy final : public StatDependentUnlockStrategy<float> {
 public:
  static void Describe(Type<FloatMinStatDependentUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;
};

class FloatMaxStatDependentUnlockStrategy final : public StatDependentUnlockStrategy<float> {
 public:
  static void Describe(Type<FloatMaxStatDependentUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;
};

class HouseStatDependentUnlockStrategy final : public StatDependentUnlockStrategy<std::string> {
 public:
  static void Describe(Type<HouseStatDependentUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;
};

class MoneyDependenttUnlockStrategy final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<MoneyDependenttUnlockStrategy>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;

  float RequiredMoney = 0;
};

// Locked or unlocked by hand.
class ManuelUnlockStrategy final : public RequirementCheckStrategy {
 public:
  static void Describe(Type<ManuelUnlockStrategy>& type);
  bool Check() const override { return IsUnlocked; }
  std::string GetCheckFailedDescription() const override;

  bool IsUnlocked = false;
  std::string LockedDescription = "Coming soon!";
};

// An injury locks nothing at present.
class InjuryCheckUnlockStrategy final : public RequirementCheckStrategy {
 public:
  bool Check() const override { return true; }
};

enum class DataComparison { EqualTo, GreaterThan, LessThan, GreaterOrEqualTo, LessOrEqualTo };
HG_ENUM(DataComparison, EqualTo, GreaterThan, LessThan, GreaterOrEqualTo, LessOrEqualTo)

// EqualTo allows a difference of the smallest positive float.
bool CompareData(float value, DataComparison comparison, float target);

// Compares a number saved in a data container; a missing one counts as 0.
class ContainerDataUnlockStrategy : public RequirementCheckStrategy {
 public:
  static void Describe(Type<ContainerDataUnlockStrategy>& type);

  std::string ContainerId;
  std::string DataId;
  DataComparison CheckType = DataComparison::EqualTo;
  bool CustomContainer = false;
};

class CheckFloatDataInContainer final : public ContainerDataUnlockStrategy {
 public:
  static void Describe(Type<CheckFloatDataInContainer>& type);
  bool Check() const override;

  float TargetValue = 0;
};

class CheckIntDataInContainer final : public ContainerDataUnlockStrategy {
 public:
  static void Describe(Type<CheckIntDataInContainer>& type);
  bool Check() const override;
  std::string GetCheckFailedDescription() const override;

  int TargetValue = 0;
  // The failure text counts down from MaxValue instead of naming the target.
  bool IsUseMaxValue = false;
  int MaxValue = 0;
  std::string FailDisplayDescription;
};

}  // namespace hg
