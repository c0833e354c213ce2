/*
 * Runs three drills that end in a shot: one over a blocker from a random spot, one after a run-up
 * to the ball, and one past a row of sliding defenders. The first two share a reset order of ball,
 * scene, keeper and shooting sequence, and differ in whether the shot opens at once or when the
 * run-up lands. The third is a state machine that goes from Moving to TapTiming to Tackle for a
 * leg of the path, with _currentPoint choosing both the target point and the defender. Tween
 * completions and OnUpdate move it on, and after the last point it turns to the goal.
 */
#include "game/drills/technique_drills.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/camera/virtual_camera.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "game/drills/training_area.h"
#include "game/drills/training_panels.h"
#include "game/player/player_data.h"
#include "game/player/player_system.h"
#include "game/scenarios/minigames/tap_on_time.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
void PastTheWallInitializer::Describe(Type<PastTheWallInitializer>& type) {
  using Self = PastTheWallInitializer;
  type.Field("goal", &Self::_goal).Field("player", &Self::_player).Field("blocker", &Self::_blocker);
  type.Field("football", &Self::_football).Field("playerMaxX", &Self::_playerMaxX);
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("blockerMaxX", &Self::_blockerMaxX);
}
HG_REGISTER(PastTheWallInitializer, Component)
HG_FORMER_NAME(PastTheWallInitializer, "TechniqueTrainingLevel1Initializer")

void PastTheWallInitializer::PrepareScene() const {
  const float x = DrawBetween(-_playerMaxX, _playerMaxX);
  const float z = DrawBetween(_playerMinZ, _playerMaxZ);
  const Vec3 spot{x, _player->Position().y, z};
  // The player is moved and turned before his forward vector is read, since the ball and the
  // blocker are both placed along it.
  _player->SetPosition(spot);
  FaceLevel(*_player, _goal->Position());
  const Vec3 forward = _player->Forward();
  _football->SetPosition(spot + forward * 0.3f + Vec3(0, 0.3f, 0));
  _football->SetRotation(_player->Rotation());
  // The blocker stands 9 m towards the goal, and the random shift runs along the world's X axis,
  // not across his line of sight. From (2, 0, -20) with forward (0, 0, 1) and a draw of 1, it
  // lands at (3, 0, -11).
  _blocker->SetPosition(spot + forward * 9.0f + Vec3(DrawBetween(-_blockerMaxX, _blockerMaxX), 0, 0));
  FaceLevel(*_blocker, spot);
}

void PastTheWallManager::Describe(Type<PastTheWallManager>& type) {
  type.Field("initializer", &PastTheWallManager::_initializer);
}
HG_REGISTER(PastTheWallManager, ShootingTrainingManager)
HG_FORMER_NAME(PastTheWallManager, "TechniqueTrainingLevel1Manager")

void PastTheWallManager::Init() {
  // The scene is laid out first, so the base Init finds the player, ball and blocker in place.
  _initializer->PrepareScene();
  ShootingTrainingManager::Init();
}

void PastTheWallManager::ResetTraining() {
  // Once the drill is completed, the reset after a shot turns into its end.
  if (_isCompleted) {
    EndTraining();
    return;
  }
  // The ball's own reset precedes PrepareScene, so the new placing is the one that stands.
  _shootableItem->ResetSelf();
  _initializer->PrepareScene();
  ResetKeeper();
  // The sequence is cleared before it is started again, so the next shot does not begin on the
  // state of the last.
  _shootingController->ResetSequence();
  _shootingController->StartShootingSequence();
}

void RunUpInitializer::Describe(Type<RunUpInitializer>& type) {
  using Self = RunUpInitializer;
  type.Field("goal", &Self::_goal).Field("player", &Self::_player).Field("football", &Self::_football);
  type.Field("playerMoveTime", &Self::_playerMoveTime);
  type.Field("playerMinX", &Self::_playerMinX).Field("playerMaxX", &Self::_playerMaxX);
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("mild", &Self::_mild).Field("heavy", &Self::_heavy).Field("footstepPlayer", &Self::_footstepPlayer);
}
HG_REGISTER(RunUpInitializer, Component)
HG_FORMER_NAME(RunUpInitializer, "TechniqueTrainingLevel2Initializer")

