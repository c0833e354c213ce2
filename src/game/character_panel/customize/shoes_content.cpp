/*
 * Runs the boots page: a list of the vendor's pairs, an info panel with the effects of the chosen
 * pair, and a customise view with a live preview. ShoesContent steers the three; a selection
 * travels from the entry through the list to the info panel, and the customise button closes the
 * list and opens the customise view, whose way back rebuilds the list. Opening takes several
 * frames, so opening and closing raise the page's _generation and the list's _build, and work that
 * resumes with an old number stops. Swatches come from a pool, info lines from a free list.
 */
#include "game/character_panel/customize/shoes_content.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/customize/previews.h"
#include "game/core/platform.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"
#include "game/economy/items/platform_items.h"
#include "game/economy/items/shoe_customization.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat.h"
#include "game/player/stats/stat_controller.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

// A locked pair is drawn as a black silhouette.
constexpr Color kSilhouette{0, 0, 0, 1};

// Skips handles whose object is gone, and empties the list so that nothing is returned to the pool
// twice.
template <class T>
void ReturnAll(std::vector<Handle<T>>& spawned) {
  for (const Handle<T>& each : spawned) {
    if (each) {
      ObjectPool::Return(&each->Owner());
    }
  }
  spawned.clear();
}

}  // namespace

std::string SignedEffectValue(float value) {
  // The sign is added apart from the magnitude: 5 gets a plus before its text, -3 a minus before
  // the text of 3, and 0 stays bare.
  const std::string magnitude = ToText(std::abs(value));
  return value > 0 ? "+" + magnitude : value < 0 ? "-" + magnitude : magnitude;
}

void ShoesSelectionElement::Describe(Type<ShoesSelectionElement>& type) {
  using Self = ShoesSelectionElement;
  type.Base<ObserverSelectable>();
  type.Field("nameText", &Self::_nameText).Field("shoesImage", &Self::_shoesImage);
  type.Field("lockFrame", &Self::_lockFrame).Field("equippedFrame", &Self::_equippedFrame);
  type.Field("selectFrame", &Self::_selectFrame);
}
HG_REGISTER(ShoesSelectionElement, ObserverSelectable)

void ShoesSelectionElement::Initialize(std::shared_ptr<ItemData> item, std::shared_ptr<Sprite> sprite,
                                       IInventoryComponent& stash, PlayerEquipmentManager& equipment) {
  // Stores the manager before IsWorn or an event can need it. The frames are set afresh further
  // down, because an entry may have shown another pair before.
  _inventoryComponent = &stash;
  _itemData = std::move(item);
  _playerEquipmentManager = &equipment;
  _isOwned = stash.Exists(_itemData->Guid);
  Owner().SetName(_itemData->Name);
  _nameText->SetText(_itemData->LocalizedDisplayName());
  _shoesImage->SetSprite(std::move(sprite));
  _selectFrame->SetActive(false);
  // A locked pair cannot be worn, so it returns without listening for equipment changes.
  if (!_isOwned) {
    Lock();
    return;
  }
  _lockFrame->SetActive(false);
  if (IsWorn()) {
    Equip();
    Select();
  } else {
    UnEquip();
  }
  equipment.OnEquipmentChanged.Unsubscribe(this);
  equipment.OnEquipmentChanged.Subscribe(this, &ShoesSelectionElement::OnEquipmentChanged);
}

bool ShoesSelectionElement::IsWorn() const {
  // The equipment manager decides, not the _isEquipped flag; a missing group counts as not worn.
  const auto group = _playerEquipmentManager->GetEquipmentGroup<ShoesEquipmentGroup>();
  return group && group->Contains(_itemData->Guid);
}

void ShoesSelectionElement::Lock() {
  _lockFrame->SetActive(true);
  _equippedFrame->SetActive(false);
  _isEquipped = false;
  _shoesImage->SetColor(kSilhouette);
}

void ShoesSelectionElement::Equip() {
  _isEquipped = true;
  _equippedFrame->SetActive(true);
  _shoesImage->SetColor(Color::White());
}

void ShoesSelectionElement::UnEquip() {
  _isEquipped = false;
  _equippedFrame->SetActive(false);
  // OnDeselect calls this on locked pairs too, which must keep their silhouette.
  if (_isOwned) {
    _shoesImage->SetColor(Color::White());
  }
}

void ShoesSelectionElement::OnEquipmentChanged() {
  IsWorn() ? Equip() : UnEquip();
}

