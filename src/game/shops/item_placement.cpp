/*
 * Runs one decoration slot: it restores a saved or default item, places and removes furniture, and
 * shows previews while the home is being decorated. In edit mode, Interact bakes hidden copies of
 * the slot's items and then asks for the panel through WantsOpenPanel; Preview switches between
 * those copies, and leaving edit mode destroys them. The placed item and its flag change together
 * in PlaceNow and Remove, which also raise ItemPlaced. When content is read, the slot's offers are
 * checked against what it can place.
 */
#include "game/shops/item_placement.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "game/core/quest_signals.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

constexpr const char* kInteractTag = "InteractObject";
constexpr const char* kUntagged = "Untagged";

}  // namespace

void ComponentPersistentData::Describe(Type<ComponentPersistentData>& type) {
  using Self = ComponentPersistentData;
  type.Field("m_Guid", &Self::m_Guid).Field("m_IpcName", &Self::m_IpcName);
  type.Field("m_IsPlaced", &Self::m_IsPlaced).Field("m_WorldItemGuid", &Self::m_WorldItemGuid);
  // A slot saved with a piece in it holds one of the catalogue's.
  type.AfterRead([](const ComponentPersistentData& slot) {
    // An empty slot carries a default item guid, so the catalogue is asked only about slots marked
    // as placed.
    if (slot.m_IsPlaced && !ItemCatalogue().Exists(slot.m_WorldItemGuid)) {
      Fail("The decoration slot \"{:.60}\" holds the item {}, which is not in the item data container.", slot.m_IpcName,
           slot.m_WorldItemGuid.ToString());
    }
  });
}

void ItemPlacementComponent::PlaceableItem::Describe(Type<PlaceableItem>& type) {
  type.Field("itemName", &PlaceableItem::itemName).Field("localPosition", &PlaceableItem::localPosition);
  type.Field("tiltRotation", &PlaceableItem::tiltRotation).Field("isPlaced", &PlaceableItem::isPlaced);
}

// Looked up by name on each call; a name the catalogue does not know gives a default guid, so two
// unknown names compare as equal.
SerializableGuid ItemPlacementComponent::PlaceableItem::Guid() const {
  const std::shared_ptr<ItemData> item = ItemCatalogue().Get(itemName);
  return item ? item->Guid : SerializableGuid();
}

void ItemPlacementComponent::Describe(Type<ItemPlacementComponent>& type) {
  using Self = ItemPlacementComponent;
  type.Field("headerName", &Self::_headerName).Field("headerIcon", &Self::_headerIcon);
  type.Field("interactionCollider", &Self::_interactionCollider);
  type.Field("guid", &Self::_guid).Field("itemVendor", &Self::_itemVendor).Field("editFX", &Self::_editFX);
  type.Field("placeableItems", &Self::_placeableItems).Field("onItemPlaced", &Self::ItemPlaced);
  type.AfterContentRead(&Self::CheckOffers);
}

// Checks in one direction only: an item that is placeable but not sold passes here, and
// InstantiateItem later gives null for it. A slot with no vendor has nothing to check.
void ItemPlacementComponent::CheckOffers(const ItemPlacementComponent& slot, ValueRef written) {
  if (!slot._itemVendor) {
    return;
  }
  // The vendor's line, in the template that names it.
  const std::optional<ValueRef> vendorField = written.IsMap() ? written.Find("itemVendor") : std::nullopt;
  // Without an itemVendor field of its own, the failure is reported at the slot's whole value.
  const ValueRef at = vendorField ? *vendorField : written;
  for (const std::string& name : slot._itemVendor->Items) {
    const std::shared_ptr<ItemData> item = ItemCatalogue().Get(name);
    if (std::ranges::find(slot._placeableItems, name, &PlaceableItem::itemName) == slot._placeableItems.end()) {
      at.Fail(fmt::format("its vendor sells \"{}\", which is not among its placeableItems", name));
    }
    if (item && (item->Form != ItemForm::World || !item->WorldItemPrefab)) {
      at.Fail(fmt::format("its vendor sells \"{}\", which has no form World with a worldItemPrefab", name));
    }
  }
}
HG_REGISTER(ItemPlacementComponent, InteractionActionAbstract, IItemPlacement)

