#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/player/effects/timed_effects.h"

namespace hg {

// Present while a need is at or below a threshold. Its modifiers change the interval at which that need falls.
class LowStatEffect : public ModifierEffect {
 public:
  static void Describe(Type<LowStatEffect>& type);
  using ModifierEffect::ModifierEffect;

  std::string GetInfo() const override;

  SerializableType StatType;
  int LowStatValue = 0;
  std::string AppliedNotificationId;
  std::string AppliedNotificationTitle;
  std::string AppliedNotificationDesc;
  std::string RemovedNotificationId;
  std::string RemovedNotificationTitle;
  std::string RemovedNotificationDesc;

 protected:
  void ApplyEffect(EffectController& effects, StatController& stats) override;
  void RemoveEffect(StatController& stats) override;
};

class ExhaustedEffect final : public LowStatEffect {};

class DepressedEffect final : public LowStatEffect {
 public:
  std::string GetInfo() const override;
};

class ToiletNeedEffect final : public LowStatEffect {
 public:
  std::string GetInfo() const override;
};

class StarvingEffect final : public LowStatEffect {
 public:
  using LowStatEffect::LowStatEffect;

  std::string GetInfo() const override;
};

class LowStatEffectsContainer final : public Asset {
 public:
  static void Describe(Type<LowStatEffectsContainer>& type);

  std::vector<std::shared_ptr<LowStatEffect>> Effects;
};

// Adds and removes the low-stat effects as their stats cross their thresholds.
class LowStatEffectController final : public Object {
 public:
  LowStatEffectController(const StatController& stats, EffectController& effects);

 private:
  void OnValueChanged(const FloatStat& stat);

  EffectController& _effects;
  std::shared_ptr<LowStatEffectsContainer> _templates;
};

}  // namespace hg
