/*
 * Fades a panel, and may slide it, with one tween sequence at a time, and gives the caller a task
 * that ends with it. Open and Close both finish the running animation, raise their event and build
 * the next sequence in Animate, whose completion callback settles the flags and the task.
 * InitializeIfNeeded puts the panel in its closed state once, from OnCreate or from the first
 * Open, whichever comes first.
 */
#include "game/ui/animated_panel.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace hg {

void AnimatedMonoGUITemplate::Describe(Type<AnimatedMonoGUITemplate>& type) {
  using Self = AnimatedMonoGUITemplate;
  type.Field("panel", &Self::PanelCanvasGroup).Field("openAtStart", &Self::_openAtStart);
  type.Field("duration", &Self::_duration).Field("fadeEase", &Self::_fadeEase).Field("moveEase", &Self::_moveEase);
  type.Field("hasMoveAnimation", &Self::_hasMoveAnimation).Field("openAnchorPosition", &Self::_openAnchorPosition);
  type.Field("closeAnchorPosition", &Self::_closeAnchorPosition);
  type.Field("openedEvent", &Self::Opened).Field("closedEvent", &Self::Closed);
  type.Method("Open", &Self::OpenNow).Method("Close", &Self::CloseNow).Method("TopMost", &Self::TopMost);
}
HG_REGISTER(AnimatedMonoGUITemplate, Component)

Task<> AnimatedMonoGUITemplate::Open(float delay) {
  InitializeIfNeeded();
  // Must come before the flags are set: finishing a closing that still runs sets `_isOpen` to
  // false and switches the panel off, which the lines below then undo.
  FinishAnimation();
  _isOpening = true;
  _isOpen = true;
  Opened.Raise();
  if (PanelCanvasGroup) {
    Panel()->SetActive(true);
  }
  return Animate(true, delay);
}

Task<> AnimatedMonoGUITemplate::Close(float delay) {
  FinishAnimation();
  Closed.Raise();
  _isClosing = true;
  return Animate(false, delay);
}

void AnimatedMonoGUITemplate::InitializeIfNeeded() {
  if (std::exchange(_isInitialized, true)) {
    return;
  }
  PanelCanvasGroup->SetAlpha(0);
  Panel()->SetActive(false);
  if (_hasMoveAnimation) {
    PanelRect()->SetAnchoredPosition(_closeAnchorPosition);
  }
}

void AnimatedMonoGUITemplate::TopMost() {
  Panel()->SetAsLastSibling();
}

Handle<GameObject> AnimatedMonoGUITemplate::Panel() const {
  return PanelCanvasGroup ? &PanelCanvasGroup->Owner() : nullptr;
}

Handle<RectTransform> AnimatedMonoGUITemplate::PanelRect() const {
  return PanelCanvasGroup ? &PanelCanvasGroup->GetRect() : nullptr;
}

void AnimatedMonoGUITemplate::OnCreate() {
  InitializeIfNeeded();
}

void AnimatedMonoGUITemplate::OnStart() {
  if (_openAtStart) {
    OpenNow();
  }
}

void AnimatedMonoGUITemplate::FinishAnimation() {
  // Taken away first, so that completing the tween does not tell its awaiter that all went well.
  const CompletionSource<> superseded = std::exchange(_animation, {});
  _sequence.Complete();
  superseded.Cancel();
}

Task<> AnimatedMonoGUITemplate::Animate(bool opens, float delay) {
  const Sequence sequence(this);
  // A negative delay counts as zero. With a delay of 0.2 and a duration of 0.3, the fade ends 0.5
  // after the start.
  sequence.AppendInterval(std::max(delay, 0.0f));
  if (PanelCanvasGroup) {
    sequence.Append(TweenFade(PanelCanvasGroup, opens ? 1 : 0, _duration).SetEase(_fadeEase));
  }
  if (PanelCanvasGroup && _hasMoveAnimation) {
    const Vec2 target = opens ? _openAnchorPosition : _closeAnchorPosition;
    sequence.Join(TweenAnchorPos(PanelRect(), target, _duration).SetEase(_moveEase));
  }
  _sequence = sequence.OnComplete([this, opens] {
    if (!opens && PanelCanvasGroup) {
      Panel()->SetActive(false);
    }
    _isOpen = opens;
    _isOpening = false;
    _isClosing = false;
    // Comes last, with the flags settled and the source already out of the field, so an awaiter
    // that opens or closes the panel again finds a finished state.
    std::exchange(_animation, {}).SetResult();
  });
  _animation = {};
  return _animation.GetTask();
}

}  // namespace hg
