#include "engine/base/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/inventory.h"
#include "game/hud/item_panels/inventory_panel.h"
#include "game/hud/item_panels/shop_panel.h"
#include "game/services/ads/ads.h"
#include "game/services/watch_to_earn/watch_to_earn.h"
#include "game/shops/offline_earnings.h"
#include "game/shops/vending_view.h"
#include "game/town/town_test.h"
#include "game/ui/panel_sequence.h"
#include "game/ui/ui_manager.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_controller.h"
#include "support/ui_input.h"

namespace hg {
namespace {

// Rewarded adverts that are never watched to the end.
class FailingAds final : public Object, public IAdManager {
 public:
  bool TryShowInterstitial(Callback, Callback) override { return false; }
  // The failure is reported before the call returns, so a test can check the outcome right after
  // the click.
  void ShowRewarded(Callback /*onCompleted*/, Callback onFailed) override {
    ++shown;
    if (onFailed) {
      onFailed();
    }
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  bool CanShowTrainigInterstitial() const override { return false; }
  bool CanShowMiniGameInterstitial() const override { return false; }
  bool CanGiveRewardWithTicket() const override { return false; }
  void AddTrainigCounter() override {}
  void AddMiniGameCounter() override {}
  // Rewarded adverts claim to be ready, so a caller that asks first still goes on to show one and
  // meets the failure there.
  bool IsRewardedAdReady() const override { return true; }
  bool IsInterstitialAdReady() const override { return false; }

  // Counts the rewarded adverts asked for, which tells a failed advert from one that was not
  // requested.
  int shown = 0;
};

class ShopsTest : public TownTest {
 protected:
  static PlayerController& Player() { return PlayerSystem().GetPlayerController()->GetPlayer(); }
  static SerializableGuid GuidOf(const char* item) { return ItemCatalogue().Get(item)->Guid; }
  // An item without a stash entry counts as zero.
  static int Owned(const char* item) {
    const std::shared_ptr<StashItem> owned = PlayerStash().Find(GuidOf(item));
    return owned ? owned->Quantity() : 0;
  }
  static void SetMoney(float money) { PlayerStat<MoneyStat>().SetBaseValue(money); }
  // With its colour tags.
  static std::string TextOf(const VendingMachineSlotGUI& slot, std::string_view path) {
    return slot.Owner().Find(path)->GetComponent<Text>()->GetText();
  }

  // The wait gives the station's panel time to open before the test looks at it.
  void UseStation(std::string_view station) {
    Find<InteracableBase>(station)->InteractObject(0, &Player());
    Wait(1);
  }
  // Fails the advert path from here on.
  FailingAds& FailAdverts() {
    // The fixture shares ownership with the locator, which keeps the returned reference valid
    // while the test reads its counter. A relaunch puts the regular advert service back.
    failingAds = std::make_shared<FailingAds>();
    ServiceLocator::Instance().RegisterService<IAdManager>(failingAds);
    return *failingAds;
  }

  std::shared_ptr<FailingAds> failingAds;
};

TEST_F(ShopsTest, ACounterSellsForMoneyThatTheBankListsAndItsCloseGivesEveryShortcutBack) {
  GoTo("ShopScene");
  // The hoodie costs more than 30 and the T-shirt 25. The hoodie is clicked first, while the whole
  // sum is there, so its refusal is due to its price and not to the other purchase.
  SetMoney(30);
  UseStation("Clothes");
  const Handle<ShopPanelGUI> shop = ShopPanelGUI::Find();
  ASSERT_TRUE(shop->IsOpen() && Player().IsInteracting());
  EXPECT_EQ(shop->Owner().Find("Backdrop/Panel/TitleBar/Title")->GetComponent<Text>()->GetText(), "Clothes")
      << "the panel is named by its counter";
  const auto entry = [&](const char* item) -> GameObject& {
    for (const Handle<ShopItemGUI>& offer : shop->ActiveItems()) {
      if (offer->Item()->Name == item) {
        return offer->Owner();
      }
    }
    // A missing offer ends the test with the item's name instead of clicking on nothing.
    throw Error(item);
  };
  Click(entry("clothes_hoodie"));
  Click(entry("clothes_tshirt"));
  EXPECT_EQ(std::pair(Owned("clothes_hoodie"), Owned("clothes_tshirt")), std::pair(0, 1));
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), 5);
  const std::vector<MoneyTransactionLog> logs =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::Shopping, 10, 0, TransactionType::All);
  // The refused hoodie leaves no entry in the bank's list.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(std::pair(logs[0].Amount, logs[0].ItemIds), std::pair(25.0f, std::vector<std::string>{"clothes_tshirt"}));

