/*
 * Turns queued input events into one steady picture of the devices per frame. Post only appends to
 * the queue; BeginFrame, run in the Input phase, clears the last frame's presses, releases and
 * deltas and then hands events from the front of the queue to the Apply overloads until one
 * answers false. That event and those behind it keep their order and wait for the next frame.
 * ReleaseAll and ReleaseDevice post to the same queue, so their releases never overtake an earlier
 * press.
 */
#include "engine/input/input_devices.h"

#include <algorithm>
#include <utility>

#include "engine/base/context.h"
#include "engine/input/control.h"

namespace hg {
namespace {

constexpr float kReferenceFrameSeconds = 1.0f / 60.0f;
constexpr float kFullStickDragPixels = 22.0f;
constexpr float kDeliberateStickLength = 0.5f;

}  // namespace

InputDevices::InputDevices() {
  // After the window has posted its events, and before the actions read the result.
  App().On(Phase::Input).Subscribe(this, &InputDevices::BeginFrame, kInputPriority);
}

// Counts on the Key enumeration listing the keyboard's keys before MouseLeft; a keyboard key
// placed after it would not be seen here.
bool InputDevices::IsAnyKeyboardKeyDown() const {
  for (std::size_t index = 0; index < Index(Key::MouseLeft); ++index) {
    if (_down[index]) {
      return true;
    }
  }
  return false;
}

PointerState InputDevices::Pointer() const {
  if (!_touches.empty()) {
    // New fingers are appended and erasing keeps the order, so this is the finger that has been
    // listed longest. It still answers in its Ended frame, with isDown false and wasReleased true.
    const Touch& first = _touches.front();
    return {.position = first.position,
            .delta = first.delta,
            .isDown = first.phase != TouchPhase::Ended,
            .wasPressed = first.phase == TouchPhase::Began,
            .wasReleased = first.phase == TouchPhase::Ended,
            .isTouch = true};
  }
  return {.position = _lastTouchPosition.value_or(_mousePosition),
          .delta = _mouseDelta,
          .isDown = IsDown(Key::MouseLeft),
          .wasPressed = WasPressed(Key::MouseLeft),
          .wasReleased = WasReleased(Key::MouseLeft)};
}

Vec2 InputDevices::LookDrag(float frameSeconds) const {
  const Vec2 stick = ApplyDeadZone(StickValue(Stick::Right));
  Vec2 drag = stick * glm::length(stick) * kFullStickDragPixels;  // Squared, for fine aim.
  if (_captured && frameSeconds > 0) {
    drag += _mouseDelta * (kReferenceFrameSeconds / frameSeconds);
  }
  return drag;
}

void InputDevices::Post(InputEvent event) {
  _queue.push_back(std::move(event));
}

void InputDevices::BeginFrame() {
  // Must be read before the clearing below. Last frame's edges count as well, since their going
  // away is a change to a reader: a key pressed in one frame reads WasPressed true there and false
  // in the next, so both frames raise _changes.
  const bool touchesRest = std::ranges::all_of(
      _touches, [](const Touch& touch) { return touch.phase == TouchPhase::Stationary && touch.delta == Vec2{}; });
  const bool wasQuiet = _pressed.none() && _released.none() && _repeated.none() && _text.empty() &&
                        _mouseDelta == Vec2{} && _scroll == Vec2{} && touchesRest && _queue.empty();
  const bool wasCaptured = _captured;
  _pressed.reset();
  _released.reset();
  _repeated.reset();
  _text.clear();
  _mouseDelta = {};
  _scroll = {};
  // Ended fingers have had their one frame. They go before the queue is applied, so that a waiting
  // event that reuses the id starts a new touch.
  std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }

  // An event leaves the queue only once it is applied. A press and a release of one key posted
  // together thus show as a press in this frame and a release in the next.
  while (!_queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, _queue.front())) {
    _queue.pop_front();
  }
  std::erase_if(_pointerWishes, [](const PointerWish& wish) { return wish.life.HasEnded(); });
  const bool isAsked = std::exchange(_captureRequested, false);
  // Decided after the queue, so a Left Alt press or a new touch frees the pointer in the same
  // frame. The events applied above still saw the previous frame's _captured.
  _captured = isAsked && !IsPointerWantedFree() && !IsDown(Key::LeftAlt) && _lastUsed != DeviceKind::Touchscreen;
  if (!wasQuiet || _captured != wasCaptured) {
    ++_changes;
  }
}

void InputDevices::WantPointerFree(const void* owner, Lifeline life) {
  // A null owner is ignored. A second wish of the same owner is dropped along with its life, so
  // the first life stays in force.
  if (owner && std::ranges::find(_pointerWishes, owner, &PointerWish::owner) == _pointerWishes.end()) {
    _pointerWishes.push_back({owner, std::move(life)});
  }
}

void InputDevices::WithdrawPointerWish(const void* owner) {
  std::erase_if(_pointerWishes, [owner](const PointerWish& wish) { return wish.owner == owner; });
}

bool InputDevices::IsPointerWantedFree() const {
  // Wishes whose life has ended stay listed until BeginFrame sweeps them, so the life is checked
  // here too.
  return std::ranges::any_of(_pointerWishes, [](const PointerWish& wish) { return !wish.life.HasEnded(); });
}

