/*
 * Takes food orders through payment, the countdown, pickup and eating, at the café shelf and at
 * the fridge. Stations show an order and hand it over, while the order book, a service, keeps it
 * by the name of its place and counts it down whether or not that scene is loaded. Most tests
 * share one made-up dish, whose price, 90 seconds and stat changes give the expected numbers. The
 * last test feeds the book a save in an older layout.
 */
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/ui/text.h"
#include "game/economy/finance/finance.h"
#include "game/town/food/food_order.h"
#include "game/town/food/food_order_book.h"
#include "game/town/food/food_stations.h"
#include "game/world/player/player_controller.h"
#include "town_test.h"

namespace hg {
namespace {

class FoodTest : public TownTest {
 protected:
  // The currency is given by its type name, so one helper makes dishes for money and for diamonds.
  // Eating this dish adds 10 to hunger and takes 5 from toilet.
  static Order Dish(const char* currency, int price) {
    Order order;
    order.ui.orderName = "cafe_sandwich";
    order.CurrencyType = TypeInfo::Find(currency);
    order.money = price;
    order.PreparingTime = 90;
    order.results = {{.statType = &TypeOf<HungerStat>(), .addValue = 10},
                     {.statType = &TypeOf<ToiletStat>(), .addValue = -5}};
    return order;
  }
};

TEST_F(FoodTest, APaymentIsCheckedWhenMadeAndARefusalSpendsNothing) {
  const struct {
    const char* currency;
    float held;
    int price;
    bool paid;
    // Each currency is tried with just enough or more, and with one too few. Holding exactly the
    // price, 3 for 3, still pays and leaves 0.
    float left;
  } cases[] = {
      {"MoneyStat", 20, 12, true, 8},
      {"MoneyStat", 11, 12, false, 11},
      {"DiamondStat", 3, 3, true, 0},
      {"DiamondStat", 2, 3, false, 2},
  };
  for (const auto& c : cases) {
    FloatStat& wallet = *PlayerStatController().GetStatByName(c.currency).As<FloatStat>();
    wallet.SetBaseValue(c.held);
    EXPECT_EQ(food::Pay(Dish(c.currency, c.price)), c.paid) << c.currency << " " << c.held;
    EXPECT_EQ(wallet.BaseValue(), c.left) << c.currency << " " << c.held;
  }
  const auto logged =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::Shopping, 1, 0, TransactionType::Spend);
  // Four payments are tried but one entry is expected: the refused ones spend nothing, and the one
  // in diamonds is not a money transaction.
  ASSERT_EQ(logged.size(), 1U);
  // The bank names the dish, never its id.
  EXPECT_EQ(logged[0].GetDescription(), "Club sandwich");
}

TEST_F(FoodTest, EatingRaisesTheStatsWithinTheirLimits) {
  PlayerStat<HungerStat>().SetBaseValue(95);
  PlayerStat<ToiletStat>().SetBaseValue(50);
  food::Consume(Dish("MoneyStat", 1));
  // 95 + 10 would be 105, so the stat stops at its limit of 100, while 50 - 5 gives 45 with no
  // limit in the way.
  EXPECT_EQ(PlayerStat<HungerStat>().BaseValue(), 100);
  EXPECT_EQ(PlayerStat<ToiletStat>().BaseValue(), 45);
}

TEST_F(FoodTest, TheCountdownRunsFromOneSecondUnderItsTimeAndSaysWhenItIsReady) {
  EXPECT_EQ(food::Clock(90), "01:30");
  // Part seconds are cut off, not rounded: 59.9 reads 00:59, not 01:00.
  EXPECT_EQ(food::Clock(59.9f), "00:59");
  GoTo("CafeScene");
  const Handle<OrderReciveStation> pickup = Find<OrderReciveStation>("Pickup");
  const Handle<Text> countdown = Find<OrderTimer>("Timer")->Owner().Find("Time")->GetComponent<Text>();
  pickup->OpenStation(Dish("MoneyStat", 1));
  Wait(0.03f);
  // About 89.97 seconds are left after this short wait, and cutting off the fraction gives 01:29.
  EXPECT_EQ(countdown->GetText(), "01:29");
  EXPECT_EQ(pickup->State(), OrderReciveStationState::Prapering);
  Wait(90);
  EXPECT_EQ(pickup->State(), OrderReciveStationState::WaitingToPickup);
  EXPECT_EQ(countdown->GetText(), "READY TO COLLECT");
}

TEST_F(FoodTest, TheFridgeShowsTheDishOrderedUntilItIsEatenAndThenTakesANewOrderAtOnce) {
  const Handle<FridgeOrderReceiveStation> fridge = Find<FridgeOrderReceiveStation>("FridgeShelf");
  ASSERT_TRUE(fridge);
  Order salad = Dish("MoneyStat", 1);
  salad.OrderId = "salad";
  // With no preparing time the order is ready almost at once, but the blurred state can still be
  // seen before the next frames run.
  salad.PreparingTime = 0;
  fridge->OpenStation(salad);
  const Handle<BlurrableObject> shown = fridge->ShownModel();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Owner().Parent()->Name(), "Shown") << "a copy of the dish, not the dish kept for copying";
  EXPECT_TRUE(shown->Owner().IsActiveInHierarchy());
  EXPECT_TRUE(shown->IsBlurred()) << "out of focus while it is on its way";
  EXPECT_EQ(shown->Owner().Layer(), 4);

