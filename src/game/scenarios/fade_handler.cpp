/*
 * Runs each fade as a tween on the canvas's alpha. FadeOut and FadeIn raise their start event and
 * pass to FadeTo, which numbers the fade, so that only the newest one writes to the screen. The
 * tweens are also kept in a list, through which pausing, resuming and destruction reach the older
 * ones.
 */
#include "game/scenarios/fade_handler.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"

namespace hg {

void FadeHandler::Describe(Type<FadeHandler>& type) {
  type.Field("fade", &FadeHandler::_fade);
  type.Field("onFadeOutStart", &FadeHandler::OnFadeOutStart)
      .Field("onFadeOutComplete", &FadeHandler::OnFadeOutComplete);
  type.Field("onFadeInStart", &FadeHandler::OnFadeInStart).Field("onFadeInComplete", &FadeHandler::OnFadeInComplete);
}
HG_REGISTER(FadeHandler, Component)

void FadeHandler::FadeOut(std::function<void()> onComplete, float duration) {
  OnFadeOutStart.Raise();
  FadeTo(1, duration, OnFadeOutComplete, std::move(onComplete));
}

void FadeHandler::FadeIn(std::function<void()> onComplete, float duration) {
  OnFadeInStart.Raise();
  FadeTo(0, duration, OnFadeInComplete, std::move(onComplete));
}

void FadeHandler::FadeInAndOut(std::function<void()> onComplete, float duration) {
  // Each half gets half the time: a duration of 2 gives 1 out and 1 in. The caller's action runs
  // after the second half.
  FadeOut([this, onComplete = std::move(onComplete), duration] { FadeIn(onComplete, duration / 2); }, duration / 2);
}

float FadeHandler::SettledAlpha() const {
  // Halfway through a fade out the alpha is about 0.5, but this gives 1.
  return _fadeTween.IsActive() ? _newestTarget : _fade->Alpha();
}

void FadeHandler::Pause() {
  _isPaused = true;
  std::ranges::for_each(_running, &Tween::Pause);
}

void FadeHandler::Resume() {
  _isPaused = false;
  std::ranges::for_each(_running, &Tween::Play);
}

void FadeHandler::OnCreate() {
  RegisterToPauseService();
}

// The list is emptied before the completions run, because a fade started by one of them is pushed
// into _running and would upset a loop over it.
void FadeHandler::OnDestroy() {
  UnregisterFromPauseService();
  // A completion may start another fade, which goes with this handler.
  std::ranges::for_each(std::exchange(_running, {}), &Tween::Complete);
}

// The tween keeps a reference to `completed`, so the event must outlive it; the callers pass this
// handler's own members.
void FadeHandler::FadeTo(float alpha, float duration, const WiredEvent<>& completed, std::function<void()> onComplete) {
  // Ended fades stay listed until the next one starts.
  std::erase_if(_running, [](const Tween& fade) { return !fade.IsActive(); });
  // Snaps to the opposite end first: a fade out begun at 0.4 starts from 0.
  _fade->SetAlpha(1 - alpha);
  const int number = ++_fadesStarted;
  _newestTarget = alpha;
  const Handle<CanvasGroup> screen = _fade;
  const auto moveIfNewest = [this, screen, number](float value) {
    if (number == _fadesStarted) {
      screen->SetAlpha(value);
    }
  };
  _fadeTween = TweenValue(screen, [screen] { return screen->Alpha(); }, moveIfNewest, alpha, duration).SetLink(this);
  _fadeTween.OnComplete([&completed, onComplete = std::move(onComplete)] {
    completed.Raise();
    if (onComplete) {
      onComplete();
    }
  });
  // Pause reached only the fades listed at that time, so a new one is held here.
  if (_isPaused) {
    _fadeTween.Pause();
  }
  _running.push_back(_fadeTween);
}

}  // namespace hg
