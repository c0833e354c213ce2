// How to write a kind of item: one that is used up, and one that stands in the world. No content uses these.

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/economy/items/item_templates.h"

namespace hg {

// A stand-alone player for the two items below. Health has no upper limit here: 100 and a potion
// of 10 make 110.
class ExamplePlayer final : public Component {
 public:
  float Health() const { return _health; }
  void RestoreHealth(float amount) { _health += amount; }
  void Eat() const { LogInfo("Player is eating."); }

 private:
  float _health = 100;
};
HG_REGISTER(ExamplePlayer, Component)

class HealthPotion final : public ConsumableVirtualItemTemplate {
 public:
  static void Describe(Type<HealthPotion>& type) { type.Field("amount", &HealthPotion::_amount); }

 private:
  // The user may be the player's game object or any component on it. Both lead to the object,
  // which is then searched for an ExamplePlayer; a null user ends in the error branch.
  void OnConsumed(Object* user) override {
    const auto* component = dynamic_cast<Component*>(user);
    const GameObject* object = component ? &component->Owner() : dynamic_cast<GameObject*>(user);
    if (const Handle<ExamplePlayer> player = object ? object->GetComponent<ExamplePlayer>() : nullptr) {
      player->RestoreHealth(_amount);
    } else {
      LogError("The user is not of the appropriate type.");
    }
  }

  float _amount = 10;
};
HG_REGISTER(HealthPotion, ConsumableVirtualItemTemplate)

class Table final : public WorldItemTemplate {
 public:
  void UseOnInventory(Object* /*user*/, IInventoryComponent& /*inventory*/) override {}
  void UseOnWorld(Object* user) override {
    // Here the user must be the ExamplePlayer component itself; anything else is ignored.
    if (const auto* player = dynamic_cast<ExamplePlayer*>(user)) {
      player->Eat();
    }
  }
  // Removes the whole object from the world, not just this component.
  void Dispose() override { Destroy(&Owner()); }
};
HG_REGISTER(Table, WorldItemTemplate)

}  // namespace hg
