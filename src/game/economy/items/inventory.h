#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/event.h"
#include "game/economy/items/item_data.h"

namespace hg {

class GameObject;

// The catalogue, or the stash, does not hold the item.
class ItemNotFoundError : public Error {
 public:
  using Error::Error;
};

// All the units of one item that the player owns.
class StashItem {
 public:
  StashItem(std::shared_ptr<hg::ItemData> itemData, int quantity);

  const std::shared_ptr<hg::ItemData>& ItemData() const { return _itemData; }
  SerializableGuid Guid() const { return _itemData->Guid; }
  int Quantity() const { return _quantity; }
  bool HasRoom() const { return _itemData->IsStackable && _quantity < _itemData->MaxStackSize; }
  // "cons_banana x3".
  std::string ToString() const;

  // A negative quantity is an Error.
  void AddQuantity(int quantity);
  void SetQuantity(int quantity);
  // False, changing nothing, when there are fewer.
  bool DecreaseQuantity(int quantity);

  Event<int> QuantityChanged;

 private:
  std::shared_ptr<hg::ItemData> _itemData;
  int _quantity = 0;
};

using StashItemList = std::vector<std::shared_ptr<StashItem>>;

// The player's possessions. Whatever it refuses is an Error that leaves it unchanged: an unknown item, one he does
// not own, a full stack, a second copy of an item that does not stack. Test first, with Find or CanBuy.
class IInventoryComponent {
 public:
  virtual ~IInventoryComponent() = default;

  virtual std::shared_ptr<ItemData> GetItemData(SerializableGuid guid) const = 0;
  // In the order of first addition.
  virtual const StashItemList& GetStashedItems() const = 0;
  // Null when he does not own the item.
  virtual std::shared_ptr<StashItem> Find(SerializableGuid guid) const = 0;
  bool Exists(SerializableGuid guid) const { return Find(guid) != nullptr; }

  // What happens is up to the item: a consumable takes itself out of the stash.
  virtual void Use(Object* user, SerializableGuid guid) = 0;
  virtual void Add(SerializableGuid guid) = 0;
  virtual void Add(const std::string& itemName) = 0;
  virtual bool Remove(SerializableGuid guid) = 0;
  virtual bool Remove(const std::string& itemName) = 0;

  Event<> InventoryChanged;
};

class IInventoryService : public IManager {
 public:
  // The career's stash; an Error outside a career.
  virtual IInventoryComponent& InventoryComponent() const = 0;
  // The career-long object that carries the stash and its screens.
  virtual Handle<GameObject> Root() const = 0;
};

// The current career's stash.
IInventoryComponent& PlayerStash();

}  // namespace hg
