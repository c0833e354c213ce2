#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace hg {

class Image;
class PopUpText;
class Text;

// A number that flashes, points an arrow and drops its difference when it changes. Screens with a currency header of
// their own use it too: the templates "hud/currency_counter" and "hud/need_counter".
class PlayerHUDFloatStatText final : public Component {
 public:
  static void Describe(Type<PlayerHUDFloatStatText>& type);

  // Shows the value without animation.
  void Initialize(const std::string& statName, std::string valueText, float value);
  // Does nothing when the value is the one shown last.
  void OnStatUpdated(std::string valueText, float value);

  const std::string& GetText() const;
  void SetText(std::string text);

 private:
  float Share() const { return _currentValue / _maxValueOfGradient; }
  void SettleText();
  void SettleBar();
  void AnimateArrow(bool worsening);
  void AnimateBar();
  void AnimateText(bool worsening);
  void ShowDelta(float difference, bool worsening);

  Handle<Text> _statText;
  Handle<PopUpText> _popUpTemplate;
  float _popUpFontSize = 15;
  // Where the change starts to fall from; the value itself when none is given.
  Handle<GameObject> _popUpOrigin;
  Gradient _gradient;
  Handle<Image> _upArrow;
  Handle<Image> _downArrow;
  Handle<Image> _fillImage;
  Handle<Text> _descriptionTitle;
  float _maxValueOfGradient = 100;
  // -1 for a counter whose rise is bad.
  int _textColorNegativity = 1;

  float _currentValue = 0;
  Tween _arrowTween;
  Tween _barTween;
  Tween _textTween;
};

}  // namespace hg
