/*
 * Fills a row with an effect's icon, name, info and, for a timed effect, the time left. Initialize
 * can be called again on the same row, so it first cuts the tie to the former effect. While
 * enabled, the row rewrites its name and info when the language changes.
 */
#include "game/ui/widgets/effect_bar.h"

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/effects/low_stat_effects.h"

namespace hg {
namespace {

// A plain modifier effect is known by its modifiers alone.
std::string NameOf(const EffectBase& effect) {
  if (!dynamic_cast<const LowStatEffect*>(&effect) && !dynamic_cast<const DateDependentModifierEffect*>(&effect) &&
      !dynamic_cast<const MoodOvertimeEffect*>(&effect)) {
    return {};
  }
  // An effect named "Tired" is looked up as "System/Effect/Tired". A missing or empty entry falls
  // back to the raw name, which isn't put in upper case.
  const std::string name = Use<Localization>().Find("System/Effect/" + effect.EffectName).value_or("");
  return name.empty() ? effect.EffectName : ToUpper(name);
}

}  // namespace

void EffectBar::Describe(Type<EffectBar>& type) {
  type.Field("icon", &EffectBar::_icon).Field("nameText", &EffectBar::_nameText);
  type.Field("infoText", &EffectBar::_infoText).Field("durationText", &EffectBar::_durationText);
}
HG_REGISTER(EffectBar, Component)

void EffectBar::Initialize(std::shared_ptr<EffectBase> effect) {
  // Must come before the old effect is released: the duration callback holds a plain pointer to
  // it.
  _showing.Reset();
  _effect = std::move(effect);
  _icon->SetSprite(_effect->GetIcon());
  RefreshTexts();

  auto* timed = dynamic_cast<DateDependentModifierEffect*>(_effect.get());
  _durationText->Owner().SetActive(timed != nullptr);
  if (timed) {
    const auto showTimeLeft = [this, timed] { _durationText->SetText(FormatTimeSpan(timed->RemoveDate - GameTime())); };
    timed->OnDurationUpdated.Subscribe(&_showing, showTimeLeft);
    // Fills the text at once, without waiting for the next duration update.
    showTimeLeft();
  }
}

void EffectBar::OnEnable() {
  Use<Localization>().LanguageChanged.Subscribe(this, &EffectBar::RefreshTexts);
}

void EffectBar::OnDisable() {
  Use<Localization>().LanguageChanged.Unsubscribe(this);
}

void EffectBar::RefreshTexts() {
  // The language can change before the row has been given an effect.
  if (!_effect) {
    return;
  }
  const std::string info(Trim(_effect->GetInfo()));
  _nameText->SetText(NameOf(*_effect));
  _infoText->SetText(info);
  _infoText->Owner().SetActive(!info.empty());
}

}  // namespace hg
