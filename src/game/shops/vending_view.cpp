/*
 * Shows a machine's food items as slots and turns clicks on them into sales. A
 * VendingMachineComponent builds its stock at start; using it subscribes to the one shared view
 * and calls Show, which fills the slots. The buy button goes through the slot's events to the
 * machine's Pop, and once the unit is paid for, OnDispensed puts it in the player's stash and
 * refreshes the slots. Hide raises WantsToHide, on which the component unsubscribes and frees the
 * player; the machine and the slots are let go after the fade.
 */
#include "game/shops/vending_view.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/item_templates.h"
#include "game/economy/items/shop_rules.h"
#include "game/hud/item_panels/item_widgets.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/world/input/inputs.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

constexpr float kEndInteractionDelay = 0.3f;

// Balances lose their fraction here, which cannot change what the player can afford, as prices are
// whole too: 4.99 becomes 4 and, like 4.99 itself, falls short of a price of 5.
int Whole(double value) {
  return static_cast<int>(std::trunc(value));
}

}  // namespace

void VendingMachineSlotGUI::Describe(Type<VendingMachineSlotGUI>& type) {
  using Self = VendingMachineSlotGUI;
  type.Field("selectedBg", &Self::_selectedBg).Field("image", &Self::_image).Field("nameText", &Self::_nameText);
  type.Field("amountText", &Self::_amountText).Field("priceText", &Self::_priceText);
  type.Field("toiletEffectGUI", &Self::_toiletEffectGUI).Field("hungerEffectGUI", &Self::_hungerEffectGUI);
  type.Field("energyEffectGUI", &Self::_energyEffectGUI).Field("buyButton", &Self::_buyButton);
  type.Field("currencyObject", &Self::_currencyObject).Field("rewardObject", &Self::_rewardObject);
  type.Field("ticketObject", &Self::_ticketObject);
  type.Field("moneySprite", &Self::_moneySprite).Field("diamondSprite", &Self::_diamondSprite);
  type.Method("OnSelect", &Self::OnSelectButtonClicked).Method("OnBuy", &Self::OnBuyButtonClicked);
}
HG_REGISTER(VendingMachineSlotGUI, Component)

void VendingMachineSlotGUI::Set(const SetArgs& args) {
  _guid = args.Guid;
  _image->SetSprite(args.Sprite);
  _nameText->SetText(args.ItemName);
  // Stored before OnMoneyChanged below, which builds the price label from it.
  _price = std::to_string(args.Price);
  _currencyObject->SetSprite(args.IsPremiumCurrency ? _diamondSprite : _moneySprite);
  ShowFoodEffects({.hunger = args.Hunger, .toilet = args.Toilet, .energy = args.Energy}, *_hungerEffectGUI,
                  *_toiletEffectGUI, *_energyEffectGUI);
  OnAmountChanged(args.Amount);
  OnMoneyChanged(args.IsEnoughMoney);
}

// Zero turns red and locks the buy button; any other amount unlocks it again, so a reused slot
// needs no separate reset.
void VendingMachineSlotGUI::OnAmountChanged(int amount) {
  _amountText->SetText(amount == 0 ? "<color=red>0</color>" : std::to_string(amount));
  _buyButton->SetInteractable(amount != 0);
}

void VendingMachineSlotGUI::OnMoneyChanged(bool isEnough) {
  _priceText->SetText(isEnough ? _price : "<color=red>" + _price + "</color>");
  ShowPaymentMarkers(isEnough);
}

// Exactly one of the three markers ends up active. Enough money gives the currency sign; too
// little with a claimable offer gives the ticket if one can be used, else the reward sign; too
// little without an offer leaves the currency sign beside the red price.
void VendingMachineSlotGUI::ShowPaymentMarkers(bool isEnoughMoney) {
  // Without the money, the advert of the "vending" offer pays, or a ticket stands in for the advert.
  const bool paysItself = isEnoughMoney || !Service<IWatchToEarnManager>()->IsClaimable(VendingMachine::kWatchToEarnId);
  const bool withTicket = !paysItself && Service<IAdManager>()->CanGiveRewardWithTicket();
  _currencyObject->Owner().SetActive(paysItself);
  _ticketObject->SetActive(withTicket);
  _rewardObject->SetActive(!paysItself && !withTicket);
}

void VendingMachineSlotGUI::OnBuyButtonClicked() {
  // Selects the slot first, so that if the sale takes the last unit, OnDispensed finds it as the
  // current slot and drops it.
  Clicked.Raise(_guid);
  DoubleClicked.Raise(_guid);
}

void VendingMachineSlotGUI::Select(bool isSelected) {
  _selectedBg->SetActive(isSelected);
}

void VendingMachineSlotGUI::Clear() {
  _guid = {};
  _image->SetSprite(nullptr);
  for (const Handle<Text>& text : {_nameText, _amountText, _priceText}) {
    text->SetText({});
  }
  _price.clear();
  _hungerEffectGUI->Clear();
  _toiletEffectGUI->Clear();
  // Set does not touch the selection, so a slot released while selected would come back
  // highlighted.
  Select(false);
}

