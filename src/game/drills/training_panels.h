#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/rewards.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/timers.h"
#include "game/ui/ui_ids.h"
#include "game/world/setup/game_world.h"

namespace hg {

class Button;
class Image;
class RectTransform;
class Text;
class TrainingCanvasController;
class TrainingData;
class TrainingManager;
class XpLevelUpPopup;
struct TrainingLevelData;

// One panel of a drill's canvas, which switches them by id without the UI manager.
class UIPanel : public Component {
 public:
  static void Describe(Type<UIPanel>& type);

  virtual std::string_view GetID() const = 0;
  virtual void Initialize(TrainingCanvasController& controller) { _controller = &controller; }
  virtual void Show() = 0;
  virtual void Hide() = 0;
  bool IsActive() const { return _isActive; }

 protected:
  Handle<TrainingCanvasController> _controller;
  bool _isActive = false;
};

class TrainingCanvasController final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<TrainingCanvasController>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override {}

  // An unknown id, or a panel of another class, is an Error.
  template <class T>
  Handle<T> Get(std::string_view id) const {
    const Handle<T> panel = Find(id).template As<T>();
    if (!panel) {
      Fail("The drill's canvas has no panel {} of the kind asked for.", id);
    }
    return panel;
  }
  // A panel shown twice stands twice in the list.
  template <class T>
  Handle<T> Show(std::string_view id) {
    const Handle<T> panel = Get<T>(id);
    ShowPanel(*panel);
    return panel;
  }
  template <class T>
  Handle<T> Switch(std::string_view id) {
    HideAllPanels();
    return Show<T>(id);
  }
  void HidePanel(UIPanel& panel);
  void HideAllPanels();
  bool IsShown(std::string_view id) const;

 private:
  Handle<UIPanel> Find(std::string_view id) const;
  void ShowPanel(UIPanel& panel);

  std::vector<Handle<UIPanel>> _panels;
  std::vector<Handle<UIPanel>> _activePanels;
};

// Waits for the player; start shows the countdown.
class StartPanel final : public UIPanel, public IPausable {
 public:
  static void Describe(Type<StartPanel>& type);

  std::string_view GetID() const override { return UIIDs::kTrainingStartPanel; }
  void Initialize(TrainingCanvasController& controller) override;
  void Show() override { RegisterToPauseService(); }
  void Hide() override { UnregisterFromPauseService(); }
  void StartPressed();
  void Pause() override { _delayTween.Pause(); }
  void Resume() override { _delayTween.Play(); }

 private:
  void OnDestroy() override;

  Handle<Button> _startButton;
  Handle<GameObject> _tutorialObject;
  Tween _delayTween;
  float _buttonAnimDelay = 0.2f;
};

// 3, 2, 1 and the whistle.
class CountdownPanel final : public UIPanel, public IPausable {
 public:
  static void Describe(Type<CountdownPanel>& type);

  std::string_view GetID() const override { return UIIDs::kTrainingCountdownPanel; }
  void Initialize(TrainingCanvasController& controller) override;
  void Show() override;
  void Hide() override;
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

 private:
  void OnUpdate() override;
  void TimerStopped();

  Handle<Text> _text;
  float _countdownTime = 3;
  CountdownTimer _timer;
  CountdownTimer _oneSecondCounter;
  bool _isPaused = false;
};

class GamePlayPanel final : public UIPanel {
 public:
  static void Describe(Type<GamePlayPanel>& type);

  std::string_view GetID() const override { return UIIDs::kTrainingGamePlayPanel; }
  void Show() override {}
  void Hide() override {}
};

// Esc in a drill: everything that plays stands still until the panel closes; the map button leaves.
class PausePanel final : public UIPanel {
 public:
  static void Describe(Type<PausePanel>& type);

  std::string_view GetID() const override { return UIIDs::kTrainingPausePanel; }
  void Initialize(TrainingCanvasController& controller) override;
  void Show() override;
  void Hide() override;
  void OnHidePressed();
  void OnMapPressed();

 private:
  void OnPauseKey();
  void OnDestroy() override;

  Handle<Button> _closeButton;
  Handle<Button> _mapButton;
  // The play's own hint of the pause key, which steps aside while the pause screen covers the drill.
  Handle<GameObject> _pauseHint;
};

// Darkens and clears the screen between attempts.
class TrainingFadePanel final : public UIPanel, public IPausable {
 public:
  static void Describe(Type<TrainingFadePanel>& type);

  std::string_view GetID() const override { return UIIDs::kTrainingFadePanel; }
  void Show() override { RegisterToPauseService(); }
  void Hide() override { UnregisterFromPauseService(); }
  void FadeOut(std::function<void()> onComplete) { FadeTo(1, std::move(onComplete)); }
  void FadeIn(std::function<void()> onComplete) { FadeTo(0, std::move(onComplete)); }
  void Pause() override { _fadeTween.Pause(); }
  void Resume() override { _fadeTween.Play(); }

