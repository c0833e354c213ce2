/*
 * Implements the effects that act on stats over game time. Applying a timed effect adds its
 * modifiers, finds or stores its start date in a data container, works out the end date and
 * subscribes to the game clock. Each clock update compares the time with that end and asks the
 * controller to remove the effect once it is reached. Removal resets the stored date and takes the
 * modifiers out. The drunken and salary effects wrap these steps with a screen distortion and a
 * change of the planned salary, while the mood effect uses no modifiers and adds to the stat in
 * ticks.
 */
#include "game/player/effects/timed_effects.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/core/runtime/post_process.h"
#include "game/core/scenes/scene_loading.h"
#include "game/player/stats/stat_controller.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

// Holds when each timed effect began, under its id and this suffix.
constexpr const char* kEffectContainer = "EffectContainer";
constexpr std::string_view kAppliedDateSuffix = "AppliedDate";

std::string AppliedDateKey(const std::string& effectId) {
  return effectId + std::string(kAppliedDateSuffix);
}

}  // namespace

void ModifierEffect::Describe(Type<ModifierEffect>& type) {
  type.Field("Modifiers", &ModifierEffect::Modifiers);
  // Null entries must go here, because the loops over Modifiers dereference each one without a
  // test.
  type.AfterRead([](ModifierEffect& effect) { std::erase(effect.Modifiers, nullptr); });
}
HG_REGISTER(ModifierEffect, EffectBase)

ModifierEffect::ModifierEffect(std::string id, ModifierList list) : Modifiers(std::move(list)) {
  EffectID = std::move(id);
  // Reads EffectID and not the parameter, which has been moved from by now.
  for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
    modifier->SourceID = EffectID;
  }
}

void ModifierEffect::OnCopied() {
  for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
    modifier->SourceID = EffectID;
  }
}

std::string ModifierEffect::GetInfo() const {
  std::string info;
  for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
    info += modifier->ValueString() + "\n";
  }
  return info;
}

// RemoveEffect walks the same list, so Modifiers must not change while the effect is applied: one
// dropped in between would stay in the stats.
void ModifierEffect::ApplyEffect(EffectController& /*effects*/, StatController& stats) {
  for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
    stats.AddModifier(modifier);
  }
}

void ModifierEffect::RemoveEffect(StatController& stats) {
  for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
    stats.RemoveModifier(modifier);
  }
  OnRemoved.Raise(*this);
}

void DateDependentModifierEffect::Describe(Type<DateDependentModifierEffect>& type) {
  using Self = DateDependentModifierEffect;
  type.Field("Duration", &Self::Duration).Field("TimeChangeType", &Self::TimeChangeType);
  type.Field("AppliedDate", &Self::AppliedDate).Field("RemoveDate", &Self::RemoveDate);
}
HG_REGISTER(DateDependentModifierEffect, ModifierEffect)

DateDependentModifierEffect::DateDependentModifierEffect(std::string id, ModifierList list, float length,
                                                         TimeChangeTypes unit)
    : ModifierEffect(std::move(id), std::move(list)), Duration(length), TimeChangeType(unit) {}

// MinValue is what ApplyEffect takes as "not started", so an effect with a forgotten date begins
// afresh. The id is the key without its suffix: "CoffeeAppliedDate" has 17 characters, the suffix
// has 11, and the first 6 give "Coffee". Dates are overwritten in place, which keeps the loop over
// the container valid.
void DateDependentModifierEffect::ForgetInactiveDates(const EffectController& effects) {
  auto& dates = Service<IDataContainerManager>()->GetContainer(kEffectContainer)->dateTimeDatas;
  if (!dates) {
    return;
  }
  for (auto& [key, date] : *dates) {
    if (key.ends_with(kAppliedDateSuffix) &&
        !effects.HasEffect(key.substr(0, key.size() - kAppliedDateSuffix.size()))) {
      date = DateTime::MinValue();
    }
  }
}

