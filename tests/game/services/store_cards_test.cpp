// The store's cards and its two offer popups, on the shipped catalogue and templates.

#include "game/services/store/store_cards.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/data/save_storage.h"
#include "game/economy/items/inventory.h"
#include "game/player/player_system.h"
#include "game/services/store/store_popups.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "scripted_back_ends.h"
#include "support/game_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// Puts single cards up from their templates, fills them with catalogue products and reads back
// what they show. No app store is attached here, so real-money prices come from the catalogue.
class StoreCardsTest : public GameTest {
 protected:
  template <class Card>
  Handle<Card> CardOf(const std::string& templatePath, const std::string& productId) {
    const Handle<Card> card = Instantiate(templatePath)->GetComponent<Card>();
    card->Initialize(Product(productId));
    return card;
  }
  // Returns a copy, so a test can change a price or an id for one card and leave the catalogue as
  // it was.
  static ListOfProductBlock Product(const std::string& id) { return *Service<IIAPManager>()->GetProductBlock(id); }
  // The path must lead to an existing part of the card, since the result is dereferenced at once.
  static GameObject& Part(const Component& card, std::string_view path) { return *card.Owner().FindDescendant(path); }
  // With its markup, whose picture tells the currency.
  static std::string PriceOf(const BaseStoreProduct& card) {
    return Part(card, "Body/Buy/Label").GetComponent<Text>()->GetText();
  }
  static bool CanBuy(const BaseStoreProduct& card) {
    return Part(card, "Body/Buy").GetComponent<Button>()->IsInteractable();
  }
  static void Press(const BaseStoreProduct& card) { Part(card, "Body/Buy").GetComponent<Button>()->Press(); }
  // An empty string stands for no visible toast, so a hidden one does not pass on its earlier
  // text.
  static std::string Toast() {
    const auto toast = UI().GetElement<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas);
    return toast->IsVisible() ? TextsIn(toast->Owner()).at(0) : "";
  }
};

