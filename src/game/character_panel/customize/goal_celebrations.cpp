/*
 * Shows the goal celebrations on sale, plays the selected one in a preview and lets the player buy
 * or equip them. The content opens the layout, which fills a pooled entry for each item of its
 * vendor and gives them all the same purchase button. Selecting an entry goes through the layout
 * to the content and changes the preview, while a click equips an owned celebration or offers a
 * locked one for sale. Equipped marks follow the player's equipment group through its change
 * event. Subscriptions to that event are dropped on closing, before the entries return to the
 * pool.
 */
#include "game/character_panel/customize/goal_celebrations.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character_panel/customize/previews.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/economy/items/item_templates.h"
#include "game/player/equipment.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

constexpr float kLockedAlpha = 0.2f;

std::string WholePrice(const ItemData& item) {
  // Cuts the fraction off without rounding, so 99.9 reads 99. Going through an integer also avoids
  // the decimals that to_string writes for a floating-point number.
  return std::to_string(static_cast<long long>(std::trunc(item.Price)));
}

// The celebration last clicked, which every other entry answers by hiding its purchase mark.
struct CelebrationClicks {
  // One event shared by all the entries through the context. The handler ignores which object was
  // clicked, so the clicked entry hides its own mark as well.
  Event<const GameObject*> isMineSelected;
};

}  // namespace

void GoalCelebrationMainPurchaseButton::Describe(Type<GoalCelebrationMainPurchaseButton>& type) {
  type.Field("button", &GoalCelebrationMainPurchaseButton::_button);
  type.Field("buttonText", &GoalCelebrationMainPurchaseButton::_buttonText);
}
HG_REGISTER(GoalCelebrationMainPurchaseButton, Component)

void GoalCelebrationMainPurchaseButton::ClearButtonEvents() {
  // Drops the subscription as well as the action, so a click does nothing until another action is
  // added.
  _button->Clicked.Unsubscribe(this);
  _action = nullptr;
}

void GoalCelebrationMainPurchaseButton::AddButtonEvent(std::function<void()> action) {
  _action = std::move(action);
  // One action at a time: the new one replaces the last. Without this a button given two actions
  // in a row would run the newer one twice per click.
  _button->Clicked.Unsubscribe(this);
  _button->Clicked.Subscribe(this, [this] {
    if (_action) {
      _action();
    }
  });
}

void GoalCelebrationMainPurchaseButton::Initialize(const std::string& text) {
  _buttonText->SetText(text);
}

void GoalCelebrationMainPurchaseButton::Show() {
  _button->Owner().SetActive(true);
}

void GoalCelebrationMainPurchaseButton::Hide() {
  _button->Owner().SetActive(false);
}

void GoalCelebrationElement::Describe(Type<GoalCelebrationElement>& type) {
  using Self = GoalCelebrationElement;
  type.Base<ObserverSelectable>();
  type.Field("nameText", &Self::_nameText).Field("priceText", &Self::_priceText).Field("poseImage", &Self::_poseImage);
  type.Field("lockFrame", &Self::_lockFrame).Field("equippedFrame", &Self::_equippedFrame);
  type.Field("lockSelectFrame", &Self::_lockSelectFrame);
}
HG_REGISTER(GoalCelebrationElement, ObserverSelectable)

void GoalCelebrationElement::Initialize(std::shared_ptr<ItemData> item, IInventoryComponent& stash,
                                        PlayerEquipmentManager& equipment) {
  _inventoryComponent = &stash;
  _itemData = std::move(item);
  _playerEquipmentManager = &equipment;
  // Read once, when the entry is filled; after that only PurchaseAccept changes it.
  _isOwned = stash.Exists(_itemData->Guid);
  Owner().SetName(_itemData->Name);
  _nameText->SetText(_itemData->LocalizedDisplayName());
  _poseImage->SetSprite(_itemData->Icon);
  _priceText->SetText(WholePrice(*_itemData));
  _lockSelectFrame->SetActive(false);
  // A locked entry cannot be equipped, so it leaves before following the equipment. PurchaseAccept
  // makes up for that once it is bought.
  if (!_isOwned) {
    Lock();
    return;
  }
  _lockFrame->SetActive(false);
  _poseImage->SetAlpha(1);
  // The equipment group decides, not what this entry showed for its previous item.
  IsListed() ? Equip() : UnEquip();
  // Taken off first so that filling an entry again leaves one subscription, not two.
  equipment.OnEquipmentChanged.Unsubscribe(this);
  equipment.OnEquipmentChanged.Subscribe(this, &GoalCelebrationElement::OnEquipmentChanged);
}

bool GoalCelebrationElement::IsListed() const {
  const auto group = _playerEquipmentManager->GetEquipmentGroup<GoalCelebrationEquipmentGroup>();
  // No group at all counts as not equipped.
  return group && group->Contains(_itemData->Guid);
}

