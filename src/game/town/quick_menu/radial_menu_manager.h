/*
 * Declares the manager that collects radial menu entries and shows them on a wheel.
 */
#pragma once

#include <vector>

#include "game/town/quick_menu/radial_menu.h"
#include "game/ui/modal_hold.h"

namespace hg {

class RadialSelectionController;

class RadialMenuManager final : public Object, public IRadialMenuManager, public IInGameManager {
 public:
  std::vector<Handle<IRadialMenuItem>> RadialMenuItems() const override;
  void RegisterItem(IRadialMenuItem& item) override;
  void UnregisterItem(IRadialMenuItem& item) override;

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  // Does nothing without entries.
  void OpenRadialMenu();
  void CloseRadialMenu();

 private:
  bool IsOpen() const;
  void SwitchToRadialMenu();
  void RebuildIfOpen();
  void Resume();

  // In order of registration, each entry at most once; null handles may remain until the next
  // registration.
  std::vector<Handle<IRadialMenuItem>> _items;
  // Null until the menu first opens with entries to show.
  Handle<RadialSelectionController> _wheel;
  // Taken by OpenRadialMenu, released by Resume.
  ModalHold _hold;
};

}  // namespace hg
