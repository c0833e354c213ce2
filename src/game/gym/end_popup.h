#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "game/core/helpers/rewards.h"

namespace hg {

class Button;
class Image;
class RewardVisual;
class Slider;
class Sprite;
class Text;

// One trophy of a tier: its threshold, and a fill that completes when the points reach it.
class TrophyUX final : public Component {
 public:
  static void Describe(Type<TrophyUX>& type);

  void SetFill(float amount);
  void Toggle(bool visible) { Owner().SetActive(visible); }
  void SetTrophyText(const std::string& text);
  float Fill() const { return _fill; }
  void PlayParticle();

 protected:
  // K plays the particles, to look at them without earning the trophy.
  void OnUpdate() override;

 private:
  Handle<Text> _trophyText;
  Handle<GameObject> _indentImage;
  Handle<Image> _fillImage;
  Handle<GameObject> _successImage;
  Handle<GameObject> _particle;
  bool _filled = false;
  float _fill = 0;
};

// The bar of the end popup: the tiers stand between two margins, and a score is placed among them.
class EndScoreBarUX final : public Component {
 public:
  static void Describe(Type<EndScoreBarUX>& type);

  void SetValues(const std::vector<float>& thresholds);
  float GetRatioForScore(float score) const;
  void SetRatio(float ratio);
  void SetCurrentScore(float score);
  void SetStarFills(float ratio);

  const std::vector<float>& ThresholdValues() const { return _thresholdValues; }
  const std::vector<float>& ThresholdRatios() const { return _thresholdRatios; }
  const std::vector<Handle<TrophyUX>>& Trophies() const { return _trophyUXs; }

 private:
  void SetRatios(const std::vector<float>& values);
  void HandleTrophies();
  void HandleBarIndents();
  int ShownTrophies() const;

  Handle<Image> _barMask;
  Handle<Slider> _slider;
  std::vector<Handle<TrophyUX>> _trophyUXs;
  std::vector<Handle<GameObject>> _barIndents;
  float _ratio = 0;
  float _marginRatio = 0.2f;
  std::vector<float> _thresholdRatios;
  std::vector<float> _thresholdValues;
};

// The label style of a difficulty on the end popup.
struct DifficultyTextData {
  static void Describe(Type<DifficultyTextData>& type);

  std::string DifficultyName;
  std::string DisplayName;
  Color TextColor = Color::White();
  Color BackgroundColor = Color::White();
};

// The result of a workout: the difficulty, the score counting up along the tiers, and what the highest tier paid,
// with a rewarded bonus of one point on each gym stat it raised.
class EndPopUpUX final : public Component {
 public:
  static void Describe(Type<EndPopUpUX>& type);

  static constexpr int kRewardCount = 1;

  struct StatChanges {
    std::vector<std::string> titles;
    std::vector<std::string> types;
    std::vector<std::string> values;
    std::vector<float> comboBonuses;
    std::vector<std::shared_ptr<IReward>> rewards;
  };

  void Show();
  void Hide();
  void SetTitle(const std::string& /*text*/) {}
  void SetDifficulty(const std::string& difficultyId);
  void SetDisplayName(const std::string& text);
  void SetTrophyValues(const std::vector<float>& thresholds);
  void SetScore(float score, bool animate);
  void SetStatChanges(const StatChanges& changes);
  // A result that reached no tier: no lines and no bonus.
  void ClearStatChanges();
  void SetExitButtonAction(std::function<void()> action) { _exitButtonClicked = std::move(action); }
  void SetPlayAgainButtonAction(std::function<void()> action) { _playAgainButtonClicked = std::move(action); }
  void SetDisplayFinished(std::function<void()> action) { _displayFinished = std::move(action); }
  void OnExitButtonClicked();
  void OnPlayAgainButtonClicked();
  void OnRewardedButtonClicked();
  void DisableButtons();
  void EnableButtons();

  bool IsShown() const;
  size_t RewardLineCount() const { return _statRewards.size(); }
  EndScoreBarUX& ScoreBar() const { return *_endScoreBarUX; }

 protected:
  void OnCreate() override;

 private:
  Task<> CountUp(float score);
  void GrantBonus();
  void ReturnLines();

  Handle<GameObject> _panel;
  std::vector<DifficultyTextData> _difficultyTextData;
  Handle<Image> _difficultyBackground;
  Handle<Text> _difficultyText;
  Handle<EndScoreBarUX> _endScoreBarUX;
  Handle<GameObject> _rewordFrameParent;
  Handle<GameObject> _rewardLineTemplate;
  Handle<Button> _exitButton;
  Handle<Button> _rewardedButton;
  Handle<GameObject> _rewardedAdObject;
  Handle<GameObject> _rewardedTicketObject;
  Handle<Text> _scoreText;
  float _scoreAnimDuration = 2;
  Curve _scoreIncreaseAnimCurve = Curve::Linear(0, 0, 1, 1);

  std::function<void()> _exitButtonClicked;
  std::function<void()> _playAgainButtonClicked;
  std::function<void()> _displayFinished;
  bool _isRewardedWatched = false;
  std::vector<std::string> _rewardTypes;
  std::vector<Handle<RewardVisual>> _statRewards;
  bool _isShowed = false;
  Task<> _countUp;
};

}  // namespace hg
