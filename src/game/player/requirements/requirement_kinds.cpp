/*
 * Implements lock rules over game time, effects, stats, money, a manual switch and saved numbers.
 * Rules register their fields so that content can configure them. Apart from the manual switch and
 * the injury rule, which is always met, they read live game state at each check and cache nothing.
 * Shared helpers parse configured dates, find stats by type and compare numbers. Rules about
 * stats, effects or money need a started career.
 */
#include "game/player/requirements/requirement_kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// Every space becomes a T before parsing: "2024-10-11 14:30:00" is read as "2024-10-11T14:30:00".
// Text that does not parse is an Error, so callers need not test the result.
DateTime ReadDate(const std::string& text) {
  const std::optional<DateTime> date = DateTime::Parse(ReplaceAll(text, " ", "T"));
  if (!date) {
    Fail("\"{}\" is not a date of the form yyyy-MM-dd HH:mm:ss.", text);
  }
  return *date;
}

TimeSpan ReadTimeOfDay(const std::string& text) {
  const std::optional<TimeSpan> time = TimeSpan::Parse(text);
  if (!time) {
    Fail("\"{}\" is not a time of the form HH:mm.", text);
  }
  return *time;
}

// May be null, so callers test the result before they read a value.
template <class Stat>
Handle<Stat> FindStat(const SerializableType& type) {
  return PlayerStatController().GetStat(type).As<Stat>();
}

// Falls back to the type's name, so a failure text can still name a stat that the player lacks.
std::string NameOfStat(const SerializableType& type) {
  const Handle<IStat> stat = FindStat<IStat>(type);
  return stat ? stat->NameString() : type.Name();
}

template <class Rule>
void DescribeStatRule(Type<Rule>& type) {
  type.Field("statType", &Rule::StatType).Field("requiredValue", &Rule::RequiredValue);
}

// The tolerance widens EqualTo only. With value 5, target 5.05 and tolerance 0.1, EqualTo holds
// because 4.9 <= 5.05 <= 5.1, and LessThan holds as well.
template <class Number>
bool Compare(Number value, DataComparison comparison, Number target, Number tolerance) {
  switch (comparison) {
    case DataComparison::EqualTo:
      return value - tolerance <= target && target <= value + tolerance;
    case DataComparison::GreaterThan:
      return value > target;
    case DataComparison::LessThan:
      return value < target;
    case DataComparison::GreaterOrEqualTo:
      return value >= target;
    case DataComparison::LessOrEqualTo:
      return value <= target;
  }
  return false;
}

std::shared_ptr<DataContainer> ContainerOf(const ContainerDataUnlockStrategy& rule) {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  return rule.CustomContainer ? containers->GetCustomContainer(rule.ContainerId)
                              : containers->GetContainer(rule.ContainerId);
}

}  // namespace

// For ordinary values the tolerance vanishes in rounding: 1.0 plus the smallest float is still
// 1.0, so EqualTo needs an exact match there. CheckFloatDataInContainer uses a wider 0.1 instead.
bool CompareData(float value, DataComparison comparison, float target) {
  return Compare(value, comparison, target, std::numeric_limits<float>::denorm_min());
}

void CooldownUnlockStrategy::Describe(Type<CooldownUnlockStrategy>& type) {
  type.Field("unlockDate", &CooldownUnlockStrategy::UnlockDate);
}
HG_REGISTER(CooldownUnlockStrategy, RequirementCheckStrategy)

bool CooldownUnlockStrategy::Check() const {
  return GameTime() >= UnlockDate;
}

std::string CooldownUnlockStrategy::GetCheckFailedDescription() const {
  return Translate("Requirements/DateTime", UnlockDate.ToString("M/d/yyyy h:mm:ss tt"));
}

void DateTimeDependentUnlockStrategy::Describe(Type<DateTimeDependentUnlockStrategy>& type) {
  type.Field("unlockDate", &DateTimeDependentUnlockStrategy::UnlockDate);
  // The parsed date is thrown away; reading it here makes a malformed date fail at load instead of
  // at the first check.
  type.AfterRead([](const DateTimeDependentUnlockStrategy& rule) { ReadDate(rule.UnlockDate); });
}
HG_REGISTER(DateTimeDependentUnlockStrategy, RequirementCheckStrategy)

