/*
 * Shows the food in the player's stash as a list of rows and uses an item when its row is pressed.
 * The panel rebuilds the list whenever it opens or the stash changes, and takes rows from its
 * layout base and gives them back. A row follows the quantity of its item and reports a press as
 * an event; the panel then does the actual using. Init has to run before Open, because it creates
 * the action that Open enables.
 */
#include "game/hud/item_panels/inventory_panel.h"

#include "engine/base/context.h"
#include "engine/input/input_action.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_templates.h"
#include "game/player/player_system.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

// At this energy or above, energy drinks are turned down.
constexpr float kFullEnergy = 100;

// Gives null for an item that is no amplifier consumable. ReCreateInventory lists only items that
// pass this cast, which is why Set and OnItemSubmitted use the result without a check.
std::shared_ptr<AmplifierConsumableVirtualItem> AsFood(const StashItem& item) {
  return std::dynamic_pointer_cast<AmplifierConsumableVirtualItem>(item.ItemData()->VirtualItemPrefab);
}

}  // namespace

void InventoryItemGUI::Describe(Type<InventoryItemGUI>& type) {
  type.Field("iconImage", &InventoryItemGUI::_iconImage).Field("quantityText", &InventoryItemGUI::_quantityText);
  type.Field("nameText", &InventoryItemGUI::_nameText).Field("hungerEffectGUI", &InventoryItemGUI::_hungerEffectGUI);
  type.Field("toiletEffectGUI", &InventoryItemGUI::_toiletEffectGUI)
      .Method("Use", &InventoryItemGUI::OnUseButtonClicked);
}
HG_REGISTER(InventoryItemGUI, Component)

void InventoryItemGUI::Set(std::shared_ptr<StashItem> item) {
  _stashItem = std::move(item);
  _nameText->SetText(_stashItem->ItemData()->LocalizedDisplayName());
  _iconImage->SetSprite(_stashItem->ItemData()->Icon);
  const std::shared_ptr<AmplifierConsumableVirtualItem> food = AsFood(*_stashItem);
  // The cast cuts off any fraction, so 12.7 shows as 12.
  _hungerEffectGUI->Set("hunger", static_cast<int>(food->HungerPoint), StatEffectGUI::Comparison::Positive);
  _toiletEffectGUI->Set("toilet", static_cast<int>(food->ToiletPoint), StatEffectGUI::Comparison::Negative);
  // The event tells only of later changes, so the first quantity is put in by hand.
  OnQuantityChanged(_stashItem->Quantity());
  _stashItem->QuantityChanged.Subscribe(this, &InventoryItemGUI::OnQuantityChanged);
}

// Ends the link to the item before the row is used again; otherwise a change to the old item would
// write its quantity into a row showing another. The exchange leaves the row empty, so a second
// call does nothing.
void InventoryItemGUI::Release() {
  if (const std::shared_ptr<StashItem> item = std::exchange(_stashItem, nullptr)) {
    item->QuantityChanged.Unsubscribe(this);
  }
}

void InventoryItemGUI::OnQuantityChanged(int quantity) {
  // A single item shows no number: 1 gives an empty text, 2 gives "2".
  _quantityText->SetText(quantity < 2 ? "" : std::to_string(quantity));
}

void InventoryItemGUI::OnUseButtonClicked() {
  if (!_stashItem) {
    return;
  }
  const std::string& name = _stashItem->ItemData()->Name;
  // Compares the internal name and not the display name, which changes with the language. With
  // full energy the drink only brings up a message: no event is raised, so it is not used up.
  const bool isEnergyDrink = name == "cons_energy-drink" || name == "cons_energy-drink_50";
  if (isEnergyDrink && PlayerSystem().StatManager().GetEnergy() >= kFullEnergy) {
    ShowToast(Translate("UIMobilePort/EnergyFull"));
  } else {
    ItemSubmitted.Raise(*this);
  }
}

void InventoryPanelGUI::Describe(Type<InventoryPanelGUI>& type) {
  type.Field("closeButton", &InventoryPanelGUI::_closeButton).Field("emptyNote", &InventoryPanelGUI::_emptyNote);
  type.Field("itemLabels", &InventoryPanelGUI::_itemLabels).Field("searchbar", &InventoryPanelGUI::_searchbar);
  type.Method("Open", &InventoryPanelGUI::Open).Method("Close", &InventoryPanelGUI::Close);
}
HG_REGISTER(InventoryPanelGUI, LayoutPanelTemplate<InventoryItemGUI>, IWorldSystemToGameWorld, IPlayerAttachment)

void InventoryPanelGUI::Initialize(IPlayerController& /*owner*/) {
  Init();
}

