/*
 * Exercises the player's stash together with the item catalogue, the console commands, the shop
 * and the saves. The tests name items by their catalogue name, while the stash finds its entries
 * by the item's Guid, so the helpers translate between the two. Refused actions are checked for
 * their reason and for leaving stash and money as they were.
 */
#include "game/economy/items/inventory.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/console/console.h"
#include "game/core/data/save_storage.h"
#include "game/economy/finance/finance.h"
#include "game/economy/items/shop_rules.h"
#include "game/player/player_system.h"
#include "support/game_test.h"

namespace hg {
namespace {

class InventoryTest : public GameTest {
 protected:
  // Returns the catalogue's own record, not a copy: a change made through it holds for the whole
  // running game. The name must exist, since the result is dereferenced unchecked.
  static ItemData& Item(const std::string& name) { return *ItemCatalogue().Get(name); }
  static int Owned(const std::string& name) {
    const std::shared_ptr<StashItem> entry = PlayerStash().Find(Item(name).Guid);
    return entry ? entry->Quantity() : 0;
  }
  static BuyResult Buy(const std::string& name) {
    return ShopExtensions::Buy(Item(name), PlayerStash(), *Service<IFinanceManager>());
  }
};

TEST_F(InventoryTest, ARefusalSaysWhyAndChangesNothing) {
  // Lowering the limit in the catalogue lets two bananas fill the stack, so the first case below
  // is refused as a third.
  Item("cons_banana").MaxStackSize = 2;
  PlayerStash().Add("cons_banana");
  PlayerStash().Add("cons_banana");
  const std::string before = Use<Console>().Execute("inventory.stash").text;
  EXPECT_TRUE(ContainsText(before, "cons_banana x2"));

  const std::pair<const char*, const char*> cases[] = {
      {"inventory.add cons_banana", "Item stack is full."},
      {"inventory.add vehicle_car_cheap", "Item is not stackable."},
      {"inventory.add goat", "Item with Name : goat not found in the item data container."},
      {"inventory.remove cons_pizza", "not found in the stash."},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_TRUE(ContainsText(Use<Console>().Execute(line).text, reason)) << line;
  }
  EXPECT_EQ(Use<Console>().Execute("inventory.stash").text, before);
}

TEST_F(InventoryTest, ADrinkIsUsedUpAndActsOnThePlayer) {
  // Starting at 50 leaves room both ways, so that the +8 and -8 cannot be hidden by a limit of the
  // stat.
  PlayerStat<EnergyStat>().SetBaseValue(50);
  PlayerStat<ToiletStat>().SetBaseValue(50);
  PlayerStash().Add("cons_coffee");
  PlayerStash().Use(nullptr, Item("cons_coffee").Guid);

  EXPECT_FALSE(PlayerStash().Exists(Item("cons_coffee").Guid));
  // The failing second use comes before the stats are read: had it acted on the player before
  // failing, energy would show 66 instead of 58.
  EXPECT_NE(FailureOf([] { PlayerStash().Use(nullptr, Item("cons_coffee").Guid); }), "");
  EXPECT_EQ(PlayerStat<EnergyStat>().BaseValue(), 58);
  EXPECT_EQ(PlayerStat<ToiletStat>().BaseValue(), 42);
  EXPECT_TRUE(PlayerEffectController().HasEffect("Caffeine"));
}

TEST_F(InventoryTest, NoPaymentNoItem) {
  const auto price = static_cast<float>(Item("shoes_classic").Price);
  PlayerExchange().SetMoney(price - 1);
  // The modifier raises the money stat without touching its base value of price - 1. The refusal
  // shows that a purchase is judged by the money really there.
  PlayerStatController().AddModifier(
      MakeModifier<FloatStatModifier>(TypeOf<MoneyStat>(), ModifierOperationType::CumulativeAdd, 1));
  EXPECT_EQ(Buy("shoes_classic"), BuyResult::NotEnoughMoney);
  EXPECT_EQ(Owned("shoes_classic"), 0);

  PlayerExchange().SetMoney(2 * price);
  EXPECT_EQ(Buy("shoes_classic"), BuyResult::Success);
  // One price is still left, so this refusal is about space. The balance below proves that nothing
  // was charged for it.
  EXPECT_EQ(Buy("shoes_classic"), BuyResult::NotEnoughSpace);
  EXPECT_EQ(Owned("shoes_classic"), 1);
  EXPECT_EQ(PlayerStat<MoneyStat>().BaseValue(), price);
}

// What the stash held stays his: a save that holds an item the catalogue no longer has cannot stand, and the career
// comes back from the save before.
TEST_F(InventoryTest, AnItemThatLeftTheCatalogueBringsBackTheSaveBefore) {
  PlayerStash().Add("cons_banana");
  SaveToDisk();
  PlayerStash().Add("cons_pizza");
  const std::string pizzaMark = std::to_string(Item("cons_pizza").Guid.Part1);
  SaveToDisk();
  const std::filesystem::path save = DataFolder() / "Save_0" / "GeneralData.json";
  // Replacing the first part of the pizza's Guid in the latest save leaves an entry that matches
  // no catalogue item.
  RewriteSaveFile("GeneralData.json", ReplaceAll(ReadFile(save), pizzaMark, "1"));

  Relaunch();
  EXPECT_TRUE(TakeError("which is not in the item data container"));
  // Dropping just the pizza would give the same two counts below; this flag shows that the whole
  // earlier save was taken.
  EXPECT_TRUE(Service<ISaveLoadManager>()->CameBackFromEarlierSave());
  EXPECT_EQ(Owned("cons_pizza"), 0);
  EXPECT_EQ(Owned("cons_banana"), 1);
}

}  // namespace
}  // namespace hg
