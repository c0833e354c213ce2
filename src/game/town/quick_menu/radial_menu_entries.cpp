// The quick-menu entries and lock conditions that content can put in a scene.

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "game/core/notifications.h"
#include "game/core/time/game_clock.h"
#include "game/economy/items/inventory.h"
#include "game/people_lookup/npc_world.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/town/quick_menu/radial_menu.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// Puts an entry on the menu for as long as it exists, whether or not the screen that it stands on is shown. With
// `whileActive` the entry is there only while its object is, as a HUD button that comes and goes with its offer.
class RadialMenuItemRegistrar final : public Component, public IRadialMenuItem {
 public:
  static void Describe(Type<RadialMenuItemRegistrar>& type) {
    type.Field("nameKey", &RadialMenuItemRegistrar::_nameKey).Field("icon", &RadialMenuItemRegistrar::_icon);
    type.Field("isLocked", &RadialMenuItemRegistrar::_isLocked).Field("onUse", &RadialMenuItemRegistrar::_onUse);
    type.Field("lockConditions", &RadialMenuItemRegistrar::_lockConditions);
    type.Field("whileActive", &RadialMenuItemRegistrar::_whileActive);
  }

  std::string NameKey() const override { return _nameKey; }
  std::shared_ptr<Sprite> Icon() const override { return _icon; }
  bool IsLocked() const override { return _isLocked; }
  bool IsLockedWithConditions() override {
    return _lockConditions.empty() ? _isLocked
                                   : std::ranges::any_of(_lockConditions, &IRadialItemLockCondition::IsLocked);
  }
  void ExplainLock() override {
    for (const std::shared_ptr<IRadialItemLockCondition>& condition : _lockConditions) {
      if (condition->IsLocked()) {
        condition->ExplainLock();
      }
    }
  }
  void Use() override { _onUse.Raise(); }

 private:
  void OnCreate() override {
    if (!_whileActive) {
      RegisterToRadialMenuManager();
    }
  }
  void OnEnable() override {
    if (_whileActive) {
      RegisterToRadialMenuManager();
    }
  }
  void OnDisable() override {
    if (_whileActive) {
      UnregisterFromRadialMenuManager();
    }
  }
  void OnDestroy() override { UnregisterFromRadialMenuManager(); }

  std::string _nameKey;
  std::shared_ptr<Sprite> _icon;
  bool _isLocked = false;
  bool _whileActive = false;
  std::vector<std::shared_ptr<IRadialItemLockCondition>> _lockConditions;
  WiredEvent<> _onUse;
};
HG_REGISTER(RadialMenuItemRegistrar, Component, IRadialMenuItem)

// Locked until the player owns the item. A name that the catalogue does not know locks nothing.
class CheckForBoughtItemCondition final : public IRadialItemLockCondition {
 public:
  static void Describe(Type<CheckForBoughtItemCondition>& type) {
    type.Field("itemId", &CheckForBoughtItemCondition::_itemId).Shorthand();
  }

  bool IsLocked() override {
    if (!FindService<IInventoryService>()) {
      return true;
    }
    const std::shared_ptr<ItemData> item = ItemCatalogue().Get(_itemId);
    return item && !PlayerStash().Exists(item->Guid);
  }

 private:
  std::string _itemId;
};
HG_REGISTER(CheckForBoughtItemCondition, IRadialItemLockCondition)

// Locked during a date.
class CheckForDateCondition final : public IRadialItemLockCondition {
 public:
  bool IsLocked() override {
    const Handle<INPCDateManager> dates = FindService<INPCDateManager>();
    return dates && !dates->GetDatedNpcID().empty();
  }
};
HG_REGISTER(CheckForDateCondition, IRadialItemLockCondition)

// Locked while the HUD's one effect bar is all there is to see.
class FewEffectsLockCondition final : public IRadialItemLockCondition {
 public:
  bool IsLocked() override {
    const auto isShown = [](const auto& effect) { return !effect->HideUI; };
    return std::ranges::count_if(PlayerEffectController().Effects(), isShown) < 2;
  }
  void ExplainLock() override { ShowToast(Translate("UI/Radial/FewEffects")); }
};
HG_REGISTER(FewEffectsLockCondition, IRadialItemLockCondition)

// Locked to the end of the prologue, three days after he arrives, its last minute included; it says so when the entry
// is pressed.
class PrologLockCondition final : public IRadialItemLockCondition {
 public:
  bool IsLocked() override { return GameClock()->IsPrologueTime(); }
  void ExplainLock() override {
    Service<INotificationManager>()->Send({.Title = "Prolog Lock",
                                           .Description = "Schedule will Open at 1.8.2025",
                                           .Date = GameTime(),
                                           .Type = NotificationType::Warning});
  }
};
HG_REGISTER(PrologLockCondition, IRadialItemLockCondition)

}  // namespace
}  // namespace hg
