#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/lock_system.h"
#include "game/core/time/game_clock.h"
#include "game/drills/training_levels.h"
#include "game/ui/ui_element.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Button;
class Image;
class Text;
class TrainingLevelRequirement;
class TrainingRewardVisual;
class WatchToEarnButton;

enum class TrainingLevelSelectionCardState {
  None = 0,
  Selected = 1,
  QuestLocked = 2,
  RequirementLocked = 4,
  CooldownLocked = 8,
  EnergyLocked = 16,
  IsLocked = 14,
};

// One level on the level panel: its title, best score, energy cost and locks. It locks itself while the level rests
// and opens again when the rest is over; an ad may end a rest that the level allows.
// The lock system knows it by the level's scene, so that a quest can shut a level for a while.
class TrainingLevelSelectionCard final : public Component, public ITimeSubscriber, public ILockable {
 public:
  static void Describe(Type<TrainingLevelSelectionCard>& type);

  void Initialize(TrainingLevelData& levelData);
  void Clear();
  bool IsUnlocked() const { return !Has(TrainingLevelSelectionCardState::IsLocked); }
  bool Has(TrainingLevelSelectionCardState bits) const { return (_state & static_cast<int>(bits)) != 0; }
  void SetSelected(bool selected);
  void SetQuestLocked(bool locked);
  void UpdateState();
  // Reads the rest's end again, after a run or a reset.
  void UpdateLock();
  void UpdateTime(DateTime /*time*/) override;
  void WatchCooldownResetAd();
  void ResetCooldown();
  TrainingLevelData* Level() const { return _levelData; }
  std::string GetName() const override { return _levelData ? _levelData->SceneName : std::string(); }
  std::string GetTag() const override { return "TrainingLevel"; }
  void LockTheSystem() override { SetQuestLocked(true); }
  void UnlockTheSytem() override { SetQuestLocked(false); }

  Event<TrainingLevelSelectionCard&> OnClickEvent;
  Event<> OnLockStatusChanged;

 private:
  void OnEnable() override { UpdateRemainingCooldownText(); }
  void OnDisable() override { Clear(); }
  void OnClick();
  void UpdateVisuals();
  void UpdateRemainingCooldownText();
  void ShowBestScore();
  // Each skill chip in the accent once he has it, and the caption that says whether he still needs them.
  void ShowRequirementsMet() const;
  void AddState(TrainingLevelSelectionCardState bits) { _state |= static_cast<int>(bits); }
  void RemoveState(TrainingLevelSelectionCardState bits) { _state &= ~static_cast<int>(bits); }

  Handle<Text> _levelTitle;
  Handle<Text> _highScoreText;
  Handle<Text> _cooldownText;
  Handle<Text> _costText;
  Handle<GameObject> _selectedBackground;
  Handle<GameObject> _unlockedBackground;
  Handle<GameObject> _lockedBackground;
  Handle<GameObject> _cooldownBackground;
  Handle<GameObject> _requirementObject;
  Handle<GameObject> _highScoreObject;
  Handle<GameObject> _requirementsParent;
  Handle<TrainingLevelRequirement> _requirementTemplate;
  Handle<GameObject> _separatorTemplate;
  Handle<Button> _rewardedAdButton;
  Handle<GameObject> _cooldownAdObject;
  Handle<GameObject> _cooldownTicketObject;
  Handle<Text> _cooldownDescriptionText;
  Handle<Button> _button;

  TrainingLevelData* _levelData = nullptr;
  std::shared_ptr<RequirementCheckStrategy> _cooldownRule;
  int _state = 0;
  bool _isQuestLocked = false;
  std::vector<Handle<GameObject>> _chips;
  std::vector<std::pair<Handle<TrainingLevelRequirement>, RequirementController::Rule>> _skillChips;
};

// The levels of one family: a card each, and the selected level's titles, cost, rest, thresholds, gold rewards and
// the best score on the medal bar. Start checks the lock and the energy, notes the rest and goes to the drill.
class TrainingLevelSelectionPanel final : public UIElement, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<TrainingLevelSelectionPanel>& type);
  TrainingLevelSelectionPanel();

  void Init() override { Initialize(); }
  void Initialize() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void ApplyData(std::shared_ptr<TrainingData> training);
  void Show() override;
  void Hide() override;
  void OnStartClicked();
  void UpdateCardLockState();
  TrainingLevelData* SelectedLevel() const { return _selectedLevel; }
  TrainingLevelSelectionCard* SelectedCard() const;

  Event<bool> OnVisible;
  Event<TrainingLevelData&> OnLevelSelected;
  Event<bool> OnLockStatus;
  Event<> OnTrainingStarted;

 private:
  void OnDestroy() override;
  void OnCardClicked(TrainingLevelSelectionCard& card);
  void OnCardLockChanged();
  void ShowLevel(size_t index);
  void ColorStartButton();
  void ClearRewardLines();

  Handle<Text> _titleText;
  // The family's picture beside its title.
  Handle<Image> _titleIcon;
  Handle<Text> _levelTitleText;
  Handle<TrainingLevelSelectionCard> _cardTemplate;
  Handle<GameObject> _cardParent;
  Handle<GameObject> _rewardParent;
  Handle<TrainingRewardVisual> _rewardLineTemplate;
  Handle<Text> _costText;
  Handle<Text> _cooldownText;
  Handle<Text> _cooldownUnitText;
  Handle<Text> _bronzeRequirementText;
  Handle<Text> _silverRequirementText;
  Handle<Text> _goldRequirementText;
  Handle<GameObject> _highScoreArrow;
  Handle<Button> _startButton;
  // The rewarded offer of the family on show, by its name.
  Handle<WatchToEarnButton> _watchToEarnButton;
  Color _unlockedButtonColor = Color::White();
  Color _lockedButtonColor{0.5f, 0.5f, 0.5f, 1};

  std::shared_ptr<TrainingData> _training;
  TrainingLevelData* _selectedLevel = nullptr;
  std::vector<Handle<TrainingLevelSelectionCard>> _cards;
  std::vector<Handle<GameObject>> _rewardLines;
};

// The four families, for the way back from a drill's end.
class MobileTrainingSelectionPanel final : public UIElement, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<MobileTrainingSelectionPanel>& type);
  MobileTrainingSelectionPanel();

  void Init() override { RegisterWithScene(true); }
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void ApplyData(std::shared_ptr<TrainingData> shooting, std::shared_ptr<TrainingData> positioning,
                 std::shared_ptr<TrainingData> dribbling, std::shared_ptr<TrainingData> technique);
  void Show() override;
  void Hide() override;
  void OnClosePressed() { Hide(); }

 private:
  void Choose(const std::shared_ptr<TrainingData>& family);
  void SetButtonsInteractable(bool interactable) const;

  Handle<Button> _shootingTrainingButton;
  Handle<Button> _positioningTrainingButton;
  Handle<Button> _dribblingTrainingButton;
  Handle<Button> _techniqueButton;
  std::shared_ptr<TrainingData> _shootingTrainingData;
  std::shared_ptr<TrainingData> _positioningTrainingData;
  std::shared_ptr<TrainingData> _dribblingTrainingData;
  std::shared_ptr<TrainingData> _techniqueData;
};

}  // namespace hg
