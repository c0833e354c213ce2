#pragma once

#include "engine/base/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace hg {

class Scrollbar;

// Shows a part of its content, which is its first child unless named, and scrolls it by wheel, drag, right stick or
// focus. The content is as wide (or, sideways, as high) as the view, and as long as it likes.
class ScrollView : public Mask, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  RectTransform* Content();

  // Along the scrolling axis: 0 at the left or the bottom, 1 at the right or the top.
  float NormalizedPosition();
  void SetNormalizedPosition(float position);
  // Units scrolled from the top, or from the left.
  float Offset();
  void SetOffset(float offset);
  float MaxOffset();

  // Scrolls no further than needed to show a descendant.
  void ScrollIntoView(RectTransform& item);
  void StopMovement() { _velocity = 0; }
  bool IsDragging() const { return _isDragging; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;
  void PaintOverlay(Painter& painter, const Rect& area) override;

  // With the normalized position.
  Event<float> Scrolled;
  Event<> DragStarted;
  Event<> DragEnded;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;
  int AxisIndex() const { return static_cast<int>(_axis); }
  // The content moves up, but to the left, as the offset grows.
  float Sense() const { return _axis == Axis::Vertical ? 1 : -1; }
  float StickSpeed();

  Axis _axis = Axis::Vertical;
  Handle<RectTransform> _content;
  Handle<Scrollbar> _scrollbar;
  bool _showsIndicator = true;
  bool _hasInertia = true;

  bool _isContentAnchored = false;
  bool _isDragging = false;
  float _velocity = 0;
  float _lastOffset = 0;
};

}  // namespace hg
