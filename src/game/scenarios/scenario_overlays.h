#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;
class Text;

// The bar that drains while slow motion lasts.
class SlowMotionTimerCanvas final : public UIElement, public IPausable, public ISlowable {
 public:
  static void Describe(Type<SlowMotionTimerCanvas>& type);
  SlowMotionTimerCanvas();

  void Show() override;
  void Hide() override;
  void Pause() override { _timerTween.Pause(); }
  void Resume() override { _timerTween.Play(); }
  void SlowDown(float /*timeScale*/) override {}
  void ResetSlowMotion() override { _timerTween.Complete(); }

 private:
  Handle<Image> _fill;
  Tween _timerTween;
};

// The word that pops up over a goal or a dart board after a shot.
class GoalPostResultText final : public Component {
 public:
  static void Describe(Type<GoalPostResultText>& type);

  // A key that is no term, such as a score, is shown as it is.
  void Play(const std::string& resultKey, Color color);

 protected:
  void OnCreate() override;

 private:
  void Conceal();

  Handle<Text> _text;
  Vec3 _startScale{1};
  Sequence _textSequence;
};

}  // namespace hg
