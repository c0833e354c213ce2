#pragma once

#include <string>

#include "game/services/store/store_cards.h"
#include "game/ui/ui_element.h"

namespace hg {

// A popup that offers two products of the store on two cards, filled at its first showing. A tap on a card buys its
// product; the popup's own buy operations close it once the purchase is through.
class TwoProductPopup : public UIElement {
 public:
  static void Describe(Type<TwoProductPopup>& type);

  void Show() override;
  void OnPurchaseFailed();

 protected:
  TwoProductPopup(std::string_view uiId, std::string firstProductId, std::string secondProductId);
  void Buy(const std::string& productId);
  void OnCreate() override;

  Handle<BaseStoreProduct> _firstCard;
  Handle<BaseStoreProduct> _secondCard;

 private:
  void FillCards();

  std::string _firstProductId;
  std::string _secondProductId;
  bool _isInitialized = false;
};

// Opened by the ads after the first break ever closed on this device, and after every few more.
class NoAdsPopUP final : public TwoProductPopup {
 public:
  static constexpr char NO_ADS_PRODUCT_ID[] = "no_Ads_ios";
  static constexpr char STARTER_PACK_ID[] = "starter_Pack_IOS";

  static void Describe(Type<NoAdsPopUP>& type);
  NoAdsPopUP();

  void BuyNoAds() { Buy(NO_ADS_PRODUCT_ID); }
  void BuyStarterPack() { Buy(STARTER_PACK_ID); }
};

class SubscriptionPopUP final : public TwoProductPopup {
 public:
  static constexpr char CHAT_PACK_PRODUCT_ID[] = "chat_pack";
  static constexpr char PREMIUM_PACK_PRODUCT_ID[] = "premium_pack";

  static void Describe(Type<SubscriptionPopUP>& type);
  SubscriptionPopUP();

  void BuyChatPack() { Buy(CHAT_PACK_PRODUCT_ID); }
  void BuyPremiumPack() { Buy(PREMIUM_PACK_PRODUCT_ID); }
};

}  // namespace hg
