#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/time/game_clock.h"
#include "game/player/effects/effect.h"
#include "game/player/stats/modifiers.h"
#include "game/player/stats/needs.h"

namespace hg {

// Stat modifiers that stay until the effect is removed.
class ModifierEffect : public EffectBase {
 public:
  static void Describe(Type<ModifierEffect>& type);

  ModifierEffect() = default;
  // Makes the id the source of every modifier.
  ModifierEffect(std::string id, ModifierList list);

  // One line for each modifier.
  std::string GetInfo() const override;

  ModifierList Modifiers;

 protected:
  // The copied modifiers come from the copy.
  void OnCopied() override;
  void ApplyEffect(EffectController& effects, StatController& stats) override;
  void RemoveEffect(StatController& stats) override;
};

// Stat modifiers that run out after `Duration` units of game time.
class DateDependentModifierEffect : public ModifierEffect, public ITimeSubscriber {
 public:
  static void Describe(Type<DateDependentModifierEffect>& type);

  DateDependentModifierEffect() = default;
  DateDependentModifierEffect(std::string id, ModifierList list, float length, TimeChangeTypes unit);

  // Forgets the start of every timed effect that is not active, such as one that was not saved.
  static void ForgetInactiveDates(const EffectController& effects);

  void UpdateTime(DateTime time) override;

  float Duration = 0;
  TimeChangeTypes TimeChangeType = TimeChangeTypes::Minute;
  DateTime AppliedDate;
  DateTime RemoveDate;

  Event<> OnDurationUpdated;

 protected:
  void ApplyEffect(EffectController& effects, StatController& stats) override;
  void RemoveEffect(StatController& stats) override;
  void Dispose() override;

 private:
  Handle<EffectController> _controller;
};

// Also blurs the screen, less and less. A second drink absorbs the first.
class DrunkenEffect final : public DateDependentModifierEffect {
 public:
  static void Describe(Type<DrunkenEffect>& type);
  using DateDependentModifierEffect::DateDependentModifierEffect;

  void UpdateTime(DateTime time) override;

  float Effectiveness = 0;

 private:
  void ApplyEffect(EffectController& effects, StatController& stats) override;
  void Dispose() override;
  void AbsorbEarlierDrink(EffectController& effects);
  void DistortScreen(DateTime time) const;
};

// The planned "Salary", which the career's finance keeps, as a salary effect changes it.
class IPlannedSalary {
 public:
  virtual ~IPlannedSalary() = default;
  // Makes the planned salary, if there is one, what `change` makes of it.
  virtual void ChangePlannedSalary(const std::function<float(float)>& change) = 0;
};

// Also raises the planned "Salary" while it lasts.
class SalaryIncreaseEffect final : public DateDependentModifierEffect {
 public:
  static void Describe(Type<SalaryIncreaseEffect>& type);
  using DateDependentModifierEffect::DateDependentModifierEffect;

  // What the active salary effects together multiply the salary by.
  static float ActiveFactor(const EffectController& effects);

  // A fraction: 0.2 is a raise of 20 %.
  float EffectPercentage = 0;

 private:
  void ApplyEffect(EffectController& effects, StatController& stats) override;
  void RestoreEffect(EffectController& effects, StatController& stats) override;
  void RemoveEffect(StatController& stats) override;
};

class TooFamousEffect final : public DateDependentModifierEffect {
 public:
  static void Describe(Type<TooFamousEffect>& type);
  using DateDependentModifierEffect::DateDependentModifierEffect;

  float Effectiveness = 0;
};

// Changes the mood by a fixed amount for every interval of game time.
class MoodOvertimeEffect final : public EffectBase {
 public:
  static void Describe(Type<MoodOvertimeEffect>& type);

  std::string GetInfo() const override;

  TimeChangeTypes TimeChangeType = TimeChangeTypes::Minute;
  int ChangeOverTimeAmount = 0;
  int IntervalDuration = 0;

 private:
  // One mood change at a time: a copy never stacks.
  void OnCopied() override { IsStackable = false; }
  void ApplyEffect(EffectController& effects, StatController& stats) override;
  void RemoveEffect(StatController& stats) override;
  void Dispose() override { _ticks.reset(); }

  std::unique_ptr<UnsavedChangeOvertimeHandler> _ticks;
};

}  // namespace hg
