#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/graphic.h"

namespace hg {

enum class PointerButton : uint8_t { Left, Right, Middle };
enum class MoveDirection : uint8_t { Left, Up, Right, Down };

// Positions are screen pixels from the bottom left corner.
struct PointerEventData {
  static constexpr int kMouse = -1;

  int pointerId = kMouse;  // A finger's id otherwise.
  PointerButton button = PointerButton::Left;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  Vec2 scrollDelta{0};
  bool dragging = false;
  Handle<GameObject> hit = nullptr;  // What is under the pointer.
};

// A component implements any of these interfaces to hear from the event system; its object's rectangle then catches
// the pointer. Hovering is told to every object from the one hit up to the canvas. Each other kind goes to the
// nearest of those objects that handles it.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
  virtual void OnPointerMove(const PointerEventData& /*event*/) {}
  virtual void OnPointerExit(const PointerEventData& /*event*/) {}
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  // Released over the object that was pressed, with no drag of another object in between.
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

// Turns the pointer's doings on its object into events, and into calls wired in content.
class PointerEvents : public UiComponent, public IHoverHandler, public IPressHandler {
 public:
  static void Describe(Type<PointerEvents>& type);

  void OnPointerEnter(const PointerEventData& event) override { PointerEnter.Raise(event); }
  void OnPointerMove(const PointerEventData& event) override { PointerMove.Raise(event); }
  void OnPointerExit(const PointerEventData& event) override { PointerExit.Raise(event); }
  void OnPointerDown(const PointerEventData& event) override { PointerDown.Raise(event); }
  void OnPointerUp(const PointerEventData& event) override { PointerUp.Raise(event); }
  void OnPointerClick(const PointerEventData& event) override { PointerClick.Raise(event); }

  WiredEvent<const PointerEventData&> PointerEnter;
  WiredEvent<const PointerEventData&> PointerMove;
  WiredEvent<const PointerEventData&> PointerExit;
  WiredEvent<const PointerEventData&> PointerDown;
  WiredEvent<const PointerEventData&> PointerUp;
  WiredEvent<const PointerEventData&> PointerClick;
};

}  // namespace hg
