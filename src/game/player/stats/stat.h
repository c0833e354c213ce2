#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/player/stats/modifiers.h"

namespace hg {

// One quantity that describes the player. Its class is its identity: in saves, in terms and in content.
class IStat : public Object {
 public:
  // The translation of "Stats/" and the class name.
  std::string NameString() const;
  virtual std::string ValueString() const = 0;

  virtual void Initialize() = 0;
  // Drops the value modifiers and shows the base value again, without an event.
  virtual void Reset() = 0;
  virtual void AddModifier(const std::shared_ptr<IModifier>& /*modifier*/) {}
  virtual void RemoveModifier(const std::shared_ptr<IModifier>& /*modifier*/) {}
  // The same kind with the same base value and limits, and nothing else.
  std::shared_ptr<IStat> Clone() const;

  Event<IStat&> OnBaseValueChanged;
  Event<IStat&> OnValueChanged;
};

// "Shooting" for "ShootingStat".
std::string ShortStatName(std::string className);

// The base value lasts and is saved; the modified value is what the game reads.
template <class T>
class StatBase : public IStat {
 public:
  const T& BaseValue() const { return _baseValue; }
  const T& ModifiedValue() const { return _modifiedValue; }

  // Unless a kind says otherwise, the modified value only catches up at the next Initialize or Reset.
  virtual void SetBaseValue(T value) {
    _baseValue = std::move(value);
    OnBaseValueChanged.Raise(*this);
    OnValueChanged.Raise(*this);
  }

  void Initialize() override { Reset(); }
  void Reset() override { _modifiedValue = _baseValue; }

 protected:
  T _baseValue{};
  T _modifiedValue{};
};

class FloatStat : public StatBase<float> {
 public:
  static void Describe(Type<FloatStat>& type);

  void SetBaseValue(float value) override;
  // Scaled by the increase or the decrease effectiveness.
  void AddValue(float amount);

  std::string ValueString() const override;
  void Initialize() override;
  void Reset() override;
  void AddModifier(const std::shared_ptr<IModifier>& modifier) override;
  // Removes every modifier of the same source that acts on the same figure.
  void RemoveModifier(const std::shared_ptr<IModifier>& modifier) override;

 protected:
  virtual float WithinLimits(float value) const { return value; }
  // Null for a figure that this kind of stat does not have.
  virtual ModifierStack* StackOf(ModifierTarget target);

 private:
  float EffectivenessFor(float change) const;
  void CalculateModifiedValue();

  ModifierStack _modifiers;
  ModifierStack _increaseEffectivenessModifiers;
  ModifierStack _decreaseEffectivenessModifiers;
};

class LimitedFloatStat : public FloatStat {
 public:
  static void Describe(Type<LimitedFloatStat>& type);

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  // The limits after cap modifiers. They are for information: the stat clamps to the plain limits.
  float ModifiedMinValue() const { return _minCapModifiers.ApplyTo(_minValue); }
  float ModifiedMaxValue() const { return _maxCapModifiers.ApplyTo(_maxValue); }
  bool IsMaxedOut() const { return _baseValue >= _maxValue; }

  void UpdateMinValue(float value);
  void UpdateMaxValue(float value);

 protected:
  float WithinLimits(float value) const override;
  ModifierStack* StackOf(ModifierTarget target) override;

 private:
  float _minValue = 0;
  float _maxValue = 0;
  ModifierStack _minCapModifiers;
  ModifierStack _maxCapModifiers;
};

// The last modifier added decides the value.
class BoolStat : public StatBase<bool> {
 public:
  static void Describe(Type<BoolStat>& type);

  std::string ValueString() const override { return _modifiedValue ? "True" : "False"; }
  void Reset() override;
  void AddModifier(const std::shared_ptr<IModifier>& modifier) override;
  // Removes that very modifier.
  void RemoveModifier(const std::shared_ptr<IModifier>& modifier) override;

 private:
  void CalculateModifiedValue();

  std::vector<std::shared_ptr<GenericStatModifier<bool>>> _modifiers;
};

class TextStat : public StatBase<std::string> {
 public:
  static void Describe(Type<TextStat>& type);

  std::string ValueString() const override { return _modifiedValue; }
};

// A text whose modified value follows its base value, once the events have been raised.
class StringStat : public TextStat {
 public:
  void SetBaseValue(std::string value) override;
};

}  // namespace hg
