/*
 * Shows two short-lived overlays by tween, a bar that empties over the slow-motion duration and a
 * result word that grows, rises and fades, and passes an animator state on to the goalkeeper. Both
 * overlays kill a running tween before starting anew, so a repeated call restarts the effect, and
 * both put their visuals back to the starting pose when they end.
 */
#include "game/scenarios/scenario_overlays.h"

#include "engine/animation/animator.h"
#include "engine/base/context.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/ui/ui_ids.h"

namespace hg {

// For the state in which the keeper is back on his feet.
class GoalKeeperReadyToReset final : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorState& /*state*/) override {
    // The animator may sit on a child of the keeper, hence the search upwards; without a keeper
    // nothing happens.
    if (const auto keeper = animator.Owner().GetComponentInParent<GoalKeeper>()) {
      keeper->ReadyToReset();
    }
  }
};
HG_REGISTER(GoalKeeperReadyToReset, StateBehaviour)

void SlowMotionTimerCanvas::Describe(Type<SlowMotionTimerCanvas>& type) {
  type.Field("fill", &SlowMotionTimerCanvas::_fill);
}
HG_REGISTER(SlowMotionTimerCanvas, UIElement)

SlowMotionTimerCanvas::SlowMotionTimerCanvas() : UIElement(UIIDs::kSlowMotionTimerCanvas, UIType::Popup) {}

void SlowMotionTimerCanvas::Show() {
  UIElement::Show();
  _timerTween.Kill();
  _timerTween =
      TweenFillAmount(_fill, 0, SlowMotionService::SlowMotionDuration()).SetEase(Ease::Linear).OnComplete([this] {
        Hide();
      });
  RegisterToPauseService();
}

void SlowMotionTimerCanvas::Hide() {
  UnregisterFromPauseService();
  _timerTween.Kill();
  // Refilled here because Show only tweens down to 0; otherwise the next countdown would begin
  // with an empty bar.
  _fill->SetFillAmount(1);
  UIElement::Hide();
}

void GoalPostResultText::Describe(Type<GoalPostResultText>& type) {
  type.Field("text", &GoalPostResultText::_text);
}
HG_REGISTER(GoalPostResultText, Component)

void GoalPostResultText::OnCreate() {
  // Must be read before Conceal sets the scale to 0, or Play would later grow the word to nothing.
  _startScale = Owner().LocalScale();
  Conceal();
}

void GoalPostResultText::Conceal() {
  Owner().SetLocalScale(Vec3(0));
  _text->SetAlpha(0);
  _text->Owner().SetLocalPosition(Vec3(0));
}

void GoalPostResultText::Play(const std::string& resultKey, Color color) {
  _textSequence.Kill();
  Conceal();
  const std::string word = Use<Localization>().Find(resultKey).value_or("");
  _text->SetText(word.empty() ? resultKey : ToUpper(word));
  _text->SetOutlineColor(color);
  // The joined tweens start together and the longest takes 0.5 s, so with the 0.35 s hold and the
  // 0.5 s fade-out the word lasts 1.35 s.
  _textSequence = Sequence(this)
                      .Append(TweenScale(Owner(), _startScale, 0.5f).SetEase(Ease::OutBack))
                      .Join(TweenFade(_text, 1, 0.3f))
                      .Join(TweenLocalMove(_text, PoseAxis::Y, 0.2f, 0.3f).SetRelative())
                      .AppendInterval(0.35f)
                      .Append(TweenFade(_text, 0, 0.5f));
  _textSequence.OnComplete([this] { Conceal(); });
}

}  // namespace hg
