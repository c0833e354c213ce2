/*
 * Keeps a stat's base value apart from its modified value, which is worked out again when the base
 * or the modifiers change. Numeric stats sort modifiers into stacks by target, and
 * CalculateModifiedValue combines the stacks and raises OnValueChanged. AddValue and the limit
 * updates change the base through SetBaseValue, so clamping and events apply to them too. Limited
 * stats supply their own WithinLimits and StackOf to the shared numeric code. Flags follow their
 * newest modifier instead of a sum.
 */
#include "game/player/stats/stat.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

// No figure of the player comes near it, money included.
constexpr double kLargestStatValue = 1e12;
// A name, a club's id, a country's or a place's term.
constexpr std::size_t kLongestStatText = 256;

}  // namespace

HG_REGISTER(IStat)

std::string IStat::NameString() const {
  const std::string kind = TypeNameOf(*this);
  // A missing text shows up on screen with the class name, so it can be traced to its key.
  return Use<Localization>().Find("Stats/" + kind).value_or(kind + " (Translation Missing)");
}

std::shared_ptr<IStat> IStat::Clone() const {
  // The namespace is needed: a bare Clone would find this member function and not the free one.
  return hg::Clone(*this);
}

std::string ShortStatName(std::string className) {
  constexpr std::string_view kSuffix = "Stat";
  // "ShootingStat" becomes "Shooting", and a name without the ending comes back unchanged.
  if (className.ends_with(kSuffix)) {
    className.resize(className.size() - kSuffix.size());
  }
  return className;
}

void FloatStat::Describe(Type<FloatStat>& type) {
  type.Field("BaseValue", &FloatStat::_baseValue).Within(-kLargestStatValue, kLargestStatValue);
}
HG_REGISTER(FloatStat, IStat)

void FloatStat::SetBaseValue(float value) {
  // The base is clamped first, then the modified value follows, and only then is
  // OnBaseValueChanged raised. Its subscribers can therefore read both figures in their new state,
  // and OnValueChanged has already gone out.
  _baseValue = WithinLimits(value);
  CalculateModifiedValue();
  OnBaseValueChanged.Raise(*this);
}

void FloatStat::AddValue(float amount) {
  // Gains and losses are scaled by separate stacks. With +20% on increases, adding 10 raises the
  // base by 12, while a loss of 10 stays 10.
  SetBaseValue(_baseValue + amount * EffectivenessFor(amount));
}

std::string FloatStat::ValueString() const {
  return std::to_string(RoundToInt(_modifiedValue));
}

void FloatStat::Initialize() {
  // The modified value is not among the described fields, so it has to be derived from the base
  // once before it is read.
  Reset();
  CalculateModifiedValue();
}

void FloatStat::Reset() {
  _modifiers.Clear();
  StatBase::Reset();
}

void FloatStat::AddModifier(const std::shared_ptr<IModifier>& modifier) {
  const auto numeric = std::dynamic_pointer_cast<FloatModifier>(modifier);
  // A modifier that is not numeric, or whose target this stat has no stack for, is ignored without
  // an event. A cap on a stat without limits is such a case.
  if (ModifierStack* stack = numeric ? StackOf(numeric->Target()) : nullptr) {
    stack->Add(numeric);
    CalculateModifiedValue();
  }
}

void FloatStat::RemoveModifier(const std::shared_ptr<IModifier>& modifier) {
  const auto numeric = std::dynamic_pointer_cast<FloatModifier>(modifier);
  if (ModifierStack* stack = numeric ? StackOf(numeric->Target()) : nullptr) {
    // Goes by source id, so the argument need not be the object that was added. Everything from
    // that source leaves this one stack; its modifiers for other targets stay until they are
    // removed themselves.
    stack->RemoveSource(numeric->SourceID);
    CalculateModifiedValue();
  }
}

ModifierStack* FloatStat::StackOf(ModifierTarget target) {
  switch (target) {
    case ModifierTarget::Value:
      return &_modifiers;
    case ModifierTarget::IncreaseEffectiveness:
      return &_increaseEffectivenessModifiers;
    case ModifierTarget::DecreaseEffectiveness:
      return &_decreaseEffectivenessModifiers;
    default:
      return nullptr;
  }
}

