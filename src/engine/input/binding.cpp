/*
 * Parses the authored bindings of an action once, in the BindingSet constructor, and afterwards
 * polls them and names them for prompts. A binding is a head entry plus the Part entries right
 * behind it; EndOf finds where it stops, so entry order is what holds a composite together. Read
 * gets a value from each binding, applies its head's processors, keeps the strongest and then
 * applies the action's own processors.
 */
#include "engine/input/binding.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"

namespace hg {
namespace {

// The text after "name=" in "Processor(name=text,...)", or null.
const char* FindArgument(const std::string& processor, const std::string& name) {
  // The result points into the buffer of `processor` and runs to its end, so for "x" it may be
  // "300,y=300)"; strtof then stops at the comma.
  const std::size_t at = processor.find(name + "=");
  return at == std::string::npos ? nullptr : processor.c_str() + at + name.size() + 1;
}

float ScaleArgument(const std::string& processor, const std::string& name) {
  const char* text = FindArgument(processor, name);
  return text ? std::strtof(text, nullptr) : 1;
}

float InvertArgument(const std::string& processor, const std::string& name) {
  const char* text = FindArgument(processor, name);
  // Inverting is the default: a missing argument gives -1, and only text that starts with "false"
  // gives 1.
  return text && std::string_view(text).starts_with("false") ? 1 : -1;
}

std::vector<std::string> SplitOutsideBrackets(std::string_view text) {
  // Empty text gives no items, so a binding without processors logs no error. Otherwise back() has
  // a first item to append to.
  std::vector<std::string> items(text.empty() ? 0 : 1);
  int depth = 0;
  for (const char letter : text) {
    depth += (letter == '(') - (letter == ')');
    if (letter == ',' && depth == 0) {
      items.emplace_back();
    } else {
      items.back() += letter;
    }
  }
  return items;
}

Vec2 DirectionOf(std::string_view part) {
  return Vec2((part == "right") - (part == "left"), (part == "up") - (part == "down"));
}

void KeepStronger(ControlReading& strongest, const ControlReading& candidate) {
  // The comparison is strict, so the earlier reading wins a tie and a zero reading never brings
  // its device along.
  if (glm::dot(candidate.value, candidate.value) > glm::dot(strongest.value, strongest.value)) {
    strongest = candidate;
  }
}

ControlReading ReadStrongest(const std::vector<Control>& controls, const InputSystem& input) {
  ControlReading strongest;
  for (const Control& control : controls) {
    KeepStronger(strongest, input.Read(control));
  }
  return strongest;
}

}  // namespace

ProcessorChain::ProcessorChain(std::string_view text) {
  for (const std::string& processor : SplitOutsideBrackets(text)) {
    if (processor == "NormalizeVector2") {
      _steps.push_back({Kind::Normalize});
    } else if (processor == "StickDeadzone") {
      _steps.push_back({Kind::DeadZone});
    } else if (processor.starts_with("ScaleVector2")) {
      _steps.push_back({Kind::Scale, {ScaleArgument(processor, "x"), ScaleArgument(processor, "y")}});
    } else if (processor.starts_with("InvertVector2")) {
      _steps.push_back({Kind::Scale, {InvertArgument(processor, "invertX"), InvertArgument(processor, "invertY")}});
    } else {
      LogError("Unknown input processor '{}'", processor);
    }
  }
}

Vec2 ProcessorChain::Apply(Vec2 value) const {
  // The written order matters: a dead zone placed after a scale by 300 would take almost any push
  // for a full one.
  for (const Step& step : _steps) {
    if (step.kind == Kind::Normalize) {
      value = Normalized(value);
    } else if (step.kind == Kind::DeadZone) {
      value = ApplyDeadZone(value);
    } else {
      value *= step.factor;
    }
  }
  return value;
}

BindingSet::BindingSet(const InputActionData& action) : _processors(action.processors) {
  for (const InputBindingData& binding : action.bindings) {
    // The entry is added before its path is parsed, so indices match action.bindings even when a
    // binding is logged as unknown.
    Entry& entry = _entries.emplace_back();
    entry.name = binding.name;
    entry.processors = ProcessorChain(binding.processors);
    if (binding.composite.starts_with("2DVector")) {
      entry.role = Role::Directions;
    } else if (binding.composite == "OneModifier") {
      entry.role = Role::Chord;
    } else if (auto controls = ParseControlPath(binding.path)) {
      entry.role = binding.part.empty() ? Role::Plain : Role::Part;
      entry.controls = std::move(*controls);
      entry.direction = DirectionOf(binding.part);
    } else {
      LogError("Input action '{}' has the unknown binding '{}{}'", action.name, binding.composite, binding.path);
    }
  }
}

ControlReading BindingSet::Read(const InputSystem& input) const {
  ControlReading strongest;
  for (std::size_t head = 0; head < _entries.size(); head = EndOf(head)) {
    ControlReading reading = ReadBinding(head, input);
    // Processors run before the comparison, so a stick at (1, 0) scaled by 300 beats a mouse delta
    // of (20, 0).
    reading.value = _entries[head].processors.Apply(reading.value);
    KeepStronger(strongest, reading);
  }
  strongest.value = _processors.Apply(strongest.value);
  return strongest;
}

std::size_t BindingSet::EndOf(std::size_t head) const {
  std::size_t end = head + 1;
  while (end < _entries.size() && _entries[end].role == Role::Part) {
    ++end;
  }
  return end;
}

ControlReading BindingSet::ReadBinding(std::size_t head, const InputSystem& input) const {
  const Role role = _entries[head].role;
  ControlReading result = ReadStrongest(_entries[head].controls, input);
  Vec2 positive{};
  Vec2 negative{};
  for (std::size_t index = head + 1, end = EndOf(head); index < end; ++index) {
    const ControlReading part = ReadStrongest(_entries[index].controls, input);
    // Only x is tested, because buttons and stick directions report there. The last held part
    // supplies the device and, in a chord, the value.
    if (part.value.x >= InputAction::kPressPoint) {
      result = part;
      // Max and min stop two keys for one direction from adding up. Left with right gives (-1, 0)
      // + (1, 0), which is zero; up with right gives (1, 1), normalized below to about (0.71,
      // 0.71).
      positive = glm::max(positive, _entries[index].direction);
      negative = glm::min(negative, _entries[index].direction);
    } else if (role == Role::Chord) {
      return {};
    }
  }
  if (role == Role::Directions) {
    result.value = Normalized(positive + negative);
  }
  return result;
}

std::string BindingSet::DisplayText(int index) const {
  if (index < 0 || index >= Count()) {
    return {};
  }
  const Entry& entry = _entries[index];
  if (entry.role == Role::Chord) {
    std::string text;
    for (int part = index + 1; part < static_cast<int>(EndOf(index)); ++part) {
      text += (text.empty() ? "" : "+") + DisplayText(part);
    }
    return text;
  }
  return entry.controls.empty() ? entry.name : entry.controls.front().DisplayText();
}

std::string BindingSet::DisplayText(DeviceKind device) const {
  for (std::size_t head = 0; head < _entries.size(); head = EndOf(head)) {
    // For a plain binding this is the head itself, for a composite its last part.
    const auto& controls = _entries[EndOf(head) - 1].controls;
    if (const auto control = std::ranges::find(controls, device, &Control::device); control != controls.end()) {
      return _entries[head].role == Role::Plain ? control->DisplayText() : DisplayText(static_cast<int>(head));
    }
  }
  return {};
}

const Control* BindingSet::FirstControl() const {
  // Composites and bindings without controls are passed over. The returned pointer refers into
  // this set.
  const auto entry =
      std::ranges::find_if(_entries, [](const Entry& e) { return e.role == Role::Plain && !e.controls.empty(); });
  return entry == _entries.end() ? nullptr : &entry->controls.front();
}

}  // namespace hg