void ShoesSelectionElement::UnSubscribeEvents() {
  // The layout may release an entry in the frame between Get and Initialize, when the manager may
  // not be set yet.
  if (_playerEquipmentManager) {
    _playerEquipmentManager->OnEquipmentChanged.Unsubscribe(this);
  }
}

void ShoesSelectionElement::OnSelect() {
  ObserverSelectable::OnSelect();
  _selectFrame->SetActive(true);
}

void ShoesSelectionElement::OnDeselect() {
  ObserverSelectable::OnDeselect();
  _selectFrame->SetActive(false);
  _isEquipped ? Equip() : UnEquip();
}

void ShoesSelectionElement::OnPointerClick(const PointerEventData& event) {
  ObserverSelectable::OnPointerClick(event);
  TryEquip();
}

// Works as a switch: a worn pair is taken off, another owned pair is put on. Clearing the group
// first keeps to one pair at a time, and if the add then fails he wears none and the entry stays
// unequipped.
void ShoesSelectionElement::TryEquip() {
  if (!_isOwned || !_itemData) {
    return;
  }
  if (_isEquipped) {
    UnEquip();
    _playerEquipmentManager->ClearEquipments<ShoesEquipmentGroup>();
    return;
  }
  _playerEquipmentManager->ClearEquipments<ShoesEquipmentGroup>();
  if (_playerEquipmentManager->TryAddEquipment<ShoesEquipmentGroup>(_itemData->Guid)) {
    Equip();
  }
}

void ShoesSelectionLayout::Describe(Type<ShoesSelectionLayout>& type) {
  type.Base<LayoutPanelTemplate<ShoesSelectionElement>>();
  type.Field("vendor", &ShoesSelectionLayout::_vendor)
      .Field("customizeButton", &ShoesSelectionLayout::_customizeButton);
}
HG_REGISTER(ShoesSelectionLayout, LayoutPanelTemplate<ShoesSelectionElement>)

Task<bool> ShoesSelectionLayout::Open() {
  // Builds one entry a frame and returns false when a Close or another Open came in between. If
  // this build is 3 and Close makes _build 4, the next check stops the loop.
  const int build = ++_build;
  _shoesSelectionElements.clear();
  IInventoryComponent& stash = PlayerStash();
  PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
  for (const std::shared_ptr<ItemData>& item : _vendor->GetAll()) {
    const Handle<ShoesSelectionElement> element = Get();
    // Subscribed before Initialize, which may select the worn pair, so that the selection is not
    // missed.
    element->Selected.Subscribe(this, &ShoesSelectionLayout::OnItemSelected);
    co_await NextFrame();
    if (build != _build || !element) {
      co_return false;
    }
    element->Initialize(item, item->Icon, stash, equipment);
    _shoesSelectionElements.push_back(element);
    // Owned pairs gather at the front in reverse order: with A owned, B locked and C owned, the
    // list ends as C, A, B.
    element->IsOwned() ? element->Owner().SetAsFirstSibling() : element->Owner().SetAsLastSibling();
    // Until he selects something else, the customise button works on the pair he wears.
    if (element->IsEquipped()) {
      _activeItemData = item;
    }
  }
  if (_customizeButton) {
    _customizeButton->Clicked.Unsubscribe(this);
    _customizeButton->Clicked.Subscribe(this, &ShoesSelectionLayout::OnCustomizeButtonClicked);
  }
  co_await AnimatedMonoGUITemplate::Open();
  co_return build == _build;
}

void ShoesSelectionLayout::Close() {
  // Raised first, so that an Open still waiting gives up and adds nothing to the flushed list.
  ++_build;
  for (const Handle<ShoesSelectionElement>& element : ActiveItems()) {
    if (element) {
      element->Selected.Unsubscribe(this);
    }
  }
  Flush();
  _shoesSelectionElements.clear();
  if (_customizeButton) {
    _customizeButton->Clicked.Unsubscribe(this);
  }
  AnimatedMonoGUITemplate::Close().Forget();
}

void ShoesSelectionLayout::OnRelease(ShoesSelectionElement& element) {
  // An entry that leaves the list must not react to equipment changes, as it may be handed out
  // again for another pair.
  element.UnSubscribeEvents();
}

