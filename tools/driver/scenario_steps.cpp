#include "engine/input/input_devices.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "steps.h"

namespace hg {
namespace {

// About a quarter of a second, as a quick hand draws it, over at least two frames however long they last.
constexpr float kStrokeSeconds = 16.0f / 60;

// X Y [SWERVE]: draws a line from the ball to that point of the goal, in metres from the middle of the goal line.
// The line bows to the right by SWERVE pixels.
void DrawShot(Driver& driver, const ScriptLine& line) {
  const Handle<ShootingController> controller = Use<Scenes>().FindComponent<ShootingController>();
  if (!controller || !controller->IsAiming()) {
    Fail("Nobody is about to shoot.");
  }
  const Vec3 aim = controller->Target->Owner().Position() + Vec3(line.Number(0), line.Number(1), 0);
  const Vec2 from = Camera::Main()->WorldToScreenPoint(controller->ShootableItem->Owner().Position());
  const Vec2 to = Camera::Main()->WorldToScreenPoint(aim);
  InputDevices& devices = Use<InputDevices>();
  const int strokeFrames = std::max(2, RoundToInt(kStrokeSeconds / Driver::FrameSeconds()));
  for (int frame = 0; frame <= strokeFrames; ++frame) {
    const float share = static_cast<float>(frame) / static_cast<float>(strokeFrames);
    devices.Post(input_event::MouseAt{Lerp(from, to, share) + Vec2(line.Number(2, 0) * std::sin(share * kPi), 0)});
    devices.Post(input_event::Button{Key::MouseLeft, true});
    driver.Frames(1);
  }
  devices.Post(input_event::Button{Key::MouseLeft, false});
  driver.Frames(1);
}

HG_AT_STARTUP(Steps::Add("shoot", DrawShot))

}  // namespace
}  // namespace hg
