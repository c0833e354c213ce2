/*
 * Scrolls one content rectangle inside a masked view along one axis. Dragging, wheel, stick,
 * scrollbar and coasting all end in SetOffset, which clamps to the range and moves the content;
 * the offset is not stored as the truth but read back from the content's position. OnLateUpdate
 * runs the motion, then passes the result to the scrollbar and raises Scrolled when the offset
 * differs from the frame before.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace hg {
namespace {

constexpr float kWheelStep = 96;
constexpr float kStickSpeed = 1400;
constexpr float kStickDeadZone = 0.25f;
constexpr float kSpeedKeptEachSecond = 0.02f;
constexpr float kStandstill = 8;  // Units a second.
constexpr float kDragSmoothing = 15;
constexpr float kViewMargin = 8;
constexpr float kIndicatorWidth = 6;
constexpr float kShortestIndicator = 40;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("axis", &ScrollView::_axis).Field("content", &ScrollView::_content);
  type.Field("scrollbar", &ScrollView::_scrollbar).Field("indicator", &ScrollView::_showsIndicator);
  type.Field("inertia", &ScrollView::_hasInertia);
  type.Method("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}
HG_REGISTER(ScrollView, Mask)

RectTransform* ScrollView::Content() {
  if (!_content && Owner().ChildCount() > 0) {
    _content = &RectOf(Owner().Child(0));
  }
  // Done once: vertical content hangs from the top edge at full width, horizontal content from the
  // left edge at full height, so position zero is the unscrolled state.
  if (_content && !std::exchange(_isContentAnchored, true)) {
    _content->SetAnchors(_axis == Axis::Vertical ? Vec2(0, 1) : Vec2(0),
                         _axis == Axis::Vertical ? Vec2(1) : Vec2(0, 1));
    _content->SetPivot({0, 1});
    _content->SetAnchoredPosition(Vec2(0));
  }
  return _content;
}

float ScrollView::MaxOffset() {
  return Content() ? std::max(0.0f, (_content->Size() - GetRect().Size())[AxisIndex()]) : 0;
}

float ScrollView::Offset() {
  return Content() ? _content->AnchoredPosition()[AxisIndex()] * Sense() : 0;
}

void ScrollView::SetOffset(float offset) {
  if (!Content()) {
    return;
  }
  Vec2 position(0);
  position[AxisIndex()] = Clamp(offset, 0, MaxOffset()) * Sense();
  _content->SetAnchoredPosition(position);
}

float ScrollView::NormalizedPosition() {
  // Vertical runs from 1 at the top to 0 at the bottom: offset 100 of 400 gives 0.75.
  const float scrolled = InverseLerp(0, MaxOffset(), Offset());
  return _axis == Axis::Vertical ? 1 - scrolled : scrolled;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset(MaxOffset() * (_axis == Axis::Vertical ? 1 - position : position));
}

void ScrollView::ScrollIntoView(RectTransform& item) {
  RectTransform& rect = GetRect();
  const Rect onScreen = item.ScreenRect();
  const Rect wanted = Rect::FromCorners(rect.ScreenToLocal(onScreen.Min()), rect.ScreenToLocal(onScreen.Max()));
  const Rect view = rect.LocalRect().Grown(-kViewMargin);
  const int axis = AxisIndex();
  // How far the content must move, zero if the item already fits. In a view from -192 to -8, an
  // item from -250 to -210 needs 58.
  const float shift =
      std::max(0.0f, (view.Min() - wanted.Min())[axis]) - std::max(0.0f, (wanted.Max() - view.Max())[axis]);
  StopMovement();
  SetOffset(Offset() + shift * Sense());
}

void ScrollView::OnBeginDrag(const PointerEventData& /*event*/) {
  _isDragging = true;
  StopMovement();
  DragStarted.Raise();
}

