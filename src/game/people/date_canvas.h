#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

// The arrow over a date that rises and fades when the relationship improves.
class DateCanvasHandler final : public Component {
 public:
  static void Describe(Type<DateCanvasHandler>& type);

  // Nothing while a rise runs, or without an arrow.
  void ApplyAnimation();
  void CancelAnimation();
  bool IsAnimating() const { return _isAnimating; }

 private:
  void OnCreate() override { Reset(); }
  void OnDestroy() override { _rise.Kill(); }
  void OnLateUpdate() override;
  void Reset();

  Handle<GameObject> _relationshipUpArrow;
  float _moveDistance = 0.1f;
  float _moveDuration = 1;
  Tween _rise;
  Vec3 _initialPosition{0.05f, 1.79f, -0.02f};
  bool _isAnimating = false;
};

}  // namespace hg
