/*
 * Turns polled readings into started, performed and canceled steps and raises them as events.
 * InputSystem keeps weak references to actions, and its Update first samples the enabled ones and
 * then dispatches them. Sample compares the new reading with the stored one, so Enable has to
 * store a first reading. Changes that the device counter does not show must set _isStale, or
 * Update skips the work.
 */
#include "engine/input/input_action.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_devices.h"

namespace hg {
namespace {

constexpr std::string_view kPressAndRelease = "Press(behavior=2)";

}  // namespace

InputAction::InputAction(std::string name, InputActionType type, BindingSet bindings)
    : _name(std::move(name)), _type(type), _bindings(std::move(bindings)) {}

std::shared_ptr<InputAction> InputAction::Create(const InputActionData& data) {
  std::shared_ptr<InputAction> action(new InputAction(data.name, data.type, BindingSet(data)));
  action->_checksInitialState = data.initialStateCheck;
  // The whole text has to match; other interactions are logged and the action works without them.
  action->_performsOnRelease = data.interactions == kPressAndRelease;
  if (!data.interactions.empty() && !action->_performsOnRelease) {
    LogError("Input action '{}' has the unknown interaction '{}'", data.name, data.interactions);
  }
  // Only a weak reference is kept here, so the action lives as long as its owners hold it.
  Use<InputSystem>()._actions.push_back(action);
  return action;
}

std::shared_ptr<InputAction> InputAction::Clone() const {
  std::shared_ptr<InputAction> copy(new InputAction(_name, _type, _bindings));
  copy->_checksInitialState = _checksInitialState;
  copy->_performsOnRelease = _performsOnRelease;
  Use<InputSystem>()._actions.push_back(copy);
  return copy;
}

void InputAction::Enable() {
  if (_enabled) {
    return;
  }
  _enabled = true;
  _justEnabled = true;
  InputSystem& input = Use<InputSystem>();
  // Reading now makes a button that is already held count as actuated before the first Sample, so
  // it does not start the action.
  _reading = _bindings.Read(input);
  input._isStale = true;
}

void InputAction::Disable() {
  _enabled = false;
  // Clearing the steps silences the rest of a running Dispatch. _inProgress is cleared before the
  // event, so a listener that calls Disable again raises no second Canceled.
  _steps = {};
  if (std::exchange(_inProgress, false)) {
    Canceled.Raise();
  }
}

bool InputAction::IsActuated() const {
  const float length = glm::length(_reading.value);
  return _type == InputActionType::Button ? length >= kPressPoint : length > 0;
}

void InputAction::Sample(InputSystem& input) {
  const bool wasActuated = IsActuated();
  const ControlReading reading = _bindings.Read(input);
  const bool changed = reading.value != _reading.value;
  _reading.value = reading.value;
  if (reading.value != Vec2{}) {
    _reading.device = reading.device;  // A release keeps the device of its press.
  }
  const bool actuated = IsActuated();
  // The exchange stands first so that the flag is used up whether or not the initial state is
  // checked.
  const bool adopts = std::exchange(_justEnabled, false) && _checksInitialState;

  _steps.canceled = _inProgress && !actuated;
  // A button starts and performs on crossing the press point. Other types perform on each change
  // while not zero: a stick going 0, 0.3, 0.6, 0 starts at 0.3, performs at 0.3 and 0.6, and
  // cancels at the end, where a PassThrough performs once more.
  if (_type == InputActionType::Button) {
    _steps.started = actuated && (!wasActuated || adopts);
    _steps.performed = _steps.started || (_steps.canceled && _performsOnRelease);
  } else {
    const bool moved = actuated && (changed || adopts);
    _steps.started = moved && !_inProgress;
    _steps.performed = moved || (_steps.canceled && _type == InputActionType::PassThrough);
  }
  // A button held since before Enable has not started, so it stays out of progress and its release
  // cancels nothing.
  _inProgress = actuated && (_inProgress || _steps.started);
  if (_steps.performed && changed) {
    input.DeviceUsed.Raise(_reading.device);
  }
}

void InputAction::Dispatch() {
  // A listener that switches the action off clears the steps that are still to come.
  if (_steps.started) {
    Started.Raise();
  }
  if (_steps.performed) {
    Performed.Raise();
  }
  if (_steps.canceled) {
    Canceled.Raise();
  }
}

InputActionMap::InputActionMap(const InputActionMapData& data) : _name(data.name) {
  for (const InputActionData& action : data.actions) {
    _actions.push_back(InputAction::Create(action));
  }
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  // With duplicate names the first action wins. The map keeps ownership of the result.
  const auto found = std::ranges::find(_actions, name, &InputAction::Name);
  return found == _actions.end() ? nullptr : found->get();
}

void InputActionMap::Enable() {
  std::ranges::for_each(_actions, &InputAction::Enable);
}

void InputActionMap::Disable() {
  std::ranges::for_each(_actions, &InputAction::Disable);
}

bool InputActionMap::IsEnabled() const {
  return std::ranges::any_of(_actions, &InputAction::IsEnabled);
}

InputSystem::InputSystem() : _devices(Use<InputDevices>()) {
  App().On(Phase::Input).Subscribe(this, &InputSystem::Update, InputDevices::kInputPriority - 1);
}

void InputSystem::Update() {
  // The flag is reset before any listener runs, so an Enable from a listener marks the next update
  // as due.
  if (!std::exchange(_isStale, false) && _sampledAt == _devices.Changes()) {
    return;
  }
  _sampledAt = _devices.Changes();
  std::erase_if(_actions, [](const auto& action) { return action.expired(); });
  for (const auto& entry : _actions) {
    if (auto action = entry.lock(); action->IsEnabled()) {
      // The shared pointers keep each action alive until all are dispatched, even if a listener
      // drops its last owner.
      _due.push_back(std::move(action));
    }
  }
  // All are sampled before any listener runs, so listeners see one consistent frame.
  for (const auto& action : _due) {
    action->Sample(*this);
  }
  for (const auto& action : _due) {
    action->Dispatch();
  }
  _due.clear();
}

void InputSystem::SetOnScreenValue(const Control& control, Vec2 value) {
  _isStale = true;
  // Removing the old entry first leaves at most one per control.
  std::erase_if(_onScreen, [&control](const auto& entry) { return entry.first == control; });
  if (value != Vec2{}) {
    _onScreen.emplace_back(control, value);
  }
}

ControlReading InputSystem::Read(const Control& control) const {
  for (const auto& [candidate, value] : _onScreen) {
    if (candidate == control) {
      return {value, DeviceKind::Touchscreen};
    }
  }
  // While the mouse is virtual, its controls are reported as the gamepad's.
  const bool isSteered = control.device == DeviceKind::Mouse && _devices.IsMouseVirtual();
  return {control.Read(_devices), isSteered ? DeviceKind::Gamepad : control.device};
}

}  // namespace hg