  Wait(0.1f);
  ASSERT_EQ(fridge->State(), OrderReciveStationState::WaitingToPickup);
  EXPECT_FALSE(shown->IsBlurred()) << "sharp once it is ready";
  // The layer changes together with the blur: 4 while the dish is on its way, 0 once it is ready.
  EXPECT_EQ(shown->Owner().Layer(), 0);
  PlayerStat<HungerStat>().SetBaseValue(50);
  fridge->Interact(&PlayerSystem().GetPlayerController()->GetPlayer());
  // At the fridge one interaction both eats the dish, 50 + 10, and closes the station, which frees
  // it for the next order.
  EXPECT_EQ(PlayerStat<HungerStat>().BaseValue(), 60);
  EXPECT_EQ(fridge->State(), OrderReciveStationState::Close);
  Wait(0.1f);
  // The handle tests false once the shown copy is gone, so the model must be destroyed and not
  // merely hidden.
  EXPECT_FALSE(shown);

  Order unknown = salad;
  unknown.OrderId = "no_such_dish";
  fridge->OpenStation(unknown);
  EXPECT_FALSE(fridge->ShownModel()) << "an order without a dish of its own shows none";
  fridge->CloseStation();
}

TEST_F(FoodTest, AnOrderWaitsAtItsPlaceWhileHeIsAwayAndCountsOnMeanwhile) {
  GoTo("CafeScene");
  Find<OrderReciveStation>("Pickup")->OpenStation(Dish("MoneyStat", 1));
  // The book is fetched as a service, so this handle is still used after the café has been left.
  const Handle<IFoodOrderBook> book = Service<IFoodOrderBook>();
  ASSERT_TRUE(book->Find("Cafe"));
  GoTo("MapScene");
  Wait(30);
  // 57 seconds are expected here, within half a second.
  EXPECT_NEAR(book->SecondsLeft("Cafe"), 90 - 30 - 3, 0.5) << "the countdown goes on where the café is not loaded";

  GoTo("CafeScene");
  // The scene was loaded anew, so the station has to be found again. It must take its state from
  // the book, as nothing in the test reopens it.
  const Handle<OrderReciveStation> pickup = Find<OrderReciveStation>("Pickup");
  EXPECT_EQ(pickup->State(), OrderReciveStationState::Prapering) << "the order is back on its shelf";
  EXPECT_TRUE(pickup->Owner().IsActiveInHierarchy());
  // About 57 seconds were left, so 60 more are enough to make the order ready.
  Wait(60);
  EXPECT_EQ(pickup->State(), OrderReciveStationState::WaitingToPickup);
  PlayerStat<HungerStat>().SetBaseValue(50);
  pickup->Interact(&PlayerSystem().GetPlayerController()->GetPlayer());
  EXPECT_EQ(PlayerStat<HungerStat>().BaseValue(), 60);
  EXPECT_FALSE(book->Find("Cafe")) << "eaten, the place is free";
}

TEST_F(FoodTest, AnOrderOfASaveWrittenBeforeItsRecordIsStillHis) {
  // A save of the time when the orders were kept among the data containers: a lasagne on its way to the fridge.
  constexpr std::string_view kOlderOrders =
      R"({"$type":"FoodOrderBookContainer, Homegrown","containerName":"FoodOrders","Orders":{"$type":)"
      R"("List<OrderOnTheWay>","$values":[{"$type":"OrderOnTheWay, Homegrown","place":"Fridge","order":{"$type":)"
      R"("Order, Homegrown","OrderId":"lasagne","ui":{"$type":"OrderUI, Homegrown","orderName":"fridge_lasagne",)"
      R"("orderImg":"emoji:🍲"},"CurrencyType":{"$type":"SerializableType, Homegrown","assemblyQualifiedName":)"
      R"("MoneyStat, Homegrown"},"money":11,"PreparingTime":75,"results":{"$type":"List<OrderResult>","$values":[)"
      R"({"$type":"OrderResult, Homegrown","showOnUI":true,"statType":{"$type":"SerializableType, Homegrown",)"
      R"("assemblyQualifiedName":"HungerStat, Homegrown"},"icon":"hunger","addValue":55.0}]},"Effects":{"$type":)"
      R"("List<EffectBase>","$values":[]}},"secondsLeft":71.58}]}})";
  // The text that opens the list of containers in the save. The older container is inserted right
  // behind its bracket.
  constexpr std::string_view kCustomList = R"("customContainers":{"$type":"List<CustomDataContainer>","$values":[)";
  // Writes a current save first, so that the older record is put into a complete file.
  SaveAndRelaunch();
  const std::filesystem::path save = DataFolder() / "Save_0" / "GeneralData.json";
  std::string text = ReadFile(save);
  const std::size_t list = text.find(kCustomList);
  ASSERT_NE(list, std::string::npos);
  const std::size_t at = list + kCustomList.size();
  // The comma is needed only when other containers follow. In an empty list the next character is
  // the closing bracket, and a comma before it would be invalid JSON.
  text.insert(at, std::string(kOlderOrders) + (text[at] == ']' ? "" : ","));
  RewriteSaveFile("GeneralData.json", text);

  // No save is made on this relaunch, so the edited file is what gets loaded.
  Relaunch();
  const Order* order = Service<IFoodOrderBook>()->Find("Fridge");
  ASSERT_TRUE(order);
  EXPECT_EQ(order->OrderId, "lasagne");
  // The countdown resumes from the 71.58 seconds stored, not from the dish's full 75.
  EXPECT_NEAR(Service<IFoodOrderBook>()->SecondsLeft("Fridge"), 71.58, 0.5);

  SaveAndRelaunch();
  EXPECT_EQ(ReadFile(save).find("FoodOrderBookContainer"), std::string::npos) << "the older container is gone";
  ASSERT_TRUE(Service<IFoodOrderBook>()->Find("Fridge")) << "the order was saved in its own record";
  EXPECT_NEAR(Service<IFoodOrderBook>()->SecondsLeft("Fridge"), 71.58, 0.5);
}

}  // namespace
}  // namespace hg