bool DateTimeDependentUnlockStrategy::Check() const {
  return GameTime() >= ReadDate(UnlockDate);
}

std::string DateTimeDependentUnlockStrategy::GetCheckFailedDescription() const {
  return Translate("Requirements/DateTime", UnlockDate);
}

void TimeDependentUnlockStrategy::Describe(Type<TimeDependentUnlockStrategy>& type) {
  using Self = TimeDependentUnlockStrategy;
  type.Field("openingTime", &Self::OpeningTime).Field("closingTime", &Self::ClosingTime);
  type.Field("lockedDescription", &Self::LockedDescription);
}
HG_REGISTER(TimeDependentUnlockStrategy, RequirementCheckStrategy)

TimeSpan TimeDependentUnlockStrategy::Opening() const {
  return ReadTimeOfDay(OpeningTime);
}

TimeSpan TimeDependentUnlockStrategy::Closing() const {
  return ReadTimeOfDay(ClosingTime);
}

bool TimeDependentUnlockStrategy::Check() const {
  const TimeSpan now = GameTime().TimeOfDay();
  // The hours wrap past midnight. From 22:00 to 02:00, 23:30 passes the first test, 01:00 the
  // second and 12:00 neither; with equal times one of the two always holds.
  if (Closing() <= Opening()) {
    return now >= Opening() || now < Closing();
  }
  // Closing time itself still counts as open here: from 09:00 to 18:00, exactly 18:00:00 passes
  // and 18:00:01 does not. The wrapped case above leaves it out.
  return now >= Opening() && now <= Closing();
}

std::string TimeDependentUnlockStrategy::GetCheckFailedDescription() const {
  return Translate(LockedDescription, OpeningTime, ClosingTime);
}

void EffectDependentUnlockStrategy::Describe(Type<EffectDependentUnlockStrategy>& type) {
  type.Field("effectType", &EffectDependentUnlockStrategy::EffectType);
}
HG_REGISTER(EffectDependentUnlockStrategy, RequirementCheckStrategy)

bool EffectDependentUnlockStrategy::Check() const {
  return std::ranges::any_of(PlayerEffectController().Effects(),
                             [this](const auto& effect) { return InstanceOf(*effect).type == EffectType.GetType(); });
}

void FloatMinStatDependentUnlockStrategy::Describe(Type<FloatMinStatDependentUnlockStrategy>& type) {
  DescribeStatRule(type);
}
HG_REGISTER(FloatMinStatDependentUnlockStrategy, RequirementCheckStrategy)

bool FloatMinStatDependentUnlockStrategy::Check() const {
  const Handle<FloatStat> stat = FindStat<FloatStat>(StatType);
  // An equal value passes: with RequiredValue 10, 10 is enough and 9.9 is not.
  return stat && stat->BaseValue() >= RequiredValue;
}

std::string FloatMinStatDependentUnlockStrategy::GetCheckFailedDescription() const {
  return Translate("Requirements/MinStat", NameOfStat(StatType), ToText(RequiredValue));
}

void FloatMaxStatDependentUnlockStrategy::Describe(Type<FloatMaxStatDependentUnlockStrategy>& type) {
  DescribeStatRule(type);
}
HG_REGISTER(FloatMaxStatDependentUnlockStrategy, RequirementCheckStrategy)

bool FloatMaxStatDependentUnlockStrategy::Check() const {
  const Handle<FloatStat> stat = FindStat<FloatStat>(StatType);
  // A missing stat is not treated as 0, which would pass for a maximum such as 5; it leaves the
  // rule unmet.
  return stat && stat->BaseValue() <= RequiredValue;
}

std::string FloatMaxStatDependentUnlockStrategy::GetCheckFailedDescription() const {
  // Name and number are appended to the translation, whereas the minimum rule passes both as
  // arguments.
  return Join({Translate("Requirements/MaxStat"), NameOfStat(StatType), ToText(RequiredValue)}, " ");
}

void HouseStatDependentUnlockStrategy::Describe(Type<HouseStatDependentUnlockStrategy>& type) {
  DescribeStatRule(type);
}
HG_REGISTER(HouseStatDependentUnlockStrategy, RequirementCheckStrategy)

