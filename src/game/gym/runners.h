#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "game/gym/indicator_bar.h"
#include "game/gym/minigame.h"
#include "game/gym/workout_panels.h"

namespace hg {

class AnimationClip;
class AnimationPlayer;
class AvatarMask;
class ComboUX;
class GameAudioSource;
class InputAction;
class MiniGameTutorial;

// What the three gym games share: their difficulty, athlete, score panel, combo counter and beginner's help.
class MinigameRunnerBase : public Component, public IMinigameRunner {
 public:
  static void Describe(Type<MinigameRunnerBase>& type);

  Minigame* GetMinigame() const override { return _minigame.Get(); }
  const MinigameDifficulty* GetMinigameDifficulty() const override { return _difficulty.get(); }
  void Resume() override;
  void Pause() override;

 protected:
  template <class T>
  const T* Typed() const {
    return dynamic_cast<const T*>(_difficulty.get());
  }
  // Keeps a difficulty of the game's own kind, and logs any other.
  template <class T>
  void KeepDifficulty(std::shared_ptr<const MinigameDifficulty> difficulty) {
    if (!dynamic_cast<const T*>(difficulty.get())) {
      LogError("{0} is not of type {1}", difficulty ? TypeNameOf(*difficulty) : "null", TypeOf<T>().Name());
      return;
    }
    _difficulty = std::move(difficulty);
  }
  static InputAction* TakeAction(const char* name);
  void HandleCombo(int combo);
  void ToggleStatUI(bool on);
  void ShowRemaining(float seconds);
  static bool InPrologue();

  Handle<MinigamePlayer> _minigamePlayer;
  Handle<MinigameStatsUX> _minigameStatsUX;
  Handle<ComboUX> _comboUX;
  Handle<MiniGameTutorial> _miniGameTutorial;
  Handle<Minigame> _minigame;
  std::shared_ptr<const MinigameDifficulty> _difficulty;
  int _currentComboIndex = -1;
  std::vector<float> _thresholds;
};

class TreadmillDifficulty final : public MinigameDifficulty {
 public:
  static void Describe(Type<TreadmillDifficulty>& type);

  float GetVelocityMultiplier(int combo) const;
  // The speed at multiplier 1 for the player's fitness.
  float FitVelocity() const;

  float OptimalFitnessScore = 25;
  int ComboRequiredForMaximum = 10;
  Curve VelocityWithComboPoint = Curve::Linear(0, 0.5f, 1, 1.5f);
  float BaseVelocity = 5;
  float ResetDurationWithoutInput = 0.5f;
};

// Left and right in turn: the run's speed grows with the combo, and the distance is the score.
class TreadmillMinigameRunner final : public MinigameRunnerBase {
 public:
  static void Describe(Type<TreadmillMinigameRunner>& type);

  void Initialize() override;
  void Dispose() override;
  void RestoreInitialState() override;
  void SetDifficulty(std::shared_ptr<const MinigameDifficulty> difficulty) override {
    KeepDifficulty<TreadmillDifficulty>(std::move(difficulty));
  }
  void StartGame(Minigame& minigame) override;
  void FinishGame() override;
  void UpdateMinigame(float deltaTime) override;
  void BeginStartSequence(float waitDuration) override;
  void FinishStartSequence() override { _minigamePlayer->SetTrigger("OnStart"); }
  void CancelStartSequence() override { _minigamePlayer->RestoreInitialState(); }
  void BeginExitSequence() override;
  void FinishExitSequnece() override { RestoreInitialState(); }
  float GetScore() const override { return _totalDistance; }
  void Resume() override;
  void Pause() override;
  void SetScore(float score) override;
  int GetMaxCombo() const override { return _maxComboPoints; }

  void LeftInputReceived() { Pressed(LeftOrRight::Left); }
  void RightInputReceived() { Pressed(LeftOrRight::Right); }
  void CorrectInputReceived();
  void WrongInputReceived();
  int CurrentCombo() const { return _currentComboPoint; }
  float BaseVelocity() const { return _baseVelocity; }
  LeftOrRight AwaitingInputDirection() const { return _awaitingInputDirection; }

 private:
  void Pressed(LeftOrRight side);
  void UpdatePointsText();
  void ShowSide();
  void Unsubscribe();

