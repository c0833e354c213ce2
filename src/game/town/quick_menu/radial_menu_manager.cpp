/*
 * Keeps a list of entries that add and remove themselves, and turns it into the buttons of a wheel
 * when the menu shortcut is performed. Opening subscribes to the pause shortcut and takes a hold;
 * both are given back in Resume, which listens to the wheel's Closed event. A change to the list
 * while the wheel is visible closes and reopens it, because buttons are built only on opening.
 */
#include "game/town/quick_menu/radial_menu_manager.h"

#include "engine/base/text.h"
#include "engine/input/input_action.h"
#include "game/ui/ui_manager.h"
#include "game/wheels/radial_controller.h"
#include "game/wheels/radial_selection.h"
#include "game/world/input/inputs.h"

namespace hg {

void IRadialMenuItem::RegisterToRadialMenuManager() {
  if (const Handle<IRadialMenuManager> menu = Service<IRadialMenuManager>()) {
    menu->RegisterItem(*this);
  }
}

void IRadialMenuItem::UnregisterFromRadialMenuManager() {
  if (const Handle<IRadialMenuManager> menu = FindService<IRadialMenuManager>()) {
    menu->UnregisterItem(*this);
  }
}

// Works on a copy, so null handles are filtered from the result but stay in _items until
// RegisterItem writes the filtered list back.
std::vector<Handle<IRadialMenuItem>> RadialMenuManager::RadialMenuItems() const {
  std::vector<Handle<IRadialMenuItem>> items = _items;
  std::erase(items, nullptr);
  return items;
}

void RadialMenuManager::RegisterItem(IRadialMenuItem& item) {
  _items = RadialMenuItems();
  // Keeps an entry from being listed twice: registering A again in [A, B] gives [B, A].
  std::erase(_items, &item);
  _items.push_back(&item);
  RebuildIfOpen();
}

void RadialMenuManager::UnregisterItem(IRadialMenuItem& item) {
  std::erase(_items, &item);
  RebuildIfOpen();
}

Task<> RadialMenuManager::InitializeOnGameStartAsync() {
  GetInputs().Shortcuts.RadialMenu.Performed.Subscribe(this, &RadialMenuManager::SwitchToRadialMenu);
  return {};
}

void RadialMenuManager::DisposeOnGameExit() {
  GetInputs().Shortcuts.RadialMenu.Performed.Unsubscribe(this);
  // The entries stay: each one goes when its object does, and some screens outlive a career.
  CloseRadialMenu();
}

void RadialMenuManager::OpenRadialMenu() {
  std::vector<SelectionData> choices;
  for (const Handle<IRadialMenuItem>& item : RadialMenuItems()) {
    // The check captures the handle and tests it first, so an entry that is gone by then counts as
    // locked instead of being dereferenced.
    choices.push_back({.Name = item->NameKey(),
                       .Image = item->Icon(),
                       .SelectedCallback = Bind(item.Get(), &IRadialMenuItem::Use),
                       .UnlockedCheck = [item] { return item && !item->IsLockedWithConditions(); },
                       .LockedCallback = Bind(item.Get(), &IRadialMenuItem::ExplainLock),
                       .Source = this});
  }
  // When the last entry unregisters from an open wheel, RebuildIfOpen closes it and the reopening
  // ends here, so the menu stays closed.
  if (choices.empty() || IsOpen()) {
    return;
  }
  // Looked up on first use and kept, so the two wheel events are subscribed once and not on each
  // opening.
  if (!_wheel) {
    _wheel = UI().GetElement<RadialSelectionController>(UIIDs::kRadialSelectionController_Simple);
    _wheel->Wheel()->Closed.Subscribe(this, &RadialMenuManager::Resume);
    _wheel->Wheel()->BackPressed.Subscribe(this, &RadialMenuManager::CloseRadialMenu);
  }

  GetInputs().Shortcuts.Pause.Performed.Subscribe(this, &RadialMenuManager::CloseRadialMenu);
  _hold.Take(ActionMapGroups::kRadialMenuGroup);
  // Orders by the name key in lower case, not by translated text; entries with equal keys keep
  // their order of registration.
  std::ranges::stable_sort(choices, {}, [](const SelectionData& choice) { return ToLower(choice.Name); });
  _wheel->CreateButtons(std::move(choices));
  _wheel->Show();
}

// Only hides the wheel. The pause subscription and the hold are left to Resume.
void RadialMenuManager::CloseRadialMenu() {
  if (IsOpen()) {
    _wheel->Hide();
  }
}

bool RadialMenuManager::IsOpen() const {
  return _wheel && _wheel->IsVisible();
}

void RadialMenuManager::SwitchToRadialMenu() {
  if (IsOpen()) {
    CloseRadialMenu();
  } else {
    OpenRadialMenu();
  }
}

void RadialMenuManager::RebuildIfOpen() {
  if (IsOpen()) {
    CloseRadialMenu();
    OpenRadialMenu();
  }
}

void RadialMenuManager::Resume() {
  GetInputs().Shortcuts.Pause.Performed.Unsubscribe(this);
  _hold.Release();
}

}  // namespace hg
