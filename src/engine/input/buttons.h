#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hg {

enum class DeviceKind : std::uint8_t { Keyboard, Mouse, Gamepad, Touchscreen };

// Every button of the keyboard, the mouse and the gamepad. Keys are named for their place on a US
// keyboard, so WASD stays under the left hand on any layout.
enum class Key : std::uint8_t {
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Enter, Escape, Backspace, Tab, Space, Backquote, Delete, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt,

  MouseLeft, MouseRight, MouseMiddle,

  PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder,
  PadLeftTrigger, PadRightTrigger, PadLeftStick, PadRightStick, PadStart, PadSelect,
  PadUp, PadDown, PadLeft, PadRight,
  // clang-format on
  Count,
};

enum class Stick : std::uint8_t { Left, Right };

DeviceKind DeviceOf(Key key);

// Looks a button up by the name that binding paths use: "leftShift", "leftButton", "dpad/up".
std::optional<Key> FindKey(DeviceKind device, std::string_view name);

// What prompts call the button: "Left Shift", "LMB", "A".
std::string_view DisplayName(Key key);

}  // namespace hg
