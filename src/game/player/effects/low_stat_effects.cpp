/*
 * Gives the player an effect while one of his stats is low. The controller listens to the stats
 * named by the loaded templates, adds a copy of the matching template when a value falls to its
 * limit, and removes it by id once the value rises above. The effect puts its modifiers on the
 * stat's change over time, and sends a notification at both ends.
 */
#include "game/player/effects/low_stat_effects.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "game/core/notifications.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

std::string DescriptionOf(const std::string& name) {
  return Translate("System/Effect/Description/" + name);
}

void Notify(const std::string& id, const std::string& title, const std::string& description, NotificationType type) {
  // Without a notification manager the message is dropped, and the effect still works.
  if (const Handle<INotificationManager> notifications = FindService<INotificationManager>()) {
    notifications->Send({.Id = id,
                         .Title = title,
                         .Description = description,
                         .Date = GameTime(),
                         .Type = type,
                         .Tag = NotificationTag::Effect,
                         .IsSave = true,
                         .IsUnique = true});
  }
}

}  // namespace

void LowStatEffect::Describe(Type<LowStatEffect>& type) {
  type.Field("StatType", &LowStatEffect::StatType)
      .Field("LowStatValue", &LowStatEffect::LowStatValue)
      .Field("AppliedNotificationId", &LowStatEffect::AppliedNotificationId)
      .Field("AppliedNotificationTitle", &LowStatEffect::AppliedNotificationTitle)
      .Field("AppliedNotificationDesc", &LowStatEffect::AppliedNotificationDesc)
      .Field("RemovedNotificationId", &LowStatEffect::RemovedNotificationId)
      .Field("RemovedNotificationTitle", &LowStatEffect::RemovedNotificationTitle)
      .Field("RemovedNotificationDesc", &LowStatEffect::RemovedNotificationDesc);
}
HG_REGISTER(LowStatEffect, ModifierEffect)
HG_REGISTER(ExhaustedEffect, LowStatEffect)
HG_REGISTER(DepressedEffect, LowStatEffect)
HG_REGISTER(ToiletNeedEffect, LowStatEffect)
HG_REGISTER(StarvingEffect, LowStatEffect)

std::string LowStatEffect::GetInfo() const {
  return DescriptionOf(EffectName);
}

// The modifiers alter how the stat changes with time, so they go to its handler and not to the
// StatController passed in. If the stat has no handler, only the notification is sent.
void LowStatEffect::ApplyEffect(EffectController& /*effects*/, StatController& /*stats*/) {
  if (const auto need = PlayerSystem().StatManager().GetStatChangeOvertimeHandler(StatType)) {
    for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
      need->AddTimeModifier(modifier);
    }
  }
  Notify(AppliedNotificationId, AppliedNotificationTitle, AppliedNotificationDesc, NotificationType::Warning);
}

void LowStatEffect::RemoveEffect(StatController& /*stats*/) {
  // Raised first, so the EffectController has already delisted and disposed the effect when its
  // modifiers go. The controller's own pointer keeps the object alive through the rest of this
  // method.
  OnRemoved.Raise(*this);
  if (const auto need = PlayerSystem().StatManager().GetStatChangeOvertimeHandler(StatType)) {
    for (const std::shared_ptr<IModifier>& modifier : Modifiers) {
      // Modifiers are found by SourceID, not by object.
      need->RemoveTimeModifier(modifier->SourceID);
    }
  }
  Notify(RemovedNotificationId, RemovedNotificationTitle, RemovedNotificationDesc, NotificationType::Info);
}

std::string DepressedEffect::GetInfo() const {
  // The term is fixed here, so EffectName has no say in it, unlike in the base class.
  return DescriptionOf("Depressed");
}

std::string ToiletNeedEffect::GetInfo() const {
  return DescriptionOf("ToiletNeed");
}

std::string StarvingEffect::GetInfo() const {
  return DescriptionOf("Starving");
}

void LowStatEffectsContainer::Describe(Type<LowStatEffectsContainer>& type) {
  type.Field("effects", &LowStatEffectsContainer::Effects);
}
HG_REGISTER(LowStatEffectsContainer, Asset)

LowStatEffectController::LowStatEffectController(const StatController& stats, EffectController& effects)
    : _effects(effects), _templates(LoadRequired<LowStatEffectsContainer>("LowStatEffectsContainer")) {
  for (const std::shared_ptr<LowStatEffect>& effect : _templates->Effects) {
    // A template whose stat is missing or isn't a FloatStat is left unwatched. Subscribing doesn't
    // test the current value: the first check comes with the next change.
    if (const Handle<FloatStat> stat = stats.GetStat(effect->StatType).As<FloatStat>()) {
      stat->OnValueChanged.Subscribe(this, [this, stat] { OnValueChanged(*stat); });
    }
  }
}

void LowStatEffectController::OnValueChanged(const FloatStat& stat) {
  const TypeInfo* kind = InstanceOf(stat).type;
  // Matches the stat's runtime class to a template. The first match wins, so a stat can drive only
  // one template.
  const LowStatEffect& effect = **std::ranges::find_if(
      _templates->Effects, [kind](const auto& candidate) { return candidate->StatType.GetType() == kind; });

  // The limit itself counts as low. With a LowStatValue of 20, a modified value of 20 adds the
  // effect, a further fall to 15 finds it active and does nothing, and 20.5 removes it.
  if (stat.ModifiedValue() > static_cast<float>(effect.LowStatValue)) {
    _effects.RemoveEffect(effect.EffectID);
  } else if (!_effects.HasEffect(effect.EffectID)) {
    _effects.AddEffect(effect.Copy());
  }
}

}  // namespace hg
