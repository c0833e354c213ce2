#include "game/ui/popups/floating_text_canvas.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// The background fades in quicker than the text and goes 0.3 s before it.
struct Fade {
  float alpha;
  float in;
};
constexpr Fade kBackgroundFade{0.8f, 0.2f};
constexpr Fade kTextFade{1, 0.5f};
constexpr float kStay = 1;
constexpr float kFadeOut = 1;
// How far apart, in canvas units, the places are that it tries when it would hide something: finely above and below
// its own place, more coarsely to either side, where the raised phone leaves room.
constexpr float kClearStep = 8;
constexpr float kSideStep = 32;

Tween FadeInAndOut(Handle<Graphic> graphic, Fade fade) {
  return Sequence(graphic)
      .Append(TweenFade(graphic, fade.alpha, fade.in))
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
  StandClear();
}

void FloatingTextCanvas::Show() {
  StopFades();
  _isVisible = true;
  UIElement::Show();
  StandClear();
  _bgAnim = FadeInAndOut(_bg, kBackgroundFade);
  _textAnim = FadeInAndOut(_messageText, kTextFade).OnComplete(Bind(this, &FloatingTextCanvas::Hide));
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

// It stands where content puts it unless that hides something that the screens beneath show, as an open popup's row
// does: then it stands at the nearest place above or below that hides nothing, over a panel only where it is plain, or
// failing that at the nearest such place to one side, as beside the raised phone. Where there is none it keeps its own
// place.
void FloatingTextCanvas::StandClear() {
  RectTransform& toast = RectOf(*_bg);
  const Vec2 home = _home.has_value() ? *_home : *(_home = toast.AnchoredPosition());
  toast.SetAnchoredPosition(home);
  const Canvas* canvas = toast.FindCanvas();
  if (!canvas || !Owner().IsActiveInHierarchy()) {
    return;
  }
  _placedOver = Use<Canvases>().InDrawOrder();
  const float scale = canvas->ScaleFactor();
  const std::optional<Vec2> shift = ShiftClear(Use<Canvases>().ShownBeneath(*canvas), toast.ScreenRect(),
                                               RectOf(Owner()).ScreenRect(), kClearStep * scale, kSideStep * scale);
  if (shift) {
    toast.SetAnchoredPosition(home + *shift / scale);
  }
}

// A screen that opens or closes beneath it while it shows, as a panel that it stood clear of, moves it again.
void FloatingTextCanvas::OnUpdate() {
  if (Use<Canvases>().InDrawOrder() != _placedOver) {
    StandClear();
  }
}

void FloatingTextCanvas::StopFades() {
  _bgAnim.Kill();
  _textAnim.Kill();
}

void ShowToast(std::string message) {
  UI().OpenUI<FloatingTextCanvas>(UIIDs::kFloatingTextCanvas)->ApplyData(std::move(message));
}

}  // namespace hg