  Tap(Key::Escape);
  Wait(1);
  EXPECT_FALSE(shop->IsOpen() || Player().IsInteracting());
  EXPECT_TRUE(Player().HasWorldInput());
  // Opening the bag by its key proves that closing the shop released the shortcuts, beyond what
  // the player's flags say.
  Tap(Key::I);
  Wait(1);
  EXPECT_TRUE(Player().IsInteracting()) << "the bag's shortcut works again";
}

TEST_F(ShopsTest, TheSearchBarFindsItemsByEditDistanceAsThePlayerTypes) {
  // The names of the entries on show, in order.
  const auto shown = [](const auto& entries, const auto& nameOf) {
    std::vector<std::string> names;
    for (const auto& entry : entries) {
      if (entry->Owner().IsActiveSelf()) {
        names.push_back(nameOf(*entry));
      }
    }
    std::ranges::sort(names);
    return names;
  };
  GoTo("ShopScene");
  UseStation("Food");
  const Handle<ShopPanelGUI> shop = ShopPanelGUI::Find();
  const auto offers = [&] { return shown(shop->ActiveItems(), [](ShopItemGUI& offer) { return offer.Item()->Name; }); };
  // The full number of offers is noted before the search, to be compared once the query is
  // cleared.
  const size_t all = offers().size();
  InputField& field = *shop->Owner().GetComponentInChildren<SGuidSearchbarGUI>()->Owner().GetComponent<InputField>();
  EXPECT_EQ(field.GetText(), "Search...");
  Click(field.Owner());
  EXPECT_EQ(field.GetText(), "") << "the prompt goes at the first click";

  // The tolerated distance is not the same for every query: "enrgy drnk" lacks two letters and is
  // found, while "piz", two letters short of "pizza", finds nothing. "pizz" lacks one and is
  // found, and "Orange jiuce" has two letters swapped.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"enrgy drnk", {"cons_energy-drink"}},
      {"Energy", {"cons_energy-drink"}},
      {"Orange jiuce", {"cons_orange-juice"}},
      {"pizz", {"cons_pizza"}},
      {"piz", {}},
      {"ora", {}},
  };
  for (const auto& [query, expected] : cases) {
    field.SetText(query);
    // The list is filtered as soon as the text changes, without a key that submits it.
    EXPECT_EQ(offers(), expected) << query;
  }
  // A query of blanks counts as no query: the field is emptied and the full offer returns.
  field.SetText("   ");
  EXPECT_EQ(std::pair(field.GetText(), offers().size()), std::pair(std::string(), all));
  Tap(Key::Escape);
  EXPECT_TRUE(shop->IsOpen()) << "the first Esc ends the typing";
  Tap(Key::Escape);
  Wait(1);
  EXPECT_FALSE(shop->IsOpen());

  // The water is there to be filtered out, and the two energy drinks show that one query can find
  // several items.
  for (const char* item : {"cons_energy-drink", "cons_energy-drink_50", "cons_water"}) {
    PlayerStash().Add(item);
  }
  Tap(Key::I);
  Wait(1);
  const Handle<InventoryPanelGUI> bag = Use<Scenes>().FindComponent<InventoryPanelGUI>();
  InputField& bagField = *bag->Owner().GetComponentInChildren<SGuidSearchbarGUI>()->Owner().GetComponent<InputField>();
  Click(bagField.Owner());
  // The query comes in as typed text here, so the field has to have the focus from the click
  // before.
  Input(input_event::Text{"energy"});
  Tap(Key::I);
  EXPECT_EQ(shown(bag->ActiveItems(), [](InventoryItemGUI& entry) { return entry.Item()->ItemData()->Name; }),
            (std::vector<std::string>{"cons_energy-drink", "cons_energy-drink_50"}));
  EXPECT_TRUE(bag->IsOpen()) << "the bag's own key is a letter while the player types";
}

