// Conditions on the player's world that gate a quest's transitions. They keep no saved state: each is asked afresh
// whenever its transition is live.

#include "engine/base/log.h"
#include "engine/graph/tasks.h"
#include "game/core/signals.h"
#include "game/economy/items/inventory.h"
#include "game/player/player_system.h"
#include "game/quests/tasks/content_names.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// The item is named by its catalogue name, not by its GUID.
class CheckItemAtInventoryConditionTask final : public ConditionTask {
 public:
  static void Describe(Type<CheckItemAtInventoryConditionTask>& type) {
    using Self = CheckItemAtInventoryConditionTask;
    type.Field("isNot", &Self::_isNot).Field("ItemGuid", &Self::_itemGuid);
    type.AfterContentRead(
        [](const Self& task, ValueRef written) { QuestNames::RequireItem(written, "ItemGuid", task._itemGuid); });
  }

 private:
  void OnEnable() override {
    _inventory = &Service<IInventoryService>()->InventoryComponent();
    LogInfo("Checking the stash for the item {}", Get(_itemGuid));
  }
  void OnDisable() override { _inventory = nullptr; }

  bool OnCheck() override {
    if (!_inventory) {
      _inventory = &Service<IInventoryService>()->InventoryComponent();
    }
    const std::string name = Get(_itemGuid);
    const bool found = std::ranges::any_of(_inventory->GetStashedItems(), [&name](const auto& stashed) {
      return stashed->ItemData() && stashed->ItemData()->Name == name;
    });
    return found != _isNot;
  }

  bool _isNot = false;
  Param<std::string> _itemGuid;
  // Taken from the inventory service, which outlives every check of a career.
  const IInventoryComponent* _inventory = nullptr;
};
HG_REGISTER(CheckItemAtInventoryConditionTask, ConditionTask)

// Without a main world loaded no setup is the current one.
class CurrentWorldSetupConditionTask final : public ConditionTask {
 public:
  static void Describe(Type<CurrentWorldSetupConditionTask>& type) {
    using Self = CurrentWorldSetupConditionTask;
    type.Field("reverse", &Self::_reverse).Field("setup", &Self::_setup);
    type.AfterContentRead(
        [](const Self& task, ValueRef written) { QuestNames::RequireWorldSetup(written, "setup", task._setup); });
  }

 private:
  bool OnCheck() override {
    const std::string current = Service<IWorldSetupManager>()->CurrMainWorldId();
    return (!current.empty() && current == Get(_setup)) != _reverse;
  }

  bool _reverse = false;
  Param<std::string> _setup;
};
HG_REGISTER(CurrentWorldSetupConditionTask, ConditionTask)

class PlayerEffectConditionTask final : public ConditionTask {
 public:
  static void Describe(Type<PlayerEffectConditionTask>& type) {
    type.Field("effectID", &PlayerEffectConditionTask::_effectId).Shorthand();
  }

 private:
  bool OnCheck() override {
    const std::string id = Get(_effectId);
    return !id.empty() && PlayerEffectController().HasEffect(id);
  }

  Param<std::string> _effectId;
};
HG_REGISTER(PlayerEffectConditionTask, ConditionTask)

// True at one check for each end of an interaction that arrives while it is enabled. An end not yet asked about is
// kept for the next time it is enabled.
class PlayerInteractionEndConditionTask final : public ConditionTask {
 private:
  void OnEnable() override {
    Signals().SubscribeTo<PlayerInteractionEndedSignal>(
        this, [this](const PlayerInteractionEndedSignal&) { _isPlayerInteractionEnded = true; });
  }
  void OnDisable() override { Signals().UnsubscribeFrom<PlayerInteractionEndedSignal>(this); }
  bool OnCheck() override { return std::exchange(_isPlayerInteractionEnded, false); }

  bool _isPlayerInteractionEnded = false;
};
HG_REGISTER(PlayerInteractionEndConditionTask, ConditionTask)

}  // namespace
}  // namespace hg
