/*
 * Checks how the player moves, looks, throws and is held still, by posting raw input and measuring
 * what happens in the scene. A key given to Hold stays down until it is released, so a test can
 * measure the same walk again while effects, pauses or interactions change around it. Speed is
 * taken mainly from the distance covered, and angles from the main camera or the player's own
 * rotation. The last test turns to the camera's fades and its switch between virtual cameras.
 */
#include "engine/camera/camera_behaviours.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "game/core/data/game_settings.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_movement.h"
#include "world_test.h"

namespace hg {
namespace {

// The interfaces alone carry the effect, so there is nothing to apply or undo. With W and Shift
// held he goes at 2 * 0.5 = 1 m/s; without the sprint blocker it would be about 2.67, half of
// 5.335.
struct Limp final : EffectBase, IMovementSpeedMultiplier, ISprintBlocker {
  float MultiplierAmount() const override { return 0.5f; }
  void ApplyEffect(EffectController& /*effects*/, StatController& /*stats*/) override {}
  void RemoveEffect(StatController& /*stats*/) override {}
};

class PlayerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // At this sensitivity 100 pixels of mouse turn the view by 15 degrees, and the angles expected
    // below rest on that ratio.
    GameSettings::Current()->MouseSensitivity = 1;
  }

  static Vec3 Position() { return Player().Owner().Position(); }
  // DeltaAngle makes the angles signed, so a view slightly to the left reads -1 and not 359.
  static Vec3 View() {
    const Vec3 angles = MainCamera().CameraObject().EulerAngles();
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), 0};
  }
  // Counts every rigid body in the scenes, so a test that spawns one of its own would upset the
  // number of balls.
  static int Balls() { return std::ssize(Use<Scenes>().FindComponents<Rigidbody>()); }

  float MetresInASecond() {
    // The first 0.6 s lets him gather or lose speed and is not measured. The result is the
    // straight line between two points, so it equals his speed only while he keeps his direction.
    Wait(0.6f);
    const Vec3 start = Position();
    Wait(1);
    return glm::distance(start, Position());
  }
  void MoveMouse(Vec2 pixels) {
    Frames(2);
    Use<InputDevices>().Post(input_event::MouseMoved{pixels});
    Wait(1);
  }
};

TEST_F(PlayerTest, HeWalksSprintsLimpsAndStandsStillInAPause) {
  Hold(Key::W);
  EXPECT_NEAR(MetresInASecond(), 2, 0.05f);
  Hold(Key::LeftShift);
  EXPECT_NEAR(MetresInASecond(), 5.335f, 0.1f);
  PlayerEffectController().AddEffect(std::make_shared<Limp>());
  EXPECT_NEAR(MetresInASecond(), 1, 0.05f);
  // W and Shift are still down, so the pause alone must hold him.
  PauseService::Pause(this);
  EXPECT_EQ(MetresInASecond(), 0);
  EXPECT_NEAR(Position().y, 0, 0.05f);
}

// The summer's popup stays up over whatever place he is in, and a load of that place must not set him free under it.
TEST_F(PlayerTest, AScreenThatStaysUpWhileHisPlaceIsBuiltAgainStillHoldsHim) {
  UI().OpenUI(UIIDs::kSeasonEndTeleportPopup);
  Await(Service<IWorldSetupManager>()->LoadSetup("HomeScene", false));
  // Player() searches the scenes on each call, so after the load this asks the player who is there
  // now.
  ASSERT_TRUE(RunUntil([] { return Player().GetCameraSystem().Enabled(); }));
  Hold(Key::W);
  EXPECT_EQ(MetresInASecond(), 0);
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), ActionMapGroups::kUIPanelGroup);

  UI().CloseUI(UIIDs::kSeasonEndTeleportPopup);
  EXPECT_EQ(Input().GetCurrentInputActionMapGroup(), ActionMapGroups::kPlayerGroup);
  // W has been down since before the popup closed, and he sets off without a new press.
  EXPECT_NEAR(MetresInASecond(), 2, 0.05f);
}

TEST_F(PlayerTest, WallsStopHimAndHeFallsToTheFloor) {
  Spawn("{position: [0, 1, 2], BoxCollider: {size: [8, 6, 0.1]}}");
  Player().Owner().SetPosition({0, 2, 0});
  Hold(Key::LeftShift);
  Hold(Key::W);
  Wait(3);
  // The wall's near face is at 2 - 0.05 = 1.95, and he stops about 0.29 short of it. Three seconds
  // of sprinting would otherwise carry him some 16 m.
  EXPECT_NEAR(Position().z, 1.66f, 0.05f);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  EXPECT_NEAR(Player().GetMovementSystem().MovementState().RealSpeed, 0, 0.05f);
}

TEST_F(PlayerTest, HeWalksWhereHeLooksAndCannotLookPastHisFeet) {
  // At 0.15 degrees a pixel, 600 pixels make 90 degrees, which faces +x. The 5000 pixels downwards
  // would make 750, so the pitch stops at its limit of 75.
  MoveMouse({600, -5000});
  EXPECT_NEAR(View().x, 75, 1);
  EXPECT_NEAR(View().y, 90, 2);
  Hold(Key::W);
  Wait(1);
  // He started at the origin, so his position without its height is the direction he walked in.
  EXPECT_NEAR(Angle(Position() * Vec3(1, 0, 1), kRight), 0, 2);
}