void ItemPlacementComponent::OnStart() {
  // Out of edit mode nobody can use the slot.
  if (!_isEditing) {
    Owner().SetTag(kUntagged);
    if (_interactionCollider) {
      _interactionCollider->SetEnabled(false);
    }
  }
}

std::string ItemPlacementComponent::HeaderName() const {
  return Translate("UI/DecorationSystem/IPC/" + _headerName);
}

void ItemPlacementComponent::Interact(IPlayerController* player) {
  _player = player;
  _player->StartInteraction();
  OpenEditGUI();
}

// Baking comes before the request, so that the copies exist when the panel first asks for a
// preview.
void ItemPlacementComponent::OpenEditGUI() {
  Bake();
  if (WantsOpenPanel) {
    WantsOpenPanel(*this);
  }
}

// With no player at the slot this does nothing, so SetEditMode(false) can call it on slots nobody
// is using, and a second call is harmless.
void ItemPlacementComponent::KillInteraction() {
  if (!_player) {
    return;
  }
  ExitStation();
  _player->EndInteraction();
  _player = nullptr;
}

void ItemPlacementComponent::SetEditMode(bool value) {
  _isEditing = value;
  if (value) {
    Owner().SetTag(kInteractTag);
  } else {
    ClearBaked();
    KillInteraction();
    Owner().SetTag(kUntagged);
  }
  if (_interactionCollider) {
    _interactionCollider->SetEnabled(value);
  }
  // The marker points out empty slots: entering edit mode shows it on an empty slot and hides it
  // on a filled one.
  ShowEditMarker(value && !_isPlaced);
}

void ItemPlacementComponent::ShowEditMarker(bool show) {
  if (_editFX) {
    _editFX->SetActive(show);
  }
}

// Gives null unless the vendor sells the item, the slot lists a place for it, and it has the World
// form with a prefab. Both placed items and baked previews come from here, so they stand alike.
Handle<WorldItemTemplate> ItemPlacementComponent::InstantiateItem(SerializableGuid itemGuid) {
  const std::shared_ptr<ItemData> item = ItemCatalogue().Find(itemGuid);
  if (!item || !_itemVendor->Get(item->Name)) {
    return nullptr;
  }
  const auto placeable = std::ranges::find(_placeableItems, item->Name, &PlaceableItem::itemName);
  if (placeable == _placeableItems.end() || item->Form != ItemForm::World || !item->WorldItemPrefab) {
    return nullptr;
  }
  const Handle<WorldItemTemplate> copy = Instantiate(item->WorldItemPrefab, &Owner());
  // GetPersistentData saves this guid as the slot's item, so the copy must carry it.
  copy->SetGuid(itemGuid);
  copy->Owner().SetLocalPosition(placeable->localPosition);
  // As the slots were authored: a tilt is turned by the slot's own rotation as well.
  const bool untilted = glm::dot(placeable->tiltRotation, Quat(1, 0, 0, 0)) > 0.999999f;
  // For a unit quaternion the dot is the cosine of half the angle, so a tilt under about 0.16
  // degrees counts as none. A tilt of 90 degrees gives about 0.707 and is combined with the slot's
  // rotation.
  copy->Owner().SetLocalRotation(untilted ? Quat(1, 0, 0, 0) : Owner().Rotation() * placeable->tiltRotation);
  return copy;
}

// Expects an empty slot, since it overwrites _worldItem without disposing of the old one. An item
// that cannot be made leaves the slot empty and raises the empty event, so listeners hear of
// either result.
void ItemPlacementComponent::PlaceNow(SerializableGuid itemGuid) {
  _worldItem = InstantiateItem(itemGuid);
  _isPlaced = _worldItem != nullptr;
  if (_isPlaced) {
    ItemPlaced.Raise({.Guid = itemGuid, .IsPlaced = true, .ItemName = ItemCatalogue().Find(itemGuid)->Name});
  } else {
    ItemPlaced.Raise(ItemPlacedEventArgs::Empty());
  }
}

