#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/data/data_container.h"
#include "game/economy/items/item_data.h"
#include "game/shops/decoration_items.h"
#include "game/shops/decoration_panel.h"
#include "game/shops/item_placement.h"
#include "game/world/setup/game_world.h"

namespace hg {

// The slots of one home, as its last decoration left them.
struct ScenePersistentData {
  static void Describe(Type<ScenePersistentData>& type);

  // Null for a slot that was not there when the home was saved.
  const ComponentPersistentData* GetComponentPersistentData(SerializableGuid guid) const;

  std::string m_SceneName;
  std::vector<ComponentPersistentData> m_ItemPlacementComponentData;
};

// Every decorated home of the career, by the name of its world.
class DecorationContainerData final : public CustomDataContainer {
 public:
  static constexpr const char* kContainerName = "DecorationPersistentData";
  static void Describe(Type<DecorationContainerData>& type);

  const ScenePersistentData* Get(const std::string& sceneName) const;
  // Replaces the home's entry whole.
  void Update(ScenePersistentData data);

  std::map<std::string, ScenePersistentData> m_SceneToPersistentDataDict;
};

// Decorates the home it stands in: its shortcut switches a mode in which every slot can be used to place, buy, replace
// or remove furniture; what stands there gives comfort, a rise of mood over time. Every decision is saved at once,
// so that the save at the start of a day finds the stash, the money and the slots agreeing.
class EditComponent final : public Component, public IWorldSystemToGameWorld {
 public:
  static constexpr const char* kEffectID = "DecorationMoodEffect";

  static void Describe(Type<EditComponent>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;

  void ToggleEditMode();
  bool IsEditMode() const { return _isEditMode; }
  void OnWantsOpenPanel(ItemPlacementComponent& station);
  void OnSelectionChanged(int index);
  void OnWantsDecision(int index);
  void OnPanelClose();
  void AddEffects();
  void RemoveEffect();
  ScenePersistentData GetPersistentData() const;
  DecorationItemGUI::Info CreateInfo(const ItemData& item) const;
  // Lists every slot of the loaded scenes, for writing a home's list of slots; the game reads the list content gives.
  void FindAllIpc();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Save();
  void RepaintSelected(const ItemData& item);
  void RepaintAll();
  // Whether the stash could take one more of the item.
  static bool HasRoomFor(const ItemData& item);

  int _maxMoodModifier = 5;
  WiredEvent<bool> _editModeEvent;
  std::shared_ptr<Material> _dispatchMaterial;
  std::vector<Handle<ItemPlacementComponent>> _ipcArray;

  std::unique_ptr<MaterialDispatcher> _materialDispatcher;
  Handle<DecorationPanelGUI> _decorationPanel;
  std::shared_ptr<DecorationContainerData> _decorationContainerData;
  Handle<ItemPlacementComponent> _ipc;
  ItemList _itemDataArray;
  Handle<GameObject> _previewItem;
  bool _isEditMode = false;
};

}  // namespace hg