// Registered with the pause service, so that Esc also stops the run-up.
void RunUpInitializer::OnCreate() {
  // The noise component is looked up on the object of the camera beneath the player. Without a
  // player or a camera, _camNoise stays empty.
  if (const Handle<VirtualCamera> camera = _player ? _player->GetComponentInChildren<VirtualCamera>() : nullptr) {
    _camNoise = camera->Owner().GetComponent<CameraNoise>();
  }
  SetCameraShake(_camNoise.Get(), _mild, 1);
  // Remembers which profile is in force, because Pause replaces it with none and Resume has to
  // bring back the right one, mild or heavy.
  _noiseBeforePause = _mild;
  RegisterToPauseService();
}

void RunUpInitializer::OnDestroy() {
  UnregisterFromPauseService();
  // The run-up's callbacks capture this and must not fire after the component has gone.
  _playerTween.Kill();
}

void RunUpInitializer::PrepareScene() const {
  // The sign is drawn apart from the distance, which keeps him out of the middle. With a range of
  // 3 to 6, x falls between -6 and -3 or between 3 and 6, and never near 0.
  const float side = DrawBetween(-0.5f, 0.5f) >= 0 ? 1.0f : -1.0f;
  const float distance = DrawBetween(_playerMinX, _playerMaxX);
  const float z = DrawBetween(_playerMinZ, _playerMaxZ);
  _player->SetPosition({side * distance, _player->Position().y, z});
  FaceLevel(*_player, _goal->Position());
}

// onComplete is called without a check, so it must hold a function. It runs once he has reached
// the ball; a run that is killed on the way does not call it.
void RunUpInitializer::PlayAnimation(std::function<void()> onComplete) {
  SetCameraShake(_camNoise.Get(), _heavy, 1);
  _noiseBeforePause = _heavy;
  // He stops 0.3 m behind the ball, along the ball's own forward vector, so the ball has to be
  // placed and turned before the run-up begins.
  const Vec3 spot = _football->Position() - _football->Forward() * 0.3f;
  // Ends an earlier run, whose completion would otherwise open a second shot.
  _playerTween.Kill();
  _playerTween = TweenMove(_player.Get(), {spot.x, _player->Position().y, spot.z}, _playerMoveTime)
                     .OnUpdate([this] {
                       if (_footstepPlayer) {
                         _footstepPlayer->UpdateFootsteps(1);
                       }
                     })
                     .OnComplete([this, onComplete = std::move(onComplete)] {
                       // The shake calms down before the callback, since the callback starts the
                       // aiming.
                       SetCameraShake(_camNoise.Get(), _mild, 1);
                       _noiseBeforePause = _mild;
                       onComplete();
                     });
}

void RunUpInitializer::Pause() {
  _playerTween.Pause();
  SetCameraShake(_camNoise.Get(), nullptr, 0);
}

void RunUpInitializer::Resume() {
  _playerTween.Play();
  SetCameraShake(_camNoise.Get(), _noiseBeforePause, 1);
}

void RunUpManager::Describe(Type<RunUpManager>& type) {
  type.Field("initializer", &RunUpManager::_initializer);
}
HG_REGISTER(RunUpManager, ShootingTrainingManager)
HG_FORMER_NAME(RunUpManager, "TechniqueTrainingLevel2Manager")

void RunUpManager::Init() {
  _initializer->PrepareScene();
  // The ball is placed after the player has his new spot; ResetTraining keeps the same order.
  PlaceBall();
  ShootingTrainingManager::Init();
}

void RunUpManager::StartTraining() {
  // The clock already runs during the run-up, so the approach counts as drill time.
  _timer.Start();
  RunUp();
}

void RunUpManager::RunUp() {
  // The shot opens from the run-up's completion, so he cannot shoot while still on his way to the
  // ball.
  _initializer->PlayAnimation(Bind(this, [this] { _shootingController->StartShootingSequence(); }));
}

