#include "game/drills/offside_trap.h"
#include "game/drills/positioning_drills.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "support/game_test.h"

namespace hg {
namespace {

using PositioningTest = GameTest;

// Only the distance behind the line along the pitch counts, and each band's far edge still belongs to it.
TEST_F(PositioningTest, APlaceBehindTheLineScoresByItsBand) {
  const auto scorer =
      Spawn("PositioningTrainingOffsideScoreHandler: {}")->GetComponent<PositioningTrainingOffsideScoreHandler>();
  for (const auto& [behind, points] : {std::pair{0.0f, 50.0f},
                                       {-0.001f, -5.0f},
                                       {-4.0f, -5.0f},
                                       {1.0f, 50.0f},
                                       {1.5f, 20.0f},
                                       {2.0f, 20.0f},
                                       {3.0f, 10.0f},
                                       {3.01f, -5.0f}}) {
    SCOPED_TRACE(behind);
    EXPECT_EQ(scorer->PointsFor(behind), points);
  }
}

// The zone takes a player exactly at its edge, and the runner's pace follows his positioning up to 7 m/s.
TEST_F(PositioningTest, TheZoneIsInclusiveAndTheRunnersPaceFollowsHisPositioning) {
  const auto zone = Spawn("PositioningZone: {range: 3}")->GetComponent<PositioningZone>();
  EXPECT_TRUE(zone->IsInRange({3, 0, 0}));
  EXPECT_FALSE(zone->IsInRange({3.01f, 0, 0}));
  for (const auto& [positioning, speed] : {std::pair{0.0f, 4.0f}, {50.0f, 5.5f}, {100.0f, 7.0f}, {140.0f, 7.0f}}) {
    SCOPED_TRACE(positioning);
    PlayerStat<PositioningStat>().SetBaseValue(positioning);
    const auto runner =
        Spawn("PositioningTrainingPlayerController: {}")->GetComponent<PositioningTrainingPlayerController>();
    runner->Init();
    EXPECT_FLOAT_EQ(runner->Speed(), speed);
    EXPECT_FLOAT_EQ(runner->TimeToTarget({0, 0, speed * 2}), 2);
    runner->DeconstructSystem();
  }
}

// The line keeps to its pace between changes and lands exactly on its target, whatever the frames.
TEST_F(PositioningTest, TheLineMovesAtItsPaceAndStopsOnItsTarget) {
  const auto line = Spawn("PositioningTrainingOffsideLine: {minSpeedMultiplier: 1, maxSpeedMultiplier: 1}")
                        ->GetComponent<PositioningTrainingOffsideLine>();
  line->AssignTargetZ(12);
  line->Activate();
  for (int frame = 0; frame < 60; ++frame) {
    line->Step(1.0f / 60);
  }
  EXPECT_NEAR(line->Owner().Position().z, 5, 0.001f);
  for (int frame = 0; frame < 30; ++frame) {
    line->Step(0.1f);
  }
  EXPECT_EQ(line->Owner().Position().z, 12);
}

}  // namespace
}  // namespace hg