void ShoesSelectionLayout::OnItemSelected(ObserverSelectable& selectable) {
  auto* element = dynamic_cast<ShoesSelectionElement*>(&selectable);
  if (!element || !_shoesContent) {
    return;
  }
  // A locked pair passes null, which makes the page hide the info panel instead of showing
  // effects.
  _shoesContent->ShoesSelectedAsync(element->IsOwned() ? element->Item() : nullptr).Forget();
  _activeItemData = element->Item();
}

void ShoesSelectionLayout::OnCustomizeButtonClicked() {
  if (_activeItemData && _shoesContent) {
    _shoesContent->CustomizeShoes(_activeItemData);
  }
}

void ShoesInfoElement::Describe(Type<ShoesInfoElement>& type) {
  type.Field("nameText", &ShoesInfoElement::_nameText).Field("valueText", &ShoesInfoElement::_valueText);
}
HG_REGISTER(ShoesInfoElement, Component)

void ShoesInfoElement::Initialize(const std::string& effectName, float effectValue) {
  _nameText->SetText(effectName);
  _valueText->SetText(SignedEffectValue(effectValue));
}

void ShoesInfoPanelController::Describe(Type<ShoesInfoPanelController>& type) {
  using Self = ShoesInfoPanelController;
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("shoesNameText", &Self::_shoesNameText).Field("shoesImage", &Self::_shoesImage);
  type.Field("shoesInfoElement", &Self::_shoesInfoElement);
  type.Field("shoesInfoElementParent", &Self::_shoesInfoElementParent);
}
HG_REGISTER(ShoesInfoPanelController, AnimatedMonoGUITemplate)

void ShoesInfoPanelController::Show(const ItemData& item, std::shared_ptr<Sprite> sprite) {
  _shoesNameText->SetText(item.LocalizedDisplayName());
  _shoesImage->SetSprite(std::move(sprite));
  // The lines of the last pair go back to the free list before new ones are taken, so they are
  // reused and do not mix with the new pair's.
  ReleaseAllElements();
  Open().Forget();
  const auto* shoes = dynamic_cast<const ShoesItem*>(item.VirtualItemPrefab.get());
  if (!shoes) {
    return;
  }
  for (const std::shared_ptr<EffectBase>& effect : shoes->Effects()) {
    // Only float modifiers can be shown as a signed number; other effects and modifiers are passed
    // over.
    const auto* modifiers = dynamic_cast<const ModifierEffect*>(effect.get());
    if (!modifiers) {
      continue;
    }
    for (const std::shared_ptr<IModifier>& each : modifiers->Modifiers) {
      const auto* modifier = dynamic_cast<const FloatStatModifier*>(each.get());
      if (!modifier) {
        continue;
      }
      const Handle<IStat> stat = PlayerStatController().GetStat(modifier->StatType);
      const Handle<ShoesInfoElement> line = GetFreeElement();
      // When the player has no such stat, the name of its type stands in.
      line->Initialize(stat ? stat->NameString() : modifier->StatType.Name(), modifier->Value);
      line->Owner().SetActive(true);
    }
  }
}

void ShoesInfoPanelController::Hide() {
  if (IsOpen()) {
    Close().Forget();
  }
}

// Takes the line that has been free longest, or makes one when none is left. The last sibling
// place keeps the lines in the order of the modifiers. The line may still be inactive, so the
// caller fills it and then switches it on.
Handle<ShoesInfoElement> ShoesInfoPanelController::GetFreeElement() {
  Handle<ShoesInfoElement> line;
  if (!_freeShoesInfoElements.empty()) {
    line = _freeShoesInfoElements.front();
    _freeShoesInfoElements.erase(_freeShoesInfoElements.begin());
  } else {
    line = Instantiate(_shoesInfoElement, _shoesInfoElementParent.Get());
  }
  line->Owner().SetAsLastSibling();
  _busyShoesInfoElements.push_back(line);
  return line;
}

// Lines are hidden and kept, not destroyed, so their number grows only to the most that one pair
// has needed.
void ShoesInfoPanelController::ReleaseAllElements() {
  for (const Handle<ShoesInfoElement>& line : _busyShoesInfoElements) {
    line->Owner().SetActive(false);
    _freeShoesInfoElements.push_back(line);
  }
  _busyShoesInfoElements.clear();
}

void ShoesInfoPanelController::ReleaseElement(const Handle<ShoesInfoElement>& line) {
  std::erase(_busyShoesInfoElements, line);
  line->Owner().SetActive(false);
  _freeShoesInfoElements.push_back(line);
}

