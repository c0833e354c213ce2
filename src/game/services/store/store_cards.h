#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "game/services/store/store.h"

namespace hg {

class Button;
class GameObject;
class Image;
class ItemVendor;
class RectTransform;
class Text;

// One product of the catalogue on screen: its name, picture, price or state and a buy button. The card keeps its
// price line and button current from the store's purchase check; its owner does the buying, through OnPurchase.
class BaseStoreProduct : public Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Type<BaseStoreProduct>& type);

  // Binds the card to the product and draws it; owners call it again whenever they reuse the card.
  virtual void Initialize(const ListOfProductBlock& model);
  // The buy button's click.
  virtual void Purchase();
  // The price or state line and the button, from the store's purchase check.
  virtual void Check();
  virtual void HandlePurchaseComplete();

  const ListOfProductBlock* Model() const { return _model ? &*_model : nullptr; }

  // The product, a completion and a failure callback: the owner asks the store to buy it.
  Event<const ListOfProductBlock&, Callback, Callback> OnPurchase;

 protected:
  void OnCreate() override;
  void ShowToast(const std::string& term) const;
  static void SetText(const Handle<Text>& text, const std::string& value);
  PurchaseCheck LastCheck() const { return _lastCheck; }

  Handle<Text> _nameText;
  Handle<Text> _descriptionText;
  Handle<Text> _amountText;
  Handle<Text> _priceText;
  Handle<Image> _icon;
  Handle<Image> _backgroundImage;
  Handle<Button> _purchaseButton;
  // Kept with the card; the countdown is always hours, minutes and seconds.
  std::string _timeFormat;
  std::optional<ListOfProductBlock> _model;

 private:
  // Checks again each second of real time while a cooldown runs.
  Task<> RecheckAfterCooldownSecond();

  PurchaseCheck _lastCheck;
  bool _recheckScheduled = false;
};

class BoosterStoreProduct final : public BaseStoreProduct {
 public:
  static void Describe(Type<BoosterStoreProduct>& type);
  void Initialize(const ListOfProductBlock& model) override;
  // "fame1" is Fame, "MONEYBOOST" Moneyboost; a name that begins with a digit gives nothing.
  static std::string GetName(const std::string& name);

 private:
  Handle<Text> _durationText;
};

// A pair of boots with the stats they bring, as bars out of 20.
class CleatsStoreProduct final : public BaseStoreProduct {
 public:
  static void Describe(Type<CleatsStoreProduct>& type);
  void Initialize(const ListOfProductBlock& model) override;
  void Check() override;

 private:
  std::shared_ptr<ItemVendor> _itemVendor;
  Handle<GameObject> _diamondIcon;
  Handle<Image> _positioningIcon, _shootingIcon, _dribblingIcon, _techniqueIcon;
  Handle<Text> _positioningText, _shootingText, _dribblingText, _techniqueText;
  Handle<GameObject> _positioningElement, _shootingElement, _dribblingElement, _techniqueElement;
};

// Money and tickets; a card that gives energy says where it went.
class CurrencyStoreProduct : public BaseStoreProduct {
 public:
  static void Describe(Type<CurrencyStoreProduct>& type);
  void HandlePurchaseComplete() override;

 private:
  bool _isEnergy = false;
};

class MoneyStoreProduct final : public CurrencyStoreProduct {
 public:
  void Initialize(const ListOfProductBlock& model) override;
};

class TicketStoreProduct final : public CurrencyStoreProduct {
 public:
  static constexpr char kEndlessTicketId[] = "endlessticket";
  void Initialize(const ListOfProductBlock& model) override;
};

// One pictured element of a pack, with its discount badge.
class PackElement final : public Component {
 public:
  enum class ProductSizeType { Big, Small };

  static void Describe(Type<PackElement>& type);
  // `currentCount` counts from 1.
  void Initialize(const PackElementData& data, int currentCount, int totalCount, bool setPosition);
  void SizeCompensator(ProductSizeType sizeType);
  void Placer(int index, int totalCount);

 private:
  Handle<RectTransform> _rectTransform;
  Handle<Text> _productDescription;
  Handle<Image> _productImage;
  Handle<GameObject> _discountGameObject;
  Handle<Text> _discountText;
};

// A card whose product pictures its contents, one element view each.
class PackStoreProductBase : public BaseStoreProduct {
 public:
  static void Describe(Type<PackStoreProductBase>& type);

 protected:
  // Shows a view for each element of the product and answers how many there are.
  int InitializeElements(bool setPosition);

  std::vector<Handle<PackElement>> _packElements;
};

class PackStoreProduct final : public PackStoreProductBase {
 public:
  void Initialize(const ListOfProductBlock& model) override;
};

// A subscription card is as wide as one element, or two for more: the shop's card sizes itself, the popup's keeps
// the size it has.
class SubscriptionCard : public PackStoreProductBase {
 public:
  static void Describe(Type<SubscriptionCard>& type);
  void SetSize(int count);

 private:
  Handle<RectTransform> _rect;
};

class SubscriptionStoreProduct final : public SubscriptionCard {
 public:
  void Initialize(const ListOfProductBlock& model) override;
};

class SubscriptionStoreProductInPopUp final : public SubscriptionCard {
 public:
  void Initialize(const ListOfProductBlock& model) override;
};

// What the shop screen offers to whoever opens it on a tab. Until the shop screen implements it, the porter only
// opens the shop.
class IShopTabs {
 public:
  virtual ~IShopTabs() = default;
  // Opens the tab at that position; one outside the tabs is an Error.
  virtual void OpenTab(int index) = 0;
};

// Opens the shop on one of its tabs, from a button.
class ShopPorter final : public Component {
 public:
  static void Describe(Type<ShopPorter>& type);
  void OpenShop(int index);
};

}  // namespace hg
