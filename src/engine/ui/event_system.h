#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/pointer_events.h"

namespace hg {

class Canvas;
class InputDevices;
class Selectable;

// Tells UI objects what the mouse, fingers, keyboard and gamepad do, and keeps the one focused control.
// Use<UiInput>() is always there; it runs while an EventSystem component is enabled.
class UiInput {
 public:
  // Whether the mouse or any finger is over something that catches the pointer.
  bool IsPointerOverUI() const;
  // The topmost object that catches the pointer at a screen point, or null.
  GameObject* Raycast(Vec2 screen) const;

  Selectable* Focused() const;
  void Focus(Selectable* control);
  // For a control that is going away.
  void Forget(Selectable& control);
  // The focus is drawn only while the player steers by keys or gamepad.
  bool IsFocusVisible() const { return _isFocusVisible; }
  // Until the player steers by keys or gamepad again, whose first press then only shows where the focus is: for a
  // screen that comes up under keys still pressed for something else.
  void HideFocus() { SetFocusVisible(false); }
  // Whether a text field has the keyboard.
  bool IsTyping() const;
  // Whether a press of the mouse or a finger on the object counts. The player aims at what he has seen: a screen
  // takes presses from the frame after it came into sight, so that the press that opened it or came as it opened is
  // spent there; one that a loading screen leaves, which he sees all at once, only after a moment more, so that the
  // clicks he made through the load at what stood there before are spent too.
  bool TakesPresses(const GameObject& object) const;
  static constexpr double kAfterLoadSeconds = 0.25;

  void Process();
  // Once a frame, when its screens are up and laid out to be drawn: which of them the player sees, for the presses
  // of the next frame.
  void NoteSight();

 private:
  struct Press {
    Handle<GameObject> pressed = nullptr;
    Handle<GameObject> dragged = nullptr;
    Vec2 position{0};
    bool isDown = false;
    bool isDragging = false;
  };
  struct Pointer {
    Vec2 position{0};
    std::vector<Handle<GameObject>> hovered;  // The object hit, then its ancestors.
    std::array<Press, 3> presses;
  };

  void ProcessMouse(const InputDevices& devices);
  void ProcessTouches(const InputDevices& devices);
  PointerEventData Hover(int pointerId, Vec2 position, bool isPresent);
  void ProcessButton(PointerEventData event, bool wasPressed, bool isDown);
  void Release(const Press& press, const PointerEventData& event);

  void ProcessNavigation(const InputDevices& devices);
  std::optional<MoveDirection> ReadMove(const InputDevices& devices);
  void RestoreFocus();
  void SetFocusVisible(bool visible);

  std::map<int, Pointer> _pointers;
  std::vector<std::pair<Handle<Canvas>, double>> _inSight;  // With the unscaled time from which each takes presses.
  Handle<Selectable> _focused;
  std::vector<Handle<Selectable>> _earlierFoci;  // So that closing a popup returns the focus to where it was.
  // A focus that nobody chose is reconsidered for a moment, since a better control may still be fading in.
  float _reconsiderFor = 0;
  bool _isFocusVisible = false;
  std::optional<MoveDirection> _heldMove;
  // Held from before the focus came back, as when he runs with the stick as a screen comes up: it moves nothing
  // until it is let go.
  bool _isHeldFromBefore = false;
  float _untilRepeat = 0;
};

// Runs Use<UiInput>() once a frame.
class EventSystem final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
};

}  // namespace hg
