// A pointer for the gamepad, in places such as the town map where things are chosen by pointing at them.

#include "game/world/input/virtual_mouse.h"

#include <optional>

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/control.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace hg {
namespace {

std::optional<Vec2> pointedAt;

// Moves the mouse with the left stick, within the screen, and clicks with the south button.
class VirtualMouseLimiter final : public Component {
 public:
  static void Describe(Type<VirtualMouseLimiter>& type) {
    type.Field("cursor", &VirtualMouseLimiter::_cursor);
    type.Field("screenHeightsPerSecond", &VirtualMouseLimiter::_screenHeightsPerSecond);
  }

 private:
  void OnEnable() override { _position = Use<Screen>().Size() / 2.0f; }
  void OnDisable() override { Send(false); }

  void OnUpdate() override {
    if (pointedAt) {
      _position = *std::exchange(pointedAt, std::nullopt);
    }
    const InputDevices& devices = Use<InputDevices>();
    const Vec2 screen = Use<Screen>().Size();
    // A panel in the middle of the screen has buttons of its own for the stick to move between.
    const bool isInUse = devices.LastUsedDevice() == DeviceKind::Gamepad && !Use<UiInput>().Raycast(screen / 2.0f);
    _cursor->Owner().SetActive(isInUse);
    if (!isInUse) {
      Send(false);
      return;
    }
    const Vec2 stick = ApplyDeadZone(devices.StickValue(Stick::Left));
    _position =
        glm::clamp(_position + stick * screen.y * _screenHeightsPerSecond * Time::UnscaledDelta(), Vec2(0), screen);
    _cursor->SetScreenPosition(_position);
    const bool isDown = devices.WasPressed(Key::PadSouth) || (_isDown && devices.IsDown(Key::PadSouth));
    if (stick != Vec2(0) || isDown) {
      Use<InputDevices>().Post(input_event::VirtualMouse{_position, _isDown});
    }
    Send(isDown);
  }

  void Send(bool isDown) {
    if (std::exchange(_isDown, isDown) != isDown) {
      Use<InputDevices>().Post(input_event::VirtualMouse{_position, isDown});
    }
  }

  Handle<RectTransform> _cursor;
  float _screenHeightsPerSecond = 0.8f;
  Vec2 _position{0};
  bool _isDown = false;
};
HG_REGISTER(VirtualMouseLimiter, Component)

}  // namespace

void PointPadCursorAt(Vec2 screen) {
  pointedAt = screen;
}

}  // namespace hg
