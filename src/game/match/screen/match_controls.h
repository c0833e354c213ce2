#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/match/stadium/energy_and_focus.h"

namespace hg {

class Button;
class Image;
class IReward;
class MatchEngineManager;
class Text;

class MatchSpeedPresetButton final : public Component {
 public:
  static void Describe(Type<MatchSpeedPresetButton>& type);

  void Initialize(const std::string& presetName, std::function<void()> clicked);
  void SetChosen(bool isChosen);

 private:
  Handle<Button> _button;
  Handle<Text> _text;
  Handle<Image> _image;
  Color _activeColor = Color::White();
  Color _inactiveColor = Color::White();
  Color _activeTextColor = Color::White();
  Color _inactiveTextColor = Color::White();
};

// One button for each of the match's speeds, as far as there are buttons.
class MatchSpeedPresetUI final : public Component {
 public:
  static void Describe(Type<MatchSpeedPresetUI>& type);

  void Initialize(MatchEngineManager& matchEngineManager);

 private:
  void SelectButton(std::size_t index);

  std::vector<Handle<MatchSpeedPresetButton>> _presetButtons;
};

class FocusButton final : public Component {
 public:
  static void Describe(Type<FocusButton>& type);

  void Initialize(std::function<void(MatchFocusType)> action);
  // The chosen one cannot be clicked again.
  void ShowChoice(MatchFocusType chosen);

 private:
  MatchFocusType _focusType = MatchFocusType::None;
  Handle<Button> _button;
  Handle<GameObject> _chosenFrame;
};

// The focus selector: the FocusButtons below it, and one arrow for each step of boldness.
class FocusButtonParent final : public Component {
 public:
  static void Describe(Type<FocusButtonParent>& type);

  void Initialize(FocusAdaptor& focusAdaptor);

 private:
  void OnFocusButtonClicked(MatchFocusType focusType);

  std::vector<Handle<GameObject>> _focusArrows;
  Handle<FocusAdaptor> _focusAdaptor;
};

// One stat change of a drink.
class MatchStatRewardVisual final : public Component {
 public:
  static void Describe(Type<MatchStatRewardVisual>& type);

  void Initialize(const IReward& reward);
  void Initialize(std::string name, std::string value, const std::string& statType);
  // Adds to a value that reads as a whole number.
  void UpdateValue(int count);

 private:
  // The beginning of its icons' names.
  std::string _workoutId;
  Handle<Image> _icon;
  Handle<Text> _valueText;
  Handle<Text> _nameText;
};

// A drink on the half-time panel.
class EnergyDrink final : public Component {
 public:
  static void Describe(Type<EnergyDrink>& type);

  void UpdateUI(const EnergyDrinkData& drink, std::function<void(int)> buyAction);

 protected:
  void OnEnable() override { ShowPayment(); }

 private:
  void ShowPayment();

  Handle<MatchStatRewardVisual> _rewardVisual;
  Handle<GameObject> _content;
  Handle<Button> _buyButton;
  Handle<GameObject> _adRewardObject;
  Handle<GameObject> _ticketRewardObject;
};

}  // namespace hg
