/*
 * Opens the bag and the shop in a running career by taps and clicks, then checks what the panels
 * list, what the stash holds and whether the player has his controls back. The fixture empties the
 * stash first, since the tests count rows and rely on their positions. Stats are set just before a
 * click, so that a known value decides what it does.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "game/hud/item_panels/inventory_panel.h"
#include "game/hud/item_panels/shop_panel.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/world/player/player_controller.h"
#include "support/career_test.h"
#include "support/ui_input.h"

namespace hg {
namespace {

class PanelsTest : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    Wait(1);
    // The list is asked for again on each pass, because the removal changes it.
    while (!PlayerStash().GetStashedItems().empty()) {
      PlayerStash().Remove(PlayerStash().GetStashedItems().front()->Guid());
    }
  }

  static InventoryPanelGUI& Bag() { return *Use<Scenes>().FindComponent<InventoryPanelGUI>(); }
  static bool Owns(const char* item) { return PlayerStash().Exists(ItemCatalogue().Get(item)->Guid); }
};

TEST_F(PanelsTest, ClosingTheBagAtAnyMomentGivesControlBack) {
  Bag().Init();
  const PlayerController& player = PlayerSystem().GetPlayerController()->GetPlayer();
  // Closes almost at once after opening, then after a full second, then with the other key.
  for (const auto& [seconds, key] : {std::pair(0.1f, Key::I), std::pair(1.0f, Key::I), std::pair(1.0f, Key::Escape)}) {
    Tap(Key::I);
    Wait(seconds);
    EXPECT_TRUE(Bag().IsOpen() && player.IsInteracting());
    Tap(key);
    Wait(1);
    EXPECT_FALSE(Bag().IsOpen() || player.IsInteracting());
    EXPECT_TRUE(player.HasWorldInput());
  }
}

TEST_F(PanelsTest, TheBagListsFoodAndKeepsAnEnergyDrinkThatWouldBeWasted) {
  // Labelled like food, but no food: it is passed over, and what follows it is still listed.
  ItemCatalogue().Get("shoes_maestro")->Labels = {"cons"};
  PlayerStash().Add("shoes_maestro");
  PlayerStash().Add("cons_energy-drink");
  Await(Bag().Open());
  ASSERT_EQ(Bag().ActiveItems().size(), 1u);
  const Handle<GameObject> use = Bag().ActiveItems().front()->Owner().Find("Use");

  // At 100 the press must leave the drink in the stash; at 50 the same button uses it up.
  PlayerStat<EnergyStat>().SetBaseValue(100);
  use->GetComponent<Button>()->Press();
  EXPECT_TRUE(Owns("cons_energy-drink"));
  PlayerStat<EnergyStat>().SetBaseValue(50);
  Click(*use);
  EXPECT_FALSE(Owns("cons_energy-drink"));
  EXPECT_TRUE(Bag().ActiveItems().empty());
}

TEST_F(PanelsTest, TheShopListsWhatIsOwnedFirstAndSellsOnlyForEnoughMoney) {
  const auto vendor = std::make_shared<ItemVendor>();
  vendor->Items = {"cons_banana", "shoes_maestro"};
  PlayerStash().Add("shoes_maestro");
  const Handle<ShopPanelGUI> shop = ShopPanelGUI::Find();
  Await(shop->Open(vendor));
  // The shoes come first although the vendor lists them second, because they are already owned.
  GameObject& boots = shop->ActiveItems().at(0)->Owner();
  GameObject& banana = shop->ActiveItems().at(1)->Owner();
  EXPECT_EQ(TextsIn(boots).at(1), "Owned");

  const auto price = static_cast<float>(ItemCatalogue().Get("cons_banana")->Price);
  // The money covers exactly one banana: the first click leaves 0 and the second is refused, so
  // the count stays at 1.
  PlayerStat<MoneyStat>().SetBaseValue(price);
  Click(banana);
  Click(banana);
  EXPECT_EQ(TextsIn(banana).at(1), "Owned: 1");
  EXPECT_EQ(PlayerStat<MoneyStat>().ModifiedValue(), 0);
  EXPECT_TRUE(WasLogged("NotEnoughMoney"));
}

}  // namespace
}  // namespace hg
