/*
 * Checks that the finder gathers the sprites of the images below its object into a list without
 * repeats, in the order of the hierarchy.
 */
#include "game/ui/sprite_finder.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class SpriteFinderTest : public EngineTest {};

TEST_F(SpriteFinderTest, EachPictureIsCollectedOnceInTheOrderFirstMetHiddenOnesIncluded) {
  const Handle<GameObject> panel = Spawn(R"(
SpriteFinderOnObject: {}
children:
  - {name: Star, Image: {sprite: "icon:star"}}
  - {name: Blank, Image: {}}
  - {name: Hidden, active: false, children: [{Image: {sprite: "icon:bolt"}}]}
  - {name: StarAgain, Image: {sprite: "icon:star"}}
)");
  const Handle<SpriteFinderOnObject> finder = panel->GetComponent<SpriteFinderOnObject>();
  // No image uses this sprite, so it must be gone afterwards: collecting replaces the list.
  finder->collectedSprites = {Load<Sprite>("icon:home")};
  finder->CollectUniqueSprites();
  // Four images give two entries, since Blank has no sprite and StarAgain repeats the first.
  ASSERT_EQ(finder->collectedSprites.size(), 2u);
  EXPECT_EQ(finder->collectedSprites[0], Load<Sprite>("icon:star"));
  EXPECT_EQ(finder->collectedSprites[1], Load<Sprite>("icon:bolt"));
  EXPECT_TRUE(WasLogged("Collected 2 unique sprites."));
}

}  // namespace
}  // namespace hg