void InputDevices::ReleaseAll() {
  ReleaseDevice(DeviceKind::Keyboard);
  ReleaseDevice(DeviceKind::Mouse);
  ReleaseDevice(DeviceKind::Gamepad);
  for (const Touch& touch : _touches) {
    Post(input_event::Finger{touch.id, touch.position, false});
  }
}

void InputDevices::ReleaseDevice(DeviceKind device) {
  // Posts a release for every key of the device, not just those that are down, so that a press
  // still waiting in the queue is undone too. Releases of keys that are up change nothing.
  for (std::size_t index = 0; index < _down.size(); ++index) {
    if (const auto key = static_cast<Key>(index); DeviceOf(key) == device) {
      Post(input_event::Button{key, false});
    }
  }
  if (device == DeviceKind::Gamepad) {
    Post(input_event::StickAt{Stick::Left, {}});
    Post(input_event::StickAt{Stick::Right, {}});
  }
}

bool InputDevices::Apply(const input_event::Button& event) {
  // Repeats of the current state are dropped. The window code counts on this when it posts a
  // trigger's state with each movement of its axis.
  if (IsDown(event.key) == event.down) {
    return true;
  }
  // Text typed before an editing key must reach the field first.
  if (Changed(event.key) || (event.down && event.key >= Key::Enter && !_text.empty())) {
    // Each key gets at most one change per frame. A press of Enter, or of a key enumerated after
    // it, also waits while there is text: "ab" and then Enter give the text now and Enter in the
    // next frame.
    return false;
  }
  _down[Index(event.key)] = event.down;
  (event.down ? _pressed : _released).set(Index(event.key));
  if (event.down) {
    _lastUsed = DeviceOf(event.key);
    _isMouseVirtual = _isMouseVirtual && _lastUsed != DeviceKind::Mouse;
  }
  return true;
}

bool InputDevices::Apply(const input_event::KeyRepeat& event) {
  _repeated.set(Index(event.key));
  return true;
}

bool InputDevices::Apply(const input_event::Text& event) {
  _text += event.utf8;
  return true;
}

bool InputDevices::Apply(const input_event::MouseAt& event) {
  // A click belongs to the place where it happened.
  if (Changed(Key::MouseLeft) || Changed(Key::MouseRight)) {
    // With a press at (10, 10) and a move to (50, 10) in one batch, the frame of the press still
    // reads (10, 10).
    return false;
  }
  if (!_captured) {
    _mouseDelta += event.position - _mousePosition;
  }
  _mousePosition = event.position;
  _lastTouchPosition.reset();
  _isMouseVirtual = false;
  return true;
}

bool InputDevices::Apply(const input_event::VirtualMouse& event) {
  // The position goes first, so the click lands on it. If the button has to wait, the whole event
  // is applied again next frame, and the repeated position adds no delta.
  const bool applied =
      Apply(input_event::MouseAt{event.position}) && Apply(input_event::Button{Key::MouseLeft, event.down});
  _isMouseVirtual = true;
  // The button press applied above names the mouse as last used, though a gamepad made it.
  _lastUsed = _lastUsed == DeviceKind::Mouse ? DeviceKind::Gamepad : _lastUsed;
  return applied;
}

bool InputDevices::Apply(const input_event::MouseMoved& event) {
  _mouseDelta += event.delta;
  _isMouseVirtual = false;
  return true;
}

bool InputDevices::Apply(const input_event::Scroll& event) {
  _scroll += event.notches;
  return true;
}

bool InputDevices::Apply(const input_event::StickAt& event) {
  const float length = glm::length(event.value);
  // A stick pushed into a corner can exceed length 1: (1, 1) becomes about (0.71, 0.71). The test
  // below uses the raw length, so a slight drift such as (0.3, 0.3), of length 0.42, does not
  // change the last used device.
  _sticks[static_cast<int>(event.stick)] = length > 1 ? event.value / length : event.value;
  if (length > kDeliberateStickLength) {
    _lastUsed = DeviceKind::Gamepad;
  }
  return true;
}

bool InputDevices::Apply(const input_event::Finger& event) {
  const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
  if (touch == _touches.end()) {
    if (event.down) {
      _touches.push_back({.id = event.id, .position = event.position});
      _lastUsed = DeviceKind::Touchscreen;
      _lastTouchPosition = event.position;
    }
    return true;
  }
  // Began has to be visible for a whole frame, and an ended finger takes no more events. Down,
  // motion and up in one batch give Began in this frame and Ended in the next, whose delta holds
  // both later events.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
    return false;
  }
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.down ? TouchPhase::Moved : TouchPhase::Ended;
  _lastTouchPosition = event.position;
  return true;
}

bool InputDevices::Apply(const input_event::GamepadPlugged& event) {
  const bool connected = event.connected;
  _gamepads = std::max(0, _gamepads + (connected ? 1 : -1));
  if (!connected) {
    // All gamepads share one set of keys and sticks, so this lets go of them even if another
    // gamepad remains. It appends to the queue while this event is still at its front, which a
    // deque allows without invalidating the reference to it.
    ReleaseDevice(DeviceKind::Gamepad);
  }
  GamepadChanged.Raise(connected);
  return true;
}

}  // namespace hg
