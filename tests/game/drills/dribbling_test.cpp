/*
 * Checks the scoring and movement behind the dribbling drills: times and distances turned into
 * points, the rope pull, the stopwatch text and the speed gained by tapping. The movement parts
 * are stepped by hand with a tap flag and a frame time, so their results don't depend on how fast
 * the test runs. The dribbling stat is set before each of these parts is initialised.
 */
#include "game/drills/cone_sprint.h"
#include "game/drills/rope_pull.h"
#include "game/drills/take_on.h"
#include "game/drills/training_levels.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "support/game_test.h"

namespace hg {
namespace {

class DribblingTest : public GameTest {
 protected:
  // One second of taps every tenth of a second, then one of none, at the given frame rate: the farthest distance.
  float PulledDistance(int framesPerSecond);
};

// Each requirement is half the next, so the top of one band meets the bottom of the one above.
TrainingLevelData Level() {
  TrainingLevelData level;
  level.GoldRequirement = 400;
  level.SilverRequirement = 200;
  level.BronzeRequirement = 100;
  return level;
}

// Gold 400, silver 200, bronze 100: each band runs from its requirement up towards twice it.
TEST_F(DribblingTest, ARunsTimeTurnsIntoPointsBandByBand) {
  const TrainingLevelData level = Level();
  // Points fall evenly within a band and are rounded down. Silver runs from 12 seconds to 9, so
  // 10.5 is halfway and gives 200 + 100 = 300, while 9.0001 gives 399.99 and so 399. Past bronze
  // they run out at 20 seconds: 17.5 leaves half of 100.
  for (const auto& [time, points] : {std::pair{8.0f, 400.0f},
                                     {9.0f, 400.0f},
                                     {9.0001f, 399.0f},
                                     {10.5f, 300.0f},
                                     {12.0f, 200.0f},
                                     {15.0f, 100.0f},
                                     {17.5f, 50.0f},
                                     {19.99f, 0.0f},
                                     {20.0f, 0.0f},
                                     {45.0f, 0.0f}}) {
    SCOPED_TRACE(time);
    // A new controller for each time keeps the rows independent of one another.
    const auto score = Spawn("ConeSprintScoreController: {}")->GetComponent<ConeSprintScoreController>();
    score->Initialize(level);
    score->AddScore(time);
    EXPECT_EQ(score->GetScore(), points);
  }
}

// The rope's score is that of the three sessions' sum, and replaces what was there.
TEST_F(DribblingTest, TheRopesDistanceTurnsIntoPointsAndReplacesTheScore) {
  const TrainingLevelData level = Level();
  const auto score = Spawn("RopePullScoreController: {}")->GetComponent<RopePullScoreController>();
  score->Initialize(level);
  // Here more is better: silver spans 6.0 to 9.8, so 7.9 is halfway and gives 300. Below bronze,
  // 1.05 is half of 2.1 and gives 50. Going downwards on one controller shows that a lower score
  // replaces a higher one.
  for (const auto& [distance, points] : {std::pair{9.9f, 400.0f},
                                         {9.8f, 400.0f},
                                         {7.9f, 300.0f},
                                         {6.0f, 200.0f},
                                         {2.1f, 100.0f},
                                         {1.05f, 50.0f},
                                         {0.0f, 0.0f}}) {
    SCOPED_TRACE(distance);
    score->AddScore(distance);
    EXPECT_EQ(score->GetScore(), points);
  }
}

float DribblingTest::PulledDistance(int framesPerSecond) {
  PlayerStat<DribblingStat>().SetBaseValue(100);
  const Handle<GameObject> player = Spawn("RopePullRunner: {maxDistance: 8}");
  const auto rope = player->GetComponent<RopePullRunner>();
  rope->Init();
  rope->ConstructSystem();
  float farthest = 0;
  // Keeps the last distance reported, or 0 if none ever is.
  rope->OnDistanceTraveled.Subscribe(player.Get(), [&farthest](float distance) { farthest = distance; });
  const float frame = 1.0f / static_cast<float>(framesPerSecond);
  // Ten taps fall in the first second at either rate: every 3rd frame at 30, every 6th at 60. The
  // rate must be at least 10, or this becomes zero and the remainder below is undefined.
  const int tapEvery = framesPerSecond / 10;
  for (int i = 0; i < 2 * framesPerSecond; ++i) {
    rope->Step(i < framesPerSecond && i % tapEvery == 0, frame);
  }
  rope->DeconstructSystem();
  Destroy(player.Get());
  return farthest;
}

TEST_F(DribblingTest, TheRopePullsAsHardAtThirtyAndAtSixtyFramesASecond) {
  const float atThirty = PulledDistance(30);
  // Without this check two runs that never moved would agree as well.
  EXPECT_GT(atThirty, 0.2f);
  EXPECT_NEAR(PulledDistance(60), atThirty, 0.05f);
}

TEST_F(DribblingTest, WithoutTapsTheRopeNeverPullsHimBehindHisStart) {
  PlayerStat<DribblingStat>().SetBaseValue(100);
  const Handle<GameObject> player = Spawn("RopePullRunner: {maxDistance: 8}");
  const auto rope = player->GetComponent<RopePullRunner>();
  rope->Init();
  rope->ConstructSystem();
  for (int i = 0; i < 120; ++i) {
    // One tap starts him off, then nearly two seconds pass without another.
    rope->Step(i == 0, 1.0f / 60);
  }
  EXPECT_LT(rope->Distance(), 0.1f);
  // The dot product gives his signed way along his own forward direction, so a negative value
  // would put him behind the start.
  EXPECT_GE(glm::dot(player->Position(), player->Forward()), -0.05f);
  rope->DeconstructSystem();
}

TEST_F(DribblingTest, TheStopwatchReadsMinutesSecondsAndMilliseconds) {
  EXPECT_EQ(FormatStopwatch(0), "00:00:000");
  EXPECT_EQ(FormatStopwatch(65.5f), "01:05:500");
  EXPECT_EQ(FormatStopwatch(9.25f), "00:09:250");
}

// Taps raise the speed by the dribbling share; without them it falls back to the slowest and stays there.
TEST_F(DribblingTest, TapsSpeedHimUpByHisDribblingAndHeSlowsByHimself) {
  for (const auto& [dribbling, afterTaps] : {std::pair{100.0f, 10.0f}, {0.0f, 5.0f}}) {
    SCOPED_TRACE(dribbling);
    PlayerStat<DribblingStat>().SetBaseValue(dribbling);
    const auto speed = Spawn("InputSpeedProvider: {minSpeed: 5, maxSpeed: 10}")->GetComponent<InputSpeedProvider>();
    speed->Init();
    EXPECT_EQ(speed->GetCurrentSpeed(), 5);
    for (int frame = 0; frame < 60; ++frame) {
      speed->Step(frame % 2 == 0, 1.0f / 60);
    }
    EXPECT_NEAR(speed->GetCurrentSpeed(), afterTaps, 0.01f);
    // The ratio is the share of the top speed, not the place between slowest and fastest: at 5 of
    // 10 it is 0.5 rather than 0.
    EXPECT_NEAR(speed->SpeedRatio(), afterTaps / 10, 0.01f);
    for (int frame = 0; frame < 600; ++frame) {
      speed->Step(false, 1.0f / 60);
    }
    // Ten seconds without taps are ample, and the exact comparison shows that the fall stops at
    // the minimum.
    EXPECT_EQ(speed->GetCurrentSpeed(), 5);
    speed->DeconstructSystem();
  }
}

}  // namespace
}  // namespace hg
