/*
 * Drives the small controls of the match screen: speed buttons, focus buttons, stat lines and
 * drinks. A speed or focus button only reports its click through the callback its parent gave it;
 * the parent acts on the click and then sets the look of the whole group, so that the buttons stay
 * in step. Drinks likewise leave the purchase to the callback they are given.
 */
#include "game/match/screen/match_controls.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/helpers/rewards.h"
#include "game/core/helpers/sprite_library.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/player/stats/stat_rewards.h"
#include "game/services/ads/ads.h"

namespace hg {

void MatchSpeedPresetButton::Describe(Type<MatchSpeedPresetButton>& type) {
  using Self = MatchSpeedPresetButton;
  type.Field("button", &Self::_button)
      .Field("text", &Self::_text)
      .Field("image", &Self::_image)
      .Field("activeColor", &Self::_activeColor)
      .Field("inactiveColor", &Self::_inactiveColor)
      .Field("activeTextColor", &Self::_activeTextColor)
      .Field("inactiveTextColor", &Self::_inactiveTextColor);
}
HG_REGISTER(MatchSpeedPresetButton, Component)

void MatchSpeedPresetButton::Initialize(const std::string& presetName, std::function<void()> clicked) {
  _text->SetText(presetName);
  // Without this, a second Initialize would leave the earlier callback running beside the new one.
  _button->Clicked.Unsubscribe(this);
  _button->Clicked.Subscribe(this, std::move(clicked));
}

void MatchSpeedPresetButton::SetChosen(bool isChosen) {
  _image->SetColor(isChosen ? _activeColor : _inactiveColor);
  _text->SetColor(isChosen ? _activeTextColor : _inactiveTextColor);
}

void MatchSpeedPresetUI::Describe(Type<MatchSpeedPresetUI>& type) {
  type.Field("presetButtons", &MatchSpeedPresetUI::_presetButtons);
}
HG_REGISTER(MatchSpeedPresetUI, Component)

void MatchSpeedPresetUI::Initialize(MatchEngineManager& matchEngineManager) {
  const std::vector<MatchSpeedPreset>& presets = matchEngineManager.GetMatchSpeedPresets();
  for (std::size_t i = 0; i < _presetButtons.size(); ++i) {
    // With five buttons and three presets, the last two buttons are switched off; presets beyond
    // the number of buttons are not offered.
    _presetButtons[i]->Owner().SetActive(i < presets.size());
    if (i < presets.size()) {
      // The closure outlives this call, so it copies the speed and the index and holds the manager
      // through a Handle.
      const auto clicked = [this, manager = Handle(&matchEngineManager), speed = presets[i].Speed, i] {
        manager->SetTimeMultiplier(speed);
        SelectButton(i);
      };
      _presetButtons[i]->Initialize(presets[i].PresetName, Bind(this, clicked));
    }
  }
  // Only the look is set here; this class passes a speed to the manager on a click and not before.
  SelectButton(0);
}

void MatchSpeedPresetUI::SelectButton(std::size_t index) {
  for (std::size_t i = 0; i < _presetButtons.size(); ++i) {
    _presetButtons[i]->SetChosen(i == index);
  }
}

void FocusButton::Describe(Type<FocusButton>& type) {
  type.Field("focusType", &FocusButton::_focusType)
      .Field("button", &FocusButton::_button)
      .Field("chosenFrame", &FocusButton::_chosenFrame);
}
HG_REGISTER(FocusButton, Component)

void FocusButton::Initialize(std::function<void(MatchFocusType)> action) {
  _button->Clicked.Unsubscribe(this);
  // The action must not be empty, as calling an empty std::function throws.
  _button->Clicked.Subscribe(this, [this, action = std::move(action)] { action(_focusType); });
}

void FocusButton::ShowChoice(MatchFocusType chosen) {
  _button->SetInteractable(chosen != _focusType);
  _chosenFrame->SetActive(chosen == _focusType);
}

void FocusButtonParent::Describe(Type<FocusButtonParent>& type) {
  type.Field("focusArrows", &FocusButtonParent::_focusArrows);
}
HG_REGISTER(FocusButtonParent, Component)

void FocusButtonParent::Initialize(FocusAdaptor& focusAdaptor) {
  LogInfo("FocusButtonParent Initialize");
  // The adaptor must be stored before the call at the end of this method, which already uses it.
  _focusAdaptor = &focusAdaptor;
  for (const auto& button : Owner().GetComponentsInChildren<FocusButton>()) {
    button->Initialize(Bind(this, &FocusButtonParent::OnFocusButtonClicked));
  }
  // Going through the click handler marks the buttons and arrows for the focus already active, and
  // hands that same focus back to the adaptor.
  OnFocusButtonClicked(focusAdaptor.GetActiveFocusData().FocusType);
}

void FocusButtonParent::OnFocusButtonClicked(MatchFocusType focusType) {
  for (const auto& button : Owner().GetComponentsInChildren<FocusButton>()) {
    button->ShowChoice(focusType);
  }
  for (std::size_t i = 0; i < _focusArrows.size(); ++i) {
    // The enum's number is the count of lit arrows: 2 lights the first two and 0 lights none, so
    // reordering MatchFocusType would change the display.
    _focusArrows[i]->SetActive(i < static_cast<std::size_t>(focusType));
  }
  _focusAdaptor->ChangeActiveFocus(focusType);
}

void MatchStatRewardVisual::Describe(Type<MatchStatRewardVisual>& type) {
  type.Field("workoutId", &MatchStatRewardVisual::_workoutId)
      .Field("icon", &MatchStatRewardVisual::_icon)
      .Field("valueText", &MatchStatRewardVisual::_valueText)
      .Field("nameText", &MatchStatRewardVisual::_nameText);
}
HG_REGISTER(MatchStatRewardVisual, Component)

void MatchStatRewardVisual::Initialize(const IReward& reward) {
  LogInfo("Reward Type : {}", reward.StatTypeString());
  Initialize(reward.StatNameString(), reward.ValueString(), reward.StatTypeString());
}

void MatchStatRewardVisual::Initialize(std::string name, std::string value, const std::string& statType) {
  _nameText->SetText(std::move(name));
  _valueText->SetText(std::move(value));
  // The sprite's name is the prefix and the stat type joined with nothing between them.
  _icon->SetSprite(Service<ISpriteLibrary>()->GetSprite(_workoutId + statType));
}

// A line of half points, such as "+0.5", takes the bonus as a whole line does.
void MatchStatRewardVisual::UpdateValue(int count) {
  // The shown text is the only store of the number, so repeated calls add up: 2 with a count of 3
  // becomes "+5", and another 3 makes it "+8". Text that does not parse is left alone.
  if (const auto value = ParseNumber(_valueText->GetText())) {
    _valueText->SetText("+" + ToText(*value + count));
  }
}

void EnergyDrink::Describe(Type<EnergyDrink>& type) {
  type.Field("rewardVisual", &EnergyDrink::_rewardVisual)
      .Field("content", &EnergyDrink::_content)
      .Field("buyButton", &EnergyDrink::_buyButton)
      .Field("adRewardObject", &EnergyDrink::_adRewardObject)
      .Field("ticketRewardObject", &EnergyDrink::_ticketRewardObject);
}
HG_REGISTER(EnergyDrink, Component)

void EnergyDrink::UpdateUI(const EnergyDrinkData& drink, std::function<void(int)> buyAction) {
  // Clearing first keeps a repeated update from stacking the new drink's lines under the old ones.
  for (const Handle<GameObject>& line : _content->Children()) {
    Destroy(line);
  }
  for (const ActionResult& result : drink.Results) {
    FloatStatBaseChangeReward reward;
    reward.Stat = result.statType;
    reward.Change = result.addValue;
    Instantiate(_rewardVisual, _content)->Initialize(reward);
  }
  _buyButton->Clicked.Unsubscribe(this);
  // The id is copied, so the click does not depend on the drink's data still being there.
  _buyButton->Clicked.Subscribe(this, [id = drink.ID, buy = std::move(buyAction)] { buy(id); });
}

void EnergyDrink::ShowPayment() {
  // Just one of the two objects is active after this. The choice is made on enabling, so a ticket
  // gained or spent while the drink is on screen shows at the next enabling.
  const bool hasTicket = Service<IAdManager>()->CanGiveRewardWithTicket();
  _ticketRewardObject->SetActive(hasTicket);
  _adRewardObject->SetActive(!hasTicket);
}

}  // namespace hg