float FloatStat::EffectivenessFor(float change) const {
  // The stack is applied to 1 to get a factor: +50% gives 1.5, and an Equals of 0 blocks changes
  // in that direction altogether.
  return (change > 0 ? _increaseEffectivenessModifiers : _decreaseEffectivenessModifiers).ApplyTo(1);
}

// An override is taken as it is, even beyond the limits.
void FloatStat::CalculateModifiedValue() {
  // The sign of the cumulative sum picks the stack that scales it. With a base of 50, a sum of +10
  // and +20% on increases, 12 is added and the result is 62 before percentages and limits.
  const float effectiveness = EffectivenessFor(_modifiers.Sum(ModifierOperationType::CumulativeAdd));
  _modifiedValue = _modifiers.Override().value_or(WithinLimits(_modifiers.ApplyTo(_baseValue, effectiveness)));
  OnValueChanged.Raise(*this);
}

void LimitedFloatStat::Describe(Type<LimitedFloatStat>& type) {
  type.Field("MinValue", &LimitedFloatStat::_minValue).Within(-kLargestStatValue, kLargestStatValue);
  type.Field("MaxValue", &LimitedFloatStat::_maxValue).Within(-kLargestStatValue, kLargestStatValue);
  type.AfterRead([](const LimitedFloatStat& stat) {
    // Written as a negated range test so that a NaN is refused too, since comparisons with it are
    // false.
    if (!(stat._minValue <= stat._baseValue && stat._baseValue <= stat._maxValue)) {
      Fail("{} lies outside its limits {}..{}", stat._baseValue, stat._minValue, stat._maxValue);
    }
  });
}
HG_REGISTER(LimitedFloatStat, FloatStat)

void LimitedFloatStat::UpdateMinValue(float value) {
  // The limit is set before the base, because SetBaseValue clamps against it.
  _minValue = value;
  if (value > _baseValue) {
    SetBaseValue(value);
  }
}

void LimitedFloatStat::UpdateMaxValue(float value) {
  // Same order as for the minimum: a new maximum of 80 pulls a base of 95 down to 80.
  _maxValue = value;
  if (value < _baseValue) {
    SetBaseValue(value);
  }
}

float LimitedFloatStat::WithinLimits(float value) const {
  return Clamp(value, _minValue, _maxValue);
}

ModifierStack* LimitedFloatStat::StackOf(ModifierTarget target) {
  switch (target) {
    case ModifierTarget::MaxCap:
      return &_maxCapModifiers;
    case ModifierTarget::MinCap:
      return &_minCapModifiers;
    default:
      return FloatStat::StackOf(target);
  }
}

void BoolStat::Describe(Type<BoolStat>& type) {
  type.Field("BaseValue", &BoolStat::_baseValue);
}
HG_REGISTER(BoolStat, IStat)

void BoolStat::Reset() {
  _modifiers.clear();
  StatBase::Reset();
}

void BoolStat::AddModifier(const std::shared_ptr<IModifier>& modifier) {
  if (auto flag = std::dynamic_pointer_cast<GenericStatModifier<bool>>(modifier)) {
    _modifiers.push_back(std::move(flag));
  }
  // Runs even if the modifier was of another kind and was not kept, so OnValueChanged is raised
  // either way.
  CalculateModifiedValue();
}

void BoolStat::RemoveModifier(const std::shared_ptr<IModifier>& modifier) {
  // Compares pointers and not source ids, unlike FloatStat: the caller must pass the very object
  // it added. One that was added twice has to be removed twice.
  const auto found = std::ranges::find_if(_modifiers, [&](const auto& own) { return own == modifier; });
  if (found != _modifiers.end()) {
    _modifiers.erase(found);
  }
  CalculateModifiedValue();
}

void BoolStat::CalculateModifiedValue() {
  // The last one added decides. If true and then false were added, the stat is false; taking the
  // second off makes it true again, and with none left the base shows through.
  _modifiedValue = _modifiers.empty() ? _baseValue : _modifiers.back()->Value;
  OnValueChanged.Raise(*this);
}

void TextStat::Describe(Type<TextStat>& type) {
  type.Field("BaseValue", &TextStat::_baseValue).Longest(kLongestStatText);
}
HG_REGISTER(TextStat, IStat)
HG_REGISTER(StringStat, TextStat)

void StringStat::SetBaseValue(std::string value) {
  TextStat::SetBaseValue(std::move(value));
  // Copied from the stored base, because the parameter has been moved from by now.
  _modifiedValue = _baseValue;
}

}  // namespace hg
