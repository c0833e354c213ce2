#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/binding.h"

namespace hg {

class InputDevices;
struct InputActionMapData;
enum class InputActionType;

// Something the player can do, bound to keys, buttons and sticks. It starts switched off, and a
// button that is already held when it is switched on does not count until it is pressed anew.
class InputAction {
 public:
  static constexpr float kPressPoint = 0.5f;

  static std::shared_ptr<InputAction> Create(const InputActionData& data);
  // A private copy with the same bindings and no listeners, switched off, that belongs to no map.
  std::shared_ptr<InputAction> Clone() const;

  const std::string& Name() const { return _name; }
  InputActionType Type() const { return _type; }
  const BindingSet& Bindings() const { return _bindings; }

  void Enable();
  // An action that is in progress is cancelled.
  void Disable();
  bool IsEnabled() const { return _enabled; }

  // Zero while the action is switched off.
  Vec2 ReadVector() const { return _enabled ? _reading.value : Vec2{}; }
  bool IsPressed() const { return _inProgress && IsActuated(); }
  bool IsInProgress() const { return _inProgress; }
  bool WasPressedThisFrame() const { return _steps.started; }
  bool WasReleasedThisFrame() const { return _steps.canceled; }
  // Performed in this frame. A press-and-release action performs twice; IsPressed tells which.
  bool WasTriggered() const { return _steps.performed; }
  DeviceKind ActiveDevice() const { return _reading.device; }

  Event<> Started;
  Event<> Performed;
  Event<> Canceled;

 private:
  friend class InputSystem;

  struct Steps {
    bool started = false;
    bool performed = false;
    bool canceled = false;
  };

  InputAction(std::string name, InputActionType type, BindingSet bindings);

  bool IsActuated() const;
  void Sample(InputSystem& input);
  void Dispatch();

  std::string _name;
  InputActionType _type;
  BindingSet _bindings;
  bool _performsOnRelease = false;
  bool _checksInitialState = false;
  bool _enabled = false;
  bool _justEnabled = false;
  bool _inProgress = false;
  ControlReading _reading;
  Steps _steps;
};

// Actions that are switched on and off together.
class InputActionMap {
 public:
  explicit InputActionMap(const InputActionMapData& data);

  const std::string& Name() const { return _name; }
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::shared_ptr<InputAction>>& Actions() const { return _actions; }

  void Enable();
  void Disable();
  // True while any of its actions is on.
  bool IsEnabled() const;

 private:
  std::string _name;
  std::vector<std::shared_ptr<InputAction>> _actions;
};

// Reads the devices and tells the actions, once at the start of every frame: Use<InputSystem>().
class InputSystem final : public Object {
 public:
  InputSystem();

  // An on-screen button or joystick stands in for a control. Only actions see it; zero lets go.
  void SetOnScreenValue(const Control& control, Vec2 value);
  ControlReading Read(const Control& control) const;

  // The player performed an action on this device.
  Event<DeviceKind> DeviceUsed;

 private:
  friend class InputAction;

  void Update();

  InputDevices& _devices;
  // What the actions were last sampled at: while the devices and the on-screen controls stay as they were and no
  // action was switched on, every reading is the same and no action has a step to take.
  std::optional<std::uint64_t> _sampledAt;
  bool _isStale = true;
  std::vector<std::weak_ptr<InputAction>> _actions;
  std::vector<std::shared_ptr<InputAction>> _due;
  std::vector<std::pair<Control, Vec2>> _onScreen;
};

}  // namespace hg
