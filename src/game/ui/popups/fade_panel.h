#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;

// Covers the screen, or uncovers it. The fade holds while the game is paused, and a scene load hides the panel.
class FadePanel final : public UIElement, public IPausable {
 public:
  static void Describe(Type<FadePanel>& type);
  FadePanel();

  void FadeIn(std::function<void()> onComplete = {}) { Fade(0, 1, std::move(onComplete)); }
  void FadeOut(std::function<void()> onComplete = {}) { Fade(1, 0, std::move(onComplete)); }

  void Pause() override;
  void Resume() override;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // For content, which has no callback to give.
  void WiredFadeIn() { FadeIn(); }
  void WiredFadeOut() { FadeOut(); }
  void Fade(float from, float to, std::function<void()> onComplete);

  Handle<Image> _fadeImage;
  float _fadeTime = 0.3f;
  Tween _fadeTween;
};

}  // namespace hg
