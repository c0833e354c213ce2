#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"
#include "game/core/time/timers.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_manager.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/scenario_result.h"
#include "game/scenarios/shooting/shootable_item.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/scenarios/slow_motion_service.h"

namespace hg {

class Animator;
class CameraNoise;
class Football;
class NoiseProfile;
class ScoreText;
class ShootingController;
class Text;

// Plays a team-mate's pass and his first touch, and a defender's sliding tackle; stands still while the game is
// paused.
class PassingFootballerAnimationHandler final : public Component, public IPausable {
 public:
  static void Describe(Type<PassingFootballerAnimationHandler>& type);

  void PlayPassAnimation() const;
  void PlayRecieveAnimation() const;
  void PlayTackleAnimation() const;
  // Jogging backwards, facing the play, or standing.
  void JogBackwards(bool jogging) const;
  void Reset() const;
  void Pause() override;
  void Resume() override;

 private:
  void OnCreate() override { RegisterToPauseService(); }
  void OnDestroy() override { UnregisterFromPauseService(); }
  Animator* Anim() const;

  Handle<Animator> _anim;
};

// A timed series of shots at the training goal: every goal adds the points of where it went in, and the drill ends
// with the shot that is in play when the time runs out.
class ShootingTrainingManager : public TrainingManager {
 public:
  static void Describe(Type<ShootingTrainingManager>& type);
  static constexpr int k_TickInterval = 15;

  void Init() override;
  void StartTraining() override;
  void EndTraining() override;
  void Pause() override;
  void Resume() override;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;
  virtual void SubscribeToEvents();
  virtual void UnsubscribeToEvents();
  virtual void OnShoot(const ShootTrajectoryData& trajectoryData);
  virtual void OnScored(float pointsEarned);
  virtual void OnFailedToScore(ScenarioResult result);
  virtual void ResetTraining();
  // Whether the ball waits for his shot, so that nothing but the shot would end a drill whose clock has run out.
  virtual bool StillToShoot() const;
  // The count-down's label and its warning pulse, and the count-down itself.
  void StepCountdown();
  void ScheduleReset();
  // Puts the ball back on its spot, facing the goal.
  void PlaceBall() const;
  void ResetKeeper() const;
  void ShowTotal(std::string text);
  // The ball went by him unshot: the goal says he missed, as it does for a shot that misses.
  void SayMissedUnshot() const;

  Handle<hg::ScoreText> _scoreText;
  Handle<Text> _timerText;
  Handle<ShootingController> _shootingController;
  Handle<Football> _shootableItem;
  Handle<Goal> _target;
  Handle<GoalKeeper> _goalKeeper;
  Handle<GameObject> _footballPosition;
  float _trainingDuration = 60;
  bool _isCompleted = false;
  // Seconds for the last shot after the whistle.
  static constexpr float kLastShotGrace = 5;
  float _waitedForLastShot = 0;
  CountdownTimer _timer;
  float _totalPoints = 0;
  Tween _waitTween;

 private:
  int _lastShownSeconds = -1;
  Tween _timerSequence;
  int m_Tick = 0;
  int m_LastRoundedTime = -1;
};

// Places the player, the ball and the keeper for a plain shot from a random spot in front of the goal.
class ShootingTrainingInitializer final : public Component {
 public:
  static void Describe(Type<ShootingTrainingInitializer>& type);

  void Prepare() const;

 private:
  Handle<GameObject> _football;
  Handle<GameObject> _player;
  Handle<GameObject> _goal;
  Handle<GameObject> _goalkeeper;
  float _xLimit = 20;
  float _minZ = 25;
  float _maxZ = 35;
};

class LongRangeManager final : public ShootingTrainingManager {
 public:
  static void Describe(Type<LongRangeManager>& type);

  void Init() override;

 protected:
  void ResetTraining() override;

 private:
  Handle<ShootingTrainingInitializer> _initializer;
};

// Shakes the player's view with a profile and a strength; no profile is still.
void SetCameraShake(CameraNoise* noise, const std::shared_ptr<NoiseProfile>& profile, float amplitude);

}  // namespace hg
