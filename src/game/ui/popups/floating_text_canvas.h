#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/ui/ui_element.h"

namespace hg {

class Canvas;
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
  void OnUpdate() override;
  bool IsVisible() const override { return _isVisible; }

 private:
  void StandClear();
  void StopFades();

  Handle<Image> _bg;
  Handle<Text> _messageText;
  Tween _bgAnim;
  Tween _textAnim;
  bool _isVisible = false;
  std::optional<Vec2> _home;                // Where content puts it.
  std::vector<Handle<Canvas>> _placedOver;  // The screens it last found its place among.
};

// Opens the toast with a message that is already translated.
void ShowToast(std::string message);

}  // namespace hg