TEST_F(StoreCardsTest, ThePriceLineTellsThePriceOrWhyThereIsNone) {
  PlayerExchange().SetMoney(10'000);
  // Owning the boots is what makes their card read "Purchased" in the last case.
  Service<IIAPManager>()->Purchase("shoes_cannon");
  // Three variants of one product: a zero price in coins reads "FREE", a zero price in real money
  // still reads as an amount, and an id the catalogue does not know cannot be bought although its
  // price is zero.
  ListOfProductBlock gift = Product("money_small");
  gift.priceBlock = {.Amount = 0, .Currency = Currency::Coin};
  ListOfProductBlock sample = gift;
  sample.priceBlock = {.Amount = 0, .AmountString = "USD", .Currency = Currency::Dollar};
  ListOfProductBlock withdrawn = gift;
  withdrawn.id = "withdrawn";

  const std::tuple<ListOfProductBlock, std::string, bool> cases[] = {
      {gift, "FREE", true},
      {sample, "USD 0", true},
      {Product("starter_Pack_IOS"), "USD 2.99", true},
      {Product("money_small"), "<sprite=\"emoji:💎\"> 10", true},
      {withdrawn, "Not available", false},
      {Product("shoes_cannon"), "Purchased", false},
  };
  // One card goes through the cases in turn, so each product must overwrite the text and the
  // button state left by the one before.
  const Handle<MoneyStoreProduct> card = Instantiate("store/money_card")->GetComponent<MoneyStoreProduct>();
  for (const auto& [product, price, buyable] : cases) {
    card->Initialize(product);
    EXPECT_EQ(PriceOf(*card), price) << product.id;
    EXPECT_EQ(CanBuy(*card), buyable) << product.id;
  }
}

TEST_F(StoreCardsTest, ACooldownCountsDownOnTheCardUntilItCanBeBoughtAgain) {
  PlayerExchange().SetDiamond(100);
  // Three purchases at 8 diamonds reach the limit with 76 left, so the button is disabled by the
  // cooldown and not by the price.
  for (int i = 0; i < 3; ++i) {
    Service<IIAPManager>()->Purchase("energy_100");
  }
  // Of the 24-hour window 21:54:55 has passed, which leaves 02:05:05.
  Time::ShiftWallClock(TimeSpan::FromHours(21) + TimeSpan::FromMinutes(54) + TimeSpan::FromSeconds(55));
  const Handle<MoneyStoreProduct> card = CardOf<MoneyStoreProduct>("store/energy_card", "energy_100");
  EXPECT_EQ(PriceOf(*card), "02:05:05");
  EXPECT_FALSE(CanBuy(*card));
  // A little over a second, so that the card has refreshed at least once. The last digit is left
  // out of the comparison below because it depends on where the refresh fell.
  Wait(1.02f);
  EXPECT_NE(PriceOf(*card), "02:05:05");
  EXPECT_EQ(PriceOf(*card).substr(0, 7), "02:05:0");

  Time::ShiftWallClock(TimeSpan::FromHours(3));
  Wait(1.02f);
  EXPECT_EQ(PriceOf(*card), "<sprite=\"emoji:💎\"> 8");
  EXPECT_TRUE(CanBuy(*card));
}

TEST_F(StoreCardsTest, ACardBuysThroughItsOwnerAndTheGoodsAreRecordedAtOnce) {
  const Handle<MoneyStoreProduct> card = CardOf<MoneyStoreProduct>("store/money_card", "money_small");
  std::vector<std::string> asked;
  // The card does not buy by itself: it hands its owner the product and two callbacks. They must
  // be passed on, since the card checks its state again when one of them is called.
  card->OnPurchase.Subscribe(card.Get(), [&asked](const ListOfProductBlock& product, BaseStoreProduct::Callback done,
                                                  BaseStoreProduct::Callback failed) {
    asked.push_back(product.id);
    Service<IIAPManager>()->Purchase(product.id, std::move(done), std::move(failed));
  });
  // The price is 10, so with 5 diamonds the card itself turns the press down with a toast, and its
  // owner is not asked. The button stays enabled, so lacking diamonds shows only on pressing.
  PlayerExchange().SetDiamond(5);
  const float money = PlayerExchange().Money();
  Press(*card);
  EXPECT_EQ(Toast(), "You don't have enough diamonds.");
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(CanBuy(*card));

  // 25 diamonds less the price of 10 leave 15, and the money grows by 500.
  PlayerExchange().SetDiamond(25);
  Press(*card);
  EXPECT_EQ(asked, std::vector<std::string>{"money_small"});
  EXPECT_EQ(PlayerExchange().Money(), money + 500);
  EXPECT_EQ(PlayerExchange().Diamond(), 15);
  EXPECT_TRUE(CanBuy(*card)) << "the card checked again once the purchase was through";
  // Saves may still be on their way to disk, so the test waits for them before it reads the file.
  Service<ISaveLoadManager>()->FinishWriting();
  EXPECT_TRUE(ContainsText(ReadFile(DataFolder() / "StoreData.json"), "money_small"));
}

TEST_F(StoreCardsTest, EachKindOfCardShowsWhatItsProductIs) {
  // The name is cut at its first digit and given one leading capital: "fame1" becomes "Fame",
  // while "1up" has nothing before its digit and comes out empty.
  const std::pair<std::string, std::string> names[] = {{"fame1", "Fame"}, {"MONEYBOOST", "Moneyboost"}, {"1up", ""}};
  for (const auto& [name, shown] : names) {
    EXPECT_EQ(BoosterStoreProduct::GetName(name), shown);
  }
  const auto booster = CardOf<BoosterStoreProduct>("store/booster_card", "Booster1");
  // TextsIn drops the markup that PriceOf keeps, which is why the price is " 15" here, with the
  // space that followed the currency's picture.
  EXPECT_EQ(TextsIn(booster->Owner()), (Texts{"Fame", "x1", "You win twice the fame.", "1 week", " 15"}));

  const auto ticket = CardOf<TicketStoreProduct>("store/ticket_card", "endlessticket");
  EXPECT_EQ(TextsIn(Part(*ticket, "Body/Amount")), Texts{"Roll of tickets"});

  // The cannon boots raise shooting by 10, positioning by 20 and technique by 2, and nothing else.
  const auto boots = CardOf<CleatsStoreProduct>("store/cleats_card", "shoes_cannon");
  const auto row = [&boots](const char* stat) -> GameObject& {
    return Part(*boots, fmt::format("Body/Extra/{}", stat));
  };
  EXPECT_EQ(TextsIn(row("Positioning")), Texts{"Positioning:20"});
  EXPECT_FALSE(row("Dribbling").IsActiveSelf());
  EXPECT_EQ(TextsIn(row("Shooting")), Texts{"Shooting:10"});
  EXPECT_EQ(TextsIn(row("Technique")), Texts{"Technique:2"});
  // A bonus of 10 fills half the bar.
  EXPECT_FLOAT_EQ(row("Shooting").FindDescendant("Bar/Fill")->GetComponent<Image>()->FillAmount(), 0.5f);
  EXPECT_EQ(PriceOf(*boots), "<sprite=\"emoji:💵\"> 2000") << "the boots cost money, not diamonds";
}

TEST_F(StoreCardsTest, APackPlacesItsElementsByTheirCountAndASubscriptionCardWidens) {
  ListOfProductBlock pack = Product("starter_Pack_IOS");
  const auto card = CardOf<PackStoreProduct>("store/pack_card", "starter_Pack_IOS");
  const auto element = [&card](int index) -> RectTransform& {
    return RectOf(Part(*card, fmt::format("Body/Art/Elements/Element{}", index)));
  };
  // Three elements form a triangle, two side by side at the top and the third centred below. The
  // unused fourth is hidden.
  EXPECT_EQ(element(1).AnchoredPosition(), Vec2(-70, 120));
  EXPECT_EQ(element(2).AnchoredPosition(), Vec2(70, 120));
  EXPECT_EQ(element(3).AnchoredPosition(), Vec2(0, -50));
  EXPECT_EQ(element(3).Size(), Vec2(120, 120));
  EXPECT_FALSE(element(4).Owner().IsActiveSelf());
  EXPECT_EQ(Part(*card, "Body/Art/Elements/Element2/Badge").LocalScale(), Vec3(1));

  // A single element is centred and grows from 120 to 200, and its discount badge doubles in
  // scale. Filling the same card again also checks that the layout for three is undone.
  pack.packProductElements.resize(1);
  pack.packProductElements[0].discount = true;
  card->Initialize(pack);
  EXPECT_EQ(element(1).AnchoredPosition(), Vec2(0, 25));
  EXPECT_EQ(element(1).Size(), Vec2(200, 200));
  EXPECT_FALSE(element(2).Owner().IsActiveSelf());
  EXPECT_EQ(Part(*card, "Body/Art/Elements/Element1/Badge").LocalScale(), Vec3(2));
  EXPECT_FALSE(Part(*card, "Body/Art/Icon").IsActiveSelf()) << "what it holds stands for it";
  pack.packProductElements.clear();
  card->Initialize(pack);
  EXPECT_TRUE(Part(*card, "Body/Art/Icon").IsActiveSelf()) << "a pack with nothing to picture shows its own picture";

  const auto subscription = CardOf<SubscriptionStoreProduct>("store/subscription_card", "chat_pack");
  EXPECT_EQ(RectOf(subscription->Owner()).Size(), Vec2(395, 660));
  // Reuses the card to show that its width follows the product, from 395 to 672, while the height
  // stays.
  subscription->Initialize(Product("premium_pack"));
  EXPECT_EQ(RectOf(subscription->Owner()).Size(), Vec2(672, 660));
}

// Attaches a scripted store before the boot, so that it is initialized with the game and its
// products set the real-money prices. SetUp does the booting itself and does not call the base
// version.
class StorePopupsTest : public StoreCardsTest {
 protected:
  void SetUp() override {
    store = std::make_shared<ScriptedStore>();
    Use<OnlineBackEnds>().store = store;
    Boot();
  }
  std::shared_ptr<ScriptedStore> store;
};

TEST_F(StorePopupsTest, APopupFillsItsCardsOnceAndEachTapBuysOnce) {
  const Handle<NoAdsPopUP> popup = UI().OpenUI<NoAdsPopUP>(UIIDs::kNoAdsPopUP);
  GameObject& noAds = *popup->Owner().FindDescendant("Cards/NoAds");
  // The scripted store's price, not the catalogue's.
  EXPECT_EQ(TextsIn(Part(*noAds.GetComponent<BaseStoreProduct>(), "Body/Buy")), Texts{"EUR 1.5"});
  popup->Hide();
  // Marks the label by hand: filling the card again at the second opening would overwrite the
  // mark.
  Part(*noAds.GetComponent<BaseStoreProduct>(), "Body/Name").GetComponent<Text>()->SetText("changed");
  UI().OpenUI(UIIDs::kNoAdsPopUP);
  EXPECT_EQ(TextsIn(noAds).at(0), "changed") << "the cards were filled at the first opening only";

  Click(*noAds.FindDescendant("Body/Buy"));
  // One click must reach the store once, under the store's id and not the catalogue's
  // "no_Ads_ios".
  EXPECT_EQ(store->purchases, std::vector<std::string>{"no_ads"});
  store->PurchaseFailed.Raise("no_ads", "UserCancelled");
  EXPECT_EQ(Toast(), "The purchase did not go through.");
  EXPECT_TRUE(popup->IsVisible());
}

TEST_F(StorePopupsTest, ARealMoneyPriceThatNoStoreHereCanTakeSaysSoWhenPressed) {
  const Handle<NoAdsPopUP> popup = UI().OpenUI<NoAdsPopUP>(UIIDs::kNoAdsPopUP);
  Click(*popup->Owner().FindDescendant("Cards/NoAds/Body/Buy"));
  // The reason chooses the toast: this one tells the player that real-money purchases are
  // impossible here, whereas a cancelled purchase gets the general message.
  store->PurchaseFailed.Raise("no_ads", kPurchasingUnavailable);
  EXPECT_EQ(Toast(), "Purchases with real money cannot be made in this version of the game. Nothing was charged.");
  EXPECT_TRUE(popup->IsVisible());
}

TEST_F(StorePopupsTest, ItsOwnPurchaseClosesThePopupOnceThrough) {
  const Handle<SubscriptionPopUP> popup = UI().OpenUI<SubscriptionPopUP>(UIIDs::kSubscriptionPopUP);
  // Counts the hidings, since a popup closed twice would look the same as one closed once.
  int hidden = 0;
  popup->Hidden.Subscribe(popup.Get(), [&hidden](IUIElement&) { ++hidden; });
  popup->BuyPremiumPack();
  store->PurchaseFailed.Raise("premium_pack", "UserCancelled");
  EXPECT_EQ(Toast(), "The purchase did not go through.");
  EXPECT_TRUE(popup->IsVisible());

  // The cancelled attempt must leave nothing behind that blocks a second one or closes the popup
  // twice.
  popup->BuyPremiumPack();
  store->ReportPaid("premium_pack");
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(PlayerEffectController().HasEffect("MoneyStat"));
}

TEST_F(StoreCardsTest, AProductMissingFromTheCatalogueLeavesItsCardAsItWas) {
  // Replaces the catalogue with one that holds a single product, and the relaunch makes the game
  // read it.
  WriteContent("resources/ProductCollection.yaml", R"(
$type: ProductCollection
sections:
  - productStoreType: Pack
    name: Packs
    products:
      - {id: no_Ads_ios, name: NoAds, priceType: IAP, priceBlock: {amount: 3.99, currency: Dollar, amountString: USD}}
)");
  Relaunch();
  const Handle<NoAdsPopUP> popup = UI().OpenUI<NoAdsPopUP>(UIIDs::kNoAdsPopUP);
  EXPECT_EQ(TextsIn(*popup->Owner().FindDescendant("Cards/NoAds/Body/Buy")), Texts{"USD 3.99"});
  // The starter pack is missing from this catalogue, so its card stays without a price text, and
  // the popup still opens and fills the other card.
  EXPECT_TRUE(TextsIn(*popup->Owner().FindDescendant("Cards/StarterPack/Body/Buy")).empty());
}

}  // namespace
}  // namespace hg