void ShoesCustomizeLayout::Describe(Type<ShoesCustomizeLayout>& type) {
  using Self = ShoesCustomizeLayout;
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("turnBackButton", &Self::_turnBackButton).Field("shoesPartColorsParent", &Self::_shoesPartColorsParent);
  type.Field("shoeCustomizeColorButtonPrefab", &Self::_shoeCustomizeColorButtonPrefab);
  type.Field("partText", &Self::_partText).Field("colorText", &Self::_colorText);
  type.Field("arrowButtonsParent", &Self::_arrowButtonsParent);
  type.Field("leftArrowButton", &Self::_leftArrowButton).Field("rightArrowButton", &Self::_rightArrowButton);
  type.Field("updateButton", &Self::_updateButton).Field("rawImageRect", &Self::_rawImageRect);
  type.Field("rawImage", &Self::_rawImage);
  type.Field("notSelectedPart", &Self::_notSelectedPart).Field("selectedPart", &Self::_selectedPart);
  type.Field("shoesPreviewPrefab", &Self::_shoesPreviewPrefab).Field("texturePart", &Self::_texturePart);
  type.Field("texturePartTitle", &Self::_texturePartTitle).Field("texturePartParent", &Self::_texturePartParent);
  type.Field("shoeCustomizeTextureButtonPrefab", &Self::_shoeCustomizeTextureButtonPrefab);
  type.Field("noLogoSprite", &Self::_noLogoSprite);
}
HG_REGISTER(ShoesCustomizeLayout, AnimatedMonoGUITemplate)

void ShoesCustomizeLayout::Initialize(std::function<void(std::shared_ptr<ItemData>)> onTurnBack) {
  // A later call only replaces the callback; the preview is created once and stays inactive until
  // Open.
  _onTurnBackButtonClicked = std::move(onTurnBack);
  if (!_shoesPreview) {
    _shoesPreview = Instantiate(_shoesPreviewPrefab);
    _shoesPreview->Owner().SetActive(false);
  }
}

// Needs Initialize first, for the preview and the callback. Sets the page to no part selected, so
// StepPart starts from an end of the list and the swatches wait for SelectBodyPart.
Task<> ShoesCustomizeLayout::Open(std::shared_ptr<ItemData> item) {
  _shoesPreview->Owner().SetActive(true);
  _itemData = std::move(item);
  // A plain pointer into the item's prefab, which relies on _itemData to stay valid, so change the
  // two together.
  _shoesItem = dynamic_cast<const ShoesItem*>(_itemData->VirtualItemPrefab.get());
  _shoesPreview->Initialize(_itemData, _rawImageRect, Bind(this, &ShoesCustomizeLayout::SelectBodyPart));
  if (_rawImage) {
    _rawImage->SetTexture(_shoesPreview->RenderTexture());
  }
  _turnBackButton->Clicked.Unsubscribe(this);
  _turnBackButton->Clicked.Subscribe(this, &ShoesCustomizeLayout::OnTurnBackButtonClicked);
  _leftArrowButton->Clicked.Unsubscribe(this);
  _leftArrowButton->Clicked.Subscribe(this, &ShoesCustomizeLayout::LefArrowButtonListener);
  _rightArrowButton->Clicked.Unsubscribe(this);
  _rightArrowButton->Clicked.Subscribe(this, &ShoesCustomizeLayout::RightArrowButtonListener);
  _updateButton->Clicked.Unsubscribe(this);
  _updateButton->Clicked.Subscribe(this, &ShoesCustomizeLayout::UpdateButtonListener);
  GetInputs().UI.NextPage.Performed.Unsubscribe(this);
  GetInputs().UI.NextPage.Performed.Subscribe(this, &ShoesCustomizeLayout::NextPart);
  GetInputs().UI.PreviousMenu.Performed.Unsubscribe(this);
  GetInputs().UI.PreviousMenu.Performed.Subscribe(this, &ShoesCustomizeLayout::PreviousPart);
  _notSelectedPart->SetActive(true);
  _selectedPart->SetActive(false);
  _shoePartName.clear();
  _isUpdated = false;
  co_await AnimatedMonoGUITemplate::Open();
}

