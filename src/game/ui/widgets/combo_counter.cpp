/*
 * Shows a combo number with a prefix and pulses its text when the number grows or the rest scale
 * is set. Both ways go through the same pulse, which ends at the current rest scale.
 */
#include "game/ui/widgets/combo_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace hg {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalf = 0.3f;

// The tolerance grows with the numbers: near 100 it is about 0.0001. The tiny floor lets two zeros
// pass the strict comparison.
bool NearlyEqual(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::fabs(a - b) < tolerance;
}

}  // namespace

void ComboUX::Describe(Type<ComboUX>& type) {
  type.Field("comboBonusText", &ComboUX::_comboBonusText).Field("preText", &ComboUX::_preText);
}
HG_REGISTER(ComboUX, Component)

void ComboUX::OnEnable() {
  // Only the first enable reads the scale from the object; later ones keep what SetScale chose.
  if (!std::exchange(_scaleTaken, true)) {
    _targetScaleNumber = Owner().LocalScale().x;
  }
}

void ComboUX::OnDisable() {
  // Completing first brings the text to its rest scale; a kill alone could leave it half swollen.
  _pulse.Complete();
  _pulse.Kill();
}

void ComboUX::Show() {
  Owner().SetActive(true);
}

void ComboUX::Hide() {
  Owner().SetActive(false);
}

void ComboUX::SetComboNumber(float number) {
  // Zero and below skip the equality test, so a reset is written even when nothing changed.
  if (number > 0) {
    if (NearlyEqual(number, _comboNumber)) {
      return;
    }
    if (number > _comboNumber) {
      IncreaseRemainingCountAnim();
    }
  }
  _comboNumber = number;
  if (_comboBonusText) {
    _comboBonusText->SetText(_preText + std::to_string(static_cast<int>(number)));
  }
}

void ComboUX::SetScale(float scale) {
  _targetScaleNumber = scale;
  IncreaseRemainingCountAnim();
}

void ComboUX::IncreaseRemainingCountAnim() {
  if (!_comboBonusText) {
    return;
  }
  // Finishes a running pulse so that the new one starts from rest. A rest scale of 2 swells to 2.2
  // and returns to 2.
  _pulse.Complete();
  _pulse = Sequence(_comboBonusText)
               .Append(TweenScale(_comboBonusText, kPulseScale * _targetScaleNumber, kPulseHalf))
               .Append(TweenScale(_comboBonusText, _targetScaleNumber, kPulseHalf));
}

}  // namespace hg