  Handle<DirectionIndicatorUX> _directionIndicatorUX;
  std::string _treadmillAudio = "Gym_Treadmill";
  Handle<GameAudioSource> _audioSource;
  float _elapsedTime = 0;
  float _totalDistance = 0;
  int _currentComboPoint = 0;
  int _maxComboPoints = 0;
  float _resetDurationWithoutInput = 0.5f;
  float _baseVelocity = 5;
  bool _lastInputWasCorrect = false;
  float _durationSinceLastCorrectInput = 0;
  LeftOrRight _awaitingInputDirection = LeftOrRight::Left;
};

class SkippingRopeDifficulty final : public MinigameDifficulty {
 public:
  static void Describe(Type<SkippingRopeDifficulty>& type);

  Zone GetInitialZone(float fitness) const;

  float ZoneStart = 0.7f;
  float ZoneSize = 0.2f;
  float MinZoneScale = 0.3f;
  float OptimalFitnessScore = 25;
  Curve FrequencyCurve = Curve::Linear(0, 0.4f, 1, 0.4f);
  Curve RisePerSecondCurve = Curve::Linear(0, 0.4f, 1, 0.4f);
  int SuccessfullJumpPoint = 1;
};

// A rope mark: lit inside the good zone.
class SkippingRopeIndicator final : public BarIndicator {
 public:
  static void Describe(Type<SkippingRopeIndicator>& type);

  void SwitchImage(bool active);
  GameObject* ParticlePosition() const { return _particlePosition ? _particlePosition.Get() : &Owner(); }

 protected:
  void InvokeZoneChanged(const ZoneChangedArgs& args) override;

 private:
  Handle<GameObject> _activeImage;
  Handle<GameObject> _inactiveImage;
  Handle<GameObject> _particlePosition;
};

// The rope's good zone, with an inner marker at its heart that grows and shrinks with it.
class SkippingRopeZoneUX final : public ZoneUX {
 public:
  static void Describe(Type<SkippingRopeZoneUX>& type);

  void PlaceZone(DefaultIndicatorBarUX& display, const Zone& zone, float offset) override;

 private:
  float _midZoneRatio = 0.5f;
  Handle<GameObject> _midZone;
};

// Marks rise along a bar; a jump while one is in the good zone clears it and scores.
class SkippingRopeMinigameRunner final : public MinigameRunnerBase {
 public:
  static void Describe(Type<SkippingRopeMinigameRunner>& type);

  void Initialize() override;
  void Dispose() override { Unsubscribe(); }
  void RestoreInitialState() override;
  void SetDifficulty(std::shared_ptr<const MinigameDifficulty> difficulty) override {
    KeepDifficulty<SkippingRopeDifficulty>(std::move(difficulty));
  }
  void StartGame(Minigame& minigame) override;
  void FinishGame() override;
  void UpdateMinigame(float deltaTime) override;
  void BeginStartSequence(float waitDuration) override;
  void FinishStartSequence() override {}
  void CancelStartSequence() override { _minigamePlayer->RestoreInitialState(); }
  void BeginExitSequence() override;
  void FinishExitSequnece() override;
  float GetScore() const override { return static_cast<float>(_totalPoints); }
  void Pause() override;
  void Resume() override;
  void SetScore(float score) override;
  int GetMaxCombo() const override { return _maxComboPoints; }

  void JumpInputReceived();
  void SpawnIndicator();
  int CurrentCombo() const { return _currentComboPoint; }
  IndicatorBarController& Bar() const { return *_indicatorBarController; }

 private:
  void SuccessfullJump();
  void UnsuccessfullJump();
  void DestroyIndicator(BarIndicator& mark, bool success);
  void UpdateTotalPointText();
  void SwitchObjects(bool initialState);
  void SetRopeTrigger(const std::string& name) const;
  void Unsubscribe();
  Task<> SwitchBackLater();

  Handle<IndicatorBarController> _indicatorBarController;
  Handle<GameObject> _markTemplate;
  Handle<GameObject> _successEffect;
  Handle<GameObject> _failEffect;
  std::string _skippingRopeAudio = "Gym_SkippingRope";
  Handle<Animator> _ropeAnimator;
  Handle<GameObject> _jumpButton;
  float _elapsedTime = 0;
  int _successfullJumpCount = 0;
  int _currentComboPoint = 0;
  int _maxComboPoints = 0;
  float _lastSpawnTime = 0;
  int _totalPoints = 0;
  std::vector<Handle<GameObject>> _objectsToDisable;
  std::vector<Handle<GameObject>> _objectsToEnable;
  float _onEndSwitchTime = 2.33f;
  Task<> _swap;
  std::vector<Handle<GameObject>> _objectsToCleanUp;
};

class DumbbellDifficulty final : public MinigameDifficulty {
 public:
  static void Describe(Type<DumbbellDifficulty>& type);

