/*
 * Turns touches and pointer presses into input, and adapts screen objects to the device in use.
 * Joystick follows one finger and raises events, which JoystickAdapter writes to an on-screen
 * control of the input system; OnScreenButton writes to such a control directly. FixedTouchField
 * only stores the finger's movement for others to read. Whatever writes a control must also write
 * zero when it is released or disabled, or the input would stay held. The last two components
 * compare the last used device with a list and act only when the answer changes.
 */
#include "game/world/input/touch_controls.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/input/input_action.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace hg {

HG_ENUM(DeviceKind, Keyboard, Mouse, Gamepad, Touchscreen)

namespace {

std::optional<Control> ControlAt(const std::string& path) {
  const auto controls = ParseControlPath(path);
  if (!controls || controls->empty()) {
    LogError("An on-screen control stands for the unknown control \"{}\".", path);
    return std::nullopt;
  }
  // A path may match several controls; the first one stands for them all.
  return controls->front();
}

// A finger that lands on a button or a panel is not meant for the controls behind it.
bool LandsOn(const Touch& touch, RectTransform& area) {
  return touch.phase == TouchPhase::Began && area.ContainsScreenPoint(touch.position) &&
         !Use<UiInput>().Raycast(touch.position);
}

}  // namespace

void Joystick::Describe(Type<Joystick>& type) {
  type.Field("background", &Joystick::_background).Field("handle", &Joystick::_handle);
}
HG_REGISTER(Joystick, Component)

void Joystick::OnUpdate() {
  for (const Touch& touch : Use<InputDevices>().Touches()) {
    // An empty _finger equals no touch id, so until a grab only this branch can apply. While one
    // finger holds the stick, touches with other ids are ignored.
    if (!_finger && LandsOn(touch, RectOf(*this))) {
      Grab(touch.id, touch.position);
    } else if (_finger == touch.id && touch.phase == TouchPhase::Ended) {
      Release();
    } else if (_finger == touch.id) {
      Drag(touch.position);
    }
  }
}

void Joystick::Grab(int finger, Vec2 position) {
  _finger = finger;
  // The resting place must be read before the background jumps to the finger, as Release puts it
  // back there.
  _restPosition = _background->AnchoredPosition();
  _background->SetScreenPosition(position);
  MoveBegan.Raise();
}

void Joystick::Drag(Vec2 position) {
  const float radius = _background->Width() / 2;
  // Dividing by the radius makes the rim length 1. With a width of 200, a finger at (30, 40) gives
  // (0.3, 0.4) and one at (150, 0) is held to (1, 0), which puts the handle at (100, 0).
  _direction = Vec2(ClampMagnitude(Vec3(_background->ScreenToLocal(position) / radius, 0), 1));
  _handle->SetAnchoredPosition(_direction * radius);
  Moved.Raise(_direction);
}

void Joystick::Release() {
  // Disabling also comes here. Without a finger there is no saved resting place to return to, and
  // MoveEnded must only follow a MoveBegan.
  if (!std::exchange(_finger, std::nullopt)) {
    return;
  }
  _direction = {};
  _handle->SetAnchoredPosition({});
  _background->SetAnchoredPosition(_restPosition);
  MoveEnded.Raise();
}

void JoystickAdapter::Describe(Type<JoystickAdapter>& type) {
  type.Field("controlPath", &JoystickAdapter::_controlPath);
}
HG_REGISTER(JoystickAdapter, Component)

void JoystickAdapter::OnEnable() {
  _control = ControlAt(_controlPath);
  IJoystick& joystick = *GetComponent<IJoystick>();
  joystick.MoveBegan.Subscribe(&_listening, [this] { Send({}); });
  joystick.Moved.Subscribe(&_listening, [this](Vec2 direction) { Send(direction); });
  joystick.MoveEnded.Subscribe(&_listening, [this] { Send({}); });
}

void JoystickAdapter::OnDisable() {
  // Listening stops first, so that no joystick event can write a direction after the final zero.
  _listening.Reset();
  Send({});
}

void JoystickAdapter::Send(Vec2 value) const {
  if (_control) {
    Use<InputSystem>().SetOnScreenValue(*_control, value);
  }
}

HG_REGISTER(FixedTouchField, Component)

