/*
 * Translates binding paths into Control values and reads those from the devices as vectors.
 * ParseControlPath tries a table of fixed paths, then stick directions, then the button names of
 * each device. A parsed Control holds all that Read needs, so the path is not looked at again.
 * Button-like kinds answer in x alone, which lets callers test them all the same way.
 */
#include "engine/input/control.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_devices.h"

namespace hg {
namespace {

using Kind = Control::Kind;

// Stick lengths up to the inner bound read as zero, and those from the outer bound on as 1.
constexpr float kDeadZoneInner = 0.2f;
constexpr float kDeadZoneOuter = 0.925f;

struct NamedControl {
  std::string_view path;
  Control control;
};

constexpr Control ButtonOn(DeviceKind device, Key key) {
  return {.kind = Kind::Button, .device = device, .key = key};
}

constexpr Control StickOf(Stick stick) {
  return {.kind = Kind::Stick, .device = DeviceKind::Gamepad, .stick = stick};
}

// A path may appear more than once: it then stands for all of its controls.
constexpr NamedControl kNamedControls[] = {
    {"*/{Submit}", ButtonOn(DeviceKind::Keyboard, Key::Enter)},
    {"*/{Submit}", ButtonOn(DeviceKind::Gamepad, Key::PadSouth)},
    {"*/{Cancel}", ButtonOn(DeviceKind::Keyboard, Key::Escape)},
    {"*/{Cancel}", ButtonOn(DeviceKind::Gamepad, Key::PadEast)},
    {"<Keyboard>/anyKey", {Kind::AnyKey, DeviceKind::Keyboard}},
    {"<Mouse>/position", {Kind::MousePosition, DeviceKind::Mouse}},
    {"<Mouse>/delta", {Kind::MouseDelta, DeviceKind::Mouse}},
    {"<Mouse>/scroll", {Kind::MouseScroll, DeviceKind::Mouse}},
    {"<Pointer>/position", {Kind::PointerPosition, DeviceKind::Mouse}},
    {"<Pointer>/delta", {Kind::PointerDelta, DeviceKind::Mouse}},
    {"<Touchscreen>/touch*/position", {Kind::TouchPosition, DeviceKind::Touchscreen}},
    {"<Touchscreen>/touch*/press", {Kind::TouchPress, DeviceKind::Touchscreen}},
    {"<Gamepad>/dpad", {Kind::Dpad, DeviceKind::Gamepad}},
    {"<Gamepad>/leftStick", StickOf(Stick::Left)},
    {"<Gamepad>/rightStick", StickOf(Stick::Right)},
};

// The prefixes include the slash, so what remains is a name for FindKey: "<Gamepad>/dpad/up"
// leaves "dpad/up".
constexpr std::pair<std::string_view, DeviceKind> kButtonDevices[] = {
    {"<Keyboard>/", DeviceKind::Keyboard},
    {"<Mouse>/", DeviceKind::Mouse},
    {"<Gamepad>/", DeviceKind::Gamepad},
};

constexpr std::pair<std::string_view, Vec2> kDirections[] = {
    {"/up", {0, 1}}, {"/down", {0, -1}}, {"/left", {-1, 0}}, {"/right", {1, 0}}};

constexpr std::string_view kUndrivenDevices[] = {"<Pen>/", "<Joystick>/", "<XRController>/", "<VirtualMouse>/"};

std::vector<Control> FindControls(std::string_view path) {
  std::vector<Control> controls;
  for (const auto& [name, control] : kNamedControls) {
    if (path == name) {
      controls.push_back(control);
    } else if (control.kind == Kind::Stick && path.starts_with(name)) {
      // "<Gamepad>/leftStick/up" leaves "/up" and becomes a StickDirection of (0, 1).
      // "<Gamepad>/leftStickPress" starts with the stick's path too, but "Press" matches no
      // direction, so it is left to the button lookup below.
      for (const auto& [suffix, direction] : kDirections) {
        if (path.substr(name.size()) == suffix) {
          controls.push_back({Kind::StickDirection, control.device, {}, control.stick, direction});
        }
      }
    }
  }
  for (const auto& [prefix, device] : kButtonDevices) {
    if (path.starts_with(prefix)) {
      if (const auto key = FindKey(device, path.substr(prefix.size()))) {
        controls.push_back(ButtonOn(device, *key));
      }
    }
  }
  return controls;
}

Vec2 AsButton(bool down) {
  return {down ? 1.0f : 0.0f, 0.0f};
}

Vec2 ReadDpad(const InputDevices& devices) {
  const auto axis = [&devices](Key positive, Key negative) {
    // Opposite buttons held together cancel out to 0.
    return static_cast<float>(devices.IsDown(positive) - devices.IsDown(negative));
  };
  return Normalized(Vec2{axis(Key::PadRight, Key::PadLeft), axis(Key::PadUp, Key::PadDown)});
}

}  // namespace

Vec2 Control::Read(const InputDevices& devices) const {
  switch (kind) {
    case Kind::Button:
      return AsButton(devices.IsDown(key));
    case Kind::AnyKey:
      return AsButton(devices.IsAnyKeyboardKeyDown());
    case Kind::Stick:
      // The stick is returned raw here; a dead zone comes from the binding's or action's
      // processors.
      return devices.StickValue(stick);
    case Kind::StickDirection:
      // The dot product is the push towards `direction`, and a push the other way is cut to 0.
      // Straight along the axis, a stick at 0.5625 reads (0.5625 - 0.2) / 0.725 = 0.5, which is
      // just InputAction::kPressPoint.
      return {std::max(0.0f, glm::dot(ApplyDeadZone(devices.StickValue(stick)), direction)), 0};
    case Kind::Dpad:
      return ReadDpad(devices);
    case Kind::MousePosition:
      return devices.MousePosition();
    case Kind::MouseDelta:
      return devices.MouseDelta();
    case Kind::MouseScroll:
      return devices.ScrollDelta();
    case Kind::PointerPosition:
      return devices.Pointer().position;
    case Kind::PointerDelta:
      return devices.Pointer().delta;
    case Kind::TouchPosition:
      // A pointer that is not a touch reads as zero, so mouse movement does not show up as a touch
      // position.
      return devices.Pointer().isTouch ? devices.Pointer().position : Vec2{};
    case Kind::TouchPress:
      return AsButton(devices.Pointer().isTouch && devices.Pointer().isDown);
  }
  return {};
}

std::string Control::DisplayText() const {
  switch (kind) {
    case Kind::Button:
      return std::string(DisplayName(key));
    case Kind::AnyKey:
      return "Any Key";
    case Kind::Stick:
    case Kind::StickDirection:
      // Stick directions share the text of their stick; the direction is not shown.
      return stick == Stick::Left ? "LS" : "RS";
    case Kind::Dpad:
      return "D-Pad";
    case Kind::MouseScroll:
      return "Scroll";
    case Kind::MousePosition:
    case Kind::MouseDelta:
    case Kind::PointerPosition:
    case Kind::PointerDelta:
      return "Mouse";
    case Kind::TouchPosition:
    case Kind::TouchPress:
      return "Touch";
  }
  return {};
}

std::optional<std::vector<Control>> ParseControlPath(std::string_view path) {
  std::vector<Control> controls = FindControls(path);
  const auto isOn = [path](std::string_view device) { return path.starts_with(device); };
  // An empty list and nullopt differ for the caller: BindingSet accepts "<Pen>/tip" silently as a
  // binding without controls, but logs "<Keyboard>/nothing" as unknown.
  if (controls.empty() && std::ranges::none_of(kUndrivenDevices, isOn)) {
    return std::nullopt;
  }
  return controls;
}

Vec2 ApplyDeadZone(Vec2 stick) {
  const float length = glm::length(stick);
  // Leaving here also keeps the division by length below away from zero.
  if (length <= kDeadZoneInner) {
    return {};
  }
  // Dividing by the original length keeps the direction and replaces the length. A stick at (1, 0)
  // scales to about 1.1 and is capped at 1.
  const float scaled = (length - kDeadZoneInner) / (kDeadZoneOuter - kDeadZoneInner);
  return stick * (std::min(scaled, 1.0f) / length);
}

}  // namespace hg
