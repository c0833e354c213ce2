/*
 * Lets the player furnish the home in an edit mode and keeps the result for each scene.
 * EditComponent stands between the placement stations and one shared panel: a station asks for the
 * panel, a selection shows a preview, and a decision moves items between shop, stash and station.
 * _ipc is the station being served, and panel events are ignored while it is null. The placed
 * furniture also adds up to a mood effect, worked out on construction and whenever a station's
 * panel closes.
 */
#include "game/shops/home_decoration.h"

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "game/core/quest_signals.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/shop_rules.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr const char* kSignalGroup = "Decoration";

const char* CannotBuy(BuyResult result) {
  LogInfo("Cannot buy the item. {}", EnumName(result));
  return nullptr;
}

}  // namespace

void ScenePersistentData::Describe(Type<ScenePersistentData>& type) {
  type.Field("m_SceneName", &ScenePersistentData::m_SceneName);
  type.Field("m_ItemPlacementComponentData", &ScenePersistentData::m_ItemPlacementComponentData);
}

// Null means the station has no record yet, which ConstructSystem treats differently from a record
// of an empty station. The pointer leads into the vector, so it must not outlive a change to it.
const ComponentPersistentData* ScenePersistentData::GetComponentPersistentData(SerializableGuid guid) const {
  const auto found = std::ranges::find(m_ItemPlacementComponentData, guid, &ComponentPersistentData::m_Guid);
  return found == m_ItemPlacementComponentData.end() ? nullptr : &*found;
}

void DecorationContainerData::Describe(Type<DecorationContainerData>& type) {
  type.Name("DecorationContainerData")
      .Field("m_SceneToPersistentDataDict", &DecorationContainerData::m_SceneToPersistentDataDict);
}
HG_REGISTER(DecorationContainerData, CustomDataContainer)

const ScenePersistentData* DecorationContainerData::Get(const std::string& sceneName) const {
  const auto found = m_SceneToPersistentDataDict.find(sceneName);
  return found == m_SceneToPersistentDataDict.end() ? nullptr : &found->second;
}

void DecorationContainerData::Update(ScenePersistentData data) {
  // The key is a copy, so moving it into the map leaves the stored record its own m_SceneName.
  std::string name = data.m_SceneName;
  m_SceneToPersistentDataDict[std::move(name)] = std::move(data);
}

void EditComponent::Describe(Type<EditComponent>& type) {
  using Self = EditComponent;
  type.Field("maxMoodModifier", &Self::_maxMoodModifier).Field("editModeEvent", &Self::_editModeEvent);
  type.Field("dispatchMaterial", &Self::_dispatchMaterial).Field("ipcArray", &Self::_ipcArray);
  type.Method("ToggleEditMode", &Self::ToggleEditMode).Method("FindAllIpc", &Self::FindAllIpc);
}
HG_REGISTER(EditComponent, Component, IWorldSystemToGameWorld)

void EditComponent::OnCreate() {
  _materialDispatcher = std::make_unique<MaterialDispatcher>(_dispatchMaterial);
}

void EditComponent::Init() {
  _decorationContainerData = Service<IDataContainerManager>()->GetCustomContainer<DecorationContainerData>(
      DecorationContainerData::kContainerName);
  _decorationPanel = DecorationPanelGUI::Find();
}

void EditComponent::ConstructSystem() {
  const ScenePersistentData* saved = _decorationContainerData->Get(Service<IWorldSetupManager>()->CurrMainWorldId());
  for (const Handle<ItemPlacementComponent>& station : _ipcArray) {
    const ComponentPersistentData* record = saved ? saved->GetComponentPersistentData(station->Guid()) : nullptr;
    // A station without a record gets its default furniture, and one recorded as placed gets the
    // saved item. One recorded as empty is left alone, so furniture the player took away does not
    // come back.
    if (!record) {
      station->InitializeDefault();
    } else if (record->m_IsPlaced) {
      station->Initialize(record->m_WorldItemGuid);
    }
    station->WantsOpenPanel = Bind(this, &EditComponent::OnWantsOpenPanel);
  }
  _decorationPanel->WantsDecision.Subscribe(this, &EditComponent::OnWantsDecision);
  _decorationPanel->SelectionChanged.Subscribe(this, &EditComponent::OnSelectionChanged);
  _decorationPanel->Closed.Subscribe(this, &EditComponent::OnPanelClose);
  GetInputs().Shortcuts.EditMode.Performed.Subscribe(this, &EditComponent::ToggleEditMode);
  AddEffects();
}

// Save files the furniture under the current main world's id, so this has to run while the home is
// still that world.
void EditComponent::DeconstructSystem() {
  Save();
  UI().CloseUI(UIIDs::kDecorationMode);
  RemoveEffect();
}

