#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/data/data_container.h"
#include "game/economy/items/inventory.h"
#include "game/player/equipment.h"

namespace hg {

struct SerializedStashItem {
  static void Describe(Type<SerializedStashItem>& type);

  SerializableGuid Guid;
  int Quantity = 0;
};

class InventoryComponent final : public Component, public IInventoryComponent {
 public:
  class PersistentData final : public CustomDataContainer {
   public:
    static void Describe(Type<PersistentData>& type);

    std::vector<SerializedStashItem> Data;
  };

  void Initialize(std::shared_ptr<const IItemDataContainer> catalogue) { _catalogue = std::move(catalogue); }
  std::vector<SerializedStashItem> GetPersistentData() const;
  // Every entry is of an item of the catalogue, as its reader makes sure.
  void SetPersistentData(const std::vector<SerializedStashItem>& saved);

  std::shared_ptr<ItemData> GetItemData(SerializableGuid guid) const override;
  const StashItemList& GetStashedItems() const override { return _stashItemList; }
  std::shared_ptr<StashItem> Find(SerializableGuid guid) const override;
  void Use(Object* user, SerializableGuid guid) override;
  void Add(SerializableGuid guid) override;
  void Add(const std::string& itemName) override { Add(GuidOf(itemName)); }
  bool Remove(SerializableGuid guid) override;
  bool Remove(const std::string& itemName) override { return Remove(GuidOf(itemName)); }

 private:
  SerializableGuid GuidOf(const std::string& itemName) const;
  std::shared_ptr<StashItem> RequireOwned(SerializableGuid guid) const;

  std::shared_ptr<const IItemDataContainer> _catalogue;
  StashItemList _stashItemList;
};

// Gives each career its stash, and keeps the stash saved. It tells the player's equipment what its items bring.
class InventoryService final : public Object, public IInventoryService, public IWearableItems, public IInGameManager {
 public:
  explicit InventoryService(std::shared_ptr<const IItemDataContainer> catalogue) : _catalogue(std::move(catalogue)) {}

  IInventoryComponent& InventoryComponent() const override { return *_stash; }
  Handle<GameObject> Root() const override { return _root; }

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void Dispose() override { DisposeOnGameExit(); }

  const IEffectHolder* EffectsOf(SerializableGuid item) const override;
  void EquipFirstItems(PlayerEquipments& record) const override;

 private:
  std::shared_ptr<const IItemDataContainer> _catalogue;
  Handle<GameObject> _root;
  Handle<hg::InventoryComponent> _stash;
};

namespace InventorySystemInstaller {
// Registers the inventory service, also as the equipment's items, and the catalogue. Null, with an error, when there is
// no catalogue.
std::shared_ptr<InventoryService> Install();
}  // namespace InventorySystemInstaller

}  // namespace hg
