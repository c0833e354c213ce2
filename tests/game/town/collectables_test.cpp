/*
 * Follows one collectable card from the interaction through its panel into the player's stash,
 * then across a save and a relaunch. The item is granted by the click on collect, not by the
 * interaction.
 */
#include "game/town/collectables/collectables.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/ui/ui_manager.h"
#include "game/world/player/player_controller.h"
#include "town_test.h"

namespace hg {
namespace {

class CollectablesTest : public TownTest {
 protected:
  static bool Holds(const std::string& item) { return PlayerStash().Exists(ItemCatalogue().Get(item)->Guid); }
};

TEST_F(CollectablesTest, ACardIsHisAtContinueAndIsNotPlacedAgain) {
  const Handle<CollectableInteractable> card = Find<CollectableInteractable>("TheWall");
  ASSERT_TRUE(card);
  PlayerController& player = PlayerSystem().GetPlayerController()->GetPlayer();
  card->Interact(&player);
  EXPECT_FALSE(card->IsInteractable()) << "once a visit";
  Wait(2);
  const Handle<IUIElement> panel = UI().GetElement(UIIDs::kCollectablePanel);
  ASSERT_TRUE(panel->IsVisible());
  // The panel is already open here, yet the stash must still be without the card.
  EXPECT_FALSE(Holds("card_keeper"));

  card->Owner().GetComponent<CollectableCard>()->OnCollectClicked();
  EXPECT_TRUE(Holds("card_keeper")) << "before the card has flown away";
  Wait(1);
  EXPECT_TRUE(player.HasWorldInput());

  SaveAndRelaunch();
  GoTo("HomeScene");
  EXPECT_FALSE(Find<CollectableCard>("TheWall")->Owner().IsActiveSelf());
  // The card that was not collected is the control: only the one he holds may be missing from the
  // scene.
  EXPECT_TRUE(Find<CollectableCard>("Finisher")->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace hg