void EditComponent::OnDisable() {
  for (const Handle<ItemPlacementComponent>& station : _ipcArray) {
    if (station) {
      station->WantsOpenPanel = nullptr;
    }
  }
  if (_decorationPanel) {
    _decorationPanel->WantsDecision.Unsubscribe(this);
    _decorationPanel->SelectionChanged.Unsubscribe(this);
    _decorationPanel->Closed.Unsubscribe(this);
  }
  GetInputs().Shortcuts.EditMode.Performed.Unsubscribe(this);
}

void EditComponent::ToggleEditMode() {
  _isEditMode = !_isEditMode;
  _editModeEvent.Raise(_isEditMode);
  SendQuestSignal(kSignalGroup, _isEditMode ? "DecorationOn" : "DecorationOff");
  for (const Handle<ItemPlacementComponent>& station : _ipcArray) {
    station->SetEditMode(_isEditMode);
    if (_isEditMode && station->IsPlaced()) {
      _materialDispatcher->Add(station->Owner());
    }
  }
  if (_isEditMode) {
    UI().OpenUI(UIIDs::kDecorationMode);
    return;
  }
  UI().CloseUI(UIIDs::kDecorationMode);
  _decorationPanel->Close();
  _materialDispatcher->Clear();
  Save();
}

void EditComponent::OnWantsOpenPanel(ItemPlacementComponent& station) {
  // One panel at a time: the second slot gives the player back at once.
  if (_ipc) {
    // A repeated request from the station already being served is ignored, and its interaction
    // goes on.
    if (_ipc != &station) {
      station.KillInteraction();
    }
    return;
  }
  // Set before the loop, because CreateInfo reads _ipc to tell which item is placed.
  _ipc = &station;
  _itemDataArray = station.Vendor()->GetAll();
  std::vector<DecorationItemGUI::DisplayItemArgs> items;
  for (size_t i = 0; i < _itemDataArray.size(); ++i) {
    items.push_back({static_cast<int>(i), _itemDataArray[i], CreateInfo(*_itemDataArray[i])});
  }
  _decorationPanel->Open(station.HeaderName(), items, station.HeaderIcon());
}

// Exists and Count describe the stash alone. A placed copy was taken out of the stash, so it shows
// up in IsPlaced and not in Count.
DecorationItemGUI::Info EditComponent::CreateInfo(const ItemData& item) const {
  const std::shared_ptr<StashItem> owned = PlayerStash().Find(item.Guid);
  return {
      .Exists = owned != nullptr,
      .Count = owned ? owned->Quantity() : -1,
      .IsPlaced = _ipc && _ipc->WorldItem() && _ipc->WorldItem()->Guid() == item.Guid,
      .CanBuy =
          ShopExtensions::CanBuy(item, PlayerStash(), Service<IFinanceManager>()->CurrentMoney()) == BuyResult::Success,
  };
}

void EditComponent::OnSelectionChanged(int index) {
  if (!_ipc || index < 0 || index >= std::ssize(_itemDataArray)) {
    return;
  }
  const ItemData& item = *_itemDataArray[static_cast<size_t>(index)];
  const DecorationItemGUI::Info info = CreateInfo(item);
  _decorationPanel->RepaintItem(info, index);
  _decorationPanel->ArrangeControlButtons(info, _ipc->IsPlaced(), info.IsPlaced);
  // The old preview leaves the dispatcher first, since _previewItem is overwritten below and the
  // handle to it would be lost.
  if (_previewItem) {
    _materialDispatcher->Remove(*_previewItem);
  }
  _previewItem = _ipc->Preview(item.Guid);
  if (_previewItem) {
    _materialDispatcher->Add(*_previewItem);
  }
}

bool EditComponent::HasRoomFor(const ItemData& item) {
  const std::shared_ptr<StashItem> owned = PlayerStash().Find(item.Guid);
  return !owned || owned->HasRoom();
}