void DateDependentModifierEffect::ApplyEffect(EffectController& effects, StatController& stats) {
  ModifierEffect::ApplyEffect(effects, stats);
  _controller = &effects;

  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  AppliedDate = containers->GetDateTimeData(kEffectContainer, AppliedDateKey(EffectID), DateTime::MinValue());
  // A stored date means that the effect began earlier, for example before the career was loaded,
  // and its countdown goes on. With a duration of 3 days, a start on day 10 and a load on day 12,
  // it ends on day 13, not on day 15.
  if (AppliedDate == DateTime::MinValue()) {
    AppliedDate = GameTime();
    containers->SetData(kEffectContainer, AppliedDateKey(EffectID), AppliedDate);
  }
  RemoveDate = AddTime(AppliedDate, Duration, TimeChangeType);
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
}

void DateDependentModifierEffect::UpdateTime(DateTime time) {
  OnDurationUpdated.Raise();
  // Uses >= so that a clock that jumps past the end still removes the effect. The controller is
  // null before the effect is applied and after Dispose.
  if (time >= RemoveDate && _controller) {
    _controller->RemoveEffect(*this);
  }
}

void DateDependentModifierEffect::RemoveEffect(StatController& stats) {
  // Without this reset, the next effect with the same id would take over the old start date and
  // could end at once.
  Service<IDataContainerManager>()->SetData(kEffectContainer, AppliedDateKey(EffectID), DateTime::MinValue());
  ModifierEffect::RemoveEffect(stats);
}

void DateDependentModifierEffect::Dispose() {
  _controller = nullptr;
  GameClock()->Unsubscribe(this);
}

void DrunkenEffect::Describe(Type<DrunkenEffect>& type) {
  type.Field("Effectiveness", &DrunkenEffect::Effectiveness);
}
HG_REGISTER(DrunkenEffect, DateDependentModifierEffect)

void DrunkenEffect::ApplyEffect(EffectController& effects, StatController& stats) {
  // Must come before the base call, which uses the merged modifiers and duration. Removing the
  // earlier drink also resets the start date under its id, so with a shared id a later removal
  // would wipe the date just stored for this one.
  AbsorbEarlierDrink(effects);
  DateDependentModifierEffect::ApplyEffect(effects, stats);
  DistortScreen(AppliedDate);
  // Each scene has its own post-processing.
  SceneEvents().SceneLoadEnded.Subscribe(this, [this] { DistortScreen(GameTime()); });
}

// Strengths add up, while the longer duration wins: 0.4 with a duration of 60 absorbing 0.3 with
// 90 gives 0.7 and 90. The earlier modifiers are taken over too, so they survive the removal of
// the effect that brought them.
void DrunkenEffect::AbsorbEarlierDrink(EffectController& effects) {
  for (const std::shared_ptr<EffectBase>& active : effects.Effects()) {
    if (const auto earlier = std::dynamic_pointer_cast<DrunkenEffect>(active)) {
      Effectiveness += earlier->Effectiveness;
      Duration = std::max(Duration, earlier->Duration);
      Modifiers.insert(Modifiers.end(), earlier->Modifiers.begin(), earlier->Modifiers.end());
      effects.RemoveEffect(*earlier);
      // The removal can change the list that this loop walks, so the loop must not go on after it.
      return;
    }
  }
}

void DrunkenEffect::UpdateTime(DateTime time) {
  // Comes before the base call, which may end the effect. The other way round, the screen could be
  // distorted again after the effect was gone.
  DistortScreen(time);
  DateDependentModifierEffect::UpdateTime(time);
}

// The distortion fades in a straight line from Effectiveness to 0. With 0.8 over 120 minutes and
// 30 minutes left, it is 0.8 * 0.25 = 0.2. A time past the end counts as 0 minutes left, and an
// effect without length gives 0 instead of a division by zero.
void DrunkenEffect::DistortScreen(DateTime time) const {
  const double total = (RemoveDate - AppliedDate).TotalMinutes();
  const double left = std::max((RemoveDate - time).TotalMinutes(), 0.0);
  if (const Handle<IPostProcessManager> screen = FindService<IPostProcessManager>()) {
    screen->SetChromaticAbberation(total > 0 ? Effectiveness * static_cast<float>(left / total) : 0);
  }
}

