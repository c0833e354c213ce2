#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace hg {

// A value chosen along a track, or, when not interactable, just shown. The fill and the handle are anchored within
// their parents.
class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return _value; }
  // Raises ValueChanged if the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnMove(MoveDirection direction) override;

  WiredEvent<float> ValueChanged;

 protected:
  void OnEnable() override;
  // The share of the track that the handle covers; zero for a knob of its own size.
  void SetHandleShare(float share);

 private:
  void Set(float value, bool notify);
  void ShowValue();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  Axis _axis = Axis::Horizontal;
  Handle<RectTransform> _fill;
  Handle<RectTransform> _handle;
  float _handleShare = 0;
};

// A slider from 0 at the bottom to 1 at the top that a scroll view keeps in step with itself.
class Scrollbar final : public Slider {
 public:
  using Slider::SetHandleShare;
};

}  // namespace hg
