/*
 * Fills the shop panel with one vendor's offers and passes purchases on to the shop rules. Open
 * sorts the offers, sets up a row for each and registers its item with the search bar, whose
 * events then hide or show rows through ApplySearch. A row raises WantsBuy, the panel tries the
 * purchase, and on success the row reads the stash again. Price colours follow the finance
 * manager's money event instead.
 */
#include "game/hud/item_panels/shop_panel.h"

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/shop_rules.h"
#include "game/hud/item_panels/item_widgets.h"

namespace hg {
namespace {

std::string GetOwnInfo(const ItemData& item, const IInventoryComponent& stash) {
  const std::shared_ptr<StashItem> owned = stash.Find(item.Guid);
  if (!owned) {
    return "Not owned";
  }
  if (!item.IsStackable) {
    return "Owned";
  }
  // A stack of 3 with room left reads "Owned: 3"; a full one gives way to the note that no more
  // fit.
  return owned->HasRoom() ? fmt::format("Owned: {}", owned->Quantity()) : "Can't own more";
}

}  // namespace

void ShopItemGUI::Describe(Type<ShopItemGUI>& type) {
  type.Field("icon", &ShopItemGUI::_icon).Field("nameText", &ShopItemGUI::_nameText);
  type.Field("priceText", &ShopItemGUI::_priceText).Field("ownInfoText", &ShopItemGUI::_ownInfoText);
  type.Field("effects", &ShopItemGUI::_effects).Field("hungerEffect", &ShopItemGUI::_hungerEffect);
  type.Field("toiletEffect", &ShopItemGUI::_toiletEffect).Field("energyEffect", &ShopItemGUI::_energyEffect);
  type.Method("Buy", &ShopItemGUI::Buy);
}
HG_REGISTER(ShopItemGUI, Component)

void ShopItemGUI::Initialize(std::shared_ptr<ItemData> item, const IInventoryComponent& stash, double money) {
  _itemData = std::move(item);
  _icon->SetSprite(_itemData->Icon);
  _nameText->SetText(_itemData->LocalizedDisplayName());
  // The effects row is optional, but only as a whole: if one of the four parts is not wired, none
  // is touched.
  if (_effects && _hungerEffect && _toiletEffect && _energyEffect) {
    const FoodEffects effects = FoodEffects::Of(*_itemData);
    _effects->SetActive(effects.Any());
    ShowFoodEffects(effects, *_hungerEffect, *_toiletEffect, *_energyEffect);
  }
  // Both calls read _itemData, so they have to come after it is set.
  OnBought(stash);
  OnMoneyChanged(money);
}

void ShopItemGUI::OnMoneyChanged(double money) {
  const double price = _itemData->Price;
  // Having exactly the price is enough: 50 in hand shows a price of 50 in green.
  _priceText->SetText(fmt::format("<color={}>{}</color>", money >= price ? "green" : "red", ToText(price)));
}

void ShopItemGUI::OnBought(const IInventoryComponent& stash) {
  _ownInfoText->SetText(GetOwnInfo(*_itemData, stash));
}

void ShopPanelGUI::Describe(Type<ShopPanelGUI>& type) {
  type.Field("searchbar", &ShopPanelGUI::_searchbar).Field("titleText", &ShopPanelGUI::_titleText);
  type.Method("Open", &ShopPanelGUI::Open).Method("Close", &ShopPanelGUI::Close);
}
HG_REGISTER(ShopPanelGUI, LayoutPanelTemplate<ShopItemGUI>)

Handle<ShopPanelGUI> ShopPanelGUI::Find() {
  return Service<IInventoryService>()->Root()->GetComponentInChildren<ShopPanelGUI>();
}

Task<> ShopPanelGUI::Open(std::shared_ptr<ItemVendor> vendor) {
  if (IsOpen()) {
    return {};
  }
  if (_titleText && !vendor->VendorName.empty()) {
    _titleText->SetText(vendor->VendorName);
  }
  const IInventoryComponent& stash = PlayerStash();
  ItemList offers = vendor->GetAll();
  std::ranges::stable_sort(offers, {}, [&stash](const std::shared_ptr<ItemData>& item) {
    // False sorts before true, so the negated test puts owned items first. Offers equal in name
    // and price too keep the vendor's order.
    return std::tuple(!stash.Exists(item->Guid), item->Name, item->Price);
  });
  if (_searchbar) {
    // Drops the keys of the vendor shown before, whose items would otherwise still match, and the
    // old query, so that all new rows start out visible.
    _searchbar->Clear();
    _searchbar->Reset();
  }
  for (const std::shared_ptr<ItemData>& item : offers) {
    Get()->Initialize(item, stash, Service<IFinanceManager>()->CurrentMoney());
    if (_searchbar) {
      _searchbar->AddItem(*item);
    }
  }
  return LayoutPanelTemplate::Open();
}

void ShopPanelGUI::OnAwake() {
  if (_searchbar) {
    // The matches need no passing on, since the bar keeps them and Shows reads them. With an empty
    // query Shows accepts every item, so the same method serves OnCleared.
    _searchbar->OnMatchFound.Subscribe(this, [this](const auto&) { ApplySearch(); });
    _searchbar->OnCleared.Subscribe(this, &ShopPanelGUI::ApplySearch);
  }
}

void ShopPanelGUI::ApplySearch() {
  for (const Handle<ShopItemGUI>& item : ActiveItems()) {
    item->Owner().SetActive(_searchbar->Shows(item->Item()->Guid));
  }
}

Task<> ShopPanelGUI::Close() {
  if (IsOpen() && !IsClosing()) {
    co_await LayoutPanelTemplate::Close();
    // Flushing waits until the base panel's closing is done. The test for a closing under way
    // keeps a second call from flushing too.
    Flush();
  }
}

void ShopPanelGUI::OnGet(ShopItemGUI& item) {
  item.WantsBuy.Subscribe(this, &ShopPanelGUI::OnWantsBuy);
  // Subscribed under the row's own address, so that OnRelease can remove just this row's handler,
  // which holds a reference to the row.
  Service<IFinanceManager>()->OnMoneyChanged.Subscribe(&item,
                                                       [&item](float money, float) { item.OnMoneyChanged(money); });
}

void ShopPanelGUI::OnRelease(ShopItemGUI& item) {
  item.WantsBuy.Unsubscribe(this);
  Service<IFinanceManager>()->OnMoneyChanged.Unsubscribe(&item);
}

void ShopPanelGUI::OnWantsBuy(ShopItemGUI& sender) {
  const BuyResult result = ShopExtensions::Buy(*sender.Item(), PlayerStash(), *Service<IFinanceManager>());
  if (result == BuyResult::Success) {
    // Only the ownership text is renewed; the rows keep their order until the panel is opened
    // again.
    sender.OnBought(PlayerStash());
  } else {
    LogInfo("{}", EnumName(result));
  }
}

}  // namespace hg