TEST_F(PlayerTest, ControlComesBackWithTheLastEndAndExtraEndsAreIgnored) {
  // An end without a start must not be counted: at -1, the two starts and one end that follow
  // would come to 0 and free him too early.
  Player().EndInteraction();
  Player().StartInteraction();
  Player().StartInteraction();
  Player().EndInteraction();
  Hold(Key::W);
  MoveMouse({100, 0});
  EXPECT_NEAR(View().y, 0, 0.1f);
  EXPECT_EQ(MetresInASecond(), 0);

  Player().EndInteraction(0.5f);
  EXPECT_GT(MetresInASecond(), 1.5f);
  // The view ends at 15 and not 30, because the mouse movement made while he was held is dropped
  // and not saved up.
  MoveMouse({100, 0});
  EXPECT_NEAR(View().y, 15, 1);
}

TEST_F(PlayerTest, APointOfViewCameraStillTurnsAfterAnInteraction) {
  const auto seat = Spawn("{VirtualCamera: {priority: 0}, PovAim: {}}");
  Player().GetCameraSystem().SetCamera({.targetCamera = seat->GetComponent<VirtualCamera>()});
  Player().DisableCamera();
  MoveMouse({100, 0});
  Player().EnableCamera();
  MoveMouse({100, 0});
  EXPECT_NEAR(View().y, 15, 1);
}

TEST_F(PlayerTest, ThrowingHasACooldownAndAPauseDoesNotAllowItInAnInteraction) {
  // The second press comes 0.3 s after the first and is refused. Three seconds later a throw is
  // allowed again while the first ball, some 3.9 s old, is still there; after another 5 s both are
  // gone.
  Tap(Key::G);
  Tap(Key::G);
  EXPECT_EQ(Balls(), 1);
  Wait(3);
  Tap(Key::G);
  EXPECT_EQ(Balls(), 2);
  Wait(5);
  EXPECT_EQ(Balls(), 0);

  Player().StartInteraction();
  PauseService::Pause(this);
  // Resuming gives back only what the pause took, so the interaction still bars the throw.
  PauseService::Resume(this);
  Tap(Key::G);
  EXPECT_EQ(Balls(), 0);
}

TEST_F(PlayerTest, OneFingerWalksWhileAnotherLooks) {
  const auto touch = [this](int finger, Vec2 position, bool down = true) {
    Use<InputDevices>().Post(input_event::Finger{finger, position, down});
    Frames(2);
  };
  touch(0, {200, 200});
  touch(0, {200, 250});
  touch(1, {800, 300});
  touch(1, {900, 300});
  // Finger 0 rests 50 pixels from where it went down, and he keeps walking without further events.
  // At 200 pixels from that point he sprints.
  EXPECT_NEAR(MetresInASecond(), 2, 0.05f);
  EXPECT_NEAR(View().y, 15, 1);
  touch(0, {200, 400});
  EXPECT_NEAR(MetresInASecond(), 5.335f, 0.1f);
  touch(0, {200, 400}, false);
  EXPECT_EQ(MetresInASecond(), 0);
}

// The mouse turns him in the frame it moves; a finger's drag, which a touch screen reports in jumps, is smoothed: a
// tenth of it turns him at once and the rest over the next frames.
TEST_F(PlayerTest, TheMouseTurnsHimAtOnceAndAFingersDragIsSmoothed) {
  const auto facing = [] { return DeltaAngle(0, Player().Owner().EulerAngles().y); };
  Frames(2);
  float before = facing();
  Use<InputDevices>().Post(input_event::MouseMoved{{100, 0}});
  Frames(2);
  EXPECT_NEAR(facing() - before, 15, 0.5f);
  Wait(1);
  EXPECT_NEAR(facing() - before, 15, 0.5f);

  Use<InputDevices>().Post(input_event::Finger{1, {800, 300}, true});
  Frames(2);
  // Read again once the finger is down, so that only the drag is measured: 15 degrees in all, 1.5
  // of them at once.
  before = facing();
  Use<InputDevices>().Post(input_event::Finger{1, {900, 300}, true});
  Frames(2);
  EXPECT_NEAR(facing() - before, 1.5f, 0.3f);
  Wait(1);
  EXPECT_NEAR(facing() - before, 15, 0.5f);
}

TEST_F(PlayerTest, ANewFadeCancelsTheOldOneAndABlinkSwitchesWithTheEyesShut) {
  std::string calls;
  MainCamera().FadeIn(1, [&] { calls += "first "; });
  Wait(0.5f);
  // The first fade would have ended 0.5 s from here, so the check after 0.7 s would find "first"
  // if it were still running. The new one is black after 0.5 s and clear after 1 s.
  MainCamera().FadeInOut(0.5f, [&] { calls += "black "; }, [&] { calls += "clear "; });
  Wait(0.7f);
  EXPECT_EQ(calls, "black ");
  Wait(0.5f);
  EXPECT_EQ(calls, "black clear ");

  const auto other = Spawn("VirtualCamera: {priority: 0}")->GetComponent<VirtualCamera>();
  MainCamera().SwitchVirtualCamera(other, [&] { calls = "switched"; }, true);
  // The old camera must still be in use here and the new one 0.2 s later, so the change waits for
  // the dark instead of coming with the call.
  Wait(0.55f);
  EXPECT_NE(MainCamera().CurrentVCam(), other);
  Wait(0.2f);
  EXPECT_EQ(MainCamera().CurrentVCam(), other);
  EXPECT_EQ(calls, "switched");
}

}  // namespace
}  // namespace hg
