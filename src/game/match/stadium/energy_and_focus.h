#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "game/player/stats/action_result.h"
#include "game/world/setup/game_world.h"

namespace hg {

// Also the number of arrows that the selector lights.
enum class MatchFocusType { None, Defensive, Balanced, Offensive };
HG_ENUM(MatchFocusType, None, Defensive, Balanced, Offensive)

struct FocusData {
  static void Describe(Type<FocusData>& type);

  MatchFocusType FocusType = MatchFocusType::None;
  float EnergyDecreaseRate = 1;
  float PositionRate = 0;
};

class FocusDatas final : public Asset {
 public:
  static void Describe(Type<FocusDatas>& type);

  std::vector<FocusData> FocusDataList;
};

// How boldly the player plays: more chances cost more energy.
class FocusAdaptor final : public Component, public IWorldSystemToGameWorld {
 public:
  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}

  // A kind that the data lacks tires him as usual and brings no extra chances.
  FocusData GetActiveFocusData() const;
  void ChangeActiveFocus(MatchFocusType focusType);

  Event<MatchFocusType> FocusChanged;

 private:
  std::map<MatchFocusType, FocusData> _focusDatas;
  MatchFocusType _activeFocusType = MatchFocusType::Balanced;
};

struct EnergyDrinkData {
  static void Describe(Type<EnergyDrinkData>& type);

  // Its place on the half-time panel.
  int ID = 0;
  std::vector<ActionResult> Results;
};
using EnergyDrinks = std::map<int, EnergyDrinkData>;

class MatchEnergyData final : public Asset {
 public:
  static void Describe(Type<MatchEnergyData>& type);

  // What ninety steps cost.
  float TotalMatchEnergy = 0;
  float TotalHygiene = 0;
  std::vector<EnergyDrinkData> EnergyDrinkDatasList;
};

// The player's match energy, from 0 to 1.
float MatchEnergyShare();

// Fills the match energy on arrival, spends it step by step and sells the half-time drinks.
class EnergyAdaptor final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<EnergyAdaptor>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}

  void DecreaseEnergy();
  void DecreaseHygiene();
  const EnergyDrinks& GetAllEnergyDrinks() const { return _energyDrinks; }
  // Costs a rewarded ad, and is refused while his energy is full.
  void TryUseEnergyDrink(int id);

 private:
  Handle<FocusAdaptor> _focusAdaptor;
  EnergyDrinks _energyDrinks;
  std::shared_ptr<MatchEnergyData> _matchEnergyData;
  bool _isRewardedClicked = false;
};

}  // namespace hg
