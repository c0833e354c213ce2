#pragma once

#include <functional>
#include <vector>

#include "engine/localization/localization.h"
#include "game/football/career_start/section.h"

namespace hg {

class Slider;
class Text;

// One starting stat on a slider, which goes no higher than the points that are left allow.
class StatItemGUI final : public Component {
 public:
  struct ValueChangedEventArgs {
    int Delta() const { return NewValue - OldValue; }

    int OldValue = 0;
    int NewValue = 0;
  };

  // The section's answer to a request to change its points by an amount, which is negative for spending them.
  struct ValueChangeRequestArgs {
    bool CanIncrease() const { return RequestAmount + RemainingPoints >= 0; }
    int ApprovedAmount() const { return CanIncrease() ? RequestAmount : RequestAmount + RemainingPoints; }

    int RemainingPoints = 0;
    int RequestAmount = 0;
  };
  using ValueChangeFunc = std::function<ValueChangeRequestArgs(int)>;

  static void Describe(Type<StatItemGUI>& type);

  void Initialize(int min, int max, int value, ValueChangeFunc valueChangeFunc);
  int Value() const { return _value; }
  // For the buttons beside the slider.
  void Step(int amount);

  Event<const ValueChangedEventArgs&> ValueChanged;

 private:
  void OnSliderChanged(float position);

  Term _statName;
  Term _statDescription;
  Handle<Slider> _slider;
  Handle<Text> _nameText;
  Handle<Text> _descriptionText;
  Handle<Text> _valueText;
  ValueChangeFunc _valueChangeFunc;
  int _value = 0;
};

// Has the player spend all of his starting points.
class StatsSection final : public BaseSection {
 public:
  static void Describe(Type<StatsSection>& type);

  int Positioning() const { return _statItems.at(0)->Value(); }
  int Shooting() const { return _statItems.at(1)->Value(); }
  int Dribbling() const { return _statItems.at(2)->Value(); }
  int Technique() const { return _statItems.at(3)->Value(); }

 private:
  static constexpr int kInitialPoints = 10;

  void OnInitialize() override;
  void OnBecameVisible() override { ShowRemainingPoints(); }
  void OnStatChanged(const StatItemGUI::ValueChangedEventArgs& change);
  void ShowRemainingPoints() const;

  Handle<Text> _remainingPointsText;
  std::vector<Handle<StatItemGUI>> _statItems;
  int _remainingPoints = kInitialPoints;
};

}  // namespace hg