void InventoryPanelGUI::Init() {
  // The close action doubles as the sign that Init has run. A second run would subscribe
  // everything again.
  if (_closeAction) {
    return;
  }
  InputAction& shortcut = GetInputs().Shortcuts.Inventory;
  shortcut.Performed.Subscribe(this, &InventoryPanelGUI::OnToggleInventoryPerformed);
  // The clone is switched by itself: Open enables it and Close disables it. Should the shortcut
  // and the clone both ask for a close, the second request finds the panel closing and returns.
  _closeAction = shortcut.Clone();
  _closeAction->Performed.Subscribe(this, &InventoryPanelGUI::OnCloseKeyPerformed);
  PlayerStash().InventoryChanged.Subscribe(this, &InventoryPanelGUI::ReCreateInventory);
  if (_searchbar) {
    _searchbar->OnMatchFound.Subscribe(this, [this](const auto&) { ApplySearch(); });
    _searchbar->OnCleared.Subscribe(this, &InventoryPanelGUI::ApplySearch);
  }
}

void InventoryPanelGUI::DeconstructSystem() {
  GetInputs().Shortcuts.Inventory.Performed.Unsubscribe(this);
  Close().Forget();
}

Task<> InventoryPanelGUI::Open() {
  // A panel that is still closing may be opened again; one that is open or opening is left alone.
  if (IsOpen() && !IsClosing()) {
    co_return;
  }
  if (_searchbar) {
    _searchbar->Reset();
  }
  // The rows are rebuilt before the panel opens, so it never appears with an old list.
  ReCreateInventory();
  _closeAction->Enable();

  // A close that comes first cancels the rest.
  co_await LayoutPanelTemplate::Open();
  _closeButton->SetInteractable(true);
  GetInputs().UI.Exit.Performed.Subscribe(this, &InventoryPanelGUI::OnCloseKeyPerformed);
}

Task<> InventoryPanelGUI::Close() {
  if (!IsOpen() || IsClosing()) {
    co_return;
  }
  // The button and the keys are switched off before the wait, so input during the closing does not
  // reach the panel through them.
  _closeButton->SetInteractable(false);
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  _closeAction->Disable();

  co_await LayoutPanelTemplate::Close();
  // The rows go back only once the panel has closed, so they stay in view until then.
  Flush();
}

void InventoryPanelGUI::OnGet(InventoryItemGUI& item) {
  item.ItemSubmitted.Subscribe(this, &InventoryPanelGUI::OnItemSubmitted);
}

void InventoryPanelGUI::OnRelease(InventoryItemGUI& item) {
  item.ItemSubmitted.Unsubscribe(this);
  item.Release();
}

void InventoryPanelGUI::OnCloseKeyPerformed() {
  // The key is a letter, or ends the typing, while the search bar takes the keyboard.
  if (!Use<UiInput>().IsTyping()) {
    Close().Forget();
  }
}

void InventoryPanelGUI::OnToggleInventoryPerformed() {
  (IsOpen() ? Close() : Open()).Forget();
}

// Empties the rows and the search bar together and refills both from the stash, so they list the
// same items.
void InventoryPanelGUI::ReCreateInventory() {
  Flush();
  if (_searchbar) {
    _searchbar->Clear();
  }
  for (const std::shared_ptr<StashItem>& item : PlayerStash().GetStashedItems()) {
    const auto isListed = [&item](const std::string& label) { return item->ItemData()->HasLabel(label); };
    // One matching label is enough, but the item must also be food.
    if (std::ranges::any_of(_itemLabels, isListed) && AsFood(*item)) {
      Get()->Set(item);
      if (_searchbar) {
        _searchbar->AddItem(*item->ItemData());
      }
    }
  }
  // Judged before the search is applied. A search without matches only hides rows, so it does not
  // bring up the note for an empty inventory.
  _emptyNote->SetActive(ActiveItems().empty());
  if (_searchbar) {
    ApplySearch();
  }
}

void InventoryPanelGUI::ApplySearch() {
  for (const Handle<InventoryItemGUI>& item : ActiveItems()) {
    // Rows that do not match are hidden, not released, so changing the search text brings them
    // back without a rebuild.
    item->Owner().SetActive(_searchbar->Shows(item->Item()->Guid()));
  }
}

void InventoryPanelGUI::OnItemSubmitted(InventoryItemGUI& entry) {
  // Holds its own reference to the item. Using it can change the stash, which rebuilds the list
  // and empties this row while the name is still needed for the log.
  const std::shared_ptr<StashItem> item = entry.Item();
  AsFood(*item)->Use(this, PlayerStash());
  LogInfo("Used {}", item->ItemData()->Name);
}

}  // namespace hg
