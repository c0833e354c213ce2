#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control.h"

namespace hg {

class InputSystem;
struct InputActionData;

// A value and the device it came from.
struct ControlReading {
  Vec2 value{};
  DeviceKind device = DeviceKind::Keyboard;
};

// A list such as "StickDeadzone,ScaleVector2(x=300,y=300)", ready to apply.
class ProcessorChain {
 public:
  ProcessorChain() = default;
  explicit ProcessorChain(std::string_view text);

  Vec2 Apply(Vec2 value) const;

 private:
  enum class Kind { Normalize, DeadZone, Scale };
  struct Step {
    Kind kind;
    Vec2 factor{1};
  };

  std::vector<Step> _steps;
};

// An action's bindings, parsed. What cannot be understood is logged and reads as zero.
class BindingSet {
 public:
  explicit BindingSet(const InputActionData& action);

  // The strongest binding's value, with the processors applied.
  ControlReading Read(const InputSystem& input) const;

  // Indices count composite heads and their parts.
  int Count() const { return static_cast<int>(_entries.size()); }
  std::string DisplayText(int index) const;
  // The text of the first whole binding on that device, or an empty one.
  std::string DisplayText(DeviceKind device) const;
  // The first control that is bound by itself, or null.
  const Control* FirstControl() const;

 private:
  enum class Role { Plain, Directions, Chord, Part };
  struct Entry {
    Role role = Role::Plain;
    std::vector<Control> controls;
    ProcessorChain processors;
    Vec2 direction{};  // Of a part of Directions.
    std::string name;
  };

  // Index of the entry after the binding that starts at `head`.
  std::size_t EndOf(std::size_t head) const;
  ControlReading ReadBinding(std::size_t head, const InputSystem& input) const;

  std::vector<Entry> _entries;
  ProcessorChain _processors;
};

}  // namespace hg
