#include "game/ui/popups/floating_text_canvas.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr float kBackgroundAlpha = 0.95f;
constexpr float kBackgroundFadeIn = 0.2f;
constexpr float kTextFadeIn = 0.5f;
constexpr float kStay = 1;
constexpr float kFadeOut = 1;

Tween FadeInAndOut(Handle<Graphic> graphic, float alpha, float fadeInSeconds) {
  return Sequence(graphic)
      .Append(TweenFade(graphic, alpha, fadeInSeconds))
      .AppendInterval(kStay)
      .Append(TweenFade(graphic, 0, kFadeOut));
}

}  // namespace

void FloatingTextCanvas::Describe(Type<FloatingTextCanvas>& type) {
  type.Field("bg", &FloatingTextCanvas::_bg).Field("messageText", &FloatingTextCanvas::_messageText);
}
HG_REGISTER(FloatingTextCanvas, UIElement)

FloatingTextCanvas::FloatingTextCanvas() : UIElement(UIIDs::kFloatingTextCanvas, UIType::Panel) {}

void FloatingTextCanvas::ApplyData(std::string message) {
  _messageText->SetText(std::move(message));
}

void FloatingTextCanvas::Show() {
  StopFades();
  _isVisible = true;
  UIElement::Show();
  _bgAnim = FadeInAndOut(_bg, kBackgroundAlpha, kBackgroundFadeIn);
  _textAnim = FadeInAndOut(_messageText, 1, kTextFadeIn).OnComplete(Bind(this, &FloatingTextCanvas::Hide));
}

void FloatingTextCanvas::Hide() {
  if (std::exchange(_isVisible, false)) {
    StopFades();
    UIElement::Hide();
  }
}

void FloatingTextCanvas::HideOnRegister() {
  StopFades();
  _isVisible = false;
  UIElement::HideOnRegister();
}

void FloatingTextCanvas::StopFades() {
  _bgAnim.Kill();
  _textAnim.Kill();
}

void ShowToast(std::string message) {
  UI().OpenUI<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas)->ApplyData(std::move(message));
}

}  // namespace hg
