#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/wired_event.h"
#include "game/core/helpers/serializable_values.h"
#include "game/world/interaction/decoration_pairs.h"
#include "game/world/interaction/interaction.h"

namespace hg {

class Collider;
class ItemVendor;
class Sprite;
class WorldItemTemplate;
struct ItemData;

// The saved state of one decoration slot.
struct ComponentPersistentData {
  static void Describe(Type<ComponentPersistentData>& type);

  SerializableGuid Guid() const { return m_Guid; }
  bool IsPlaced() const { return m_IsPlaced; }
  SerializableGuid WorldItemGuid() const { return m_WorldItemGuid; }
  void Remove() {
    m_IsPlaced = false;
    m_WorldItemGuid = {};
  }

  SerializableGuid m_Guid;
  // The slot's object, written only while it holds an item.
  std::string m_IpcName;
  bool m_IsPlaced = false;
  SerializableGuid m_WorldItemGuid;
};

// A slot in a room that holds at most one piece of its vendor's furniture, each at its own place and tilt. Home
// decoration switches it into edit mode, where using it asks for the decoration panel.
class ItemPlacementComponent final : public InteractionActionAbstract, public IItemPlacement {
 public:
  // Where one of the slot's items stands.
  struct PlaceableItem {
    static void Describe(Type<PlaceableItem>& type);
    bool operator==(const PlaceableItem& other) const { return Guid() == other.Guid(); }

    SerializableGuid Guid() const;

    std::string itemName;
    Vec3 localPosition{0};
    Quat tiltRotation{1, 0, 0, 0};
    // The item that the slot holds before anyone has decorated.
    bool isPlaced = false;
  };

  static void Describe(Type<ItemPlacementComponent>& type);

  SerializableGuid Guid() const { return _guid; }
  const std::shared_ptr<ItemVendor>& Vendor() const { return _itemVendor; }
  // The placed item, or null.
  const Handle<WorldItemTemplate>& WorldItem() const { return _worldItem; }
  bool IsPlaced() const { return _isPlaced; }
  // "UI/DecorationSystem/IPC/" and the slot's header name, translated.
  std::string HeaderName() const;
  // The kind of furniture the slot holds, beside its name on the panel.
  const std::shared_ptr<Sprite>& HeaderIcon() const { return _headerIcon; }

  void Interact(IPlayerController* player) override;
  void OpenEditGUI();
  // Leaves the station and gives the player back.
  void KillInteraction();
  void SetEditMode(bool value);
  bool IsEditing() const { return _isEditing; }

  // Places a saved item, without telling the quests.
  void Initialize(SerializableGuid itemGuid);
  // Places the default item, if the slot has one.
  void InitializeDefault();
  void Place(SerializableGuid itemGuid);
  void Remove();
  // Shows the item in place of the placed one; null when the item has no copy.
  Handle<GameObject> Preview(SerializableGuid itemGuid);
  void StopPreview();
  ComponentPersistentData GetPersistentData() const;

  std::function<void(ItemPlacementComponent&)> WantsOpenPanel;

 private:
  // Everything the slot's vendor sells must be a piece it can place, or a purchase would take the money and place
  // nothing: one that is not refuses the content at the slot's line.
  static void CheckOffers(const ItemPlacementComponent& slot, ValueRef written);
  void OnStart() override;
  Handle<WorldItemTemplate> InstantiateItem(SerializableGuid itemGuid);
  void PlaceNow(SerializableGuid itemGuid);
  void Bake();
  void ClearBaked();
  void ShowEditMarker(bool show);

  std::string _headerName;
  std::shared_ptr<Sprite> _headerIcon;
  Handle<Collider> _interactionCollider;
  SerializableGuid _guid;
  std::shared_ptr<ItemVendor> _itemVendor;
  Handle<GameObject> _editFX;
  std::vector<PlaceableItem> _placeableItems;

  Handle<WorldItemTemplate> _worldItem;
  Handle<WorldItemTemplate> _previewItem;
  std::map<SerializableGuid, Handle<WorldItemTemplate>> _bakedItems;
  bool _isPlaced = false;
  bool _isEditing = false;
};

}  // namespace hg
