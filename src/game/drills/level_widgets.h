#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace hg {

class Button;
class Image;
class PopUpText;
class Sprite;
class Text;
struct TrainingLevelData;

// One unlock chip of a level card.
class TrainingLevelRequirement final : public Component {
 public:
  static void Describe(Type<TrainingLevelRequirement>& type);

  void SetRequirementText(std::string text);
  // Muted while he falls short of it, in the accent once he has it.
  void SetMet(bool met);

 private:
  Handle<Text> _requirementText;
};

// The small widgets below are for screens that list a stat's reward or need; no screen of the game places them yet.
class RewardInfoBar final : public Component {
 public:
  static void Describe(Type<RewardInfoBar>& type);

  void Initialize(const std::string& statName, const std::string& value);

 private:
  Handle<Text> _statNameText;
  Handle<Text> _valueText;
};

class MinigameRequirementUI final : public Component {
 public:
  static void Describe(Type<MinigameRequirementUI>& type);

  void Initialize(std::shared_ptr<Sprite> sprite, const std::string& value, const std::string& type);

 private:
  Handle<Image> _requirementImage;
  Handle<Text> _valueText;
  Handle<Text> _typeText;
};

class TrainingSelectionLockedLine final : public Component {
 public:
  static void Describe(Type<TrainingSelectionLockedLine>& type);

  void Set(std::shared_ptr<Sprite> sprite, int requiredStatValue, int requiredStarValue);

 private:
  Handle<Image> _reqiuredStatImage;
  Handle<Text> _requiredStatValue;
  Handle<Text> _requiredStarValue;
};

// A level as a plain button with its stars and energy cost, from before the cards; no screen places one yet.
class TrainingLevelSelectionElement final : public Component {
 public:
  static void Describe(Type<TrainingLevelSelectionElement>& type);

  void Initialize(TrainingLevelData& levelData, std::shared_ptr<Sprite> icon, bool isUnlocked);
  void SetStars() const;
  void SetCost() const;

  Event<TrainingLevelSelectionElement&> OnClickEvent;

 private:
  void OnClick();

  Handle<Image> _iconImage;
  std::shared_ptr<Sprite> _buttonLocked;
  std::shared_ptr<Sprite> _buttonUnlocked;
  Handle<Text> _buttonText;
  Handle<Text> _energyCostText;
  Handle<PopUpText> _popUpText;
  Handle<Button> _button;
  std::vector<Handle<GameObject>> _stars;
  TrainingLevelData* _levelData = nullptr;
  bool _isUnlocked = false;
};

// Shows its clips' objects one a frame as it starts. No drill scene shows a tutorial yet.
class ShootingTutorial : public Component {
 public:
  static void Describe(Type<ShootingTutorial>& type);

 protected:
  void OnStart() override;

 private:
  Task<> ShowClips();

  std::vector<Handle<GameObject>> _videoPlayers;
};

// Two pages, the second with the button that starts the drill.
class TwoPagedShootingTutorial final : public ShootingTutorial {
 public:
  static void Describe(Type<TwoPagedShootingTutorial>& type);

 private:
  void OnCreate() override;
  void FirstStep();
  void SecondStep();

  Handle<GameObject> _firstPage;
  Handle<GameObject> _secondPage;
  Handle<Button> _nextButton;
  WiredEvent<> _startEvent;
};

}  // namespace hg