TEST_F(ShopsTest, AVendingMachineSellsTenOfEachAndTestsEachItemsOwnCurrency) {
  GoTo("GymScene");
  SetMoney(100);
  // Four diamonds are one short of the can's price.
  PlayerExchange().SetDiamond(4);
  UseStation("VendingMachine");
  const Handle<VendingMachineViewGUI> view = VendingMachineViewGUI::Find();
  ASSERT_TRUE(view->IsVisible() && Player().IsInteracting());
  EXPECT_EQ(view->ActiveItems().size(), 7u);
  // The XL can costs 5 diamonds: the money would cover it, the diamonds do not.
  const Handle<VendingMachineSlotGUI> xl = view->FindSlot(GuidOf("cons_energy-drink_50"));
  EXPECT_EQ(TextOf(*xl, "Buy/Price"), "<color=red>5</color>");
  EXPECT_FALSE(xl->Owner().Find("Effects/Hunger")->IsActiveSelf()) << "a drink that feeds nothing shows no +0";
  EXPECT_TRUE(xl->Owner().Find("Effects/Energy")->IsActiveSelf());
  PlayerExchange().SetDiamond(5);
  // A fixed amount replaces the balance, so he has 99 and not 199. This also announces a change of
  // money, which the view answers by painting its prices again.
  Service<IFinanceManager>()->SetMoney({.Topic = TransactionTopic::Fixed, .Amount = 99});
  EXPECT_EQ(TextOf(*xl, "Buy/Price"), "5") << "a money change repaints by each item's own currency";
  Click(*xl->Owner().Find("Buy"));
  // The can takes the five diamonds and leaves the money at 99, the starting sum for the bars
  // below.
  EXPECT_EQ(std::pair(Owned("cons_energy-drink_50"), PlayerExchange().Diamond()), std::pair(1, 0.0f));

  const Handle<VendingMachineSlotGUI> bar = view->FindSlot(GuidOf("cons_chocolate-bar"));
  // Ten bars at 3 each use up the machine's stock and cost 30 of the 99.
  for (int i = 0; i < 10; ++i) {
    Click(*bar->Owner().Find("Buy"));
  }
  EXPECT_EQ(Owned("cons_chocolate-bar"), 10);
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), 99 - 30);
  EXPECT_FALSE(view->FindSlot(GuidOf("cons_chocolate-bar"))) << "an empty item leaves the view";
  Tap(Key::Escape);
  Wait(1);
  EXPECT_FALSE(Player().IsInteracting());
  EXPECT_TRUE(Player().HasWorldInput());

  // Opening the view again does not refill the machine. The sold-out bar is listed once more, but
  // with a disabled button and a red 0.
  UseStation("VendingMachine");
  const Handle<VendingMachineSlotGUI> empty = view->FindSlot(GuidOf("cons_chocolate-bar"));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->Owner().Find("Buy")->GetComponent<Button>()->IsInteractable());
  EXPECT_EQ(TextOf(*empty, "Stock/Amount"), "<color=red>0</color>");
}

TEST_F(ShopsTest, WithoutTheMoneyOnlyAWatchedAdvertDispensesAndUsesUpTheOffer) {
  const auto claims = [] { return Service<IWatchToEarnManager>()->GetClaimCount("vending"); };
  // Both currencies are set to zero, so the purchase is out of reach whichever one the item costs.
  // The view is closed afterwards, so that the next item starts with a fresh interaction.
  const auto buyBroke = [this](const char* item) {
    SetMoney(0);
    PlayerExchange().SetDiamond(0);
    UseStation("VendingMachine");
    Click(*VendingMachineViewGUI::Find()->FindSlot(GuidOf(item))->Owner().Find("Buy"));
    Tap(Key::Escape);
    Wait(1);
  };
  GoTo("GymScene");
  ASSERT_TRUE(Service<IWatchToEarnManager>()->IsClaimable("vending"));
  // Claims are compared with this starting count, so the test does not depend on the offer being
  // unused.
  const int before = claims();
  const FailingAds& ads = FailAdverts();
  for (const char* item : {"cons_granola-bar", "cons_energy-drink_50"}) {
    buyBroke(item);
  }
  // The two adverts shown prove that both purchases got as far as the advert, and neither an item
  // nor a claim followed.
  EXPECT_EQ(std::tuple(ads.shown, Owned("cons_granola-bar") + Owned("cons_energy-drink_50"), claims()),
            std::tuple(2, 0, before))
      << "a failed advert changes nothing";

  // The relaunch drops the failing adverts, so from here on the rewarded ones complete.
  Relaunch();
  GoTo("GymScene");
  for (const char* item : {"cons_detox-drink", "cons_energy-drink_50"}) {
    buyBroke(item);
    EXPECT_EQ(Owned(item), 1) << item;
  }
  EXPECT_EQ(std::pair(PlayerStat<MoneyStat>().BaseValue(), PlayerExchange().Diamond()), std::pair(0.0f, 0.0f));
  // Each dispensed item uses one claim of the offer, so two purchases raise the count by two.
  EXPECT_EQ(claims(), before + 2);
}