void ScrollView::OnDrag(const PointerEventData& event) {
  // Both ends are converted, so within the range the content keeps up with the pointer at any
  // canvas scale.
  const Vec2 moved = GetRect().ScreenToLocal(event.position) - GetRect().ScreenToLocal(event.position - event.delta);
  SetOffset(Offset() + moved[AxisIndex()] * Sense());
}

void ScrollView::OnEndDrag(const PointerEventData& /*event*/) {
  _isDragging = false;
  DragEnded.Raise();
}

void ScrollView::OnScroll(const PointerEventData& event) {
  StopMovement();
  SetOffset(Offset() + (event.scrollDelta.x - event.scrollDelta.y) * kWheelStep);
}

void ScrollView::PaintOverlay(Painter& painter, const Rect& area) {
  const float reach = MaxOffset();
  if (!_showsIndicator || _scrollbar || reach < 1) {
    return;
  }
  const int axis = AxisIndex();
  const float view = area.Size()[axis];
  Vec2 size(kIndicatorWidth);
  // A view of 300 over content of 900 gets a bar of 100; the lower limit keeps it visible over
  // very long content.
  size[axis] = std::max(kShortestIndicator, view * view / (view + reach));
  // Beside the view rather than over its content.
  Vec2 corner =
      _axis == Axis::Vertical ? Vec2(area.Max().x + kIndicatorWidth, 0) : Vec2(0, area.y - 2 * kIndicatorWidth);
  corner[axis] = area.Min()[axis] + (view - size[axis]) * NormalizedPosition();
  PaintBox(painter, Rect::At(corner, size), Theme::Current().scrollIndicator);
}

void ScrollView::OnEnable() {
  Mask::OnEnable();
  Content();
  if (_scrollbar) {
    _scrollbar->ValueChanged.Subscribe(this, &ScrollView::SetNormalizedPosition);
  }
}

void ScrollView::OnDisable() {
  Mask::OnDisable();
  // Disabling may cut a drag off, and a flag left set would keep the coasting in OnLateUpdate from
  // running.
  _isDragging = false;
  StopMovement();
  if (_scrollbar) {
    _scrollbar->ValueChanged.Unsubscribe(this);
  }
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (_isDragging) {
    // Eased towards the measured speed, by a quarter at 60 frames a second, so one uneven frame
    // does not decide the coasting.
    _velocity = seconds > 0 ? Lerp(_velocity, (Offset() - _lastOffset) / seconds, seconds * kDragSmoothing) : 0;
  } else {
    const bool coasts = _hasInertia && std::abs(_velocity) > kStandstill;
    // Raising to the frame's seconds makes the decay the same at any frame rate: 1000 units a
    // second falls to 20 after one second.
    _velocity = coasts ? _velocity * std::pow(kSpeedKeptEachSecond, seconds) : 0;
    // Also brings content that has shrunk back into view.
    SetOffset(Offset() + (_velocity + StickSpeed()) * seconds);
  }

  if (_scrollbar) {
    const float view = GetRect().Size()[AxisIndex()];
    _scrollbar->SetHandleShare(view / std::max(1.0f, view + MaxOffset()));
    // Without a notice, since the bar's ValueChanged would set the offset again.
    _scrollbar->SetValueWithoutNotify(NormalizedPosition());
  }
  if (const float offset = Offset(); std::exchange(_lastOffset, offset) != offset) {
    Scrolled.Raise(NormalizedPosition());
  }
}

float ScrollView::StickSpeed() {
  const InputDevices& devices = Use<InputDevices>();
  const float push = devices.StickValue(Stick::Right)[AxisIndex()];
  if (std::abs(push) < kStickDeadZone || devices.IsPointerCaptured()) {
    return 0;
  }
  // The stick drives the view only if the hit at its centre lies within this object, so a view
  // covered by something else stays still.
  const GameObject* hit = Use<UiInput>().Raycast(GetRect().ScreenRect().Center());
  return hit && hit->IsChildOf(Owner()) ? -push * Sense() * kStickSpeed : 0;
}

}  // namespace hg
