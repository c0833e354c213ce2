#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"

namespace hg {

class CanvasGroup;

// Fades a full-screen canvas: "out" makes it opaque and "in" clears it. A completion action may be empty.
// A fade started over another takes the screen from it: the older one no longer moves the screen, but still ends, and
// calls back, when its own time is up. A pause holds every fade under way, and one begun during it, and destroying
// the handler completes them all at once, so that no completion is ever lost.
class FadeHandler final : public Component, public IPausable {
 public:
  static void Describe(Type<FadeHandler>& type);

  void FadeOut(std::function<void()> onComplete, float duration);
  void FadeIn(std::function<void()> onComplete, float duration);
  void FadeInAndOut(std::function<void()> onComplete, float duration);
  // The screen's alpha once the fade under way is over: 1 when it is opaque or going there.
  float SettledAlpha() const;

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
  // The newest fade, the one that moves the screen.
  Tween _fadeTween;
  // Every fade still under way, oldest first.
  std::vector<Tween> _running;
  float _newestTarget = 0;
  int _fadesStarted = 0;
  bool _isPaused = false;
};

}  // namespace hg