void RunUpManager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  _shootableItem->ResetSelf();
  _initializer->PrepareScene();
  PlaceBall();
  ResetKeeper();
  // Unlike the drill past the blocker, this reset does not start the shooting sequence itself;
  // RunUp does so when he arrives.
  _shootingController->ResetSequence();
  RunUp();
}

void SlidingTackler::Describe(Type<SlidingTackler>& type) {
  type.Field("backDistance", &SlidingTackler::_backDistance);
}
HG_REGISTER(SlidingTackler, Component)
HG_FORMER_NAME(SlidingTackler, "TechniqueLevel3Footballer")

void SlidingTackler::OnCreate() {
  RegisterToPauseService();
  // Home is stored in local space and before the first step back, so Initialize must come after
  // this. ResetSelf relies on both poses, his own and that of his first child.
  _homePosition = Owner().LocalPosition();
  _homeRotation = Owner().LocalRotation();
  if (Owner().ChildCount() > 0) {
    const Handle<GameObject> first = Owner().Children().front();
    _startPosition = first->LocalPosition();
    _startRotation = first->LocalRotation();
  }
}

Animator* SlidingTackler::Anim() const {
  // Looked up on each call and null when there is no animator below him, which is why the callers
  // test it.
  return Owner().GetComponentInChildren<Animator>().Get();
}

void SlidingTackler::StepBack() {
  // Moves along his current facing, so his rotation has to be right before the call.
  Owner().SetPosition(Owner().Position() - Owner().Forward() * _backDistance);
}

void SlidingTackler::Initialize(GameObject& player) {
  _player = &player;
  // OnUpdate does nothing until a player has been handed over here.
  _idling = true;
  StepBack();
}

void SlidingTackler::RunTowardsPlayer(Vec3 stopPoint, float duration) {
  // The speed is set so that he would reach stopPoint in the given time: 6 m in 1.5 s gives 4 m/s.
  // The lower bound on the duration avoids a division by zero. stopPoint serves for the speed
  // alone, as OnUpdate steers at the player himself.
  _speed = glm::distance(Owner().Position(), stopPoint) / std::max(duration, 0.01f);
  if (Animator* anim = Anim()) {
    anim->SetBool("Run", true);
  }
  _shouldMoveTowardsPlayer = true;
}

void SlidingTackler::Tackle() {
  _shouldMoveTowardsPlayer = false;
  // With _idling off, OnUpdate neither moves nor turns him, so he does not swing round after the
  // player in mid-slide. It stays off until ResetSelf.
  _idling = false;
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Tackle");
    anim->SetBool("Run", false);
  }
  PlaySound("FootballTackle");
}

void SlidingTackler::ResetSelf() {
  if (Animator* anim = Anim()) {
    // The trigger and the flag are cleared before the rebind, so a tackle still waiting does not
    // leak into the next play-through. The update by zero seconds applies the starting pose at
    // once.
    anim->ResetTrigger("Tackle");
    anim->SetBool("Run", false);
    anim->Rebind();
    anim->Update(0);
  }
  _idling = true;
  _shouldMoveTowardsPlayer = false;
  if (Owner().ChildCount() > 0) {
    const Handle<GameObject> first = Owner().Children().front();
    first->SetLocalRotation(_startRotation);
    first->SetLocalPosition(_startPosition);
  }
  // Back to his place on the path, which may have moved since, so that his steps back do not add up.
  Owner().SetLocalPosition(_homePosition);
  // Rotation is restored before StepBack, which reads the forward vector. With the facing left
  // from the last chase he would step back in a wrong direction.
  Owner().SetLocalRotation(_homeRotation);
  StepBack();
}

void SlidingTackler::Pause() {
  _isPaused = true;
  if (Animator* anim = Anim()) {
    anim->speed = 0;
  }
}

void SlidingTackler::Resume() {
  _isPaused = false;
  if (Animator* anim = Anim()) {
    // The speed returns to 1, not to a remembered value.
    anim->speed = 1;
  }
}