void GoalCelebrationElement::Lock() {
  _lockFrame->SetActive(true);
  _poseImage->SetAlpha(kLockedAlpha);
  // Cleared here because a reused entry may have shown an equipped celebration before.
  _isEquipped = false;
  _equippedFrame->SetActive(false);
}

void GoalCelebrationElement::Equip() {
  _isEquipped = true;
  _equippedFrame->SetActive(true);
}

void GoalCelebrationElement::UnEquip() {
  _isEquipped = false;
  _equippedFrame->SetActive(false);
}

void GoalCelebrationElement::OnEquipmentChanged() {
  // Looks at the group again instead of tracking what changed, so the mark is right whether this
  // celebration or another was touched.
  IsListed() ? Equip() : UnEquip();
}

void GoalCelebrationElement::UnSubscribeEvents() {
  // The manager is null until the entry is first filled, and there is nothing to drop then.
  if (_playerEquipmentManager) {
    _playerEquipmentManager->OnEquipmentChanged.Unsubscribe(this);
  }
}

void GoalCelebrationElement::OnEnable() {
  ObserverSelectable::OnEnable();
  // An entry may have been disabled with its mark showing, so it starts each time without one.
  _lockSelectFrame->SetActive(false);
  Use<CelebrationClicks>().isMineSelected.Subscribe(this, &GoalCelebrationElement::OnOtherSelected);
}

void GoalCelebrationElement::OnDisable() {
  Use<CelebrationClicks>().isMineSelected.Unsubscribe(this);
  ObserverSelectable::OnDisable();
}

void GoalCelebrationElement::OnOtherSelected(const GameObject* /*selected*/) {
  _lockSelectFrame->SetActive(false);
}

void GoalCelebrationElement::OnPointerClick(const PointerEventData& event) {
  ObserverSelectable::OnPointerClick(event);
  // Has to come before TryEquip. The event clears the mark on every listening entry, this one too,
  // and TryEquip then puts it back if the item is for sale; the other way round it would be lost.
  Use<CelebrationClicks>().isMineSelected.Raise(&Owner());
  TryEquip();
}

void GoalCelebrationElement::TryEquip() {
  _lockSelectFrame->SetActive(false);
  if (!_itemData) {
    return;
  }
  if (_isOwned) {
    // The shared button may still offer a locked celebration that was clicked earlier.
    _mainPurchaseButton->Hide();
    if (_isEquipped) {
      return;
    }
    // The oldest equipped celebration makes room; an empty group only takes the new one.
    const auto group = _playerEquipmentManager->GetEquipmentGroup<GoalCelebrationEquipmentGroup>();
    if (group && !group->EquipIdList.empty()) {
      // One goes out for each that comes in, so the group keeps its size: with A and B equipped, a
      // click on C leaves B and C.
      _playerEquipmentManager->RemoveEquipment<GoalCelebrationEquipmentGroup>(group->EquipIdList.front());
    }
    _playerEquipmentManager->TryAddEquipment<GoalCelebrationEquipmentGroup>(_itemData->Guid);
    Equip();
    return;
  }
  _mainPurchaseButton->ClearButtonEvents();
  // The one button serves every locked entry, so each click points it at the entry clicked last,
  // and the line after gives it that entry's price.
  _mainPurchaseButton->AddButtonEvent(Bind(this, &GoalCelebrationElement::PurchaseButton));
  _mainPurchaseButton->Initialize(WholePrice(*_itemData));
  _mainPurchaseButton->Show();
  _lockSelectFrame->SetActive(true);
}

void GoalCelebrationElement::PurchaseButton() {
  // Nothing is bought by the click itself; PurchaseAccept runs only when the player agrees.
  AskToConfirm({"UIMobilePort/GoalCelebration/AreYouWantToThis"}, Bind(this, &GoalCelebrationElement::PurchaseAccept));
}

void GoalCelebrationElement::PurchaseAccept() {
  PlayerExchangeManager& exchange = PlayerSystem().ExchangeManager();
  const auto price = static_cast<float>(_itemData->Price);
  // The balance is checked at the moment of acceptance. When it is too low, the entry stays locked
  // and the purchase button stays up for another try.
  if (!exchange.HasDiamond(price)) {
    ShowToast(Translate("UIMobilePort/Shoppimg/NotEnoughGem"));
    return;
  }
  _inventoryComponent->Add(_itemData->Guid);
  const std::string message = Translate("UIMobilePort/GoalCelebration/SuccessfullyPurchased");
  exchange.SpendDiamond(price);
  _lockFrame->SetActive(false);
  _poseImage->SetAlpha(1);
  // From now on a click equips instead of selling. The purchase alone does not equip the
  // celebration; that takes another click.
  _isOwned = true;
  _playerEquipmentManager->OnEquipmentChanged.Unsubscribe(this);
  // Initialize skipped this for the locked entry, and without it the equipped mark would not
  // follow later changes.
  _playerEquipmentManager->OnEquipmentChanged.Subscribe(this, &GoalCelebrationElement::OnEquipmentChanged);
  _lockSelectFrame->SetActive(false);
  _mainPurchaseButton->Hide();
  ShowToast(message);
}

