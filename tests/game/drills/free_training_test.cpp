#include "game/drills/free_training.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "support/game_test.h"

namespace hg {
namespace {

using FreeTrainingTest = GameTest;

// The stick turns the view at once; the mouse's first movement after the walk begins is the captured cursor's jump
// and is dropped, and only the next one turns.
TEST_F(FreeTrainingTest, TheSticksLookWorksBeforeTheMouseHasMovedAndTheMousesFirstJumpIsDropped) {
  const auto walker =
      Spawn("PlayerFootballMovementHandler: {mouseSensitivity: 10}")->GetComponent<PlayerFootballMovementHandler>();
  walker->Init();
  walker->Activate();
  // Degrees for a pixel of drag in a second, with the player's sensitivity setting.
  const float degrees = walker->LookDelta({}, {1, 0}, 1).x;
  EXPECT_GT(degrees, 0);
  EXPECT_EQ(walker->LookDelta({50, 20}, {}, 1), Vec2(0, 0));
  EXPECT_EQ(walker->LookDelta({2, 1}, {1, 0}, 1), Vec2(3, 1) * degrees);
  walker->Activate();
  EXPECT_EQ(walker->LookDelta({2, 1}, {}, 1), Vec2(0, 0));
  walker->DeconstructSystem();
}

// He walks at the pace his positioning gives, up to 7 m/s, and sprints half as fast again.
TEST_F(FreeTrainingTest, TheWalkFollowsHisPositioningAndTheSprintIsHalfAsFastAgain) {
  for (const auto& [positioning, speed] : {std::pair{0.0f, 4.0f}, {50.0f, 5.5f}, {130.0f, 7.0f}}) {
    SCOPED_TRACE(positioning);
    PlayerStat<PositioningStat>().SetBaseValue(positioning);
    const Handle<GameObject> body = Spawn("PlayerFootballMovementHandler: {gravity: 0}");
    const auto walker = body->GetComponent<PlayerFootballMovementHandler>();
    walker->Init();
    EXPECT_FLOAT_EQ(walker->Speed(), speed);
    walker->Walk({0, 1}, false, 1);
    EXPECT_NEAR(body->Position().z, speed, 0.001f);
    walker->Walk({0, 1}, true, 1);
    EXPECT_NEAR(body->Position().z, speed * 2.5f, 0.001f);
    walker->DeconstructSystem();
  }
}

}  // namespace
}  // namespace hg
