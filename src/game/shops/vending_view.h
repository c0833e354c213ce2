/*
 * Declares the screen side of vending machines in three layers. The component in the scene owns
 * the stock and passes it to the shared view; the view fills a slot per food item and handles the
 * selection and the sale; a slot draws its values and reports clicks by guid. Data goes down
 * through Show and Set, while clicks, purchases and closing come back up as events, so a slot
 * holds no pointer to the machine or the view.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/wired_event.h"
#include "game/shops/vending_machine.h"
#include "game/ui/animated_panel.h"
#include "game/world/interaction/interaction.h"

namespace hg {

class Button;
class Image;
class ItemVendor;
class StatEffectGUI;
class Sprite;
class Text;

// One item of the machine on its view.
class VendingMachineSlotGUI final : public Component {
 public:
  struct SetArgs {
    SerializableGuid Guid;
    // Written hg::Sprite because the member of the same name hides the class here.
    std::shared_ptr<hg::Sprite> Sprite;
    std::string ItemName;
    int Amount = 0;
    int Price = 0;
    bool IsPremiumCurrency = false;
    int Hunger = 0;
    int Toilet = 0;
    int Energy = 0;
    bool IsEnoughMoney = false;
  };

  static void Describe(Type<VendingMachineSlotGUI>& type);

  void Set(const SetArgs& args);
  void OnAmountChanged(int amount);
  void OnMoneyChanged(bool isEnough);
  void Select(bool isSelected);
  void Clear();
  SerializableGuid Guid() const { return _guid; }

  Event<SerializableGuid> Clicked;
  // Raised by a single press of the buy button, straight after Clicked; no timing of two clicks is
  // involved.
  Event<SerializableGuid> DoubleClicked;

 private:
  void OnSelectButtonClicked() { Clicked.Raise(_guid); }
  void OnBuyButtonClicked();
  void ShowPaymentMarkers(bool isEnoughMoney);

  Handle<GameObject> _selectedBg;
  Handle<Image> _image;
  Handle<Text> _nameText;
  Handle<Text> _amountText;
  Handle<Text> _priceText;
  Handle<StatEffectGUI> _toiletEffectGUI;
  Handle<StatEffectGUI> _hungerEffectGUI;
  Handle<StatEffectGUI> _energyEffectGUI;
  Handle<Button> _buyButton;
  Handle<Image> _currencyObject;
  Handle<GameObject> _rewardObject;
  Handle<GameObject> _ticketObject;
  std::shared_ptr<Sprite> _moneySprite;
  std::shared_ptr<Sprite> _diamondSprite;
  SerializableGuid _guid;
  // The price without colour tags, from which OnMoneyChanged builds the label again each time.
  std::string _price;
};

// The one view of every vending machine: the machine's snacks and drinks, with stock, price and what each does.
class VendingMachineViewGUI final : public LayoutPanelTemplate<VendingMachineSlotGUI> {
 public:
  static constexpr const char* kResourcePath = "VendingMachineViewGUI";
  static constexpr const char* kTitleLocalizationKey = "System/InventorySystem/VendingMachine";

  static void Describe(Type<VendingMachineViewGUI>& type);

  // The career's view, made at the first use.
  static Handle<VendingMachineViewGUI> Find();

  void Show(std::shared_ptr<VendingMachine> machine);
  void Hide();
  bool IsVisible() const { return _isVisible; }
  // The slot of an item on show, or null.
  Handle<VendingMachineSlotGUI> FindSlot(SerializableGuid guid) const;

  // Raised as hiding starts, before the fade-out.
  Event<> WantsToHide;
  // Raised once the unit is in the player's stash.
  Event<SerializableGuid> ItemSuccessfullyBought;

 protected:
  void OnAwake() override;
  void OnGet(VendingMachineSlotGUI& slot) override;
  void OnRelease(VendingMachineSlotGUI& slot) override;

 private:
  void OnDestroy() override;
  Task<> FadeOut();
  void OnSlotClicked(SerializableGuid guid);
  void OnSlotDoubleClicked(SerializableGuid guid);
  void OnDispensed(const VendingMachine& machine, SerializableGuid guid);
  void OnMoneyChanged();

  Handle<Text> _titleText;
  // Set by Show and released when the fade-out has finished, so it is still there for a while
  // after _isVisible turns false.
  std::shared_ptr<VendingMachine> _machine;
  Handle<VendingMachineSlotGUI> _currentSlot;
  bool _isVisible = false;
};

// A vending machine in a scene: using it shows the view with this machine's stock, filled anew with the scene.
class VendingMachineComponent final : public InteractionActionAbstract {
 public:
  static void Describe(Type<VendingMachineComponent>& type);

  void Interact(IPlayerController* player) override;
  // Null until OnStart has run.
  const std::shared_ptr<VendingMachine>& Machine() const { return _vendingMachine; }

 private:
  void OnStart() override;
  void KillInteraction();
  void OnItemBought(SerializableGuid guid) { _onItemBought.Raise(guid); }

  std::shared_ptr<ItemVendor> _vendor;
  // Units of each item, not of the whole machine: a vendor with 4 items makes 40 units.
  int _initAmount = 10;
  WiredEvent<SerializableGuid> _onItemBought;
  std::shared_ptr<VendingMachine> _vendingMachine;
};

}  // namespace hg