void DrunkenEffect::Dispose() {
  DateDependentModifierEffect::Dispose();
  // Otherwise a later scene load would call DistortScreen for an effect that is over.
  SceneEvents().SceneLoadEnded.Unsubscribe(this);
  if (const Handle<IPostProcessManager> screen = FindService<IPostProcessManager>()) {
    screen->ResetChromaticAbberation();
  }
}

void SalaryIncreaseEffect::Describe(Type<SalaryIncreaseEffect>& type) {
  type.Field("EffectPercentage", &SalaryIncreaseEffect::EffectPercentage);
}
HG_REGISTER(SalaryIncreaseEffect, DateDependentModifierEffect)

float SalaryIncreaseEffect::ActiveFactor(const EffectController& effects) {
  // Raises compound: 0.2 and 0.1 give 1.2 * 1.1 = 1.32. Without a raise the factor stays 1.
  float factor = 1;
  for (const std::shared_ptr<EffectBase>& effect : effects.Effects()) {
    if (const auto raise = std::dynamic_pointer_cast<SalaryIncreaseEffect>(effect)) {
      factor *= 1 + raise->EffectPercentage;
    }
  }
  return factor;
}

// RemoveEffect divides by the same factor, so EffectPercentage must not change in between and must
// not be -1. A salary of 1000 with 0.2 becomes 1200, and 1200 / 1.2 gives 1000 again. Because
// raises multiply, several of them can end in any order.
void SalaryIncreaseEffect::ApplyEffect(EffectController& effects, StatController& stats) {
  Service<IPlannedSalary>()->ChangePlannedSalary([this](float amount) { return amount * (1 + EffectPercentage); });
  DateDependentModifierEffect::ApplyEffect(effects, stats);
}

// The saved salary holds the raise already.
void SalaryIncreaseEffect::RestoreEffect(EffectController& effects, StatController& stats) {
  DateDependentModifierEffect::ApplyEffect(effects, stats);
}

void SalaryIncreaseEffect::RemoveEffect(StatController& stats) {
  Service<IPlannedSalary>()->ChangePlannedSalary([this](float amount) { return amount / (1 + EffectPercentage); });
  DateDependentModifierEffect::RemoveEffect(stats);
}

void TooFamousEffect::Describe(Type<TooFamousEffect>& type) {
  type.Field("Effectiveness", &TooFamousEffect::Effectiveness);
}
HG_REGISTER(TooFamousEffect, DateDependentModifierEffect)

void MoodOvertimeEffect::Describe(Type<MoodOvertimeEffect>& type) {
  type.Field("TimeChangeType", &MoodOvertimeEffect::TimeChangeType);
  type.Field("ChangeOverTimeAmount", &MoodOvertimeEffect::ChangeOverTimeAmount);
  type.Field("IntervalDuration", &MoodOvertimeEffect::IntervalDuration);
}
HG_REGISTER(MoodOvertimeEffect, EffectBase)

std::string MoodOvertimeEffect::GetInfo() const {
  // The amount carries its sign, and zero counts as a gain: -2 is shown in red, 0 as a green "+0".
  return fmt::format("<color={}>{:+} {}</color> / {}{}", ChangeOverTimeAmount < 0 ? "red" : "green",
                     ChangeOverTimeAmount, Translate("Stats/MoodStat"), IntervalDuration,
                     Translate("Common/" + EnumName(TimeChangeType) + "_Short"));
}

void MoodOvertimeEffect::ApplyEffect(EffectController& /*effects*/, StatController& stats) {
  _ticks = std::make_unique<UnsavedChangeOvertimeHandler>(
      ChangeOvertimeInfo{ChangeOverTimeAmount, TimeChangeType, IntervalDuration});
  // One call may report several ticks: 3 ticks of -2 take a base mood of 50 to 44.
  _ticks->OnTicksCalculated.Subscribe(this, [this, mood = stats.GetStat<MoodStat>()](int ticks) {
    mood->SetBaseValue(mood->BaseValue() + static_cast<float>(ticks * ChangeOverTimeAmount));
  });
}

// There are no modifiers to take out. The ticking itself stops in Dispose, which destroys the
// handler.
void MoodOvertimeEffect::RemoveEffect(StatController& /*stats*/) {
  OnRemoved.Raise(*this);
}

}  // namespace hg
