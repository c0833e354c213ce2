/*
 * Checks the two kinds of cleaning: dirt that gains progress through repeated Clean calls, and
 * trash that one ray from a bin finishes and hides.
 */
#include "game/town/cleaning/cleaning.h"
#include "town_test.h"

namespace hg {
namespace {

class CleaningTest : public TownTest {};

TEST_F(CleaningTest, ATimedCleanableTakesItsDurationAndCompletesOnce) {
  const Handle<GameObject> spot = Spawn("{name: Spot, TimeBasedCleanable: {duration: 2}}");
  const Handle<TimeBasedCleanable> dirt = spot->GetComponent<TimeBasedCleanable>();
  const Handle<TrashBin> bin = Spawn("{name: Bin, TrashBin: {}}")->GetComponent<TrashBin>();
  int completed = 0;
  dirt->Completed.Subscribe(bin.Get(), [&completed] { ++completed; });
  int steps = 0;
  // One Clean call a frame. The bound of 200 stops the loop if the dirt never completes.
  while (!dirt->IsCompleted() && steps < 200) {
    Frames(1);
    dirt->Clean(*bin);
    ++steps;
  }
  // Two seconds of cleaning at 60 frames a second make 120 steps, give or take one for rounding.
  EXPECT_NEAR(steps, 120, 1);
  // Cleaning finished dirt again must not raise Completed a second time.
  dirt->Clean(*bin);
  EXPECT_EQ(completed, 1);
}

TEST_F(CleaningTest, ABinCleansOnlyTrashAndTrashGoesAtOnce) {
  GoTo("CafeScene");
  const Handle<TrashBin> bin = Find<TrashBin>("Bin");
  const Handle<Trash> litter = Find<Trash>("Litter");
  const Handle<GameObject> spot =
      Spawn("{name: Spot, position: [3, 0.5, 0], SphereCollider: {radius: 0.2}, TimeBasedCleanable: {}}");
  EXPECT_FALSE(bin->CanClean(*spot->GetComponent<TimeBasedCleanable>()));
  const Vec3 from{0, 1, -1};
  bin->Clean(Ray{from, glm::normalize(spot->Position() - from)});
  // The bin refuses this spot, so a ray aimed straight at it adds no progress.
  EXPECT_EQ(spot->GetComponent<TimeBasedCleanable>()->Progress(), 0);
  bin->Clean(Ray{from, glm::normalize(litter->Owner().Position() - from)});
  EXPECT_TRUE(litter->IsCompleted());
  EXPECT_FALSE(litter->Owner().IsActiveSelf());
}

}  // namespace
}  // namespace hg
