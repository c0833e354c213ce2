/*
 * Fills the small widgets that present a training level and its needs, and walks the player
 * through the shooting tutorial pages. The widgets hold handles bound by name in Describe, and
 * their setters mostly write straight through them, so the handles must be set before a setter is
 * called. The level element also remembers its level data, and a click on it goes from the lock
 * and energy tests to the scene load. The paged tutorial runs on a single button whose handler is
 * swapped at each step.
 */
#include "game/drills/level_widgets.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "game/drills/training_levels.h"
#include "game/drills/training_panels.h"
#include "game/player/player_system.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/world/setup/world_setup.h"

namespace hg {

void TrainingLevelRequirement::Describe(Type<TrainingLevelRequirement>& type) {
  type.Field("requirementText", &TrainingLevelRequirement::_requirementText);
}
HG_REGISTER(TrainingLevelRequirement, Component)

void TrainingLevelRequirement::SetRequirementText(std::string text) {
  _requirementText->SetText(std::move(text));
}

// Changes the colour alone, so it can be called before or after SetRequirementText and as often as
// the state changes.
void TrainingLevelRequirement::SetMet(bool met) {
  _requirementText->SetColor(ThemeColor(met ? "accent" : "muted"));
}

void RewardInfoBar::Describe(Type<RewardInfoBar>& type) {
  type.Field("statNameText", &RewardInfoBar::_statNameText).Field("valueText", &RewardInfoBar::_valueText);
}
HG_REGISTER(RewardInfoBar, Component)

void RewardInfoBar::Initialize(const std::string& statName, const std::string& value) {
  _statNameText->SetText(statName);
  _valueText->SetText(value);
}

void MinigameRequirementUI::Describe(Type<MinigameRequirementUI>& type) {
  type.Field("requirementImage", &MinigameRequirementUI::_requirementImage);
  type.Field("valueText", &MinigameRequirementUI::_valueText).Field("typeText", &MinigameRequirementUI::_typeText);
}
HG_REGISTER(MinigameRequirementUI, Component)

void MinigameRequirementUI::Initialize(std::shared_ptr<Sprite> sprite, const std::string& value,
                                       const std::string& type) {
  // The sprite comes in by value and is moved on, so the widget keeps no share of its own in it.
  _requirementImage->SetSprite(std::move(sprite));
  _valueText->SetText(value);
  _typeText->SetText(type);
}

void TrainingSelectionLockedLine::Describe(Type<TrainingSelectionLockedLine>& type) {
  type.Field("reqiuredStatImage", &TrainingSelectionLockedLine::_reqiuredStatImage);
  type.Field("requiredStatValue", &TrainingSelectionLockedLine::_requiredStatValue);
  type.Field("requiredStarValue", &TrainingSelectionLockedLine::_requiredStarValue);
}
HG_REGISTER(TrainingSelectionLockedLine, Component)

void TrainingSelectionLockedLine::Set(std::shared_ptr<Sprite> sprite, int requiredStatValue, int requiredStarValue) {
  _reqiuredStatImage->SetSprite(std::move(sprite));
  // Plain formatting without digit grouping: 1200 is shown as "1200".
  _requiredStatValue->SetText(fmt::format("{}", requiredStatValue));
  _requiredStarValue->SetText(fmt::format("{}", requiredStarValue));
}

void TrainingLevelSelectionElement::Describe(Type<TrainingLevelSelectionElement>& type) {
  using Self = TrainingLevelSelectionElement;
  type.Field("iconImage", &Self::_iconImage).Field("buttonLocked", &Self::_buttonLocked);
  type.Field("buttonUnlocked", &Self::_buttonUnlocked).Field("buttonText", &Self::_buttonText);
  type.Field("energyCostText", &Self::_energyCostText).Field("popUpText", &Self::_popUpText);
  type.Field("button", &Self::_button).Field("stars", &Self::_stars);
}
HG_REGISTER(TrainingLevelSelectionElement, Component)

void TrainingLevelSelectionElement::Initialize(TrainingLevelData& levelData, std::shared_ptr<Sprite> icon,
                                               bool isUnlocked) {
  // Only the address is kept, so the level data must outlive this element. It has to be set before
  // SetStars and SetCost below, which read through it.
  _levelData = &levelData;
  _isUnlocked = isUnlocked;
  _iconImage->SetSprite(std::move(icon));
  // The image is looked for on the button's own object; a button without one keeps its look.
  if (const Handle<Image> face = _button->Owner().GetComponent<Image>()) {
    face->SetSprite(isUnlocked ? _buttonUnlocked : _buttonLocked);
  }
  _buttonText->SetText(isUnlocked ? "START" : "LOCKED");
  // A locked level is subscribed too; OnClick turns its clicks away.
  _button->Clicked.Subscribe(this, &TrainingLevelSelectionElement::OnClick);
  SetStars();
  SetCost();
}

// Lights the first objects of the row up to the earned count: with 2 stars and three objects, 0
// and 1 are on and 2 is off. The list's size bounds the loop, so a higher count just lights the
// whole row.
void TrainingLevelSelectionElement::SetStars() const {
  const int stars = _levelData->GetStarCount(BestScoreOf(*_levelData));
  for (size_t i = 0; i < _stars.size(); ++i) {
    _stars[i]->SetActive(static_cast<int>(i) < stars);
  }
}

void TrainingLevelSelectionElement::SetCost() const {
  // A free level leaves the cost text as it was; nothing clears it here.
  if (_levelData->EnergyCost() > 0) {
    _energyCostText->SetText(FormatScore(_levelData->EnergyCost()));
  }
}

void TrainingLevelSelectionElement::OnClick() {
  if (!_isUnlocked) {
    return;
  }
  // Having exactly the cost is enough: at a cost of 10, 10 passes and 9 is refused. The test only
  // reads the stat, and this method takes nothing off it.
  if (_levelData->EnergyCost() > 0 && PlayerStat<EnergyStat>().BaseValue() < _levelData->EnergyCost()) {
    if (_popUpText) {
      _popUpText->Play("You don't have enough energy! Rest and try again.");
    }
    return;
  }
  // Listeners hear of the choice before this method changes the location or asks for the scene.
  OnClickEvent.Raise(*this);
  // Keeps a second click from asking for the scene again while it loads. The refusals above return
  // earlier, so after those the button can be tried again.
  _button->Clicked.Unsubscribe(this);
  PlayerStat<LocationStat>().SetBaseValue("UI/Map/TrainingArea");
  // The load is not waited for; the method returns while it may still be under way.
  Service<IWorldSetupManager>()->LoadSetup(_levelData->SceneName, true).Forget();
}

void ShootingTutorial::Describe(Type<ShootingTutorial>& type) {
  type.Field("videoPlayers", &ShootingTutorial::_videoPlayers);
}
HG_REGISTER(ShootingTutorial, Component)

void ShootingTutorial::OnStart() {
  ShowClips().Forget();
}

// Spreads the cost of switching clips on over several frames. An empty slot still takes its frame.
// The loop keeps its place in _videoPlayers across the waits, so the list must not change while it
// runs.
Task<> ShootingTutorial::ShowClips() {
  for (const Handle<GameObject>& clip : _videoPlayers) {
    if (clip) {
      clip->SetActive(true);
    }
    co_await NextFrame();
  }
}

void TwoPagedShootingTutorial::Describe(Type<TwoPagedShootingTutorial>& type) {
  using Self = TwoPagedShootingTutorial;
  type.Field("firstPage", &Self::_firstPage).Field("secondPage", &Self::_secondPage);
  type.Field("nextButton", &Self::_nextButton).Field("startEvent", &Self::_startEvent);
}
HG_REGISTER(TwoPagedShootingTutorial, ShootingTutorial)

void TwoPagedShootingTutorial::OnCreate() {
  // OnStart is not overridden, so the inherited one still shows the clips.
  _nextButton->Clicked.Subscribe(this, &TwoPagedShootingTutorial::FirstStep);
  if (const Handle<Text> label = _nextButton->Owner().GetComponentInChildren<Text>()) {
    label->SetText(Translate("Common/Next"));
  }
}

void TwoPagedShootingTutorial::FirstStep() {
  _firstPage->SetActive(false);
  _secondPage->SetActive(true);
  // Unsubscribe names only the subscriber, not the method, so it has to come before SecondStep is
  // added. With FirstStep left on, the next press would run both steps.
  _nextButton->Clicked.Unsubscribe(this);
  _nextButton->Clicked.Subscribe(this, &TwoPagedShootingTutorial::SecondStep);
  if (const Handle<Text> label = _nextButton->Owner().GetComponentInChildren<Text>()) {
    label->SetText(Translate("Common/Start"));
  }
}

void TwoPagedShootingTutorial::SecondStep() {
  // Switched off before the event is raised, so a second press cannot start the drill twice.
  _nextButton->SetInteractable(false);
  _startEvent.Raise();
}

}  // namespace hg
