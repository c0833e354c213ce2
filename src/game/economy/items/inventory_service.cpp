/*
 * Runs the career's stash: what is in it, how it is saved and which items the player starts with.
 * At career start the service creates the stash object, fills it from the saved container and only
 * then listens for changes. From there each InventoryChanged copies the whole stash back into that
 * container. Item details come from the catalogue, so a save holds just GUIDs and quantities.
 */
#include "game/economy/items/inventory_service.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/core/data/data_manager.h"
#include "game/economy/items/custom_shoes.h"
#include "game/economy/items/item_templates.h"

namespace hg {
namespace {

// The key of the saved stash; under another name, existing saves would not be found.
constexpr const char* kStashContainerName = "InventoryPersistentData";
constexpr const char* kShopPanelTemplate = "InventorySystem/UI/Shop Panel GUI";
constexpr const char* kStartingItems[] = {"goal_celebration_1", "goal_celebration_2", "goal_celebration_3",
                                          "vehicle_car_cheap", "vehicle_car_mediocre"};

}  // namespace

void SerializedStashItem::Describe(Type<SerializedStashItem>& type) {
  type.Field("Guid", &SerializedStashItem::Guid).Field("Quantity", &SerializedStashItem::Quantity).Count();
  // What the stash held stays his: a save that names an item no longer there cannot stand.
  type.AfterRead([](const SerializedStashItem& entry) {
    if (!ItemCatalogue().Exists(entry.Guid)) {
      Fail("The stash holds the item {}, which is not in the item data container.", entry.Guid.ToString());
    }
  });
}

void InventoryComponent::PersistentData::Describe(Type<PersistentData>& type) {
  type.Name("InventoryComponent+PersistentData").Field("_data", &PersistentData::Data);
}
HG_REGISTER(InventoryComponent::PersistentData, CustomDataContainer)
HG_REGISTER(InventoryComponent, Component)

std::vector<SerializedStashItem> InventoryComponent::GetPersistentData() const {
  std::vector<SerializedStashItem> saved;
  for (const std::shared_ptr<StashItem>& item : _stashItemList) {
    saved.push_back({item->Guid(), item->Quantity()});
  }
  return saved;
}

// Replaces the contents without raising InventoryChanged. The entries are new objects, so a
// StashItem obtained earlier no longer belongs to the stash.
void InventoryComponent::SetPersistentData(const std::vector<SerializedStashItem>& saved) {
  _stashItemList.clear();
  for (const SerializedStashItem& entry : saved) {
    _stashItemList.push_back(std::make_shared<StashItem>(GetItemData(entry.Guid), entry.Quantity));
  }
}

std::shared_ptr<ItemData> InventoryComponent::GetItemData(SerializableGuid guid) const {
  return _catalogue->Get(guid);
}

SerializableGuid InventoryComponent::GuidOf(const std::string& itemName) const {
  // Names are looked up in the catalogue, not the stash, so this error means an unknown item and
  // not one that is merely not owned.
  const std::shared_ptr<ItemData> item = _catalogue->Get(itemName);
  if (!item) {
    throw ItemNotFoundError("Item with Name : " + itemName + " not found in the item data container.");
  }
  return item->Guid;
}

std::shared_ptr<StashItem> InventoryComponent::Find(SerializableGuid guid) const {
  const auto found = std::ranges::find(_stashItemList, guid, &StashItem::Guid);
  return found == _stashItemList.end() ? nullptr : *found;
}

std::shared_ptr<StashItem> InventoryComponent::RequireOwned(SerializableGuid guid) const {
  std::shared_ptr<StashItem> owned = Find(guid);
  if (!owned) {
    // For a GUID that the catalogue lacks too, GetItemData throws its own ItemNotFoundError before
    // this message is made.
    throw ItemNotFoundError(
        fmt::format("Item with Name : {}, GUID {} not found in the stash.", GetItemData(guid)->Name, guid.ToString()));
  }
  return owned;
}

void InventoryComponent::Use(Object* user, SerializableGuid guid) {
  // The pointer is copied out because the stash entry may be gone before the item has finished: a
  // consumable removes itself.
  const std::shared_ptr<ItemData> item = RequireOwned(guid)->ItemData();
  if (item->Form == ItemForm::World) {
    item->WorldItemPrefab->UseOnInventory(user, *this);
  } else if (item->VirtualItemPrefab) {
    item->VirtualItemPrefab->Use(user, *this);
  }
}

void InventoryComponent::Add(SerializableGuid guid) {
  // Looked up before anything changes, so an unknown GUID throws with the stash untouched.
  const std::shared_ptr<ItemData> item = GetItemData(guid);
  const std::shared_ptr<StashItem> owned = Find(guid);
  if (!owned) {
    _stashItemList.push_back(std::make_shared<StashItem>(item, 1));
  } else if (owned->HasRoom()) {
    owned->AddQuantity(1);
  } else {
    // With a MaxStackSize of 3, the fourth copy ends here, as does the second copy of an item that
    // does not stack.
    throw Error(item->IsStackable ? "Item stack is full." : "Item is not stackable.");
  }
  InventoryChanged.Raise();
}

bool InventoryComponent::Remove(SerializableGuid guid) {
  const std::shared_ptr<StashItem> owned = RequireOwned(guid);
  const bool stacks = owned->ItemData()->IsStackable;
  // False only for a stack already at 0, which a save may contain; nothing changes then and no
  // event is raised.
  if (stacks && !owned->DecreaseQuantity(1)) {
    return false;
  }
  // A stack of 2 drops to 1 and stays, while a stack of 1 drops to 0 and leaves the list. An item
  // that does not stack leaves at once, without a QuantityChanged.
  if (!stacks || owned->Quantity() < 1) {
    std::erase(_stashItemList, owned);
  }
  InventoryChanged.Raise();
  return true;
}

Task<> InventoryService::InitializeOnGameStartAsync() {
  _root = GameObject::Create("Inventory Service");
  KeepAcrossScenes(*_root);
  _stash = _root->AddComponent<hg::InventoryComponent>();
  _stash->Initialize(_catalogue);
  if (const Handle<GameObject> shopPanel = LoadTemplate(kShopPanelTemplate)) {
    Instantiate(shopPanel, _root);
  }

  const auto saved =
      Service<IDataContainerManager>()->GetCustomContainer<hg::InventoryComponent::PersistentData>(kStashContainerName);
  _stash->SetPersistentData(saved->Data);
  // Subscribed after the stash is filled, and to this event alone: a quantity changed directly on
  // a StashItem is not copied to the save until the next InventoryChanged.
  _stash->InventoryChanged.Subscribe(this, [this, saved] {
    saved->Data = _stash->GetPersistentData();
    Service<IDataContainerManager>()->AddUpdateCustomContainer(saved);
  });
  co_await Service<IDataManager>()->LoadData<CustomShoesDatas>();
}

// Dispose comes here as well, so the stash may be gone already or never have been created. The
// handler is removed while the stash still exists.
void InventoryService::DisposeOnGameExit() {
  if (_stash) {
    _stash->InventoryChanged.Unsubscribe(this);
  }
  Destroy(_root);
  _stash = nullptr;
  _root = nullptr;
}

const IEffectHolder* InventoryService::EffectsOf(SerializableGuid item) const {
  const std::shared_ptr<ItemData> data = ItemCatalogue().Find(item);
  // Null covers both an unknown item and one whose template brings no effects.
  return data ? dynamic_cast<const IEffectHolder*>(data->VirtualItemPrefab.get()) : nullptr;
}

// Needs a running career, since it fills the current stash. Add throws if a starting item is
// already there and has no room for another.
void InventoryService::EquipFirstItems(PlayerEquipments& record) const {
  for (const char* name : kStartingItems) {
    PlayerStash().Add(name);
  }
  // Goes through the whole stash, not just the items added above. The first matching branch
  // decides, so an item goes to one group at most.
  for (const std::shared_ptr<StashItem>& owned : PlayerStash().GetStashedItems()) {
    const ItemData& item = *owned->ItemData();
    if (item.HasLabel("goal") && item.HasLabel("celebration")) {
      record.TryAddEquipment<GoalCelebrationEquipmentGroup>(item.Guid);
    } else if (item.HasLabel("shoes")) {
      record.TryAddEquipment<ShoesEquipmentGroup>(item.Guid);
    } else if (item.HasLabel("vehicle") && item.HasLabel("car")) {
      record.TryAddEquipment<VehicleEquipmentGroup>(item.Guid);
    }
  }
}

std::shared_ptr<InventoryService> InventorySystemInstaller::Install() {
  const std::shared_ptr<ItemDataContainer> catalogue = Load<ItemDataContainer>(ItemDataContainer::kResourcePath);
  if (!catalogue) {
    LogError("ItemDataContainer not found in Resources folder.");
    return nullptr;
  }
  auto service = std::make_shared<InventoryService>(catalogue);
  // One object serves both interfaces, so inventory and equipment see the same stash. Nothing is
  // registered if the catalogue failed to load.
  ServiceLocator::Instance().RegisterService<IInventoryService>(service);
  ServiceLocator::Instance().RegisterService<IWearableItems>(service);
  ServiceLocator::Instance().RegisterService<IItemDataContainer>(catalogue);
  return service;
}

}  // namespace hg
