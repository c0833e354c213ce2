/*
 * Checks which product cards the shop shows as its tabs change, and that a purchase changes the
 * player's balance once. Tests open the canvas through the UI manager and look for cards by
 * product id among the active items of the open tab, so a card from another tab counts as absent.
 */
#include "game/character_panel/shop/shop_canvas.h"
#include "engine/ui/selectable.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/services/store/store_cards.h"
#include "game/ui/ui_ids.h"
#include "game/ui/ui_manager.h"
#include "support/career_test.h"

namespace hg {
namespace {

class ShopCanvasTest : public CareerTest {
 protected:
  static Handle<ShopCanvas> Shop() { return UI().GetElement<ShopCanvas>(UIIDs::kShopCanvas); }
  static std::vector<Handle<BaseStoreProduct>> Cards() {
    return Shop()->Content()->ActiveContent()->Layout()->ActiveItems();
  }
  // Cards without a model are skipped. The result is null when the open tab lacks the product, so
  // open its tab before calling Purchase on it.
  static Handle<BaseStoreProduct> Card(const std::string& id) {
    for (const Handle<BaseStoreProduct>& card : Cards()) {
      if (card->Model() && card->Model()->id == id) {
        return card;
      }
    }
    return nullptr;
  }
};

TEST_F(ShopCanvasTest, ShownAloneItOpensTheFirstTabAndHidingKeepsTheOpenTab) {
  UI().OpenUI(UIIDs::kShopCanvas);
  ASSERT_TRUE(Shop()->Content()->ActiveContent());
  EXPECT_TRUE(Card("money_small"));
  Shop()->OpenTab(3);
  EXPECT_TRUE(Card("shoes_cannon"));
  EXPECT_FALSE(Card("money_small"));
  Shop()->Hide();
  UI().OpenUI(UIIDs::kShopCanvas);
  EXPECT_TRUE(Card("shoes_cannon"));
  EXPECT_THROW(Shop()->OpenTab(6), Error);
  Shop()->Hide();
}

TEST_F(ShopCanvasTest, ACardBuysOnceThroughTheStoreAfterItsTabOpenedAgain) {
  PlayerExchangeManager& exchange = PlayerSystem().ExchangeManager();
  exchange.SetDiamond(100);
  UI().OpenUI(UIIDs::kShopCanvas);
  // Leaves the first tab and returns before buying. If the card were still hooked up from its
  // first showing, one purchase would count twice and leave 80 diamonds, not 90.
  Shop()->OpenTab(1);
  Shop()->OpenTab(0);
  const float money = exchange.Money();
  Card("money_small")->Purchase();
  EXPECT_FLOAT_EQ(exchange.Diamond(), 90);
  EXPECT_FLOAT_EQ(exchange.Money(), money + 500);
  Shop()->Hide();
}

}  // namespace
}  // namespace hg
