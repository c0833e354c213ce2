/*
 * Answers questions about the item catalogue and about what each vendor offers. Reading the
 * catalogue asset builds two indexes, by GUID and by name, on which the direct lookups rely;
 * searches by label or GUID text walk the list instead. Vendors store only names and resolve them
 * through the catalogue, so both kinds of content must agree.
 */
#include "game/economy/items/item_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_templates.h"

namespace hg {

void ItemData::Describe(Type<ItemData>& type) {
  type.Field("name", &ItemData::Name)
      .Field("displayName", &ItemData::DisplayName)
      .Field("description", &ItemData::Description)
      .Field("icon", &ItemData::Icon)
      .Field("isPremiumCurrency", &ItemData::IsPremiumCurrency)
      .Field("price", &ItemData::Price)
      .Field("isStackable", &ItemData::IsStackable)
      .Field("maxStackSize", &ItemData::MaxStackSize)
      .Field("form", &ItemData::Form)
      .Field("worldItemPrefab", &ItemData::WorldItemPrefab)
      .Field("virtualItemPrefab", &ItemData::VirtualItemPrefab)
      .Field("guid", &ItemData::Guid)
      .Field("labels", &ItemData::Labels);
}

std::string ItemData::LocalizedDisplayName() const {
  return Use<Localization>().Find("Items/" + Name).value_or(DisplayName);
}

bool ItemData::HasLabel(std::string_view label) const {
  // Whole labels are compared: "goal" does not match "goal_celebration".
  return std::ranges::find(Labels, label) != Labels.end();
}

// The strict form of Find, for callers that cannot go on without the item.
std::shared_ptr<ItemData> IItemDataContainer::Get(SerializableGuid guid) const {
  std::shared_ptr<ItemData> item = Find(guid);
  if (!item) {
    throw ItemNotFoundError(fmt::format("Item with GUID {} not found in the item data container.", guid.ToString()));
  }
  return item;
}

std::shared_ptr<ItemData> IItemDataContainer::GetWithHashString(const std::string& hashString) const {
  // Builds the text of each GUID as it goes, so this is slower than the indexed Find.
  const auto found = std::ranges::find(GetAll(), hashString, [](const auto& item) { return item->Guid.ToString(); });
  return found == GetAll().end() ? nullptr : *found;
}

std::vector<std::string> IItemDataContainer::GetLabels() const {
  std::vector<std::string> labels;
  for (const std::shared_ptr<ItemData>& item : GetAll()) {
    for (const std::string& label : item->Labels) {
      // Items labelled {a, b} and {b, c} give a, b, c.
      if (std::ranges::find(labels, label) == labels.end()) {
        labels.push_back(label);
      }
    }
  }
  return labels;
}

ItemList IItemDataContainer::GetItemsByLabel(const std::string& label) const {
  // A copy of the list, so the erasing leaves the catalogue alone. The items themselves are shared
  // with it.
  ItemList items = GetAll();
  std::erase_if(items, [&label](const auto& item) { return !item->HasLabel(label); });
  return items;
}

std::vector<SerializableGuid> IItemDataContainer::GetGuidsByLabel(const std::string& label) const {
  std::vector<SerializableGuid> guids;
  std::ranges::transform(GetItemsByLabel(label), std::back_inserter(guids), &ItemData::Guid);
  return guids;
}

std::string IItemDataContainer::GetDetails() const {
  std::vector<std::string> names;
  std::ranges::transform(GetAll(), std::back_inserter(names), &ItemData::Name);
  return fmt::format("Item Details\n------------\n{}\n------------", Join(names, "\n"));
}

void ItemDataContainer::Describe(Type<ItemDataContainer>& type) {
  type.Field("items", &ItemDataContainer::_itemDataList).AfterRead(&ItemDataContainer::BuildIndex);
}
HG_REGISTER(ItemDataContainer, Asset)

void ItemDataContainer::BuildIndex() {
  // The indexes start empty, or a second run would take every item for a duplicate.
  _byGuid.clear();
  _byName.clear();
  // Empty entries must go first, as the loop and the searches over the list use each item
  // unchecked.
  std::erase(_itemDataList, nullptr);
  for (const std::shared_ptr<ItemData>& item : _itemDataList) {
    // emplace reports false when the key is taken. Two items named "ball" with different GUIDs
    // pass the first index and fail at the second.
    if (item->Guid.IsEmpty() || !_byGuid.emplace(item->Guid, item).second ||
        !_byName.emplace(item->Name, item).second) {
      Fail("The item \"{}\" needs a name and a guid of its own.", item->Name);
    }
    // Templates get their GUID from the item here, so it is entered only once in the content.
    if (item->VirtualItemPrefab) {
      item->VirtualItemPrefab->SetGuid(item->Guid);
    }
    if (item->WorldItemPrefab) {
      item->WorldItemPrefab->SetGuid(item->Guid);
    }
  }
}

std::shared_ptr<ItemData> ItemDataContainer::Find(SerializableGuid guid) const {
  const auto found = _byGuid.find(guid);
  return found == _byGuid.end() ? nullptr : found->second;
}

std::shared_ptr<ItemData> ItemDataContainer::Get(const std::string& itemName) const {
  const auto found = _byName.find(itemName);
  return found == _byName.end() ? nullptr : found->second;
}

// Loads by path and not through the service locator, so it also works before the installer has
// run.
const IItemDataContainer& ItemCatalogue() {
  return *LoadRequired<ItemDataContainer>(ItemDataContainer::kResourcePath);
}

void ItemVendor::Describe(Type<ItemVendor>& type) {
  type.Field("vendorName", &ItemVendor::VendorName).Field("items", &ItemVendor::Items);
  // So that a misspelt name is found with the content, not in the shop.
  type.AfterRead(&ItemVendor::GetAll);
}
HG_REGISTER(ItemVendor, Asset)

std::shared_ptr<ItemData> ItemVendor::Get(const std::string& itemName) const {
  // An item that exists but is not on this vendor's list gives null too.
  return std::ranges::find(Items, itemName) == Items.end() ? nullptr : ItemCatalogue().Get(itemName);
}

ItemList ItemVendor::GetAll() const {
  ItemList offered;
  for (const std::string& name : Items) {
    // emplace_back returns the pointer just added, so an unknown name shows up here as null and
    // stops the reading of the vendor.
    if (!offered.emplace_back(ItemCatalogue().Get(name))) {
      Fail("The vendor \"{}\" offers the unknown item \"{}\".", VendorName, name);
    }
  }
  return offered;
}

}  // namespace hg