void SlidingTackler::OnUpdate() {
  if (!_idling || _isPaused || !_player) {
    return;
  }
  // The target is taken at his own height, so he runs and turns on the level.
  const Vec3 target{_player->Position().x, Owner().Position().y, _player->Position().z};
  if (_shouldMoveTowardsPlayer) {
    const float distance = glm::distance(Owner().Position(), target);
    // At 2 m he drops the run but still takes this frame's step. From then on he only turns to
    // face the player until Tackle is called.
    if (distance <= 2) {
      _shouldMoveTowardsPlayer = false;
      if (Animator* anim = Anim()) {
        anim->SetBool("Run", false);
      }
    }
    // On the same spot the direction is zero instead of a division by zero.
    const Vec3 direction = distance <= 0.00001f ? Vec3(0) : (target - Owner().Position()) / distance;
    Owner().SetPosition(Owner().Position() + direction * Time::Delta() * _speed);
  }
  Owner().LookAt(target);
}

void AnimationMover::Describe(Type<AnimationMover>& /*type*/) {}
HG_REGISTER(AnimationMover, Component)

void AnimationMover::OnCreate() {
  _animator = Owner().GetComponent<Animator>();
  if (!_animator) {
    LogError("The animation mover of {} has no animator beside it.", Owner().Path());
    // Without an animator there is no root motion to follow; the fault is logged and nothing is
    // subscribed.
    return;
  }
  _animator->RootMotion.Subscribe(this, &AnimationMover::Move);
}

void AnimationMover::Move(Vec3 travel) {
  // The animation's travel goes to the parent, which carries this object along with it. On an
  // object without a parent the travel is dropped.
  if (GameObject* parent = Owner().Parent()) {
    parent->SetPosition(parent->Position() + travel);
  }
}

void SkipTheTackleManager::Describe(Type<SkipTheTackleManager>& type) {
  using Self = SkipTheTackleManager;
  type.Field("timerText", &Self::_timerText).Field("scoreText", &Self::_scoreText);
  type.Field("scorePerAvoidedTackle", &Self::_scorePerAvoidedTackle);
  type.Field("scorePerFailedTackle", &Self::_scorePerFailedTackle);
  type.Field("pathGenerator", &Self::_pathGenerator).Field("pathProvider", &Self::_pathProvider);
  type.Field("player", &Self::_player).Field("football", &Self::_football).Field("goal", &Self::_goal);
  type.Field("shootingController", &Self::_shootingController).Field("maxPlayThroughs", &Self::_maxPlayThroughs);
  type.Field("minPerfectTapTime", &Self::_minPerfectTapTime).Field("maxPerfectTapTime", &Self::_maxPerfectTapTime);
  type.Field("playerSpeed", &Self::_playerSpeed).Field("playerRotationSpeed", &Self::_playerRotationSpeed);
  type.Field("slowDuration", &Self::_slowDuration).Field("slowAmount", &Self::_slowAmount);
  type.Field("footballers", &Self::_footballers).Field("indicator", &Self::_indicator).Field("vCam", &Self::_vCam);
  type.Field("idleNoise", &Self::_idleNoise).Field("runNoise", &Self::_runNoise);
  type.Field("successSource", &Self::_successSource).Field("failSource", &Self::_failSource);
  type.Field("footstepPlayer", &Self::_footstepPlayer).Field("mobileInputObject", &Self::_mobileInputObject);
  type.Method("Tap", &Self::Tap);
}
HG_REGISTER(SkipTheTackleManager, TrainingManager)
HG_FORMER_NAME(SkipTheTackleManager, "TechniqueTrainingLevel3Manager")

