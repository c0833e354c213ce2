#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/runtime/pause_service.h"
#include "game/drills/training_levels.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

class TrainingCanvasController;
class TrainingFadePanel;

// The running score of a drill, and its best.
class ScoreController : public Component {
 public:
  static void Describe(Type<ScoreController>& type);

  void Initialize(const TrainingLevelData& levelData) { _levelData = &levelData; }
  float GetScore() const { return _currentScore; }
  virtual void AddScore(float score) = 0;
  // Stores the score when it beats the best.
  virtual void CheckAndUpdateHighscore();

 protected:
  const TrainingLevelData* _levelData = nullptr;
  float _currentScore = 0;
};

// Adds what it is given and never falls below zero.
class ShootingScoreController final : public ScoreController {
 public:
  static void Describe(Type<ShootingScoreController>& type);

  void AddScore(float finishDistance) override;
};

// Turns a final score into a medal, pays it and charges the run.
class RewardController final : public Component {
 public:
  static void Describe(Type<RewardController>& type);

  void Initialize(const TrainingLevelData& levelData) { _trainingData = &levelData; }
  // The medal's rewards, paid as often as the player's multiplier says, then the cost once. The list holds each
  // reward once and not the cost.
  std::vector<std::shared_ptr<IReward>> CalculateRewards(float score);
  float GetSuccessPercentage() const;
  TrainingMedal MedalFor(float score) const;
  const TrainingLevelData& LevelData() const;
  float Score() const { return _score; }

 private:
  bool _reverseReward = false;
  const TrainingLevelData* _trainingData = nullptr;
  int _multiplier = 1;
  float _score = 0;
};

// Pays one medal's rewards `times` times, skipping empty entries.
void ClaimRewards(const std::vector<std::shared_ptr<IReward>>& rewards, int times = 1);

// The base of every drill, one in each drill scene. While the scene is open the clock and the energy drain stand
// still and the football keys are live; play starts when the countdown ends. When the scene closes the level's time
// passes and the medal's effects are applied, also when the player left early.
class TrainingManager : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<TrainingManager>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;

  virtual void StartTraining();
  virtual void EndTraining();
  // Pays the medal and opens the end panel.
  virtual void ReportTotalScore();
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

  const TrainingLevelData& LevelData() const;
  const TrainingData& Family() const { return *_trainingData; }
  TrainingCanvasController& Canvas() const { return *_trainingCanvas; }
  RewardController& Rewards() const { return *_rewardController; }
  float Score() const { return _scoreController->GetScore(); }
  bool IsStarted() const { return _isStarted; }
  bool IsPaused() const { return _isPaused; }
  // Behind the fade panel: `whileDark` runs in the dark, and `whenClear` once it is clear again.
  void ResetBehindFade(std::function<void()> whileDark, std::function<void()> whenClear);

 protected:
  void OnDestroy() override;
  std::string GetSystemName() const { return TrainingFamilyName(LevelData().SceneName); }
  void SendCompletionSignals() const;
  // Frees the pointer for the end panel's buttons.
  void ShowCursor();

  Handle<TrainingCanvasController> _trainingCanvas;
  Handle<hg::ScoreController> _scoreController;
  Handle<hg::RewardController> _rewardController;
  Handle<TrainingFadePanel> _fadePanel;

 private:
  void OnCountdownEnded();

  std::shared_ptr<TrainingData> _trainingData;
  int _trainingLevelIndex = 0;
  InputActivation _input;
  bool _isStarted = false;
  bool _isPaused = false;
  bool _isConstructed = false;
};

}  // namespace hg
