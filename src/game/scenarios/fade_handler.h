#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"

namespace hg {

class CanvasGroup;

// Fades a full-screen canvas: "out" makes it opaque and "in" clears it. A completion action may be empty.
class FadeHandler final : public Component, public IPausable {
 public:
  static void Describe(Type<FadeHandler>& type);

  void FadeOut(std::function<void()> onComplete, float duration);
  void FadeIn(std::function<void()> onComplete, float duration);
  void FadeInAndOut(std::function<void()> onComplete, float duration);

  void Pause() override;
  void Resume() override;

  WiredEvent<> OnFadeOutStart;
  WiredEvent<> OnFadeOutComplete;
  WiredEvent<> OnFadeInStart;
  WiredEvent<> OnFadeInComplete;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void FadeTo(float alpha, float duration, const WiredEvent<>& completed, std::function<void()> onComplete);

  Handle<CanvasGroup> _fade;
  Tween _fadeTween;
};

}  // namespace hg