void VendingMachineViewGUI::Describe(Type<VendingMachineViewGUI>& type) {
  type.Field("titleText", &VendingMachineViewGUI::_titleText);
  type.Method("Hide", &VendingMachineViewGUI::Hide);
}
HG_REGISTER(VendingMachineViewGUI, LayoutPanelTemplate<VendingMachineSlotGUI>)

Handle<VendingMachineViewGUI> VendingMachineViewGUI::Find() {
  const Handle<GameObject> root = Service<IInventoryService>()->Root();
  // A view already under the inventory root is reused, so the component's subscribing and
  // unsubscribing calls reach the same one.
  if (Handle<VendingMachineViewGUI> view = root->GetComponentInChildren<VendingMachineViewGUI>()) {
    return view;
  }
  const Handle<GameObject> view = Instantiate(LoadTemplate(kResourcePath), root);
  return view->GetComponent<VendingMachineViewGUI>();
}

void VendingMachineViewGUI::OnAwake() {
  GetInputs().UI.Exit.Performed.Subscribe(this, &VendingMachineViewGUI::Hide);
  Service<IFinanceManager>()->OnMoneyChanged.Subscribe(this, [this](float, float) { OnMoneyChanged(); });
}

void VendingMachineViewGUI::OnDestroy() {
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  if (const Handle<IFinanceManager> finance = FindService<IFinanceManager>()) {
    finance->OnMoneyChanged.Unsubscribe(this);
  }
}

void VendingMachineViewGUI::OnGet(VendingMachineSlotGUI& slot) {
  slot.Clicked.Subscribe(this, &VendingMachineViewGUI::OnSlotClicked);
  slot.DoubleClicked.Subscribe(this, &VendingMachineViewGUI::OnSlotDoubleClicked);
}

void VendingMachineViewGUI::OnRelease(VendingMachineSlotGUI& slot) {
  // Undoes OnGet, so a slot that is handed out again does not carry the old subscriptions beside
  // the new ones.
  slot.Clicked.Unsubscribe(this);
  slot.DoubleClicked.Unsubscribe(this);
  slot.Clear();
}

void VendingMachineViewGUI::Show(std::shared_ptr<VendingMachine> machine) {
  if (_isVisible) {
    return;
  }
  _isVisible = true;
  _machine = std::move(machine);
  // A fade-out that a new opening cut short left its slots behind.
  Flush();
  _titleText->SetText(
      ToUpper(Use<Localization>().Find(kTitleLocalizationKey).value_or("Vending Machine (Missing Translation)")));
  for (const std::shared_ptr<VendingMachine::Item>& item : _machine->GetAll()) {
    const std::shared_ptr<ItemData> data = ItemCatalogue().Find(item->Guid());
    const auto food =
        data ? std::dynamic_pointer_cast<AmplifierConsumableVirtualItem>(data->VirtualItemPrefab) : nullptr;
    // Items missing from the catalogue or not of the food kind get no slot, so there can be fewer
    // slots than items in the machine.
    if (!food) {
      continue;
    }
    const FoodEffects effects = FoodEffects::Of(*data);
    const Handle<VendingMachineSlotGUI> slot = Get();
    // Named by its item, for whoever looks for one.
    slot->Owner().SetName(data->Name);
    slot->Set({.Guid = item->Guid(),
               .Sprite = data->Icon,
               .ItemName = data->LocalizedDisplayName(),
               .Amount = item->Amount(),
               .Price = item->Price(),
               .IsPremiumCurrency = item->IsPremiumCurrency(),
               .Hunger = effects.hunger,
               .Toilet = effects.toilet,
               .Energy = effects.energy,
               .IsEnoughMoney = _machine->CanAfford(*item)});
  }
  Open().Forget();
}

void VendingMachineViewGUI::Hide() {
  if (!_isVisible) {
    return;
  }
  // Cleared before the event, so a handler that calls Hide again returns at once.
  _isVisible = false;
  WantsToHide.Raise();
  FadeOut().Forget();
}

Task<> VendingMachineViewGUI::FadeOut() {
  // The slots and the machine stay through the fade, so the panel does not go blank while it is
  // still seen.
  co_await Close();
  _machine = nullptr;
  _currentSlot = nullptr;
  Flush();
}

Handle<VendingMachineSlotGUI> VendingMachineViewGUI::FindSlot(SerializableGuid guid) const {
  if (!_isVisible) {
    return nullptr;
  }
  const auto found = std::ranges::find_if(ActiveItems(), [guid](const auto& slot) { return slot->Guid() == guid; });
  return found == ActiveItems().end() ? nullptr : *found;
}

