#include "game/scenarios/fade_handler.h"

#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"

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
  FadeOut([this, onComplete = std::move(onComplete), duration] { FadeIn(onComplete, duration / 2); }, duration / 2);
}

void FadeHandler::Pause() {
  _fadeTween.Pause();
}

void FadeHandler::Resume() {
  _fadeTween.Play();
}

void FadeHandler::OnCreate() {
  RegisterToPauseService();
}

void FadeHandler::OnDestroy() {
  _fadeTween.Complete();
}

void FadeHandler::FadeTo(float alpha, float duration, const WiredEvent<>& completed, std::function<void()> onComplete) {
  _fade->SetAlpha(1 - alpha);
  _fadeTween = TweenFade(_fade, alpha, duration).SetLink(this);
  _fadeTween.OnComplete([&completed, onComplete = std::move(onComplete)] {
    completed.Raise();
    if (onComplete) {
      onComplete();
    }
  });
}

}  // namespace hg
