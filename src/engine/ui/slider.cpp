/*
 * Turns a pointer position or a direction key into a value within a range, and shows it by moving
 * the anchors of a fill and a handle. Drags work on a fraction of the track, keys on the value
 * itself, and both end in Set, which rounds, clamps, redraws and then raises the event.
 */
#include "engine/ui/slider.h"

#include "engine/reflect/type.h"
#include "engine/ui/navigation.h"

namespace hg {
namespace {

constexpr float kKeySteps = 20;  // Key presses from one end to the other.

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Field("value", &Slider::_value).Field("min", &Slider::_min).Field("max", &Slider::_max);
  type.Field("wholeNumbers", &Slider::_wholeNumbers).Field("axis", &Slider::_axis);
  type.Field("fill", &Slider::_fill).Field("handle", &Slider::_handle).Field("onChange", &Slider::ValueChanged);
  type.Method("SetValue", &Slider::SetValue);
}
HG_REGISTER(Slider, Selectable)
HG_REGISTER(Scrollbar, Slider)

float Slider::NormalizedValue() const {
  return InverseLerp(_min, _max, _value);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(Lerp(_min, _max, fraction));
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::SetHandleShare(float share) {
  _handleShare = Clamp01(share);
  ShowValue();
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
  // A handle as long as the track has no room to move, and the division below would be by zero.
  if (!Accepts(event) || _handleShare >= 1) {
    return;
  }
  const Handle<RectTransform> part = _handle ? _handle : _fill;
  RectTransform& track = part && part->ParentRect() ? *part->ParentRect() : GetRect();
  const int axis = static_cast<int>(_axis);
  const Rect area = track.LocalRect();
  const float along = InverseLerp(area.Min()[axis], area.Max()[axis], track.ScreenToLocal(event.position)[axis]);
  // Puts the handle's middle under the pointer. With a share of 0.2 and the pointer at 0.3 this
  // gives 0.25, and ShowValue then spans the handle from 0.2 to 0.4.
  SetNormalizedValue((along - _handleShare / 2) / (1 - _handleShare));
}

void Slider::OnMove(MoveDirection direction) {
  const float push = VectorOf(direction)[static_cast<int>(_axis)];
  if (push == 0) {
    Selectable::OnMove(direction);
    return;
  }
  const float step = (_max - _min) / kKeySteps;
  // Whole numbers move by at least one: a range of 0 to 5 has a step of 0.25, which would round to
  // nothing.
  SetValue(_value + push * (_wholeNumbers ? std::max(1.0f, Round(step)) : step));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::Set(float value, bool notify) {
  value = Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
  const bool changed = std::exchange(_value, value) != value;
  // Needed even for an unchanged value, since SetRange may have moved its place on the track.
  ShowValue();
  if (changed && notify) {
    ValueChanged.Raise(value);
  }
}

void Slider::ShowValue() {
  const auto span = [axis = static_cast<int>(_axis)](RectTransform* part, float from, float to) {
    if (part) {
      Vec2 min = part->AnchorMin();
      Vec2 max = part->AnchorMax();
      min[axis] = from;
      max[axis] = to;
      part->SetAnchors(min, max);
    }
  };
  const float start = NormalizedValue() * (1 - _handleShare);
  span(_fill, 0, NormalizedValue());
  span(_handle, start, start + _handleShare);
}

}  // namespace hg
