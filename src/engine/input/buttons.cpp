/*
 * Maps each Key to its name in binding paths, its prompt text and its device. Both names come from
 * one table indexed by the value of the Key, and the device follows from the range that value
 * falls in, so the order of the enumeration carries meaning throughout.
 */
#include "engine/input/buttons.h"

#include <iterator>

namespace hg {
namespace {

// Paths are matched exactly, case included. Display texts are not unique: "A" is both a keyboard
// key and a gamepad button.
struct KeyNames {
  std::string_view path;
  std::string_view display;
};

// In the order of the Key enumeration.
constexpr KeyNames kNames[] = {
    // clang-format off
    {"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}, {"g", "G"}, {"h", "H"},
    {"i", "I"}, {"j", "J"}, {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"}, {"o", "O"}, {"p", "P"},
    {"q", "Q"}, {"r", "R"}, {"s", "S"}, {"t", "T"}, {"u", "U"}, {"v", "V"}, {"w", "W"}, {"x", "X"},
    {"y", "Y"}, {"z", "Z"},
    {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"},
    {"9", "9"}, {"0", "0"},
    {"f1", "F1"}, {"f2", "F2"}, {"f3", "F3"}, {"f4", "F4"}, {"f5", "F5"}, {"f6", "F6"},
    {"f7", "F7"}, {"f8", "F8"}, {"f9", "F9"}, {"f10", "F10"}, {"f11", "F11"}, {"f12", "F12"},
    {"enter", "Enter"}, {"escape", "Esc"}, {"backspace", "Backspace"}, {"tab", "Tab"},
    {"space", "Space"}, {"backquote", "`"}, {"delete", "Delete"}, {"home", "Home"}, {"end", "End"},
    {"pageUp", "Page Up"}, {"pageDown", "Page Down"},
    {"leftArrow", "Left"}, {"rightArrow", "Right"}, {"upArrow", "Up"}, {"downArrow", "Down"},
    {"leftShift", "Shift"}, {"rightShift", "Right Shift"}, {"leftCtrl", "Ctrl"},
    {"rightCtrl", "Right Ctrl"}, {"leftAlt", "Alt"},

    {"leftButton", "LMB"}, {"rightButton", "RMB"}, {"middleButton", "MMB"},

    {"buttonSouth", "A"}, {"buttonEast", "B"}, {"buttonWest", "X"}, {"buttonNorth", "Y"},
    {"leftShoulder", "LB"}, {"rightShoulder", "RB"}, {"leftTrigger", "LT"}, {"rightTrigger", "RT"},
    {"leftStickPress", "L3"}, {"rightStickPress", "R3"}, {"start", "Start"}, {"select", "Select"},
    {"dpad/up", "D-Pad Up"}, {"dpad/down", "D-Pad Down"}, {"dpad/left", "D-Pad Left"},
    {"dpad/right", "D-Pad Right"},
    // clang-format on
};
// This catches a missing or extra row, but not two rows in the wrong order. A new Key needs its
// row at the same position.
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));

}  // namespace

DeviceKind DeviceOf(Key key) {
  // The tests rely on the enumeration listing keyboard, then mouse, then gamepad. A key added
  // outside its group would report the wrong device.
  if (key >= Key::PadSouth) {
    return DeviceKind::Gamepad;
  }
  return key >= Key::MouseLeft ? DeviceKind::Mouse : DeviceKind::Keyboard;
}

std::optional<Key> FindKey(DeviceKind device, std::string_view name) {
  for (std::size_t index = 0; index < std::size(kNames); ++index) {
    const auto key = static_cast<Key>(index);
    // The device must agree as well, so "leftButton" is not found on the keyboard.
    if (kNames[index].path == name && DeviceOf(key) == device) {
      return key;
    }
  }
  return std::nullopt;
}

std::string_view DisplayName(Key key) {
  // The key is used as an index unchecked, so it must be below Key::Count.
  return kNames[static_cast<std::size_t>(key)].display;
}

}  // namespace hg