// Also runs when the view was never opened, hence the tests of the preview and of IsOpen. The
// input actions are not this view's own, so a listener left on them would go on stepping through
// parts behind a closed page.
void ShoesCustomizeLayout::Close() {
  _turnBackButton->Clicked.Unsubscribe(this);
  if (_shoesPreview) {
    _shoesPreview->Clear();
    _shoesPreview->Owner().SetActive(false);
  }
  _leftArrowButton->Clicked.Unsubscribe(this);
  _rightArrowButton->Clicked.Unsubscribe(this);
  _updateButton->Clicked.Unsubscribe(this);
  GetInputs().UI.NextPage.Performed.Unsubscribe(this);
  GetInputs().UI.PreviousMenu.Performed.Unsubscribe(this);
  ClearColorButtons();
  ClearTextureButtons();
  if (IsOpen()) {
    AnimatedMonoGUITemplate::Close().Forget();
  }
}

const ShoesMeshPartColors* ShoesCustomizeLayout::SelectedPartData() const {
  return _shoesItem ? _shoesItem->GetShoePartDataByName(_shoePartName) : nullptr;
}

// Both a click on the boot and StepPart end here. The name is stored before SelectedPartData looks
// it up, and the view starts on colours and textures, even if the last part was left on its logo.
void ShoesCustomizeLayout::SelectBodyPart(const std::string& partName) {
  _notSelectedPart->SetActive(false);
  _selectedPart->SetActive(true);
  _shoePartName = partName;
  ClearColorButtons();
  const ShoesMeshPartColors* data = SelectedPartData();
  _partText->SetText(partName);
  _arrowButtonsParent->SetActive(data && data->HasLogo);
  _shoesPreview->SelectShoePart(partName);
  _isShowingLogoPart = false;
  _texturePartTitle->SetText("TEXTURE");
  UpdateColorPart();
}

void ShoesCustomizeLayout::StepPart(int step) {
  // The emptiness test also keeps the remainder below from dividing by zero.
  if (!_shoesItem || _shoesItem->ShoesItemCutomizeData.empty() || !_shoesPreview->Shoe()) {
    return;
  }
  const std::vector<ShoesItemCutomizeData>& parts = _shoesItem->ShoesItemCutomizeData;
  const auto current = std::ranges::find(parts, _shoePartName, &ShoesItemCutomizeData::ShoePartName);
  // Adding count keeps the remainder from going negative: with 4 parts, a step of -1 from index 0
  // gives (0 - 1 + 4) % 4 = 3, and +1 from 3 gives 8 % 4 = 0.
  const int count = static_cast<int>(parts.size());
  // The first press picks the first part, or the last one backwards.
  const int index = current == parts.end() ? (step > 0 ? 0 : count - 1)
                                           : (static_cast<int>(current - parts.begin()) + step + count) % count;
  SelectBodyPart(parts[static_cast<size_t>(index)].ShoePartName);
}

// One builder serves both colour rows; onPicked decides whether a pick changes the part's colour
// or its logo's colour. Each swatch is given its index in the list, which is also what marks the
// selected one.
void ShoesCustomizeLayout::SpawnColorSwatches(const std::vector<Color>& colors, int selected,
                                              void (ShoesCustomizeLayout::*onPicked)(int)) {
  ClearColorButtons();
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    const Handle<ShoeCustomizeColorButton> swatch =
        ObjectPool::Spawn(_shoeCustomizeColorButtonPrefab, _shoesPartColorsParent.Get());
    swatch->Initilize(i, colors[i], Bind(this, onPicked));
    swatch->SetSelected(i == selected);
    swatch->Owner().SetAsLastSibling();
    _shoeCustomizeColorButtons.push_back(swatch);
  }
}

void ShoesCustomizeLayout::SpawnLowerSwatch(int index, std::shared_ptr<Sprite> sprite, bool locked, int selected,
                                            void (ShoesCustomizeLayout::*onPicked)(int)) {
  // Adds to the row without clearing it, so a caller clears the old swatches first. The index need
  // not be the place in the row: -1 stands for no logo.
  const Handle<ShoeCustomizeTextureButton> swatch =
      ObjectPool::Spawn(_shoeCustomizeTextureButtonPrefab, _texturePartParent.Get());
  swatch->Initilize(index, std::move(sprite), locked, Bind(this, onPicked));
  swatch->SetSelected(index == selected);
  swatch->Owner().SetAsLastSibling();
  _shoeCustomizeTextureButtons.push_back(swatch);
}

