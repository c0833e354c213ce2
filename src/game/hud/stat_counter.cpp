/*
 * Shows one number and animates its changes. Initialize sets a starting value at rest, and
 * OnStatUpdated compares each later value with the last one to drive the arrow, bar, text and
 * falling difference. The gradient colours come from the value's share of the maximum, and the
 * flash, arrow and difference from whether the change is for the worse. The three tweens are kept
 * in fields, so that a new change can end the one still running.
 */
#include "game/hud/stat_counter.h"

#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/widgets/pop_up_text.h"

namespace hg {
namespace {

Color ChangeColor(bool worsening) {
  return ThemeColor(worsening ? "red" : "green");
}

}  // namespace

void PlayerHUDFloatStatText::Describe(Type<PlayerHUDFloatStatText>& type) {
  using Counter = PlayerHUDFloatStatText;
  type.Field("statText", &Counter::_statText)
      .Field("popUpTemplate", &Counter::_popUpTemplate)
      .Field("popUpFontSize", &Counter::_popUpFontSize)
      .Field("popUpOrigin", &Counter::_popUpOrigin)
      .Field("gradient", &Counter::_gradient)
      .Field("upArrow", &Counter::_upArrow)
      .Field("downArrow", &Counter::_downArrow)
      .Field("fillImage", &Counter::_fillImage)
      .Field("descriptionTitle", &Counter::_descriptionTitle)
      .Field("maxValueOfGradient", &Counter::_maxValueOfGradient)
      .Field("textColorNegativity", &Counter::_textColorNegativity);
}
HG_REGISTER(PlayerHUDFloatStatText, Component)

const std::string& PlayerHUDFloatStatText::GetText() const {
  return _statText->GetText();
}

void PlayerHUDFloatStatText::SetText(std::string text) {
  _statText->SetText(std::move(text));
}

void PlayerHUDFloatStatText::Initialize(const std::string& statName, std::string valueText, float value) {
  // The arrow is completed because its callback has to deactivate it. The other two can simply
  // stop midway, as the Settle calls below set the final colour, scale and fill.
  _arrowTween.Complete();
  _barTween.Kill();
  _textTween.Kill();
  // Stored before the Settle calls, which read it through Share: 50 with a maximum of 100 takes
  // the colour at 0.5.
  _currentValue = value;
  SetText(std::move(valueText));
  SettleText();
  SettleBar();
  if (_descriptionTitle) {
    _descriptionTitle->SetText(statName);
  }
}

void PlayerHUDFloatStatText::OnStatUpdated(std::string valueText, float value) {
  const float difference = value - _currentValue;
  // The number decides, not the text: a new text with the same value is dropped.
  if (difference == 0) {
    return;
  }
  _currentValue = value;
  SetText(std::move(valueText));
  // A fall from 80 to 60 gives -20 * 1, which is worse. With a sign of -1 a rise from 60 to 80
  // gives -20 as well, so it shows the down arrow and red although the number grew.
  const bool worsening = difference * static_cast<float>(_textColorNegativity) < 0;
  AnimateArrow(worsening);
  AnimateBar();
  AnimateText(worsening);
  ShowDelta(difference, worsening);
}

void PlayerHUDFloatStatText::SettleText() {
  _statText->SetColor(_gradient.Evaluate(Share()));
  // A stopped text tween can leave the scale between two sizes, so it is reset here.
  _statText->Owner().SetLocalScale(Vec3(1));
}

void PlayerHUDFloatStatText::SettleBar() {
  if (_fillImage) {
    _fillImage->SetFillAmount(Share());
    _fillImage->SetColor(_gradient.Evaluate(Share()));
  }
}

void PlayerHUDFloatStatText::AnimateArrow(bool worsening) {
  // Completing it also puts away an arrow that points the other way.
  _arrowTween.Complete();
  const Handle<Image> arrow = worsening ? _downArrow : _upArrow;
  if (!arrow) {
    return;
  }
  arrow->Owner().SetActive(true);
  _arrowTween =
      Sequence(arrow).Append(TweenFade(arrow, 1, 0.3f)).Append(TweenFade(arrow, 0, 0.25f)).OnComplete([arrow] {
        arrow->Owner().SetActive(false);
      });
}

void PlayerHUDFloatStatText::AnimateBar() {
  if (!_fillImage) {
    return;
  }
  _barTween.Kill();
  // The fill jumps to the new share at once; only the colour takes half a second. The old tween is
  // stopped first, so that two don't write the same colour.
  _fillImage->SetFillAmount(Share());
  _barTween = TweenColor(_fillImage, _gradient.Evaluate(Share()), 0.5f);
}

void PlayerHUDFloatStatText::AnimateText(bool worsening) {
  _textTween.Kill();
  // The flash colour stays until the sequence ends and SettleText brings back the gradient's.
  _statText->SetColor(ChangeColor(worsening));
  _textTween = Sequence(this)
                   .Append(TweenScale(&_statText->Owner(), 1.1f, 0.3f))
                   .Join(TweenScale(&_statText->Owner(), 1.0f, 0.2f))
                   .OnComplete([this] { SettleText(); });
}

void PlayerHUDFloatStatText::ShowDelta(float difference, bool worsening) {
  // A counter that is hidden, itself or through a parent, still takes the new value but drops no
  // difference.
  if (!_popUpTemplate || !Owner().IsActiveInHierarchy()) {
    return;
  }
  GameObject* origin = _popUpOrigin ? _popUpOrigin.Get() : &_statText->Owner();
  SpawnPopUpText(_popUpTemplate, origin)
      .WithFontSize(_popUpFontSize)
      .WithColor(ChangeColor(worsening))
      .WithDirection({0, -100, 0})
      .Play(fmt::format("{}{}", difference < 0 ? '-' : '+', RoundToInt(std::abs(difference))));
}

}  // namespace hg
