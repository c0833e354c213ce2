#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reflect/enum.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

class Sprite;

enum class ModifierOperationType { PercentageAdd, CumulativeAdd, Equals };
HG_ENUM(ModifierOperationType, PercentageAdd, CumulativeAdd, Equals)

// Changes a stat for a while. Its owner takes it off again by its source id.
class IModifier {
 public:
  static void Describe(Type<IModifier>& type);

  virtual ~IModifier() = default;
  virtual std::string ValueString() const { return {}; }

  std::string SourceID;
  SerializableType StatType;
  hg::ModifierOperationType ModifierOperationType = hg::ModifierOperationType::PercentageAdd;
};

using ModifierList = std::vector<std::shared_ptr<IModifier>>;

template <class T>
class GenericStatModifier : public IModifier {
 public:
  T Value{};
};

// Which of a numeric stat's figures a modifier acts on.
enum class ModifierTarget { Value, IncreaseEffectiveness, DecreaseEffectiveness, MaxCap, MinCap };

class FloatModifier : public GenericStatModifier<float> {
 public:
  static void Describe(Type<FloatModifier>& type);

  virtual ModifierTarget Target() const = 0;
  // "+10% Shooting".
  std::string ValueString() const override;

 protected:
  std::string AmountText() const;
  std::string StatName() const;
};

class FloatStatModifier : public FloatModifier {
 public:
  ModifierTarget Target() const override { return ModifierTarget::Value; }
  // The amount is green or red.
  std::string ValueString() const override;
};

class FloatStatIncreaseEffectivenessModifier : public FloatModifier {
 public:
  ModifierTarget Target() const override { return ModifierTarget::IncreaseEffectiveness; }
};

class FloatStatDecreaseEffectivenessModifier : public FloatModifier {
 public:
  ModifierTarget Target() const override { return ModifierTarget::DecreaseEffectiveness; }
};

class LimitedFloatStatMaxCapModifier : public FloatModifier {
 public:
  ModifierTarget Target() const override { return ModifierTarget::MaxCap; }
};

class LimitedFloatStatMinCapModifier : public FloatModifier {
 public:
  ModifierTarget Target() const override { return ModifierTarget::MinCap; }
};

// The same kinds as data assets, for modifiers that several pieces of content share.
class FloatStatModifierSO final : public Asset, public FloatStatModifier {
 public:
  std::string ValueString() const override { return FloatModifier::ValueString(); }
};
class FloatStatIncreaseEffectivenessModifierSO final : public Asset, public FloatStatIncreaseEffectivenessModifier {};
class FloatStatDecreaseEffectivenessModifierSO final : public Asset, public FloatStatDecreaseEffectivenessModifier {};
class LimitedFloatStatMaxCapModifierSO final : public Asset, public LimitedFloatStatMaxCapModifier {};
class LimitedFloatStatMinCapModifierSO final : public Asset, public LimitedFloatStatMinCapModifier {};

// MakeModifier<FloatStatModifier>(&TypeOf<EnergyStat>(), ModifierOperationType::Equals, 0, "drill")
template <class Kind>
std::shared_ptr<Kind> MakeModifier(SerializableType statType, ModifierOperationType operation, float value,
                                   std::string sourceId = {}) {
  auto modifier = std::make_shared<Kind>();
  modifier->StatType = std::move(statType);
  modifier->ModifierOperationType = operation;
  modifier->Value = value;
  modifier->SourceID = std::move(sourceId);
  return modifier;
}

// The modifiers that act on one figure, in the order they were added.
class ModifierStack {
 public:
  void Add(std::shared_ptr<const FloatModifier> modifier) { _modifiers.push_back(std::move(modifier)); }
  void RemoveSource(const std::string& sourceId);
  void Clear() { _modifiers.clear(); }

  // The value of the first Equals modifier, which overrules the rest.
  std::optional<float> Override() const;
  float Sum(ModifierOperationType operation) const;
  // The override if there is one; else the cumulative sum, scaled, is added and the percentages apply to the total.
  float ApplyTo(float base, float cumulativeScale = 1) const;

 private:
  std::vector<std::shared_ptr<const FloatModifier>> _modifiers;
};

enum class ModifierSourceType { None, Meta, GamePlay, All };
HG_ENUM(ModifierSourceType, None, Meta, GamePlay, All)

// A named bundle of modifiers. Designers may list them in a ModifierContainer; no rule reads one yet.
class ModifierData final : public Asset {
 public:
  static void Describe(Type<ModifierData>& type);

  int Id = 0;
  std::shared_ptr<Sprite> IconSprite;
  std::string Title;
  std::string Description;
  ModifierSourceType Source = ModifierSourceType::None;
  ModifierList Modifiers;
};

class ModifierContainer final : public Asset {
 public:
  static void Describe(Type<ModifierContainer>& type);

  std::vector<std::shared_ptr<ModifierData>> GetModifiersBySource(ModifierSourceType source) const;
  std::shared_ptr<ModifierData> GetModifier(int id) const;

  std::vector<std::shared_ptr<ModifierData>> ModifierDatas;
};

}  // namespace hg