void SkipTheTackleManager::Init() {
  TrainingManager::Init();
  _mobileInputObject->SetActive(false);
  _perlin = _vCam ? _vCam->Owner().GetComponent<CameraNoise>() : nullptr;
  GetInputs().Player.Interact_1.Started.Subscribe(this, &SkipTheTackleManager::Tap);
  // The course is generated before the player is placed, and before the defenders step back from
  // their places on it.
  _pathGenerator->GeneratePath();
  PlaceAtStart();
  for (const Handle<SlidingTackler>& defender : _footballers) {
    defender->Initialize(*_player);
    if (const Handle<Footballer> figure = defender->Owner().GetComponent<Footballer>()) {
      figure->Init();
    }
  }
  // A stat of 50 becomes 0.5, and with tap times of 0.1 and 0.3 the margin is 0.2. A stat of 120
  // becomes 1.2: the Lerp gets it clamped to 1, while the indicator later receives the unclamped
  // value.
  _normalizedPlayerTechniqueValue = PlayerStat<TechniqueStat>().ModifiedValue() / 100;
  _perfectTapTime =
      Lerp(_minPerfectTapTime, _maxPerfectTapTime, std::clamp(_normalizedPlayerTechniqueValue, 0.0f, 1.0f));
  ShowPlayThrough();
  ShowScore();
  _shootingController->Initialize(*_football, *_goal, true);
  _shootingController->OnShotPerformed.Subscribe(this, &SkipTheTackleManager::OnShoot);
  _football->OnScored.Subscribe(this, &SkipTheTackleManager::OnScored);
  _football->OnFailedToScore.Subscribe(this, &SkipTheTackleManager::OnFailedToScore);
  RegisterToSlowMotionService();
  // The service keeps these settings, and TakeFinalShot reads them back to time the slow motion.
  SlowMotionService::SetDuration(_slowDuration);
  SlowMotionService::SetSlowAmount(_slowAmount);
}

void SkipTheTackleManager::PlaceAtStart() {
  _player->SetPosition(_pathProvider->GetPathPoint(0).Position());
  FaceLevel(*_player, _pathProvider->GetPathPoint(1).Position());
  // The ball goes one metre in front, so he must already be standing and facing along the path.
  _football->Owner().SetPosition(_player->Position() + _player->Forward() + Vec3(0, 0.1f, 0));
}

void SkipTheTackleManager::ShowScore() {
  if (_scoreText) {
    _scoreText->SetText(fmt::format("{}", _scoreController->GetScore()));
  }
}

void SkipTheTackleManager::ShowPlayThrough() {
  _timerText->SetText(fmt::format("{}/{}", _currentPlayThrough + 1, _maxPlayThroughs));
}

void SkipTheTackleManager::Shake(const std::shared_ptr<NoiseProfile>& profile) const {
  SetCameraShake(_perlin.Get(), profile, 1);
}

SlidingTackler* SkipTheTackleManager::LegDefender() const {
  // Point 1 belongs to defender 0. An index below zero wraps to a huge number and fails the bound,
  // as does a leg with no defender, so callers must expect null.
  const auto index = static_cast<size_t>(_currentPoint - 1);
  return index < _footballers.size() ? _footballers[index].Get() : nullptr;
}

// A tap counts only while a tackle is coming.
void SkipTheTackleManager::Tap() {
  if (_state == TrainingState::TapTiming && !IsPaused()) {
    // Presses outside the window are dropped here, so an early one cannot be saved up for the next
    // tackle.
    _isPressed = true;
  }
}

void SkipTheTackleManager::StartTraining() {
  PlaySequence();
  _mobileInputObject->SetActive(true);
}

