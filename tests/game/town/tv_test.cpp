/*
 * Checks the studio's television: its effect on the player, its channels, picture rate and
 * loading, and the fit of the screen to the set in the slot. The fixture loads the studio, finds
 * the station and gives it half a second before a test begins. Tests steer the station through its
 * worker methods, and the last one changes the set through the slot and the screen control.
 */
#include "game/economy/items/item_data.h"
#include "game/player/player_system.h"
#include "game/shops/item_placement.h"
#include "game/town/tv/television.h"
#include "town_test.h"

namespace hg {
namespace {

// The studio's television, with its three channels: highlights, news and a cartoon.
class TelevisionTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    GoTo("StudioScene");
    tv = Find<TVStation>("TV");
    ASSERT_TRUE(tv);
    Wait(0.5f);
  }

  static bool HasEffect() {
    return std::ranges::any_of(PlayerEffectController().Effects(),
                               [](const auto& effect) { return effect->EffectID == "WatchingTV"; });
  }

  Handle<TVStation> tv;
};

TEST_F(TelevisionTest, OnAndOffCarryTheEffectAndZappingWrapsRound) {
  tv->OpenCloseTVWorker();
  EXPECT_TRUE(tv->IsTVOn());
  EXPECT_TRUE(HasEffect());
  tv->ForceOpenTVWorker();
  EXPECT_EQ(std::ranges::count_if(PlayerEffectController().Effects(),
                                  [](const auto& effect) { return effect->EffectID == "WatchingTV"; }),
            1)
      << "a second switch-on adds no second effect";
  // Channels run from 0 to 2 and the set starts at 0: one back gives 2, one on from there gives 0.
  tv->PreviousChannelWorker();
  EXPECT_EQ(tv->CurrentChannel(), 2);
  tv->NextChannelWorker();
  EXPECT_EQ(tv->CurrentChannel(), 0);
  tv->OpenCloseTVWorker();
  EXPECT_FALSE(tv->IsTVOn());
  EXPECT_FALSE(HasEffect());
}

TEST_F(TelevisionTest, NoMoreThanTwelvePicturesASecond) {
  tv->OpenCloseTVWorker();
  Wait(0.5f);
  int changes = 0;
  // Renewing last on every frame counts each change once, also when the pictures start over.
  for (int frame = 0, last = tv->CurrentFrame(); frame < 60; ++frame) {
    Frames(1);
    changes += tv->CurrentFrame() != last ? 1 : 0;
    last = tv->CurrentFrame();
  }
  // What a frame overshoots is dropped, so a second of 60 frames shows 10 to 12 pictures, never more.
  EXPECT_LE(changes, 12);
  // Twelve a second is one picture every 5 frames. Where rounding leaves the fifth frame just
  // short, the sixth brings the picture, and 60 / 6 = 10.
  EXPECT_GE(changes, 10);
}

TEST_F(TelevisionTest, QuickZappingShowsOnlyTheChannelChosenLast) {
  tv->OpenCloseTVWorker();
  // Five steps on from channel 0 pass 1, 2, 0 and 1 and end on 2, the cartoon. No frame runs in
  // between, so the earlier choices are overtaken before they can be shown.
  for (int i = 0; i < 5; ++i) {
    tv->NextChannelWorker();
  }
  Wait(1);
  EXPECT_EQ(tv->CurrentLabel(), "tv/cartoon");
  EXPECT_FALSE(tv->IsLoading()) << "every switch settles the loading";
  // Back to a channel seen before: at once, and still not loading.
  tv->NextChannelWorker();
  EXPECT_EQ(tv->CurrentLabel(), "tv/highlights");
  EXPECT_FALSE(tv->IsLoading());
}

TEST_F(TelevisionTest, TheScreenFitsTheSetInTheSlotAndGoesWithIt) {
  ItemPlacementComponent& slot = *Find<ItemPlacementComponent>("TVSlot");
  GameObject& screen = *tv->Owner().Find("Screen");
  ASSERT_TRUE(slot.IsPlaced()) << "a home comes with its set";
  EXPECT_TRUE(screen.IsActiveSelf());
  EXPECT_FLOAT_EQ(screen.LocalScale().x, 1);

  // Taking the set away hides the screen; placing another shows it again at the scale and offset
  // that belong to that set.
  slot.Remove();
  EXPECT_FALSE(screen.IsActiveSelf());
  slot.Place(ItemCatalogue().Get("deco_tv_big")->Guid);
  EXPECT_TRUE(screen.IsActiveSelf());
  EXPECT_FLOAT_EQ(screen.LocalScale().x, 1.278f);
  EXPECT_FLOAT_EQ(screen.LocalPosition().z, 0.006f);

  tv->Owner().GetComponent<TVScreenControl>()->DecorationPlaceBridge({.IsPlaced = true, .ItemName = "deco_sofa_navy"});
  EXPECT_FLOAT_EQ(screen.LocalScale().x, 1.278f) << "a set without a size of its own changes nothing";
}

}  // namespace
}  // namespace hg
