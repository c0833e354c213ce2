/*
 * Shows the canvas's own object, moves it straight up along local Y, then hides it and puts it
 * back, with _isAnimating holding off a second rise until the first completes or is cancelled.
 */
#include "game/people/date_canvas.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace hg {

void DateCanvasHandler::Describe(Type<DateCanvasHandler>& type) {
  type.Field("relationshipUpArrow", &DateCanvasHandler::_relationshipUpArrow);
  type.Field("moveDistance", &DateCanvasHandler::_moveDistance)
      .Field("moveDuration", &DateCanvasHandler::_moveDuration);
}
HG_REGISTER(DateCanvasHandler, Component)

// Faces the camera while it shows.
void DateCanvasHandler::OnLateUpdate() {
  if (const Handle<Camera> camera = Camera::Main()) {
    Owner().SetRotation(camera->Owner().Rotation());
  }
}

void DateCanvasHandler::Reset() {
  _initialPosition = {0.05f, 1.79f, -0.02f};
  Owner().SetLocalPosition(_initialPosition);
}

void DateCanvasHandler::ApplyAnimation() {
  if (!_relationshipUpArrow || _isAnimating) {
    return;
  }
  Owner().SetActive(true);
  // The target is counted from the fixed start, not from where the object stands, so with the
  // default fields Y goes from 1.79 to 1.89.
  _rise = TweenLocalMove({&Owner()}, PoseAxis::Y, _initialPosition.y + _moveDistance, _moveDuration)
              .SetEase(Ease::Linear)
              .OnStart([this] { _isAnimating = true; })
              .OnComplete([this] {
                Owner().SetActive(false);
                Reset();
                _isAnimating = false;
              });
}

void DateCanvasHandler::CancelAnimation() {
  // Clearing the flag along with the tween lets ApplyAnimation start again after a rise cut short.
  if (_rise.IsActive()) {
    _rise.Kill();
    _isAnimating = false;
  }
  Owner().SetActive(false);
  Reset();
}

}  // namespace hg