void SkipTheTackleManager::PlaySequence() {
  // With four points the legs run to points 1, 2 and 3, and at 4 the path is used up and the shot
  // follows.
  if (_currentPoint >= _pathProvider->PointCount()) {
    TakeFinalShot();
    return;
  }
  Shake(_runNoise);
  _state = TrainingState::Moving;
  const Vec3 from = _pathProvider->GetPathPoint(_currentPoint - 1).Position();
  const Vec3 to = _pathProvider->GetPathPoint(_currentPoint).Position();
  const Vec3 stop = Lerp(from, to, 0.7f);
  if (SlidingTackler* defender = LegDefender()) {
    // The defender is given the time of the whole leg while the player stops at seven tenths of
    // it. On a 10 m leg at speed 5 that is 2 s against 1.4 s.
    defender->RunTowardsPlayer(stop, glm::distance(_player->Position(), to) / _playerSpeed);
  }
  _footballMoveTween.Kill();
  _footballMoveTween =
      TweenMove(&_football->Owner(), stop + _player->Forward() * 0.5f + Vec3(0, 0.1f, 0), _playerSpeed * 2)
          .SetSpeedBased()
          .OnUpdate([this] { _football->PlayAnimation(); });
  _playerMoveTween =
      TweenMove(_player.Get(), {stop.x, _player->Position().y, stop.z}, _playerSpeed)
          .SetSpeedBased()
          .OnUpdate([this, to] {
            if (_footstepPlayer) {
              _footstepPlayer->UpdateFootsteps(1);
            }
            const Vec3 look = Vec3(to.x, _player->Position().y, to.z) - _player->Position();
            // Skips the turn when he stands on the point, where there is no direction to look in.
            // The clamp below keeps a long frame from turning him past it.
            if (glm::length(look) > 0.0001f) {
              _player->SetRotation(glm::slerp(_player->Rotation(), LookRotation(glm::normalize(look), kUp),
                                              std::clamp(Time::Delta() * _playerRotationSpeed, 0.0f, 1.0f)));
            }
          })
          .OnComplete([this] {
            _indicator->Activate(_perfectTapTime, _normalizedPlayerTechniqueValue);
            StartTapTimeSequence();
            Shake(_idleNoise);
          });
  // A leg can begin during a pause, for example from the fade's callback. Its fresh tweens would
  // run on, so they are halted here and Resume starts them.
  if (IsPaused()) {
    _footballMoveTween.Pause();
    _playerMoveTween.Pause();
  }
}

void SkipTheTackleManager::StartTapTimeSequence() {
  _state = TrainingState::TapTiming;
  _tapTime = 0;
  // He drifts on by one metre over two seconds, so the wait for the tap is not a standstill.
  _slowMotionTween = TweenMove(_player.Get(), _player->Forward(), 2).SetRelative();
  SlidingTackler* defender = LegDefender();
  // The delay holds a handle and tests it, because the defender may be gone, or may not exist for
  // this leg, when it fires. The slide starts at 0.5 s, half a second before the ideal tap.
  Handle<SlidingTackler> held(defender);
  _tackleDelayTween = DelayedCall(this, 0.5f, [held] {
    if (held) {
      held->Tackle();
    }
  });
}

void SkipTheTackleManager::OnUpdate() {
  if (_state != TrainingState::TapTiming || IsPaused() || !IsStarted()) {
    return;
  }
  // Measured from the start of the window, with the ideal tap at 1 s.
  _tapTime += Time::Delta();
  if (_isPressed) {
    _isPressed = false;
    RegisterTapTime();
  } else if (_tapTime > _perfectTapTime + 1) {
    // No tap came. With a margin of 0.2 this happens past 1.2 s, which lies outside the accepted
    // range and so counts as a failure.
    RegisterTapTime();
  }
}

void SkipTheTackleManager::RegisterTapTime() {
  // Leaving TapTiming first keeps OnUpdate from registering the same tackle again and makes Tap
  // ignore further presses.
  _state = TrainingState::Tackle;
  _slowMotionTween.Kill();
  // Both ends count: a margin of 0.2 accepts taps from 0.8 s to 1.2 s, so a better technique
  // widens the window on either side when the maximum is the larger setting.
  if (_tapTime >= 1 - _perfectTapTime && _tapTime <= 1 + _perfectTapTime) {
    AvoidTackle();
  } else {
    // Up to this time the delayed slide may still be waiting. It is cancelled because FailTackle
    // sends the defender in itself.
    if (_tapTime <= 0.5f) {
      _tackleDelayTween.Kill();
    }
    FailTackle();
  }
  _tapTime = 0;
  // Raised after the result is handled, since FailTackle still needs this leg's defender. The hop
  // or stumble ends later and then finds the new point.
  ++_currentPoint;
}