void FixedTouchField::OnUpdate() {
  const std::span<const Touch> touches = Use<InputDevices>().Touches();
  if (touches.empty()) {
    Release();
    return;
  }
  RectTransform& area = RectOf(*this);
  // Only the first touch in list order that lies inside the area is looked at in each update.
  const auto touch =
      std::ranges::find_if(touches, [&area](const Touch& t) { return area.ContainsScreenPoint(t.position); });
  if (touch == touches.end() || touch->phase == TouchPhase::Ended) {
    Release();
  } else if (touch->phase == TouchPhase::Began) {
    // The first frame of a touch never turns the view. One that begins on other UI leaves _finger
    // empty, so its later movement counts as zero.
    _finger = LandsOn(*touch, area) ? std::optional(touch->id) : std::nullopt;
    _touchDist = {};
  } else {
    // A finger that slid out was released, so on coming back it no longer matches and has to be
    // lifted and put down again.
    _touchDist = _finger == touch->id ? touch->delta : Vec2{};
  }
}

void FixedTouchField::Release() {
  _finger.reset();
  _touchDist = {};
}

void OnScreenButton::Describe(Type<OnScreenButton>& type) {
  type.Field("controlPath", &OnScreenButton::_controlPath);
}
HG_REGISTER(OnScreenButton, Component)

void OnScreenButton::OnCreate() {
  if (!_controlPath.empty()) {
    _control = ControlAt(_controlPath);
  }
}

void OnScreenButton::SetAction(const InputAction* action) {
  const Control* control = action ? action->Bindings().FirstControl() : nullptr;
  // Null, an action without a control, or a first control that is not a button leaves this button
  // without effect.
  _control = control && control->kind == Control::Kind::Button ? std::optional(*control) : std::nullopt;
}

void OnScreenButton::OnPointerDown(const PointerEventData& /*event*/) {
  Release();
  // The pressed control is remembered apart from _control, so a SetAction during the press cannot
  // make the release go to another key.
  _held = _control;
  if (_held) {
    Use<InputSystem>().SetOnScreenValue(*_held, {1, 0});
  }
}

void OnScreenButton::OnPointerUp(const PointerEventData& /*event*/) {
  Release();
}

void OnScreenButton::OnDisable() {
  Release();
  UiComponent::OnDisable();
}

void OnScreenButton::Release() {
  if (const auto held = std::exchange(_held, std::nullopt)) {
    Use<InputSystem>().SetOnScreenValue(*held, {});
  }
}

void ShownForDevices::Describe(Type<ShownForDevices>& type) {
  type.Field("devices", &ShownForDevices::_devices).Shorthand();
  type.Field("onlyWhileCaptured", &ShownForDevices::_onlyWhileCaptured);
  type.Field("collapses", &ShownForDevices::_collapses);
}
HG_REGISTER(ShownForDevices, Component)

void ShownForDevices::Apply() {
  const InputDevices& input = Use<InputDevices>();
  const bool isShown =
      std::ranges::count(_devices, input.LastUsedDevice()) > 0 && (!_onlyWhileCaptured || input.IsPointerCaptured());
  // _wasShown starts empty and differs from both answers, so the first call always sets the alpha.
  // Only the alpha changes, so the object keeps updating and can show itself again.
  if (std::exchange(_wasShown, isShown) != isShown) {
    Owner().GetOrAddComponent<CanvasGroup>()->SetAlpha(isShown ? 1 : 0);
    if (_collapses) {
      RectOf(Owner()).SetIgnoresLayout(!isShown);
    }
  }
}

void MovedForDevices::Describe(Type<MovedForDevices>& type) {
  type.Field("devices", &MovedForDevices::_devices).Field("offset", &MovedForDevices::_offset);
}
HG_REGISTER(MovedForDevices, Component)

void MovedForDevices::OnUpdate() {
  const bool isMoved = std::ranges::count(_devices, Use<InputDevices>().LastUsedDevice()) > 0;
  if (std::exchange(_isMoved, isMoved) != isMoved) {
    RectTransform& rect = RectOf(Owner());
    // The offset is added once and taken off once: (10, 20) with an offset of (0, 40) goes to (10,
    // 60) and back. Moves made by others in between are kept.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (isMoved ? _offset : -_offset));
  }
}

}  // namespace hg
