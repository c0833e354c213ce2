/*
 * Runs the life of the player's effects: a template is copied, the copy applies itself to the
 * stats, and the controller lists it until it ends. Removal goes through the effect: the
 * controller calls its RemoveEffect, and the list changes only when the effect raises OnRemoved
 * from there. An effect that doesn't raise it stays listed.
 */
#include "game/player/effects/effect.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/core/helpers/sprite_library.h"

namespace hg {

void EffectBase::Describe(Type<EffectBase>& type) {
  type.Field("EffectID", &EffectBase::EffectID).Field("EffectName", &EffectBase::EffectName);
  type.Field("HideUI", &EffectBase::HideUI).Field("IsStackable", &EffectBase::IsStackable);
  type.Field("IsSaveable", &EffectBase::IsSaveable);
}
HG_REGISTER(EffectBase)

std::shared_ptr<EffectBase> EffectBase::Copy() const {
  std::shared_ptr<EffectBase> copy = Clone(*this);
  copy->OnCopied();
  return copy;
}

std::shared_ptr<Sprite> EffectBase::GetIcon() const {
  return Service<ISpriteLibrary>()->GetSprite("Effect/" + EffectName);
}

void IEffectHolder::ApplyEffects(EffectController& controller) const {
  for (const std::shared_ptr<EffectBase>& effect : Effects()) {
    controller.AddEffect(effect->Copy());
  }
}

void IEffectHolder::RemoveEffects(EffectController& controller) const {
  for (const std::shared_ptr<EffectBase>& effect : Effects()) {
    controller.RemoveEffect(effect->EffectID);
  }
}

void EffectController::Initialize(const EffectList& saved) {
  for (const std::shared_ptr<EffectBase>& effect : saved) {
    if (effect) {
      // The saved object itself becomes active, without a copy or a check for duplicates, so
      // stacked effects all return. Null entries are skipped.
      effect->RestoreEffect(*this, _stats);
      Enlist(effect);
    }
  }
}

void EffectController::AddEffect(std::shared_ptr<EffectBase> effect) {
  if (!effect->IsStackable) {
    // The old effect must go before the new one applies: an undo that works by id, as
    // LowStatEffect's does, could otherwise strip the new one's modifiers too.
    RemoveEffect(effect->EffectID);
  }
  effect->ApplyEffect(*this, _stats);
  Enlist(std::move(effect));
}

void EffectController::Enlist(std::shared_ptr<EffectBase> effect) {
  effect->OnRemoved.Subscribe(this, &EffectController::OnEffectRemoved);
  _effects.push_back(std::move(effect));
  OnEffectsUpdated.Raise();
}

void EffectController::RemoveEffect(const EffectBase& effect) {
  const auto found = std::ranges::find(_effects, &effect, &std::shared_ptr<EffectBase>::get);
  if (found != _effects.end()) {
    // The effect leaves the list while it is still undoing itself.
    const std::shared_ptr<EffectBase> leaving = *found;
    leaving->RemoveEffect(_stats);
  }
}

void EffectController::RemoveEffect(const std::string& id) {
  if (const EffectBase* effect = Find(id)) {
    RemoveEffect(*effect);
  }
}

void EffectController::OnEffectRemoved(EffectBase& effect) {
  // Matches by address, not id, so other stacked effects with the same id stay.
  std::erase_if(_effects, [&effect](const auto& active) { return active.get() == &effect; });
  effect.Dispose();
  OnEffectsUpdated.Raise();
}

void EffectController::Dispose() {
  // Effects are released but not undone: RemoveEffect isn't called, so their stat changes remain.
  for (const std::shared_ptr<EffectBase>& effect : _effects) {
    effect->Dispose();
  }
}

EffectBase* EffectController::Find(const std::string& id) const {
  const auto found = std::ranges::find(_effects, id, &EffectBase::EffectID);
  return found == _effects.end() ? nullptr : found->get();
}

}  // namespace hg