  float Threshold = 0.98f;
  // How much a right press lifts, by where the arm is.
  Curve IncreaseCurve = Curve::Linear(0.2f, 0, 1, 0.2f);
  // How fast the arm sinks each second, by where it is.
  Curve DrainCurve = Curve::Linear(0, 0, 1, 0.5f);
  float OptimalFitnessScore = 25;
};

// One arm's bar: it fills as the arm rises and tells once when it reaches the top.
class DumbbellIndicatorHandler final : public Component {
 public:
  static void Describe(Type<DumbbellIndicatorHandler>& type);

  void Initialize();
  void SetValue(float value);
  void RestoreInitialState();
  void SetActive(bool active, bool withFade);
  void Show(bool shown) const;
  void Terminate();

  float Value() const { return _value; }
  bool IsThresholdReached() const { return _isThresholdReached; }
  void ClearThreshold() { _isThresholdReached = false; }
  void SetThreshold(float threshold) { _threshold = threshold; }

  Event<> ThresholdReached;

 private:
  Handle<IndicatorBarController> _bar;
  float _fadeDuration = 0.2f;
  float _threshold = 0.98f;
  float _value = 0;
  bool _isThresholdReached = false;
  Tween _fade;
};

// Both arms in turn: the lit arm rises with each right press, and every lift is a point.
class DumbbellMinigameWorker final : public MinigameRunnerBase {
 public:
  static void Describe(Type<DumbbellMinigameWorker>& type);

  void Initialize() override;
  void Dispose() override { Unsubscribe(); }
  void RestoreInitialState() override;
  void SetDifficulty(std::shared_ptr<const MinigameDifficulty> difficulty) override {
    KeepDifficulty<DumbbellDifficulty>(std::move(difficulty));
  }
  void StartGame(Minigame& minigame) override;
  void FinishGame() override;
  void UpdateMinigame(float deltaTime) override;
  void BeginStartSequence(float waitDuration) override;
  void FinishStartSequence() override {}
  void CancelStartSequence() override;
  void BeginExitSequence() override;
  void FinishExitSequnece() override;
  float GetScore() const override { return static_cast<float>(_totalPoints); }
  void SetScore(float score) override;
  int GetMaxCombo() const override { return _maxComboPoints; }

  void LeftInputReceived() { Pressed(LeftOrRight::Left); }
  void RightInputReceived() { Pressed(LeftOrRight::Right); }
  LeftOrRight CurrentDirection() const { return _currentDirection; }
  DumbbellIndicatorHandler& ActiveBar() const {
    return _currentDirection == LeftOrRight::Left ? *_leftBar : *_rightBar;
  }
  float FitnessAdjester() const { return _fitnessAdjester; }

 private:
  void Pressed(LeftOrRight side);
  void SetDirection(LeftOrRight side);
  void MoveHandDown(float seconds);
  void UpdateAnim(float seconds);
  void LiftCompleted();
  void UpdatePointsText();
  void PlayArms(bool leftUp);
  void SwitchObjects(bool playing) const;
  void Unsubscribe();
  Task<> SwapLater(float seconds, bool playing);

  Handle<AnimationPlayer> _bodyParts;
  std::map<std::string, std::shared_ptr<AnimationClip>> _clips;
  std::shared_ptr<AvatarMask> _leftArmMask;
  std::shared_ptr<AvatarMask> _rightArmMask;
  Handle<DumbbellIndicatorHandler> _leftBar;
  Handle<DumbbellIndicatorHandler> _rightBar;
  Handle<DirectionIndicatorUX> _directionIndicatorUX;
  std::vector<Handle<GameObject>> _objectsToDisable;
  std::vector<Handle<GameObject>> _objectsToEnable;
  float _switchTime = 0.5f;
  float _endSwitchTime = 1;
  std::string _liftAudio = "Gym_Dumbbell";
  float _audioDelay = 0.5f;
  float _lastAudioTime = -100;
  float _elapsedTime = 0;
  int _totalPoints = 0;
  int _currentComboPoint = 0;
  int _maxComboPoints = 0;
  float _fitnessAdjester = 1;
  float _currentAnimNormalizedTime = 0;
  LeftOrRight _currentDirection = LeftOrRight::Left;
  Task<> _swap;
};

}  // namespace hg