void SkipTheTackleManager::AvoidTackle() {
  PlaySound("FootballScoredPoint");
  if (_successSource) {
    _successSource->GenerateImpulse();
  }
  _scoreController->AddScore(static_cast<float>(_scorePerAvoidedTackle));
  ShowScore();
  const Vec3 forward = _player->Forward();
  GameObject* ball = &_football->Owner();
  _footballMoveTween.Kill();
  // The ball flies 3 m in half a second and the player hops 2 m in one, so the ball is ahead of
  // him when he lands.
  _footballMoveTween = TweenJump(ball, ball->Position() + forward * 3.0f + Vec3(0, 0.15f, 0), 1.2f, 1, 0.5f);
  _playerMoveTween = TweenJump(_player.Get(), _player->Position() + forward * 2.0f, 1, 1, 1)
                         .OnStart([this] {
                           Shake(_runNoise);
                           if (_footstepPlayer) {
                             _footstepPlayer->PlayOneShotFootstep();
                           }
                         })
                         .OnComplete([this] {
                           if (_successSource) {
                             _successSource->GenerateImpulse();
                           }
                           _footballMoveTween.Kill();
                           // The next leg starts from the landing, so killing the player's tween
                           // would stop the drill's progress.
                           PlaySequence();
                         });
  _indicator->RegisterSuccess(true);
  _indicator->DeActivate();
}

void SkipTheTackleManager::FailTackle() {
  PlaySound("FootballFail");
  if (_failSource) {
    _failSource->GenerateImpulseWithVelocity(_failSource->defaultVelocity * 3.0f);
  }
  // The setting is a positive number and is subtracted here.
  _scoreController->AddScore(-static_cast<float>(_scorePerFailedTackle));
  ShowScore();
  if (SlidingTackler* defender = LegDefender()) {
    defender->Tackle();
  }
  const Vec3 forward = _player->Forward();
  GameObject* ball = &_football->Owner();
  _footballMoveTween.Kill();
  _footballMoveTween = TweenMove(ball, ball->Position() + forward * 2.0f + Vec3(0, 0.15f, 0), 0.5f);
  // A failure does not end the play-through: he goes on 1.5 m without a hop and the next leg
  // follows.
  _playerMoveTween = TweenMove(_player.Get(), _player->Position() + forward * 1.5f, 1)
                         .OnStart([this] {
                           Shake(_runNoise);
                           if (_footstepPlayer) {
                             _footstepPlayer->PlayOneShotFootstep();
                           }
                         })
                         .OnComplete([this] {
                           _footballMoveTween.Kill();
                           PlaySequence();
                         });
  _indicator->RegisterSuccess(false);
  _indicator->DeActivate();
}

void SkipTheTackleManager::TakeFinalShot() {
  Shake(_idleNoise);
  _shotStarted = false;
  // The window is the stretch of turning time that slow motion draws out to its full duration.
  // With an amount of 0.05 and a duration of 2 it is 0.1 s, so time slows and the shot opens 0.4 s
  // into the turn of 0.5 s.
  const float window = SlowMotionService::SlowMotionAmount() * SlowMotionService::SlowMotionDuration();
  const Vec3 goal = _goal->Owner().Position();
  const Quat facing =
      LookRotation(glm::normalize(Vec3(goal.x, _player->Position().y, goal.z) - _player->Position()), kUp);
  _playerRotateTween = TweenRotate(_player.Get(), facing, 0.5f)
                           .SetEase(Ease::Linear)
                           .OnUpdate([this, window] {
                             if (!_shotStarted && 0.5f - _playerRotateTween.Elapsed() <= window) {
                               _shotStarted = true;
                               SlowMotionService::SlowDown();
                               _shootingController->StartShootingSequence();
                             }
                           })
                           .OnComplete([this] {
                             // Reached when he did not shoot, as OnShoot kills this tween. Time
                             // must return to normal here because no shot will do it.
                             SlowMotionService::ResetTime();
                             _shootingController->ResetSequence();
                             ResetOrEndTraining();
                           });
}