void ItemPlacementComponent::Initialize(SerializableGuid itemGuid) {
  PlaceNow(itemGuid);
}

// The first entry marked isPlaced wins; with none marked, nothing is placed and no event is
// raised.
void ItemPlacementComponent::InitializeDefault() {
  const auto fallback = std::ranges::find(_placeableItems, true, &PlaceableItem::isPlaced);
  if (fallback != _placeableItems.end()) {
    PlaceNow(fallback->Guid());
  }
}

// Refuses a filled slot, so replacing a piece takes a Remove first.
void ItemPlacementComponent::Place(SerializableGuid itemGuid) {
  if (_isPlaced) {
    LogWarning("Item is already placed.");
    return;
  }
  if (_isEditing) {
    ShowEditMarker(false);
  }
  PlaceNow(itemGuid);
  SendQuestSignal("Decoration", "ObjectPlaced", ItemCatalogue().Get(itemGuid)->Name);
}

void ItemPlacementComponent::Remove() {
  if (_worldItem) {
    _worldItem->Dispose();
  }
  _worldItem = nullptr;
  _isPlaced = false;
  // Raised even if the slot was already empty.
  ItemPlaced.Raise(ItemPlacedEventArgs::Empty());
  ShowEditMarker(_isEditing);
}

// A filled map means the copies are already there, so reopening the panel in the same edit session
// makes no new ones.
void ItemPlacementComponent::Bake() {
  if (!_bakedItems.empty()) {
    return;
  }
  for (const PlaceableItem& placeable : _placeableItems) {
    // An item that cannot be made gets no entry, which is why Preview can return null for it.
    if (const Handle<WorldItemTemplate> copy = InstantiateItem(placeable.Guid())) {
      copy->Owner().SetActive(false);
      _bakedItems[placeable.Guid()] = copy;
    }
  }
}

void ItemPlacementComponent::ClearBaked() {
  for (const auto& [guid, copy] : _bakedItems) {
    if (copy) {
      Destroy(&copy->Owner());
    }
  }
  _bakedItems.clear();
  // The preview is one of the copies just destroyed, so the handle must not outlive them.
  _previewItem = nullptr;
}

// Hides the placed item and the previous preview first, so that two pieces never overlap in the
// slot. When the item has no copy, the slot stays bare until StopPreview brings the placed one
// back.
Handle<GameObject> ItemPlacementComponent::Preview(SerializableGuid itemGuid) {
  if (_worldItem) {
    _worldItem->Owner().SetActive(false);
  }
  ShowEditMarker(false);
  if (_previewItem) {
    _previewItem->Owner().SetActive(false);
  }
  const auto baked = _bakedItems.find(itemGuid);
  _previewItem = baked == _bakedItems.end() ? nullptr : baked->second;
  if (!_previewItem) {
    return nullptr;
  }
  _previewItem->Owner().SetActive(true);
  return &_previewItem->Owner();
}

// The copy is only hidden; it stays baked for the next preview.
void ItemPlacementComponent::StopPreview() {
  if (_worldItem) {
    _worldItem->Owner().SetActive(true);
  }
  if (_previewItem) {
    _previewItem->Owner().SetActive(false);
  }
  ShowEditMarker(_isEditing && !_isPlaced);
}

ComponentPersistentData ItemPlacementComponent::GetPersistentData() const {
  if (!_worldItem) {
    // An empty slot still writes its guid, so the entry can be matched to the slot and tells an
    // emptied slot from one that was not saved.
    return {.m_Guid = _guid};
  }
  return {.m_Guid = _guid, .m_IpcName = Owner().Name(), .m_IsPlaced = true, .m_WorldItemGuid = _worldItem->Guid()};
}

}  // namespace hg
