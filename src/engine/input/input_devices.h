#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/input/buttons.h"

namespace hg {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

// A finger on the screen. It is listed for one last frame with the phase Ended.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};
};

// The first finger while there is one, otherwise the mouse with its left button.
struct PointerState {
  Vec2 position{};
  Vec2 delta{};
  bool isDown = false;
  bool wasPressed = false;
  bool wasReleased = false;
  bool isTouch = false;
};

// What the window, the playthrough driver and tests tell the devices. Positions are screen pixels
// from the bottom-left corner.
namespace input_event {
struct Button {
  Key key;
  bool down;
};
struct KeyRepeat {
  Key key;
};
struct Text {
  std::string utf8;
};
struct MouseAt {
  Vec2 position;
};
struct MouseMoved {
  Vec2 delta;
};
// The mouse as a gamepad steers it.
struct VirtualMouse {
  Vec2 position;
  bool down;
};
struct Scroll {
  Vec2 notches;
};
struct StickAt {
  Stick stick;
  Vec2 value;
};
struct Finger {
  int id;
  Vec2 position;
  bool down;
};
struct GamepadPlugged {
  bool connected;
};
}  // namespace input_event

using InputEvent = std::variant<input_event::Button, input_event::KeyRepeat, input_event::Text, input_event::MouseAt,
                                input_event::MouseMoved, input_event::VirtualMouse, input_event::Scroll,
                                input_event::StickAt, input_event::Finger, input_event::GamepadPlugged>;

// The state of keyboard, mouse, gamepad and touchscreen during this frame: Use<InputDevices>().
// Gameplay reads actions (input_action.h); this is for the UI toolkit and for raw pointer work.
class InputDevices final : public Object {
 public:
  // Whoever posts events in the Input phase subscribes with a higher priority than this.
  static constexpr float kInputPriority = 20;

  InputDevices();

  bool IsDown(Key key) const { return _down[Index(key)]; }
  bool WasPressed(Key key) const { return _pressed[Index(key)]; }
  bool WasReleased(Key key) const { return _released[Index(key)]; }
  // Pressed this frame, or repeated by the keyboard while held: what a text field wants.
  bool WasTyped(Key key) const { return WasPressed(key) || _repeated[Index(key)]; }
  bool IsAnyKeyboardKeyDown() const;
  const std::string& TypedText() const { return _text; }

  Vec2 MousePosition() const { return _mousePosition; }
  Vec2 MouseDelta() const { return _mouseDelta; }
  Vec2 ScrollDelta() const { return _scroll; }
  // A gamepad moved the mouse last.
  bool IsMouseVirtual() const { return _isMouseVirtual; }

  // The raw stick, up to length 1, with no dead zone.
  Vec2 StickValue(Stick stick) const { return _sticks[static_cast<int>(stick)]; }
  bool HasGamepad() const { return _gamepads > 0; }

  std::span<const Touch> Touches() const { return _touches; }
  PointerState Pointer() const;

  // The device on which the player last pressed, pushed or touched something.
  DeviceKind LastUsedDevice() const { return _lastUsed; }

  // The pointer's one rule: it is captured (hidden and kept in the window) in a frame after one in which
  // first-person play asked for it, unless someone wants it free or Left Alt is held. Capture lapses by
  // itself when its maker stops asking; a wish for a free pointer lasts until its owner withdraws it or
  // the owner's life ends. The UI ignores a captured mouse.
  void RequestPointerCapture() { _captureRequested = true; }
  void WantPointerFree(const void* owner, Lifeline life = {});
  void WithdrawPointerWish(const void* owner);
  bool IsPointerWantedFree() const;
  bool IsPointerCaptured() const { return _captured; }

  // The captured mouse and the right stick as a finger's drag in pixels, scaled so that
  // drag x frame time turns the view by the same angle at any frame rate.
  Vec2 LookDrag(float frameSeconds) const;

  // Queues an event for the next frame.
  void Post(InputEvent event);

  // Counts the frames at whose start anything changed that a control reads: a press or a release, a move, a typed
  // text, the pointer's capture. Two frames with the same count read the same from every control.
  std::uint64_t Changes() const { return _changes; }

  // Lets go of everything that is held, as when the window loses the focus.
  void ReleaseAll();

  // Raised with true when a gamepad is plugged in and false when one is pulled out.
  Event<bool> GamepadChanged;

 private:
  using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  // Applies the queued events. Those that would hide an earlier one (the release of a button
  // pressed in the same batch) wait for the following frame, so no quick tap is lost.
  void BeginFrame();

  // Each answers false when the event has to wait for the next frame.
  bool Apply(const input_event::Button& event);
  bool Apply(const input_event::KeyRepeat& event);
  bool Apply(const input_event::Text& event);
  bool Apply(const input_event::MouseAt& event);
  bool Apply(const input_event::MouseMoved& event);
  bool Apply(const input_event::VirtualMouse& event);
  bool Apply(const input_event::Scroll& event);
  bool Apply(const input_event::StickAt& event);
  bool Apply(const input_event::Finger& event);
  bool Apply(const input_event::GamepadPlugged& event);

  bool Changed(Key key) const { return WasPressed(key) || WasReleased(key); }
  void ReleaseDevice(DeviceKind device);

  std::deque<InputEvent> _queue;
  std::uint64_t _changes = 0;
  KeySet _down;
  KeySet _pressed;
  KeySet _released;
  KeySet _repeated;
  std::string _text;
  Vec2 _mousePosition{};
  Vec2 _mouseDelta{};
  Vec2 _scroll{};
  Vec2 _sticks[2]{};
  std::vector<Touch> _touches;
  std::optional<Vec2> _lastTouchPosition;  // Where the pointer rests until the mouse moves again.
  int _gamepads = 0;
  DeviceKind _lastUsed = DeviceKind::Keyboard;
  bool _isMouseVirtual = false;
  bool _captureRequested = false;
  bool _captured = false;
  struct PointerWish {
    const void* owner = nullptr;
    Lifeline life;
  };
  std::vector<PointerWish> _pointerWishes;
};

}  // namespace hg
