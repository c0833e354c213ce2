/*
 * Fades an image over the screen in or out with a single tween, which pauses and resumes with the
 * game while the panel is enabled.
 */
#include "game/ui/popups/fade_panel.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/scenes/scene_loading.h"
#include "game/ui/ui_ids.h"

namespace hg {

void FadePanel::Describe(Type<FadePanel>& type) {
  type.Field("fadeImage", &FadePanel::_fadeImage).Field("fadeTime", &FadePanel::_fadeTime);
  type.Method("FadeIn", &FadePanel::WiredFadeIn).Method("FadeOut", &FadePanel::WiredFadeOut);
}
HG_REGISTER(FadePanel, UIElement)

FadePanel::FadePanel() : UIElement(UIIDs::kFadePanel, UIType::Popup) {}

void FadePanel::Pause() {
  _fadeTween.Pause();
}

void FadePanel::Resume() {
  _fadeTween.Play();
}

void FadePanel::OnStart() {
  SceneEvents().SceneLoadStarted.Subscribe(this, &FadePanel::Hide);
}

void FadePanel::OnEnable() {
  RegisterToPauseService();
}

void FadePanel::OnDisable() {
  UnregisterFromPauseService();
}

void FadePanel::Fade(float from, float to, std::function<void()> onComplete) {
  // The old fade must stop first, or two tweens would drive the same alpha. The new one starts at
  // its own end: a FadeIn that interrupts a FadeOut at 0.4 jumps to 0 and rises to 1.
  _fadeTween.Kill();
  _fadeImage->SetAlpha(from);
  _fadeTween = TweenFade(_fadeImage, to, _fadeTime).OnComplete(std::move(onComplete));
}

}  // namespace hg