void VendingMachineViewGUI::OnSlotClicked(SerializableGuid guid) {
  const Handle<VendingMachineSlotGUI> slot = FindSlot(guid);
  if (!slot || slot == _currentSlot) {
    return;
  }
  if (_currentSlot) {
    _currentSlot->Select(false);
  }
  _currentSlot = slot;
  _currentSlot->Select(true);
}

void VendingMachineViewGUI::OnSlotDoubleClicked(SerializableGuid guid) {
  if (!_machine) {
    return;
  }
  // Refused before Pop, so a full stash costs neither money nor an advert. An item the player does
  // not own yet goes straight on.
  if (const std::shared_ptr<StashItem> owned = PlayerStash().Find(guid); owned && !owned->HasRoom()) {
    return;
  }
  // The callback holds its own pointer to the machine, since an advert can end after FadeOut has
  // cleared _machine.
  _machine->Pop(guid, Bind(this, [this, machine = _machine, guid] { OnDispensed(*machine, guid); }));
}

void VendingMachineViewGUI::OnDispensed(const VendingMachine& machine, SerializableGuid guid) {
  PlayerStash().Add(guid);
  int stock = 0;
  // The machine has already taken the unit off, so this is the stock after the sale. When the view
  // has been hidden meanwhile, no slot is found, yet the stash still gets the item.
  machine.HasItem(guid, stock);
  if (const Handle<VendingMachineSlotGUI> slot = FindSlot(guid)) {
    slot->OnAmountChanged(stock);
    // The machine keeps the empty item, which shows again with the next opening.
    if (stock == 0) {
      // Forgotten before the release, as the same slot may be handed out later for another item.
      if (_currentSlot == slot) {
        _currentSlot = nullptr;
      }
      Release(*slot);
    }
  }
  ItemSuccessfullyBought.Raise(guid);
  // A sale paid by the advert leaves the money as it was, but the claimed offer can change the
  // payment markers, so they are refreshed here.
  OnMoneyChanged();
}

void VendingMachineViewGUI::OnMoneyChanged() {
  // Null before the first Show and after a finished fade, while the finance event can still
  // arrive.
  if (!_machine) {
    return;
  }
  for (const Handle<VendingMachineSlotGUI>& slot : ActiveItems()) {
    const std::shared_ptr<VendingMachine::Item> item = _machine->TryGet(slot->Guid());
    if (!item) {
      break;
    }
    slot->OnMoneyChanged(_machine->CanAfford(*item));
  }
}

void VendingMachineComponent::Describe(Type<VendingMachineComponent>& type) {
  using Self = VendingMachineComponent;
  type.Field("vendor", &Self::_vendor).Field("initAmount", &Self::_initAmount);
  type.Field("onItemBought", &Self::_onItemBought);
}
HG_REGISTER(VendingMachineComponent, InteractionActionAbstract)

void VendingMachineComponent::OnStart() {
  VendingMachine::Wallet wallet{
      .getMoney = [] { return Whole(Service<IFinanceManager>()->CurrentMoney()); },
      .getMoneyPremium = [] { return Whole(PlayerExchange().Diamond()); },
      .decreaseMoney =
          [](int amount, SerializableGuid guid) {
            return ShopExtensions::DecreaseMoney(amount, guid, *Service<IFinanceManager>());
          },
      .decreaseMoneyPremium =
          [](int amount, SerializableGuid /*guid*/) {
            // The balance is tested first because the charge has to report whether it was paid,
            // and nothing is read back from the spending call.
            if (!PlayerExchange().HasDiamond(static_cast<float>(amount))) {
              return false;
            }
            PlayerExchange().SpendDiamond(static_cast<float>(amount));
            return true;
          },
  };
  // The capacity is the number of entries in the vendor's list, and each item starts with
  // _initAmount units.
  _vendingMachine = std::make_shared<VendingMachine>(static_cast<int>(_vendor->Items.size()), std::move(wallet),
                                                     *_vendor, _initAmount);
}

void VendingMachineComponent::Interact(IPlayerController* player) {
  _player = player;
  _player->StartInteraction();
  const Handle<VendingMachineViewGUI> view = VendingMachineViewGUI::Find();
  // The view is shared by the machines, so these subscriptions last for one visit and end in
  // KillInteraction; otherwise purchases at another machine would be reported here too.
  view->WantsToHide.Subscribe(this, &VendingMachineComponent::KillInteraction);
  view->ItemSuccessfullyBought.Subscribe(this, &VendingMachineComponent::OnItemBought);
  view->Show(_vendingMachine);
}

void VendingMachineComponent::KillInteraction() {
  const Handle<VendingMachineViewGUI> view = VendingMachineViewGUI::Find();
  view->WantsToHide.Unsubscribe(this);
  view->ItemSuccessfullyBought.Unsubscribe(this);
  ExitStation();
  if (_player) {
    _player->EndInteraction(kEndInteractionDelay);
  }
  _player = nullptr;
}

}  // namespace hg
