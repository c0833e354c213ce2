#pragma once

#include <optional>
#include <string>

#include "engine/input/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace hg {

class InputAction;
class RectTransform;

class IJoystick {
 public:
  virtual ~IJoystick() = default;

  // Up to length 1.
  virtual Vec2 Direction() const = 0;
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  bool IsMaxMagnitude() const { return glm::length(Direction()) > 0.999f; }

  Event<> MoveBegan;
  Event<Vec2> Moved;
  Event<> MoveEnded;
};

// A floating thumb stick: it jumps to wherever a finger lands inside its rectangle.
class Joystick final : public Component, public IJoystick {
 public:
  static void Describe(Type<Joystick>& type);

  Vec2 Direction() const override { return _direction; }

 private:
  void OnDisable() override { Release(); }
  void OnUpdate() override;

  void Grab(int finger, Vec2 position);
  void Drag(Vec2 position);
  void Release();

  Handle<RectTransform> _background;
  Handle<RectTransform> _handle;
  Vec2 _restPosition{};
  std::optional<int> _finger;
  Vec2 _direction{};
};

// Makes the joystick on its object drive a gamepad stick, for everything that reads the Move action.
class JoystickAdapter final : public Component {
 public:
  static void Describe(Type<JoystickAdapter>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Send(Vec2 value) const;

  std::string _controlPath = "<Gamepad>/leftStick";
  std::optional<Control> _control;
  Scope _listening;
};

// Turns a finger's drag inside its rectangle into the camera's look.
class FixedTouchField final : public Component {
 public:
  // Screen pixels moved in this frame.
  Vec2 TouchDist() const { return _touchDist; }

 private:
  void OnDisable() override { Release(); }
  void OnUpdate() override;
  void Release();

  Vec2 _touchDist{};
  std::optional<int> _finger;  // A drag that begins outside, or leaves, does not turn the view.
};

// Presses an action's key while a finger or the mouse holds this graphic, so that prompts can be tapped.
class OnScreenButton final : public UiComponent, public IPressHandler {
 public:
  static void Describe(Type<OnScreenButton>& type);

  void SetAction(const InputAction* action);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Release();

  std::string _controlPath;  // For a button that always stands for the same key.
  std::optional<Control> _control;
  std::optional<Control> _held;
};

// Shows its object only while the device that the player used last is one of those listed.
class ShownForDevices final : public Component {
 public:
  static void Describe(Type<ShownForDevices>& type);

 private:
  // Also on enabling, so that a prompt made or reused between two updates never shows the wrong device's picture.
  void OnEnable() override { Apply(); }
  void OnUpdate() override { Apply(); }
  void Apply();

  std::vector<DeviceKind> _devices;
  bool _onlyWhileCaptured = false;  // Hides it whenever the pointer is free.
  bool _collapses = false;          // While hidden it gives up its place in the layout.
  std::optional<bool> _wasShown;
};

// Moves the object by `offset` while one of these devices is in use, as a panel steps aside for the thumb stick.
class MovedForDevices final : public Component {
 public:
  static void Describe(Type<MovedForDevices>& type);

 private:
  void OnUpdate() override;

  std::vector<DeviceKind> _devices;
  Vec2 _offset;
  bool _isMoved = false;
};

}  // namespace hg
