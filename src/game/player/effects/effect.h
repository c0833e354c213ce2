#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_info.h"

namespace hg {

class EffectController;
class Sprite;
class StatController;

// A named change to the player that lasts until it is removed.
// Content holds templates, which are never applied: add a Copy to the EffectController.
class EffectBase : public Object {
 public:
  static void Describe(Type<EffectBase>& type);

  // Of the template's own class, with every field that its type lists: records such as modifiers are copied too,
  // never shared with the template.
  std::shared_ptr<EffectBase> Copy() const;
  virtual std::string GetInfo() const { return {}; }
  std::shared_ptr<Sprite> GetIcon() const;

  std::string EffectID;
  // The end of its terms ("System/Effect/" + name) and of its icon's name.
  std::string EffectName;
  bool HideUI = false;
  // Joins an active effect of the same id instead of replacing it.
  bool IsStackable = false;
  bool IsSaveable = true;

  Event<EffectBase&> OnRemoved;

 protected:
  friend class EffectController;

  // Mends the fresh copy where it must differ from its template.
  virtual void OnCopied() {}
  virtual void ApplyEffect(EffectController& effects, StatController& stats) = 0;
  // Applies an effect that was active when the career was saved.
  virtual void RestoreEffect(EffectController& effects, StatController& stats) { ApplyEffect(effects, stats); }
  virtual void RemoveEffect(StatController& stats) = 0;
  // Lets go of the clock and the screen. It follows a removal, and also ends effects that outlast the career.
  virtual void Dispose() {}
};

using EffectList = std::vector<std::shared_ptr<EffectBase>>;

// What an effect may also be, for the player's movement to notice.
class IMovementSpeedMultiplier {
 public:
  virtual ~IMovementSpeedMultiplier() = default;
  virtual float MultiplierAmount() const = 0;
};

class ISprintBlocker {
 public:
  virtual ~ISprintBlocker() = default;
};

// An item whose effects apply while it is equipped.
class IEffectHolder {
 public:
  virtual ~IEffectHolder() = default;
  virtual const EffectList& Effects() const = 0;

  void ApplyEffects(EffectController& controller) const;
  void RemoveEffects(EffectController& controller) const;
};

namespace EffectIDs {
inline constexpr const char* kDrunkenEffect = "DrunkenEffect";
}

// The player's active effects, oldest first.
class EffectController final : public Object {
 public:
  explicit EffectController(StatController& stats) : _stats(stats) {}

  // Brings back the effects of a saved career.
  void Initialize(const EffectList& saved);
  const EffectList& Effects() const { return _effects; }
  bool HasEffect(const std::string& id) const { return Find(id) != nullptr; }

  // Unless the effect is stackable, it replaces the first active one with its id.
  void AddEffect(std::shared_ptr<EffectBase> effect);
  // Harmless for an effect that is not active.
  void RemoveEffect(const EffectBase& effect);
  void RemoveEffect(const std::string& id);
  void Dispose();

  Event<> OnEffectsUpdated;

 private:
  EffectBase* Find(const std::string& id) const;
  void Enlist(std::shared_ptr<EffectBase> effect);
  void OnEffectRemoved(EffectBase& effect);

  StatController& _stats;
  EffectList _effects;
};

}  // namespace hg
