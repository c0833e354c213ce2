#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/buttons.h"

namespace hg {

class InputDevices;

// One thing on a device that a binding can read. A button reads as (1, 0) while it is held.
struct Control {
  enum class Kind : std::uint8_t {
    Button,
    AnyKey,
    Stick,
    StickDirection,
    Dpad,
    MousePosition,
    MouseDelta,
    MouseScroll,
    PointerPosition,
    PointerDelta,
    TouchPosition,
    TouchPress,
  };

  Kind kind = Kind::Button;
  DeviceKind device = DeviceKind::Keyboard;
  Key key = Key::A;
  Stick stick = Stick::Left;
  Vec2 direction{};

  Vec2 Read(const InputDevices& devices) const;
  std::string DisplayText() const;

  bool operator==(const Control&) const = default;
};

// The controls that a path such as "<Keyboard>/w" or "*/{Submit}" stands for: empty for a kind of
// device that the engine does not drive (pens, tracked controllers), nothing for a wrong path.
std::optional<std::vector<Control>> ParseControlPath(std::string_view path);

// Zero near the centre, full length near the rim, and rising evenly between the two.
Vec2 ApplyDeadZone(Vec2 stick);

}  // namespace hg
