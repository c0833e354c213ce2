#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hg {

class Text;

// "+12" over a workout: it pulses when the run grows and when its bonus step changes.
class ComboUX final : public Component {
 public:
  static void Describe(Type<ComboUX>& type);

  void Show();
  void Hide();
  void SetComboNumber(float number);
  // The rest scale of the text; a new one pulses.
  void SetScale(float scale);
  void IncreaseRemainingCountAnim();
  void DecreaseRemainingCountAnim() {}

  float ComboNumber() const { return _comboNumber; }
  float TargetScaleNumber() const { return _targetScaleNumber; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<Text> _comboBonusText;
  float _comboNumber = 0;
  std::string _preText = "+";
  float _targetScaleNumber = 1;
  bool _scaleTaken = false;
  Tween _pulse;
};

}  // namespace hg