// One button, three outcomes. Choosing the placed item takes it back into the stash; an item not
// in the stash is bought into it first; then the item goes from the stash to the station, after
// any old one has been returned. Bought and owned items thus share the same last steps.
void EditComponent::OnWantsDecision(int index) {
  if (!_ipc || index < 0 || index >= std::ssize(_itemDataArray)) {
    return;
  }
  const ItemData& item = *_itemDataArray[static_cast<size_t>(index)];
  IInventoryComponent& stash = PlayerStash();
  const Handle<WorldItemTemplate> placed = _ipc->WorldItem();
  const bool owned = stash.Exists(item.Guid);
  const bool same = placed && placed->Guid() == item.Guid;
  // What goes back into the stash needs room there, and that is known before anything changes.
  const std::shared_ptr<ItemData> old = placed ? ItemCatalogue().Find(placed->Guid()) : nullptr;
  // If the slot holds a lamp and the stash's stack of lamps is full, the decision ends here, with
  // no money spent and the lamp still in place.
  if (old && !HasRoomFor(*old)) {
    CannotBuy(BuyResult::NotEnoughSpace);
    return;
  }
  if (same) {
    LogInfo("Item is already placed and the same item is clicked.");
    stash.Add(item.Guid);
    _ipc->Remove();
    RepaintSelected(item);
    Save();
    return;
  }
  if (!owned) {
    LogInfo("Item does not exist in the inventory.");
    if (const BuyResult result = ShopExtensions::CanBuy(item, stash, Service<IFinanceManager>()->CurrentMoney());
        result != BuyResult::Success) {
      CannotBuy(result);
      return;
    }
    // Payment can still be refused after CanBuy, so the item enters the stash once the money is
    // taken.
    if (!ShopExtensions::DecreaseMoney(item.Price, item.Name, *Service<IFinanceManager>())) {
      CannotBuy(BuyResult::NotEnoughMoney);
      return;
    }
    stash.Add(item.Guid);
    LogInfo("Item is bought.");
    // Less money can change CanBuy for the other entries too: with 100 in hand, buying for 60 puts
    // an item costing 50 out of reach.
    RepaintAll();
  }
  if (old) {
    LogInfo("Item is placed, returning old item to the inventory. Removing the old item and placing the new item.");
    stash.Add(old->Guid);
    _ipc->Remove();
    // RepaintSelected covers the new item's entry, so the old item's is found and repainted here,
    // if the vendor's list has it.
    const auto oldIndex = std::ranges::find(_itemDataArray, old);
    if (oldIndex != _itemDataArray.end()) {
      _decorationPanel->RepaintItem(CreateInfo(*old), static_cast<int>(oldIndex - _itemDataArray.begin()));
    }
  }
  stash.Remove(item.Guid);
  _ipc->Place(item.Guid);
  LogInfo("Item removed from the inventory and placed.");
  RepaintSelected(item);
  Save();
}

void EditComponent::RepaintSelected(const ItemData& item) {
  _decorationPanel->RepaintItem(CreateInfo(item));
}

void EditComponent::RepaintAll() {
  for (size_t i = 0; i < _itemDataArray.size(); ++i) {
    _decorationPanel->RepaintItem(CreateInfo(*_itemDataArray[i]), static_cast<int>(i));
  }
}

void EditComponent::OnPanelClose() {
  // ToggleEditMode closes the panel whether or not a station is being served, so there may be
  // nothing to end.
  if (!_ipc) {
    return;
  }
  _ipc->StopPreview();
  _ipc->KillInteraction();
  _ipc = nullptr;
  _itemDataArray.clear();
  _previewItem = nullptr;
  // Decisions do not touch the mood effect; furniture changed at this station counts from here on.
  AddEffects();
}

void EditComponent::AddEffects() {
  // The effect is stackable, so without this the new one would come on top of the last.
  RemoveEffect();
  float comfort = 0;
  for (const Handle<ItemPlacementComponent>& station : _ipcArray) {
    if (const auto item = station->WorldItem().As<DecorationItemTemplate>()) {
      comfort += item->MoodModifier();
    }
  }
  // Modifiers of 1.5 and 1.25 make 2.75, which under a limit of 5 gives a mood change of 2; a sum
  // of 7.5 is held at 5.
  const float capped = std::min(comfort, static_cast<float>(_maxMoodModifier));
  if (!(capped > 0)) {
    return;
  }
  // Mood rises by whole points: comfort between nothing and one point is an effect that adds 0.
  const int mood = static_cast<int>(capped);
  auto effect = std::make_shared<MoodOvertimeEffect>();
  effect->EffectID = kEffectID;
  effect->EffectName = "Comfort";
  effect->ChangeOverTimeAmount = mood;
  effect->IntervalDuration = 5;
  effect->TimeChangeType = TimeChangeTypes::Minute;
  effect->IsStackable = true;
  // ConstructSystem works the effect out again from the furniture, so it need not be saved.
  effect->IsSaveable = false;
  PlayerEffectController().AddEffect(effect);
}

void EditComponent::RemoveEffect() {
  if (PlayerEffectController().HasEffect(kEffectID)) {
    PlayerEffectController().RemoveEffect(kEffectID);
  }
}

ScenePersistentData EditComponent::GetPersistentData() const {
  ScenePersistentData data{.m_SceneName = Service<IWorldSetupManager>()->CurrMainWorldId()};
  // Empty stations are recorded as well, otherwise they would get their default furniture at the
  // next construction.
  for (const Handle<ItemPlacementComponent>& station : _ipcArray) {
    data.m_ItemPlacementComponentData.push_back(station->GetPersistentData());
  }
  return data;
}

void EditComponent::FindAllIpc() {
  _ipcArray = Use<Scenes>().FindComponents<ItemPlacementComponent>(Search::IncludeInactive);
}

// Replaces this scene's record whole and leaves those of other scenes, then hands the container to
// its manager.
void EditComponent::Save() {
  _decorationContainerData->Update(GetPersistentData());
  Service<IDataContainerManager>()->AddUpdateCustomContainer(_decorationContainerData);
}

}  // namespace hg
