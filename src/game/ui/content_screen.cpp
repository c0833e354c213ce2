#include "game/ui/content_screen.h"

namespace hg {

void ContentScreen::Describe(Type<ContentScreen>& type) {
  type.Field("panel", &ContentScreen::_panel);
}
HG_REGISTER(ContentScreen, UIElement)

void ContentScreen::Show() {
  if (!_panel) {
    UIElement::Show();
  } else if (!IsVisible()) {
    _panel->Open().Forget();
  }
}

void ContentScreen::Hide() {
  if (!_panel) {
    UIElement::Hide();
  } else if (IsVisible()) {
    _panel->Close().Forget();
  }
}

bool ContentScreen::IsVisible() const {
  if (!_panel) {
    return UIElement::IsVisible();
  }
  return _panel->IsOpen() && !_panel->IsClosing();
}

void ContentScreen::OnCreate() {
  if (_panel) {
    _panel->Opened.Subscribe(this, [this] { Shown.Raise(*this); });
    _panel->Closed.Subscribe(this, [this] { Hidden.Raise(*this); });
  }
  // An object that is active counts as shown, and holds what it needs at once.
  RegisterWithScene();
}

}  // namespace hg
