// Small components that tie a place to the rest of the game. Only content names them.

#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "game/core/platform.h"
#include "game/town/reminders/reminders.h"
#include "game/world/interaction/interaction.h"
#include "game/world/setup/game_world.h"

namespace hg {

namespace {

// Hides the reminder board for as long as its world stands.
class ReminderControllerForScene final : public Component, public IWorldSystemToGameWorld {
  void Init() override {}
  void ConstructSystem() override { Service<IReminderManager>()->HidePanel(); }
  void DeconstructSystem() override { Service<IReminderManager>()->ShowPanel(); }
};
HG_REGISTER(ReminderControllerForScene, Component, IWorldSystemToGameWorld)

// Only a marker: whether a place saves is up to its world setup.
class SaveLockHelper final : public Component, public IWorldSystemToGameWorld {
  void Init() override {}
  void ConstructSystem() override {}
  void DeconstructSystem() override {}
};
HG_REGISTER(SaveLockHelper, Component, IWorldSystemToGameWorld)

class PlatformItemGiver : public Component {
 public:
  static void Describe(Type<PlatformItemGiver>& type) {
    type.Field("itemPlatformId", &PlatformItemGiver::_itemPlatformId).Method("Give", &PlatformItemGiver::Give);
  }

  void Give() { PlatformHandler::DropLootAndRefreshInventory(_itemPlatformId).Forget(); }

 private:
  int _itemPlatformId = 0;
};
HG_REGISTER(PlatformItemGiver, Component)

class PlatformItemGiveWorker final : public PlatformItemGiver, public IStateWorker {
  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*interactionState*/) override { Give(); }
};
HG_REGISTER(PlatformItemGiveWorker, PlatformItemGiver, IStateWorker)

}  // namespace

}  // namespace hg
