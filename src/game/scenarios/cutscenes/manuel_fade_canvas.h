/*
 * Offers two fades over one image, where alpha 1 is black and 0 is clear; both end in the same
 * private Fade.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class Image;

// Fades the screen around a cut-scene.
class ManuelFadeCanvas final : public Component {
 public:
  static void Describe(Type<ManuelFadeCanvas>& type);

  // From black to clear.
  void FadeIn(std::optional<float> fadeDuration = std::nullopt) { Fade(1, 0, fadeDuration, nullptr); }
  // The callback runs when the tween completes, which is the moment for work that the black screen
  // should hide.
  void FadeOut(std::optional<float> fadeDuration, Tween::Callback onComplete) {
    Fade(0, 1, fadeDuration, std::move(onComplete));
  }

 private:
  void OnDisable() override;
  void OnDestroy() override;
  void Fade(float from, float to, std::optional<float> seconds, Tween::Callback onComplete);

  Handle<Image> _fadeImage;
  // In seconds, used when a caller passes no duration.
  float _defaultDuration = 0.5f;
  Tween _fadeTween;
};

}  // namespace hg