void GoalCelebrationLayout::Describe(Type<GoalCelebrationLayout>& type) {
  type.Base<LayoutPanelTemplate<GoalCelebrationElement>>();
  type.Field("vendor", &GoalCelebrationLayout::_vendor);
  type.Field("mainPurchaseButton", &GoalCelebrationLayout::_mainPurchaseButton);
}
HG_REGISTER(GoalCelebrationLayout, LayoutPanelTemplate<GoalCelebrationElement>)

void GoalCelebrationLayout::Open() {
  // A second call while open would take another full set of entries from the pool.
  if (IsOpen()) {
    return;
  }
  AnimatedMonoGUITemplate::Open().Forget();
  // The button belongs to no entry until a locked one is clicked.
  _mainPurchaseButton->Hide();
  IInventoryComponent& stash = PlayerStash();
  PlayerEquipmentManager& equipment = PlayerSystem().EquipmentManager();
  for (const std::shared_ptr<ItemData>& item : _vendor->GetAll()) {
    const Handle<GoalCelebrationElement> element = Get();
    // TryEquip uses the button without a check, so every entry gets it before it can be clicked.
    element->SetPurchaseButton(_mainPurchaseButton);
    element->Initialize(item, stash, equipment);
    element->Selected.Subscribe(this, &GoalCelebrationLayout::OnItemSelected);
    // Keeps the vendor's order, whatever order the pool hands the entries out in.
    element->Owner().SetAsLastSibling();
  }
}

void GoalCelebrationLayout::Close() {
  if (!IsOpen()) {
    return;
  }
  for (const Handle<GoalCelebrationElement>& element : ActiveItems()) {
    if (element) {
      // Done while the entries are still active; after Flush they would be back in the pool and
      // still answering equipment changes.
      element->UnSubscribeEvents();
      element->Selected.Unsubscribe(this);
    }
  }
  Flush();
  AnimatedMonoGUITemplate::Close().Forget();
}

void GoalCelebrationLayout::OnItemSelected(ObserverSelectable& selectable) {
  // Comes from selection, not from the click, so a locked celebration can be previewed without
  // buying it.
  if (auto* element = dynamic_cast<GoalCelebrationElement*>(&selectable); element && _goalCelebrationContent) {
    _goalCelebrationContent->GoalCelebrationSelected(*element->Item());
  }
}

void GoalCelebrationContent::Describe(Type<GoalCelebrationContent>& type) {
  using Self = GoalCelebrationContent;
  type.Base<CharacterPanelTabSubContent>();
  type.Field("celebrationPreviewPrefab", &Self::_celebrationPreviewPrefab);
  type.Field("goalCelebrationLayout", &Self::_goalCelebrationLayout).Field("previewImage", &Self::_previewImage);
}
HG_REGISTER(GoalCelebrationContent, CharacterPanelTabSubContent)

void GoalCelebrationContent::Open() {
  CharacterPanelTabSubContent::Open();
  // The layout must know the content before its entries can report a selection.
  _goalCelebrationLayout->Initialize(*this);
  _goalCelebrationLayout->Open();
  InitializePreview();
}

void GoalCelebrationContent::Close() {
  _goalCelebrationLayout->Close();
  CharacterPanelTabSubContent::Close();
  ClearPreview();
}

void GoalCelebrationContent::InitializePreview() {
  // Opening again while a preview exists keeps that one, so only one is ever held.
  if (_celebrationPreview) {
    return;
  }
  _celebrationPreview = ObjectPool::Spawn(_celebrationPreviewPrefab);
  _celebrationPreview->Initialize();
  if (_previewImage) {
    _previewImage->SetTexture(_celebrationPreview->RenderTexture());
  }
}

void GoalCelebrationContent::ClearPreview() {
  if (!_celebrationPreview) {
    return;
  }
  _celebrationPreview->Clear();
  ObjectPool::Return(&_celebrationPreview->Owner());
  // Cleared so that the next opening spawns a preview again and a selection in between is ignored.
  _celebrationPreview = nullptr;
}

void GoalCelebrationContent::GoalCelebrationSelected(const ItemData& item) {
  LogInfo("Setting goal celebration: {}", item.Name);
  const auto* pose = dynamic_cast<const PoseItem*>(item.VirtualItemPrefab.get());
  // An item without a pose leaves the preview playing what it had.
  if (pose && _celebrationPreview) {
    _celebrationPreview->SetAnimation(pose->AnimationClip);
  }
}

}  // namespace hg
