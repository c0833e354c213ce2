/*
 * Shows a collection page as a grid of tiles with an info panel for the picked card.
 * CollectableCardsContent drives both parts: its opening hands itself to the layout, which takes
 * one pooled tile for each item of its vendor and fills it from the player's stash. A selected
 * tile reports to the layout, the layout to the content, and the content opens the info panel if
 * the item is a card. Closing runs the other way, and each subscription to a tile is dropped
 * before the tile goes back to the pool.
 */
#include "game/character_panel/collection/collection_content.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"

namespace hg {

namespace {

// The cast gives null both for a template of another type and for a null pointer, so callers need
// one check only.
const ICollectablePictures* CardOf(const ItemData& item) {
  return dynamic_cast<const ICollectablePictures*>(item.WorldItemPrefab.Get());
}

}  // namespace

bool IsCollectableCard(const ItemData& item) {
  return CardOf(item) != nullptr;
}

CollectablePictures PicturesOf(const ItemData& item) {
  if (const ICollectablePictures* card = CardOf(item)) {
    return {card->UnlockedSprite(), card->LockedSprite()};
  }
  // Both fields are filled here too, so a caller can pick one by ownership without asking what
  // kind of item it has.
  return {item.Icon, item.Icon};
}

void CollectableCardSelectionElement::Describe(Type<CollectableCardSelectionElement>& type) {
  using Self = CollectableCardSelectionElement;
  type.Base<ObserverSelectable>();
  type.Field("nameText", &Self::_nameText).Field("equippedImage", &Self::_equippedImage);
  type.Field("lockImage", &Self::_lockImage).Field("lockFrame", &Self::_lockFrame);
  type.Field("equippedFrame", &Self::_equippedFrame).Field("selectFrame", &Self::_selectFrame);
}
HG_REGISTER(CollectableCardSelectionElement, ObserverSelectable)

void CollectableCardSelectionElement::Initialize(std::shared_ptr<hg::ItemData> item,
                                                 IInventoryComponent& inventoryComponent) {
  _inventoryComponent = &inventoryComponent;
  // The parameter is empty after this move, so everything below reads the item through the member.
  _itemData = std::move(item);
  _isOwned = inventoryComponent.Exists(_itemData->Guid);
  Owner().SetName(_itemData->Name);
  // Must follow the assignment of the item, since it does nothing without one.
  OnLocalize();
  const CollectablePictures pictures = PicturesOf(*_itemData);
  // Both pictures are set at once; Lock and Unlock then only switch which of the two is active.
  _equippedImage->SetSprite(pictures.unlocked);
  _lockImage->SetSprite(pictures.locked);
  _selectFrame->SetActive(false);
  // Each branch sets all three objects, so a reused tile keeps nothing of the item it showed
  // before.
  _isOwned ? Unlock() : Lock();
}

// Changes the look alone: IsOwned still answers what Initialize read from the stash.
void CollectableCardSelectionElement::Lock() {
  _lockFrame->SetActive(true);
  _lockImage->Owner().SetActive(true);
  _equippedImage->Owner().SetActive(false);
}

void CollectableCardSelectionElement::Unlock() {
  _lockFrame->SetActive(false);
  _lockImage->Owner().SetActive(false);
  _equippedImage->Owner().SetActive(true);
}

void CollectableCardSelectionElement::OnSelect() {
  ObserverSelectable::OnSelect();
  _selectFrame->SetActive(true);
}

void CollectableCardSelectionElement::OnDeselect() {
  ObserverSelectable::OnDeselect();
  _selectFrame->SetActive(false);
}

void CollectableCardSelectionElement::OnEnable() {
  ObserverSelectable::OnEnable();
  Use<Localization>().LanguageChanged.Subscribe(this, &CollectableCardSelectionElement::OnLocalize);
}

void CollectableCardSelectionElement::OnDisable() {
  // A disabled tile misses language changes; its name is written afresh when Initialize fills it
  // again.
  Use<Localization>().LanguageChanged.Unsubscribe(this);
  ObserverSelectable::OnDisable();
}

void CollectableCardSelectionElement::OnLocalize() {
  // The language can change while an enabled tile has not been given an item yet.
  if (_itemData) {
    _nameText->SetText(_itemData->LocalizedDisplayName());
  }
}

void CollectableCardSelectionLayout::Describe(Type<CollectableCardSelectionLayout>& type) {
  type.Base<LayoutPanelTemplate<CollectableCardSelectionElement>>();
  type.Field("vendor", &CollectableCardSelectionLayout::_vendor);
}
HG_REGISTER(CollectableCardSelectionLayout, LayoutPanelTemplate<CollectableCardSelectionElement>)

// The stash is the loaded career's, fetched at each opening.
void CollectableCardSelectionLayout::Open() {
  // The opening is not waited for, so the tiles are filled within this same call.
  AnimatedMonoGUITemplate::Open().Forget();
  if (!_vendor) {
    LogError("The collection page {} has no vendor.", Owner().Path());
    return;
  }
  IInventoryComponent& stash = PlayerStash();
  for (const std::shared_ptr<ItemData>& item : _vendor->GetAll()) {
    const Handle<CollectableCardSelectionElement> tile = Get();
    tile->Selected.Subscribe(this, &CollectableCardSelectionLayout::OnItemSelected);
    tile->Initialize(item, stash);
    // Pooled tiles may sit anywhere among their siblings. Moving each to the end as it is filled
    // leaves them in the vendor's order: A, B, C ends as A, B, C.
    tile->Owner().SetAsLastSibling();
  }
}

void CollectableCardSelectionLayout::Close() {
  // Has to run before Flush, while the tiles still count as active. A tile that kept its
  // subscription would be subscribed a second time when reused.
  for (const Handle<CollectableCardSelectionElement>& tile : ActiveItems()) {
    if (tile) {
      tile->Selected.Unsubscribe(this);
    }
  }
  Flush();
  AnimatedMonoGUITemplate::Close().Forget();
}

void CollectableCardSelectionLayout::OnItemSelected(ObserverSelectable& control) {
  const auto* tile = dynamic_cast<CollectableCardSelectionElement*>(&control);
  // The content is null until its Initialize call, and a selection before that goes nowhere.
  if (tile && _content) {
    _content->CollectableCardSelected(tile->ItemData());
  }
}

void CollectableCardInfoElement::Describe(Type<CollectableCardInfoElement>& type) {
  type.Field("nameText", &CollectableCardInfoElement::_nameText);
  type.Field("descriptionText", &CollectableCardInfoElement::_descriptionText);
  type.Field("itemImage", &CollectableCardInfoElement::_itemImage);
}
HG_REGISTER(CollectableCardInfoElement, Component)

void CollectableCardInfoElement::Initialize(const std::string& itemName, std::shared_ptr<Sprite> /*sprite*/) {
  _nameText->SetText(itemName);
}

void CollectableCardInfoPanelController::Describe(Type<CollectableCardInfoPanelController>& type) {
  using Self = CollectableCardInfoPanelController;
  type.Base<AnimatedMonoGUITemplate>();
  type.Field("nameText", &Self::_nameText).Field("image", &Self::_image);
  type.Field("cardInfoElement", &Self::_cardInfoElement).Field("cardInfoElementParent", &Self::_cardInfoElementParent);
}
HG_REGISTER(CollectableCardInfoPanelController, AnimatedMonoGUITemplate)

void CollectableCardInfoPanelController::Show(std::shared_ptr<ItemData> item) {
  const CollectablePictures pictures = PicturesOf(*item);
  // Ownership is asked of the stash again here, not taken from the tile. The item is read before
  // the move below empties the parameter.
  _image->SetSprite(PlayerStash().Exists(item->Guid) ? pictures.unlocked : pictures.locked);
  _currentItemData = std::move(item);
  _nameText->SetText(_currentItemData->LocalizedDisplayName());
  ReleaseAllElements();
  AnimatedMonoGUITemplate::Open().Forget();
}

void CollectableCardInfoPanelController::ReleaseAllElements() {
  // Ends because the last line is by definition in the busy list, so each pass shortens that list
  // by one.
  while (!_busyCardsInfoElements.empty()) {
    ReleaseElement(_busyCardsInfoElements.back());
  }
}

void CollectableCardInfoPanelController::ReleaseElement(const Handle<CollectableCardInfoElement>& line) {
  const auto busy = std::ranges::find(_busyCardsInfoElements, line);
  // A line that is not busy is left alone, so releasing it twice cannot put it in the free list
  // twice.
  if (busy == _busyCardsInfoElements.end()) {
    return;
  }
  line->Owner().SetActive(false);
  // Copied before the erase: ReleaseAllElements passes a reference to the last busy entry itself,
  // which the erase ends.
  _freeCardsInfoElements.push_back(line);
  _busyCardsInfoElements.erase(busy);
}

void CollectableCardInfoPanelController::Hide() {
  // Does nothing while closed, which lets the content call it without knowing whether a card was
  // picked.
  if (IsOpen()) {
    AnimatedMonoGUITemplate::Close().Forget();
    _currentItemData = nullptr;
  }
}

void CollectableCardsContent::Describe(Type<CollectableCardsContent>& type) {
  type.Base<CharacterPanelTabSubContent>();
  type.Field("cardSelectionLayout", &CollectableCardsContent::_cardSelectionLayout);
  type.Field("cardInfoPanelController", &CollectableCardsContent::_cardInfoPanelController);
}
HG_REGISTER(CollectableCardsContent, CharacterPanelTabSubContent)

void CollectableCardsContent::Open() {
  if (IsOpen()) {
    // Gives the old tiles back first. Without this a second opening would add to them: ten items
    // would show as twenty tiles.
    _cardSelectionLayout->Close();
    _cardInfoPanelController->Hide();
  }
  CharacterPanelTabSubContent::Open();
  // The layout needs the content before its tiles can report a selection.
  _cardSelectionLayout->Initialize(*this);
  _cardSelectionLayout->Open();
}

void CollectableCardsContent::Close() {
  _cardSelectionLayout->Close();
  _cardInfoPanelController->Hide();
  CharacterPanelTabSubContent::Close();
}

void CollectableCardsContent::CollectableCardSelected(std::shared_ptr<ItemData> item) {
  // The null test comes first because the second test dereferences the item. For anything but a
  // card the panel stays as it was, with an earlier card still shown.
  if (item && IsCollectableCard(*item)) {
    _cardInfoPanelController->Show(std::move(item));
  }
}

HG_REGISTER(CollectionContent, TabbedCharacterPanelContent<CollectableCardsContent>)

}  // namespace hg
