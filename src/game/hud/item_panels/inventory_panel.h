#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/items/inventory.h"
#include "game/hud/item_panels/item_widgets.h"
#include "game/hud/item_panels/search_bar.h"
#include "game/ui/animated_panel.h"
#include "game/world/player/player_interface.h"
#include "game/world/setup/game_world.h"

namespace hg {

class InputAction;

// One kind of food or drink in the inventory.
class InventoryItemGUI final : public Component {
 public:
  static void Describe(Type<InventoryItemGUI>& type);

  // The item's template must be an AmplifierConsumableVirtualItem.
  void Set(std::shared_ptr<StashItem> item);
  void Release();
  const std::shared_ptr<StashItem>& Item() const { return _stashItem; }

  Event<InventoryItemGUI&> ItemSubmitted;

 private:
  void OnQuantityChanged(int quantity);
  void OnUseButtonClicked();

  Handle<Image> _iconImage;
  Handle<Text> _quantityText;
  Handle<Text> _nameText;
  Handle<StatEffectGUI> _hungerEffectGUI;
  Handle<StatEffectGUI> _toiletEffectGUI;
  std::shared_ptr<StashItem> _stashItem;
};

// Lists the player's food and drink and lets him use it. Its screen (a ContentScreen) holds him still while it is open.
class InventoryPanelGUI final : public LayoutPanelTemplate<InventoryItemGUI>,
                                public IWorldSystemToGameWorld,
                                public IPlayerAttachment {
 public:
  static void Describe(Type<InventoryPanelGUI>& type);

  // Both the player and the world may call these; a second call does nothing.
  void Initialize(IPlayerController& owner) override;
  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;

  Task<> Open();
  Task<> Close();

 protected:
  void OnGet(InventoryItemGUI& item) override;
  void OnRelease(InventoryItemGUI& item) override;

 private:
  void OnToggleInventoryPerformed();
  void OnCloseKeyPerformed();
  void ReCreateInventory();
  void OnItemSubmitted(InventoryItemGUI& entry);
  void ApplySearch();

  Handle<Button> _closeButton;
  Handle<GameObject> _emptyNote;
  Handle<SGuidSearchbarGUI> _searchbar;
  std::vector<std::string> _itemLabels{"cons"};

  // A copy of the shortcut, which closes the panel although its input group has the shortcuts off.
  std::shared_ptr<InputAction> _closeAction;
};

}  // namespace hg
