/*
 * Checks two small scene behaviours over time: a ball that turns as its parent moves, and a sign
 * that blinks.
 */
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using PropsTest = EngineTest;

TEST_F(PropsTest, ABallRollsWithItsParent) {
  const auto parent = Spawn("children: [{name: Ball, RotateObjectWithWorldPosition: {radius: 0.5}}]");
  // Runs a frame at the starting place, so that the move after it is seen as a movement.
  Frames();
  parent->SetPosition({0, 0, 1});
  Frames();
  EXPECT_NEAR(parent->Find("Ball")->EulerAngles().x, 57.3f, 0.1f);
}

TEST_F(PropsTest, ASignBlinksOffBriefly) {
  const auto sign = Spawn("{SpriteRenderer: {}, BlinkAnim: {sprite: .}}")->GetComponent<Renderer>();
  // The waits add up: off at 0.4 seconds, on at 0.6 and 2.4, off again at 2.7.
  for (const auto& [seconds, shown] : {std::pair{0.4f, false}, {0.2f, true}, {1.8f, true}, {0.3f, false}}) {
    Wait(seconds);
    EXPECT_EQ(sign->IsEnabled(), shown);
  }
}

}  // namespace
}  // namespace hg
