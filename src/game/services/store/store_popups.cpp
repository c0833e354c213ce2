/*
 * Shows two products of the store on two cards and buys them along two routes. A tap on a card
 * raises its OnPurchase, which is passed to the store with the card's own callbacks, and success
 * leaves the popup open. The buy methods of the derived popups go through Buy instead, which hides
 * the popup on success. Both routes answer a failed purchase with the same toast.
 */
#include "game/services/store/store_popups.h"

#include "engine/console/console.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"

namespace hg {

void TwoProductPopup::Describe(Type<TwoProductPopup>& type) {
  type.Method("OnPurchaseFailed", &TwoProductPopup::OnPurchaseFailed);
}
HG_REGISTER(TwoProductPopup, UIElement)

TwoProductPopup::TwoProductPopup(std::string_view uiId, std::string firstProductId, std::string secondProductId)
    : UIElement(uiId, UIType::Popup, {.freesPointer = true}),
      _firstProductId(std::move(firstProductId)),
      _secondProductId(std::move(secondProductId)) {}

void TwoProductPopup::OnCreate() {
  UIElement::OnCreate();
  // The subscription is made once at creation, before the cards have a product; the product to buy
  // arrives with each event.
  for (const Handle<BaseStoreProduct>& card : {_firstCard, _secondCard}) {
    if (card) {
      // A refusal also says so, as the popup's own buying does: the card alone would only enable its button again.
      card->OnPurchase.Subscribe(this, [this](const ListOfProductBlock& product, BaseStoreProduct::Callback onComplete,
                                              BaseStoreProduct::Callback onFailed) {
        Service<IIAPManager>()->Purchase(product.id, std::move(onComplete),
                                         Bind(this, [this, onFailed = std::move(onFailed)] {
                                           // The card's callback runs first and brings its price
                                           // line and button up to date; the toast follows.
                                           // Dropping it would leave the button off, as the card
                                           // disabled it before raising the event.
                                           onFailed();
                                           OnPurchaseFailed();
                                         }));
      });
    }
  }
}

void TwoProductPopup::Show() {
  // Filling comes before the base Show, so the popup does not appear with unfilled cards.
  if (!_isInitialized) {
    FillCards();
  }
  UIElement::Show();
}

// A product missing from the catalogue leaves its card as the template shows it.
void TwoProductPopup::FillCards() {
  IIAPManager* store = Service<IIAPManager>();
  const std::pair<const Handle<BaseStoreProduct>&, const std::string&> cards[] = {{_firstCard, _firstProductId},
                                                                                  {_secondCard, _secondProductId}};
  for (const auto& [card, productId] : cards) {
    if (const ListOfProductBlock* product = store->GetProductBlock(productId); product && card) {
      card->Initialize(*product);
    }
  }
  // Set even when a product was not found, so a later showing does not look for it again.
  _isInitialized = true;
}

void TwoProductPopup::Buy(const std::string& productId) {
  Service<IIAPManager>()->Purchase(productId, Bind(this, [this] { Hide(); }),
                                   Bind(this, [this] { OnPurchaseFailed(); }));
}

void TwoProductPopup::OnPurchaseFailed() {
  ShowToast(Translate("UIMobilePort/Shop/PurchaseFailed"));
}

NoAdsPopUP::NoAdsPopUP() : TwoProductPopup(UIIDs::kNoAdsPopUP, NO_ADS_PRODUCT_ID, STARTER_PACK_ID) {}

void NoAdsPopUP::Describe(Type<NoAdsPopUP>& type) {
  // The base type registers no card fields, so each derived popup has to register the two
  // inherited handles, under names of its own.
  type.Field("noAdsProduct", &NoAdsPopUP::_firstCard).Field("premiumPackProduct", &NoAdsPopUP::_secondCard);
  type.Method("BuyNoAds", &NoAdsPopUP::BuyNoAds).Method("BuyStarterPack", &NoAdsPopUP::BuyStarterPack);
}
HG_REGISTER(NoAdsPopUP, TwoProductPopup)

SubscriptionPopUP::SubscriptionPopUP()
    : TwoProductPopup(UIIDs::kSubscriptionPopUP, CHAT_PACK_PRODUCT_ID, PREMIUM_PACK_PRODUCT_ID) {}

void SubscriptionPopUP::Describe(Type<SubscriptionPopUP>& type) {
  type.Field("chatpackProduct", &SubscriptionPopUP::_firstCard);
  type.Field("premiumPackProduct", &SubscriptionPopUP::_secondCard);
  type.Method("BuyChatPack", &SubscriptionPopUP::BuyChatPack);
  type.Method("BuyPremiumPack", &SubscriptionPopUP::BuyPremiumPack);
}
HG_REGISTER(SubscriptionPopUP, TwoProductPopup)

HG_CONSOLE_COMMANDS(StoreOffers) {
  console.Command("store.offer", "opens an offer popup of the store: NoAdsPopUP or SubscriptionPopUP",
                  [](const std::string& id) {
                    // The id has to match one of the two exactly, upper and lower case included.
                    if (id != UIIDs::kNoAdsPopUP && id != UIIDs::kSubscriptionPopUP) {
                      Fail("{} is not an offer popup of the store.", id);
                    }
                    UI().OpenUI(id);
                  });
}

}  // namespace hg