void SkipTheTackleManager::OnShoot(const ShootTrajectoryData& /*trajectoryData*/) {
  SlowMotionService::ResetTime();
  _footballMoveTween.Kill();
  _playerMoveTween.Kill();
  // Stops the turn's completion from closing the play-through, which the result of the shot does a
  // second later.
  _playerRotateTween.Kill();
}

void SkipTheTackleManager::OnScored(float pointsEarned) {
  PlaySound("FootballScoredPoint");
  _scoreController->AddScore(pointsEarned);
  ShowScore();
  PlayerSystem().PlayerDataManager().DataController().AddGoal();
  _waitTween = DelayedCall(this, 1, [this] { ResetOrEndTraining(); }).SetUnscaled(false);
}

void SkipTheTackleManager::OnFailedToScore(ScenarioResult /*result*/) {
  _waitTween = DelayedCall(this, 1, [this] { ResetOrEndTraining(); }).SetUnscaled(false);
}

void SkipTheTackleManager::ResetOrEndTraining() {
  // The three ways out, a goal, a miss and no shot, meet here, so a play-through is counted in one
  // place. After the last one the text is left as it was.
  ++_currentPlayThrough;
  if (_currentPlayThrough < _maxPlayThroughs) {
    ShowPlayThrough();
    ResetTraining();
  } else {
    EndTraining();
  }
}

void SkipTheTackleManager::ResetTraining() {
  _shootingController->ResetSequence();
  _football->ResetSelf();
  const Handle<TrainingFadePanel> fade = _trainingCanvas->Show<TrainingFadePanel>(UIIDs::kTrainingFadePanel);
  fade->FadeOut(Bind(this, [this, fade] {
    // Point 0 is the start, so the first leg runs to point 1. The course changes in the callback
    // of the fade-out, when the panel covers the view.
    _currentPoint = 1;
    _pathGenerator->GeneratePath();
    _player->SetPosition(_pathProvider->GetPathPoint(0).Position());
    for (const Handle<SlidingTackler>& defender : _footballers) {
      // Defenders go back after the path is generated, because their stored local place depends on
      // where the path has put them.
      defender->ResetSelf();
    }
    PlaceAtStart();
    fade->FadeIn(Bind(this, [this, fade] {
      _trainingCanvas->HidePanel(*fade);
      // He sets off once the fade-in is done and the panel is hidden, so no tap window opens
      // behind it.
      PlaySequence();
    }));
  }));
}

void SkipTheTackleManager::EndTraining() {
  TrainingManager::EndTraining();
  // Drops a reset that is still waiting, which would start another round after the end.
  _waitTween.Kill();
  ReportTotalScore();
  _mobileInputObject->SetActive(false);
  ShowCursor();
}

// The run-up, the hop and the tap window's drift stop with the drill.
void SkipTheTackleManager::Pause() {
  TrainingManager::Pause();
  // The same six tweens are listed in Resume and OnDestroy. A new one must be added in all three,
  // or it would run on through a pause or outlive the manager. The defenders pause themselves
  // through their own registration.
  for (const Tween* tween : {&_waitTween, &_playerMoveTween, &_playerRotateTween, &_footballMoveTween,
                             &_tackleDelayTween, &_slowMotionTween}) {
    tween->Pause();
  }
}

void SkipTheTackleManager::Resume() {
  TrainingManager::Resume();
  for (const Tween* tween : {&_waitTween, &_playerMoveTween, &_playerRotateTween, &_footballMoveTween,
                             &_tackleDelayTween, &_slowMotionTween}) {
    tween->Play();
  }
}

void SkipTheTackleManager::OnDestroy() {
  TrainingManager::OnDestroy();
  UnregisterFromSlowMotionService();
  GetInputs().Player.Interact_1.Started.Unsubscribe(this);
  for (const Tween* tween : {&_waitTween, &_playerMoveTween, &_playerRotateTween, &_footballMoveTween,
                             &_tackleDelayTween, &_slowMotionTween}) {
    tween->Kill();
  }
}

}  // namespace hg