bool HouseStatDependentUnlockStrategy::Check() const {
  const Handle<OwnedHousesStat> houses = FindStat<OwnedHousesStat>(StatType);
  // Needs one entry equal to RequiredValue, with the same spelling and case; a player with no
  // houses does not pass.
  return houses && std::ranges::count(houses->BaseValue(), RequiredValue) > 0;
}

std::string HouseStatDependentUnlockStrategy::GetCheckFailedDescription() const {
  return Translate("Requirements/House", RequiredValue);
}

void MoneyDependenttUnlockStrategy::Describe(Type<MoneyDependenttUnlockStrategy>& type) {
  type.Field("requiredMoney", &MoneyDependenttUnlockStrategy::RequiredMoney);
}
HG_REGISTER(MoneyDependenttUnlockStrategy, RequirementCheckStrategy)

bool MoneyDependenttUnlockStrategy::Check() const {
  // Before the first career PlayerExchange fails, so this raises an Error rather than answering
  // false.
  return PlayerExchange().HasMoney(RequiredMoney);
}

std::string MoneyDependenttUnlockStrategy::GetCheckFailedDescription() const {
  return Translate("Requirements/NotEnoughMoney");
}

void ManuelUnlockStrategy::Describe(Type<ManuelUnlockStrategy>& type) {
  type.Field("isUnlocked", &ManuelUnlockStrategy::IsUnlocked);
  type.Field("lockedDescription", &ManuelUnlockStrategy::LockedDescription);
}
HG_REGISTER(ManuelUnlockStrategy, RequirementCheckStrategy)

std::string ManuelUnlockStrategy::GetCheckFailedDescription() const {
  // LockedDescription may be a key or finished text: when no translation is found, the words are
  // shown as written.
  return Use<Localization>().Find(LockedDescription).value_or(LockedDescription);
}

HG_REGISTER(InjuryCheckUnlockStrategy, RequirementCheckStrategy)

void ContainerDataUnlockStrategy::Describe(Type<ContainerDataUnlockStrategy>& type) {
  using Self = ContainerDataUnlockStrategy;
  type.Field("containerId", &Self::ContainerId).Field("dataId", &Self::DataId);
  type.Field("checkType", &Self::CheckType).Field("customContainer", &Self::CustomContainer);
}
HG_REGISTER(ContainerDataUnlockStrategy, RequirementCheckStrategy)

void CheckFloatDataInContainer::Describe(Type<CheckFloatDataInContainer>& type) {
  type.Field("targetValue", &CheckFloatDataInContainer::TargetValue);
}
HG_REGISTER(CheckFloatDataInContainer, ContainerDataUnlockStrategy)

bool CheckFloatDataInContainer::Check() const {
  // EqualTo accepts a saved value within about 0.1 of the target: for 5, roughly 4.9 to 5.1. The
  // other comparisons ignore the tolerance.
  return Compare(ContainerOf(*this)->GetFloatData(DataId, 0), CheckType, TargetValue, 0.1f);
}

void CheckIntDataInContainer::Describe(Type<CheckIntDataInContainer>& type) {
  using Self = CheckIntDataInContainer;
  type.Field("targetValue", &Self::TargetValue).Field("isUseMaxValue", &Self::IsUseMaxValue);
  type.Field("maxValue", &Self::MaxValue).Field("failDisplayDescription", &Self::FailDisplayDescription);
}
HG_REGISTER(CheckIntDataInContainer, ContainerDataUnlockStrategy)

bool CheckIntDataInContainer::Check() const {
  // Whole numbers compare exactly, hence a tolerance of 0.
  return Compare(ContainerOf(*this)->GetIntData(DataId, 0), CheckType, TargetValue, 0);
}

// Only the first "{0}" takes the number; a later one stays as written.
std::string CheckIntDataInContainer::GetCheckFailedDescription() const {
  // Without a translation the text is empty, not the key.
  std::string text = Use<Localization>().Find(FailDisplayDescription).value_or("");
  if (const std::size_t place = text.find("{0}"); place != std::string::npos) {
    // The 3 is the length of "{0}". With MaxValue 10 and TargetValue 8 the text shows 10 - 8 + 1 =
    // 3; without IsUseMaxValue it shows 8.
    text.replace(place, 3, std::to_string(IsUseMaxValue ? MaxValue - TargetValue + 1 : TargetValue));
  }
  return text;
}

}  // namespace hg
