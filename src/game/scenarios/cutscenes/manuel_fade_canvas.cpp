/*
 * Drives the alpha of one full image with a single tween, which both fade directions share through
 * Fade. A new fade replaces the running one, and disabling or destroying the canvas ends it.
 */
#include "game/scenarios/cutscenes/manuel_fade_canvas.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace hg {

void ManuelFadeCanvas::Describe(Type<ManuelFadeCanvas>& type) {
  type.Field("fadeImage", &ManuelFadeCanvas::_fadeImage).Field("defaultDuration", &ManuelFadeCanvas::_defaultDuration);
}
HG_REGISTER(ManuelFadeCanvas, Component)

void ManuelFadeCanvas::OnDisable() {
  _fadeTween.Kill();
  LogInfo("FadeTween killed on disable");
}

void ManuelFadeCanvas::OnDestroy() {
  _fadeTween.Kill();
  LogInfo("FadeTween killed on destroy");
}

void ManuelFadeCanvas::Fade(float from, float to, std::optional<float> seconds, Tween::Callback onComplete) {
  if (!_fadeImage) {
    LogWarning("FadeImage is not assigned in the inspector.");
    return;
  }
  Owner().SetActive(true);
  // The old tween must go first, or two would write the same alpha. The new fade starts at its own
  // end of the range, not where the old one stopped.
  _fadeTween.Kill();
  _fadeImage->SetAlpha(from);
  _fadeTween = TweenFade(_fadeImage, to, seconds.value_or(_defaultDuration)).OnComplete(std::move(onComplete));
}

}  // namespace hg