 private:
  void FadeTo(float alpha, std::function<void()> onComplete);
  void OnDestroy() override { _fadeTween.Kill(); }

  Handle<Image> _fadeImage;
  float _fadeTime = 0.3f;
  Tween _fadeTween;
};

// One reward of a list: its amount, its skill and the skill's picture.
class TrainingRewardVisual final : public Component {
 public:
  static void Describe(Type<TrainingRewardVisual>& type);

  void Initialize(const IReward& reward);
  // "+5" becomes "+8" for 3; a text that is no whole number stays.
  void UpdateValue(int count);

 private:
  Handle<Image> _background;
  Handle<Text> _valueText;
  Handle<Text> _nameText;
};

// The same line for a workout, on the gym's cards and end popup: its picture's name begins with the workout's id.
class RewardVisual final : public Component {
 public:
  static void Describe(Type<RewardVisual>& type);

  void Initialize(const IReward& reward);
  void Initialize(const std::string& name, const std::string& value, const std::string& type);
  // A workout pays half points too: "+0.5" becomes "+1.5" for 1.
  void UpdateValue(int count);

 private:
  Handle<Image> _background;
  Handle<Text> _valueText;
  Handle<Text> _nameText;
  std::string _workoutId;
};

// What the two end panels share: the lines of the rewards paid, the cost line, the medal bar and the ad's bonus.
class RewardListing {
 public:
  RewardListing() = default;
  RewardListing(const RewardListing&) = delete;
  RewardListing& operator=(const RewardListing&) = delete;

  struct Parts {
    static void Describe(Type<Parts>& type);

    Handle<TrainingRewardVisual> lineTemplate;
    Handle<GameObject> lineParent;
    Handle<Text> costText;
    Handle<RectTransform> scoreIndicator;
    Handle<Image> scoreBarFill;
    // Replays the skills' level-ups once the bar has filled.
    Handle<XpLevelUpPopup> levelUpPopup;
  };

  // Lines the rewards up, the energy cost on its own line, and fills the bar to `share` in a second; then the popup
  // shows the skills that the experience raised a level.
  void Show(const Parts& parts, const std::vector<std::shared_ptr<IReward>>& rewards, float share, Object& owner);
  // The ad's bonus: a level more on every skill that a line names, and a point more on every line, as the drills'
  // rules give it.
  void GiveRewardedBonus();
  // Whether a line names a skill that the bonus raises. Without one the bonus's button is shown as one that cannot
  // be pressed.
  bool HasBonusSkill() const;
  void Clear();

 private:
  void SetBar(const Parts& parts, float value) const;

  std::vector<Handle<TrainingRewardVisual>> _lines;
  std::vector<std::shared_ptr<IReward>> _rewards;
  Tween _barTween;
};

// How a drill ends: the titles, the thresholds and the score, the bar, one line a reward, the energy line, the ad's
// bonus, and the ways back to the family selection or the map.
class EndPanel final : public UIPanel {
 public:
  static void Describe(Type<EndPanel>& type);
  static constexpr int REWARDED_REWARD_COUNT = 1;
  // As long as the bar takes to fill up to the score.
  static constexpr float kRevealSeconds = 1;

  std::string_view GetID() const override { return UIIDs::kTrainingEndPanel; }
  void Initialize(TrainingCanvasController& controller) override;
  void Show() override;
  void Hide() override;
  // The medal's rewards followed by the cost.
  void SetEarnedRewards(const std::vector<std::shared_ptr<IReward>>& rewards);
  void OnPracticeSelectionPressed();
  void OnMapPressed();

 private:
  void OnDisable() override { _listing.Clear(); }
  void WatchRewarded();
  void HoldKeysWhileRevealing();

  RewardListing::Parts _parts;
  Handle<Image> _trainingImage;
  Handle<Text> _mainTitleText;
  Handle<Text> _subTitleText;
  Handle<Text> _scoreText;
  Handle<Text> _bronzeRequirementText;
  Handle<Text> _silverRequirementText;
  Handle<Text> _goldRequirementText;
  Handle<Button> _returnToPracticeSelectionButton;
  Handle<Button> _exitToMapButton;
  Handle<Button> _rewardedButton;
  Handle<GameObject> _rewardedAdObject;
  Handle<GameObject> _rewardedTicketObject;
  std::shared_ptr<TrainingData> _shootingTrainingData;
  std::shared_ptr<TrainingData> _positioningTrainingData;
  std::shared_ptr<TrainingData> _dribblingTrainingData;
  std::shared_ptr<TrainingData> _techniqueTrainingData;
  Handle<TrainingManager> _trainingManager;
  RewardListing _listing;
  Tween _revealTween;
  bool _isRewardedWatched = false;
  bool _isInterstitialWatched = false;
};

// The texts of a level's three thresholds, as the end panels show them.
void ShowThresholds(const TrainingLevelData& level, Text& bronze, Text& silver, Text& gold);
// "42", or "42.50" for a score with a fraction.
std::string FormatScore(float score);

}  // namespace hg
