#pragma once

#include <memory>

#include "game/economy/items/inventory.h"
#include "game/hud/item_panels/search_bar.h"
#include "game/ui/animated_panel.h"

namespace hg {

class Image;
class StatEffectGUI;
class Text;

// One offer of a shop.
class ShopItemGUI final : public Component {
 public:
  static void Describe(Type<ShopItemGUI>& type);

  void Initialize(std::shared_ptr<ItemData> item, const IInventoryComponent& stash, double money);
  void OnMoneyChanged(double money);
  void OnBought(const IInventoryComponent& stash);
  const std::shared_ptr<ItemData>& Item() const { return _itemData; }

  Event<ShopItemGUI&> WantsBuy;

 private:
  void Buy() { WantsBuy.Raise(*this); }

  Handle<Image> _icon;
  Handle<Text> _nameText;
  Handle<Text> _priceText;
  Handle<Text> _ownInfoText;
  // What a food does, as the vending machines show it; the row stays hidden for anything else.
  Handle<GameObject> _effects;
  Handle<StatEffectGUI> _hungerEffect;
  Handle<StatEffectGUI> _toiletEffect;
  Handle<StatEffectGUI> _energyEffect;
  std::shared_ptr<ItemData> _itemData;
};

// Sells what one vendor offers, for money. It lives under the inventory service's root, for a shop station to open.
class ShopPanelGUI final : public LayoutPanelTemplate<ShopItemGUI> {
 public:
  static void Describe(Type<ShopPanelGUI>& type);

  // The career's shop panel.
  static Handle<ShopPanelGUI> Find();

  // What the player owns comes first, then the rest, each by name.
  Task<> Open(std::shared_ptr<ItemVendor> vendor);
  Task<> Close();

 protected:
  void OnAwake() override;
  void OnGet(ShopItemGUI& item) override;
  void OnRelease(ShopItemGUI& item) override;

 private:
  void OnWantsBuy(ShopItemGUI& sender);
  void ApplySearch();

  Handle<SGuidSearchbarGUI> _searchbar;
  // Named by its vendor, such as the clothes counter or the car dealer.
  Handle<Text> _titleText;
};

}  // namespace hg
