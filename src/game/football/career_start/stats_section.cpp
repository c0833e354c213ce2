/*
 * Shares one pool of points among the stat sliders. A moved slider reports to its item, which asks
 * the section how many points are left, cuts the move to fit and raises ValueChanged. The section
 * then takes the difference from the pool and blocks the way on until the pool is empty.
 */
#include "game/football/career_start/stats_section.h"

#include "engine/reflect/type.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hg {

void StatItemGUI::Describe(Type<StatItemGUI>& type) {
  type.Field("statName", &StatItemGUI::_statName).Field("statDescription", &StatItemGUI::_statDescription);
  type.Field("slider", &StatItemGUI::_slider).Field("nameText", &StatItemGUI::_nameText);
  type.Field("descriptionText", &StatItemGUI::_descriptionText).Field("valueText", &StatItemGUI::_valueText);
  type.Method("Step", &StatItemGUI::Step);
}
HG_REGISTER(StatItemGUI, Component)

void StatItemGUI::Initialize(int min, int max, int value, ValueChangeFunc valueChangeFunc) {
  _value = value;
  _valueChangeFunc = std::move(valueChangeFunc);
  _slider->SetRange(static_cast<float>(min), static_cast<float>(max));
  // Set before subscribing, so that the start value does not count as a move by the player.
  _slider->SetValue(static_cast<float>(value));
  _slider->ValueChanged.Subscribe(this, &StatItemGUI::OnSliderChanged);
  _valueText->SetText(std::to_string(value));
  _nameText->SetText(ToUpper(_statName.Text()));
  _descriptionText->SetText(_statDescription.Text());
}

void StatItemGUI::Step(int amount) {
  // Goes through the slider, so that a button meets the same limit as a drag.
  _slider->SetValue(static_cast<float>(_value + amount));
}

void StatItemGUI::OnSliderChanged(float position) {
  // With a value of 55 and 2 points left, a drag to 59 stops at 57, while a drag down to 51 passes
  // and gives 4 points back. Only RemainingPoints is read from the answer, so the -1 does not
  // affect the limit.
  const int allowed = std::min(RoundToInt(position), _value + _valueChangeFunc(-1).RemainingPoints);
  // Without notice, or the correction would call this handler again.
  _slider->SetValueWithoutNotify(static_cast<float>(allowed));
  _valueText->SetText(std::to_string(allowed));
  // The new value is stored before the listeners run, so Value() already agrees with the event.
  ValueChanged.Raise({std::exchange(_value, allowed), allowed});
}

void StatsSection::Describe(Type<StatsSection>& type) {
  type.Field("remainingPointsText", &StatsSection::_remainingPointsText).Field("statItems", &StatsSection::_statItems);
}
HG_REGISTER(StatsSection, BaseSection)

void StatsSection::OnInitialize() {
  constexpr int kMinStatValue = 50;
  constexpr int kMaxStatValue = 60;
  constexpr int kStartStatValue = 50;
  for (const Handle<StatItemGUI>& item : _statItems) {
    item->Initialize(kMinStatValue, kMaxStatValue, kStartStatValue, [self = Handle(this)](int amount) {
      return StatItemGUI::ValueChangeRequestArgs{self->_remainingPoints, amount};
    });
    item->ValueChanged.Subscribe(this, &StatsSection::OnStatChanged);
  }
  ShowRemainingPoints();
}

void StatsSection::OnStatChanged(const StatItemGUI::ValueChangedEventArgs& change) {
  _remainingPoints -= change.Delta();
  ShowRemainingPoints();
}

void StatsSection::ShowRemainingPoints() const {
  _remainingPointsText->SetText(std::to_string(_remainingPoints));
  // Runs again when the page becomes visible, because a block set before that is ignored.
  BlockNext(_remainingPoints != 0);
}

}  // namespace hg
