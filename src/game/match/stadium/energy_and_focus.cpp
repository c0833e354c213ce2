#include "game/match/stadium/energy_and_focus.h"

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/player/player_system.h"
#include "game/services/ads/ads.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

constexpr float kStepsPerTotal = 90;

}  // namespace

void FocusData::Describe(Type<FocusData>& type) {
  type.Field("FocusType", &FocusData::FocusType)
      .Field("EnergyDecreaseRate", &FocusData::EnergyDecreaseRate)
      .Field("PositionRate", &FocusData::PositionRate);
}

void FocusDatas::Describe(Type<FocusDatas>& type) {
  type.Field("FocusDataList", &FocusDatas::FocusDataList);
}
HG_REGISTER(FocusDatas, Asset)
HG_REGISTER(FocusAdaptor, Component, IWorldSystemToGameWorld)

void FocusAdaptor::Init() {
  _focusDatas.clear();
  for (const FocusData& focus : LoadRequired<FocusDatas>("FocusDatas")->FocusDataList) {
    _focusDatas.try_emplace(focus.FocusType, focus);
  }
  ChangeActiveFocus(MatchFocusType::Balanced);
}

FocusData FocusAdaptor::GetActiveFocusData() const {
  const auto found = _focusDatas.find(_activeFocusType);
  return found == _focusDatas.end() ? FocusData{_activeFocusType} : found->second;
}

void FocusAdaptor::ChangeActiveFocus(MatchFocusType focusType) {
  _activeFocusType = focusType;
  FocusChanged.Raise(focusType);
}

void EnergyDrinkData::Describe(Type<EnergyDrinkData>& type) {
  type.Field("ID", &EnergyDrinkData::ID).Field("Results", &EnergyDrinkData::Results);
}

void MatchEnergyData::Describe(Type<MatchEnergyData>& type) {
  type.Field("TotalMatchEnergy", &MatchEnergyData::TotalMatchEnergy)
      .Field("TotalHygiene", &MatchEnergyData::TotalHygiene)
      .Field("EnergyDrinkDatasList", &MatchEnergyData::EnergyDrinkDatasList);
}
HG_REGISTER(MatchEnergyData, Asset)

float MatchEnergyShare() {
  const auto& energy = PlayerStat<MatchEnergyStat>();
  return energy.ModifiedValue() / energy.MaxValue();
}

void EnergyAdaptor::Describe(Type<EnergyAdaptor>& type) {
  type.Field("focusAdaptor", &EnergyAdaptor::_focusAdaptor);
}
HG_REGISTER(EnergyAdaptor, Component, IWorldSystemToGameWorld)

void EnergyAdaptor::Init() {
  _matchEnergyData = LoadRequired<MatchEnergyData>("MatchEnergyData");
  _energyDrinks.clear();
  for (const EnergyDrinkData& drink : _matchEnergyData->EnergyDrinkDatasList) {
    _energyDrinks.try_emplace(drink.ID, drink);
  }
  auto& energy = PlayerStat<MatchEnergyStat>();
  energy.SetBaseValue(energy.MaxValue());
  _isRewardedClicked = false;
}

void EnergyAdaptor::DecreaseEnergy() {
  const float step = _matchEnergyData->TotalMatchEnergy / -kStepsPerTotal;
  PlayerStat<MatchEnergyStat>().AddValue(step * _focusAdaptor->GetActiveFocusData().EnergyDecreaseRate);
}

void EnergyAdaptor::DecreaseHygiene() {
  PlayerStat<HygieneStat>().AddValue(_matchEnergyData->TotalHygiene / -kStepsPerTotal);
}

void EnergyAdaptor::TryUseEnergyDrink(int id) {
  if (MatchEnergyShare() >= 1) {
    ShowToast(Translate("UIMobilePort/Match/EnergyFull"));
    return;
  }
  if (!_energyDrinks.contains(id) || _isRewardedClicked) {
    return;
  }
  _isRewardedClicked = true;
  const auto drink = [this, id] {
    _isRewardedClicked = false;
    for (const ActionResult& result : _energyDrinks.at(id).Results) {
      PlayerStatController().GetStat(result.statType).As<FloatStat>()->AddValue(result.addValue);
    }
  };
  Service<IAdManager>()->ShowRewarded(Bind(this, drink), Bind(this, [this] { _isRewardedClicked = false; }));
}

}  // namespace hg