void ShoesCustomizeLayout::UpdateColorPart() {
  const ShoesMeshPartColors* data = SelectedPartData();
  if (!data) {
    return;
  }
  _colorText->SetText(data->ColorName);
  SpawnColorSwatches(data->Colors, _shoesPreview->GetSelectedColorIdx(_shoePartName),
                     &ShoesCustomizeLayout::OnColorSelected);
  if (!data->HasTexture) {
    _texturePart->SetActive(false);
    return;
  }
  _texturePart->SetActive(true);
  const int selected = _shoesPreview->GetSelectedTextureIdx(_shoePartName);
  ClearTextureButtons();
  for (int j = 0; j < static_cast<int>(data->PlatformTextureIds.size()); ++j) {
    const auto texture = std::dynamic_pointer_cast<CleatsTextureItem>(
        PlatformItemsServices::GetPlatformItem(PlatformItemType::CleatsTexture, data->PlatformTextureIds[j]));
    // An id with no texture item is skipped while j goes on, so that an index still names its
    // place in PlatformTextureIds: if the second of three is missing, the swatches carry 0 and 2.
    if (!texture) {
      continue;
    }
    SpawnLowerSwatch(j, texture->RepresentativeSprite, !PlatformHandler::HasItem(texture->PlatformId), selected,
                     &ShoesCustomizeLayout::OnTextureSelected);
  }
}

void ShoesCustomizeLayout::UpdateLogoPart() {
  const ShoesMeshPartColors* data = SelectedPartData();
  if (!data) {
    return;
  }
  _colorText->SetText("Logo");
  SpawnColorSwatches(data->LogoColors, _shoesPreview->GetSelectedLogoColorIdx(_shoePartName),
                     &ShoesCustomizeLayout::OnLogoColorSelected);
  if (!data->HasLogo) {
    _texturePart->SetActive(false);
    return;
  }
  _texturePart->SetActive(true);
  // An index of -1 marks the swatch without a logo, which is spawned first.
  const int selected = _shoesPreview->GetSelectedLogoIdx(_shoePartName);
  ClearTextureButtons();
  // The first swatch takes the logo off.
  SpawnLowerSwatch(-1, _noLogoSprite, false, selected, &ShoesCustomizeLayout::OnLogoSelected);
  for (int j = 0; j < static_cast<int>(data->Logos.size()); ++j) {
    SpawnLowerSwatch(j, data->Logos[j].RepresentativeSprite, false, selected, &ShoesCustomizeLayout::OnLogoSelected);
  }
}

void ShoesCustomizeLayout::UpdatePartEnable() {
  // The flag still names the view on show, so the other one is drawn and the flag turned
  // afterwards; two calls lead back to the start.
  if (_isShowingLogoPart) {
    UpdateColorPart();
    _texturePartTitle->SetText("TEXTURE");
  } else {
    UpdateLogoPart();
    _texturePartTitle->SetText("LOGO");
  }
  _isShowingLogoPart = !_isShowingLogoPart;
}

// Every pick leaves the page with edits that are not saved, even after an earlier save, so going back asks again.
void ShoesCustomizeLayout::OnColorSelected(int index) {
  for (const Handle<ShoeCustomizeColorButton>& swatch : _shoeCustomizeColorButtons) {
    swatch->SetSelected(false);
  }
  _shoesPreview->UpdateColor(index);
  _isUpdated = false;
}

void ShoesCustomizeLayout::OnTextureSelected(int index) {
  for (const Handle<ShoeCustomizeTextureButton>& swatch : _shoeCustomizeTextureButtons) {
    swatch->SetSelected(false);
  }
  _shoesPreview->UpdateTexture(index);
  _isUpdated = false;
}

void ShoesCustomizeLayout::OnLogoColorSelected(int index) {
  for (const Handle<ShoeCustomizeColorButton>& swatch : _shoeCustomizeColorButtons) {
    swatch->SetSelected(false);
  }
  _shoesPreview->UpdateLogoColor(index);
  _isUpdated = false;
}

void ShoesCustomizeLayout::OnLogoSelected(int index) {
  for (const Handle<ShoeCustomizeTextureButton>& swatch : _shoeCustomizeTextureButtons) {
    swatch->SetSelected(false);
  }
  _shoesPreview->UpdateLogo(index);
  _isUpdated = false;
}

void ShoesCustomizeLayout::ClearColorButtons() {
  ReturnAll(_shoeCustomizeColorButtons);
}

void ShoesCustomizeLayout::ClearTextureButtons() {
  ReturnAll(_shoeCustomizeTextureButtons);
}

