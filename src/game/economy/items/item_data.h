#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"
#include "game/core/helpers/serializable_values.h"
#include "game/core/services.h"

namespace hg {

class Sprite;
class VirtualItemTemplate;
class WorldItemTemplate;

// A world item is placed in a scene; a virtual one is used from the inventory.
enum class ItemForm { World, Virtual };
HG_ENUM(ItemForm, World, Virtual)

// One entry of the catalogue.
struct ItemData {
  static void Describe(Type<ItemData>& type);

  // The translation of "Items/" + name, or else the display name.
  std::string LocalizedDisplayName() const;
  bool HasLabel(std::string_view label) const;

  std::string Name;
  std::string DisplayName;
  std::string Description;
  std::shared_ptr<Sprite> Icon;
  // Vending machines ask diamonds for it.
  bool IsPremiumCurrency = false;
  double Price = 1000;
  bool IsStackable = false;
  int MaxStackSize = 1;
  ItemForm Form = ItemForm::Virtual;
  Handle<WorldItemTemplate> WorldItemPrefab;
  std::shared_ptr<VirtualItemTemplate> VirtualItemPrefab;
  SerializableGuid Guid;
  std::vector<std::string> Labels;
};

using ItemList = std::vector<std::shared_ptr<ItemData>>;

// Everything the player can own. Lookups give null for an unknown item.
class IItemDataContainer : public IService {
 public:
  virtual std::shared_ptr<ItemData> Find(SerializableGuid guid) const = 0;
  virtual std::shared_ptr<ItemData> Get(const std::string& itemName) const = 0;
  virtual const ItemList& GetAll() const = 0;

  bool Exists(SerializableGuid guid) const { return Find(guid) != nullptr; }
  bool Exists(const std::string& itemName) const { return Get(itemName) != nullptr; }
  // An unknown GUID is an Error.
  std::shared_ptr<ItemData> Get(SerializableGuid guid) const;
  // By the text form of the GUID.
  std::shared_ptr<ItemData> GetWithHashString(const std::string& hashString) const;

  // In the order of first use.
  std::vector<std::string> GetLabels() const;
  bool LabelExists(const std::string& label) const { return !GetItemsByLabel(label).empty(); }
  ItemList GetItemsByLabel(const std::string& label) const;
  std::vector<SerializableGuid> GetGuidsByLabel(const std::string& label) const;
  std::string GetDetails() const;
};

class ItemDataContainer final : public Asset, public IItemDataContainer {
 public:
  static constexpr const char* kResourcePath = "ItemDataContainer";
  static void Describe(Type<ItemDataContainer>& type);

  using IItemDataContainer::Get;
  std::shared_ptr<ItemData> Find(SerializableGuid guid) const override;
  std::shared_ptr<ItemData> Get(const std::string& itemName) const override;
  const ItemList& GetAll() const override { return _itemDataList; }

 private:
  void BuildIndex();

  ItemList _itemDataList;
  std::unordered_map<SerializableGuid, std::shared_ptr<ItemData>> _byGuid;
  std::unordered_map<std::string, std::shared_ptr<ItemData>> _byName;
};

// The game's catalogue, in or out of a career.
const IItemDataContainer& ItemCatalogue();

// What one shop, machine or decoration slot offers, by item name.
class ItemVendor final : public Asset {
 public:
  static void Describe(Type<ItemVendor>& type);

  // Null for an item that this vendor does not offer.
  std::shared_ptr<ItemData> Get(const std::string& itemName) const;
  ItemList GetAll() const;

  std::string VendorName;
  std::vector<std::string> Items;
};

}  // namespace hg
