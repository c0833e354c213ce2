#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;
class Text;

// The toast: one line of feedback that fades in, stays for a moment and hides itself. A new one replaces the last.
class FloatingTextCanvas final : public UIElement {
 public:
  static void Describe(Type<FloatingTextCanvas>& type);
  FloatingTextCanvas();

  void ApplyData(std::string message);

  void Show() override;
  void Hide() override;
  void HideOnRegister() override;
  bool IsVisible() const override { return _isVisible; }

 private:
  void StopFades();

  Handle<Image> _bg;
  Handle<Text> _messageText;
  Tween _bgAnim;
  Tween _textAnim;
  bool _isVisible = false;
};

// Opens the toast with a message that is already translated.
void ShowToast(std::string message);

}  // namespace hg