void ShoesCustomizeLayout::UpdateButtonListener() {
  if (_shoesPreview) {
    // Marks the edits as saved, until the next pick lowers the flag again.
    _isUpdated = true;
    _shoesPreview->SaveData();
  }
}

void ShoesCustomizeLayout::OnTurnBackButtonClicked() {
  // Goes back without a question only after a save that no pick has followed.
  if (_isUpdated) {
    _onTurnBackButtonClicked(_itemData);
    return;
  }
  AskToConfirm({"UI/CharacterPanel/Customize/DiscardQuestion"}, Bind(this, &ShoesCustomizeLayout::Discard));
}

void ShoesCustomizeLayout::Discard() {
  // The edits are undone before the callback, since going back closes this view and clears the
  // boot they were made on.
  _shoesPreview->DiscardChanges();
  _onTurnBackButtonClicked(_itemData);
}

void ShoesContent::Describe(Type<ShoesContent>& type) {
  using Self = ShoesContent;
  type.Base<CharacterPanelTabSubContent>();
  type.Field("shoesSelectionLayout", &Self::_shoesSelectionLayout);
  type.Field("shoesCustomizeLayout", &Self::_shoesCustomizeLayout);
  type.Field("shoesInfoPanelController", &Self::_shoesInfoPanelController);
}
HG_REGISTER(ShoesContent, CharacterPanelTabSubContent)

void ShoesContent::Open() {
  OpenAsync().Forget();
}

Task<> ShoesContent::OpenAsync() {
  const int generation = ++_generation;
  _shoesSelectionLayout->Initialize(*this);
  if (!co_await _shoesSelectionLayout->Open() || generation != _generation) {
    co_return;
  }
  if (_shoesCustomizeLayout) {
    _shoesCustomizeLayout->Initialize(Bind(this, &ShoesContent::TurnBack));
  }
  // Shows the info of the worn pair; the first one found is enough, as one pair is worn at a time.
  for (const Handle<ShoesSelectionElement>& element : _shoesSelectionLayout->ShoesSelectionElements()) {
    if (element && element->IsEquipped()) {
      co_await ShoesSelectedAsync(element->Item());
      break;
    }
  }
  // Close may have come during the wait, and then the page must stay shut.
  if (generation == _generation) {
    CharacterPanelTabSubContent::Open();
  }
}

void ShoesContent::Close() {
  // Raised first so that waiting tasks see it; the customise view is closed whether or not it was
  // open.
  ++_generation;
  _shoesSelectionLayout->Close();
  _shoesInfoPanelController->Hide();
  if (_shoesCustomizeLayout) {
    _shoesCustomizeLayout->Close();
  }
  CharacterPanelTabSubContent::Close();
}

Task<> ShoesContent::ShoesSelectedAsync(std::shared_ptr<ItemData> item) {
  // Reads the number without raising it, as a selection must not cancel an opening; OpenAsync
  // itself waits on this task.
  const int generation = _generation;
  if (!item || !dynamic_cast<const ShoesItem*>(item->VirtualItemPrefab.get())) {
    _shoesInfoPanelController->Hide();
    co_return;
  }
  co_await NextFrame();
  if (generation == _generation) {
    _shoesInfoPanelController->Show(*item, item->Icon);
  }
}

void ShoesContent::CustomizeShoes(std::shared_ptr<ItemData> item) {
  if (_shoesCustomizeLayout) {
    _shoesCustomizeLayout->Open(std::move(item)).Forget();
  }
  _shoesSelectionLayout->Close();
  _shoesInfoPanelController->Hide();
}

void ShoesContent::TurnBack(std::shared_ptr<ItemData> item) {
  TurnBackAsync(std::move(item)).Forget();
}

Task<> ShoesContent::TurnBackAsync(std::shared_ptr<ItemData> item) {
  // Closes the customise view, builds the list again and then shows the pair he has just left,
  // which need not be the worn one. Raising the number first drops waits begun before.
  const int generation = ++_generation;
  if (_shoesCustomizeLayout) {
    _shoesCustomizeLayout->Close();
  }
  if (!co_await _shoesSelectionLayout->Open() || generation != _generation) {
    co_return;
  }
  co_await NextFrame();
  // Without an item the list opens alone, and the info panel is not filled from here.
  if (generation == _generation && item) {
    _shoesInfoPanelController->Show(*item, item->Icon);
  }
}

}  // namespace hg