TEST_F(ShopsTest, TimeAwayIsPaidOnceByItsBandAndThePopupDoesNotComeBack) {
  OfflineEarningRewardData bands;
  // An entry holds the start and the end of its band in hours, then the reward. The gap from 24 to
  // 30 is intended for the case of 26 hours.
  bands.rewardEntries = {{0, 1, 0}, {1, 8, 100}, {8, 24, 500}, {30, 40, 900}};
  // A band includes its start and excludes its end, so 8 hours give 500 and not 100. Time in the
  // gap or below zero earns nothing, and 72 hours, past the last band, still earn that band's 900.
  const std::pair<double, int> cases[] = {{-5, 0}, {0.5, 0}, {3, 100}, {8, 500}, {26, 0}, {72, 900}};
  for (const auto& [hours, reward] : cases) {
    const std::optional<OfflineRewardEntry> band = bands.GetReward(TimeSpan::FromHours(hours));
    // No band and a band with a reward of 0 count alike here.
    EXPECT_EQ(band ? band->reward : 0, reward) << hours;
  }

  const auto popup = [] { return UI().GetElement<OfflineEarningPopUp>(UIIDs::kOfflineEarningPopUp); };
  // The next start comes that many hours of the wall clock later.
  const auto returnAfter = [this](double hours) {
    // The start time is fixed before the game is saved and closed, so the new run begins that many
    // hours after the present one.
    options.virtualStartTicks = (Time::UtcNow() + TimeSpan::FromHours(hours)).Ticks();
    SaveAndRelaunch();
  };
  // The greeting that follows the prologue.
  const auto greet = [this] {
    Service<IPanelSequentialViewer>()->ActiveSequentialPanel(PanelSequentialViewerKeys::kFirstViewer);
    Wait(1);
  };
  EXPECT_FALSE(popup()->CanShowable()) << "a career's first start has been away for no time";
  returnAfter(5);
  greet();
  ASSERT_TRUE(popup()->IsVisible());
  // The balance is read after the greeting and before a claim, so the popup by itself has paid
  // nothing yet.
  const float money = PlayerStat<MoneyStat>().BaseValue();
  FailAdverts();
  popup()->AdClaimButtonClick(2);
  // The plain claim comes after the failed advert and has to pay nothing, as the first choice has
  // already used up the reward.
  popup()->NormalClaimButtonClick(1);
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), money) << "a failed advert forfeits the reward";
  EXPECT_FALSE(popup()->IsVisible() || popup()->CanShowable());

  // The new start brings back adverts that complete, and a new time away makes the popup available
  // again.
  returnAfter(5);
  greet();
  ASSERT_TRUE(popup()->IsVisible());
  const auto finance = Service<IFinanceManager>();
  // The log's length is noted before the claim, since the career may already have entries of its
  // own.
  const size_t entries = finance->GetMoneyTransactionLogs(TransactionTopic::All, 1000, 0, TransactionType::All).size();
  int moneyEvents = 0;
  finance->OnMoneyChanged.Subscribe(&App(), [&moneyEvents](float, float) { ++moneyEvents; });
  Click(*popup()->Owner().FindDescendant("Double"));
  // The second click must not pay again: five hours are worth 150, doubled to 300 by the advert,
  // and a further plain claim would make it 450.
  Click(*popup()->Owner().FindDescendant("Claim"));
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), money + 150 * 2) << "one claim, after the advert, at its factor";
  EXPECT_EQ(finance->GetMoneyTransactionLogs(TransactionTopic::All, 1000, 0, TransactionType::All).size(), entries)
      << "the reward goes straight to the money, with no bank entry";
  // Listeners of the finance manager are not told of this reward, so code that follows the balance
  // through that event misses it.
  EXPECT_EQ(moneyEvents, 0);
  // The handler refers to a local counter, so it is taken off before the test ends and the counter
  // is gone.
  finance->OnMoneyChanged.Unsubscribe(&App());
  EXPECT_FALSE(popup()->IsVisible());
  greet();
  EXPECT_FALSE(popup()->IsVisible()) << "a claimed popup is skipped by a later greeting";
}

}  // namespace
}  // namespace hg
