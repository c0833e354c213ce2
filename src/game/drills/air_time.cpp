/*
 * Plays a cross to the player in the air and runs the drill around it. DrawCross draws a random
 * curve and places ball, passer and player. PlayAnimation then moves them in one sequence, reports
 * near its end that the player may shoot, and reports its completion if he has not. The manager
 * answers the first report with slow motion and the shooting sequence, the second with a miss; a
 * shot calls Complete, so that the second does not follow. PrepareAnimation comes before each
 * PlayAnimation, and the slow-motion settings before both.
 */
#include "game/drills/air_time.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/camera/virtual_camera.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_area.h"
#include "game/drills/training_panels.h"
#include "game/player/player_data.h"
#include "game/player/player_system.h"
#include "game/scenarios/actors/footballer.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

// A quadratic curve: at t = 0.5 it weighs the start and the end by a quarter each and the handle
// by half. DrawCross puts the handle above the midpoint, so a handle offset of 4 lifts the ball 2
// above the straight line there.
Vec3 Bezier(const ShootTrajectoryData& curve, float t) {
  return Lerp(Lerp(curve.StartPosition, curve.HandlePosition, t), Lerp(curve.HandlePosition, curve.EndPosition, t), t);
}

}  // namespace

void ShootingTrainingAirTimeAnimation::Describe(Type<ShootingTrainingAirTimeAnimation>& type) {
  using Self = ShootingTrainingAirTimeAnimation;
  type.Field("minAnimationDuration", &Self::_minAnimationDuration);
  type.Field("maxAnimationDuration", &Self::_maxAnimationDuration);
  type.Field("football", &Self::_football).Field("passerTeammate", &Self::_passerTeammate);
  type.Field("player", &Self::_player).Field("goal", &Self::_goal).Field("vCam", &Self::_vCam);
  type.Field("mild", &Self::_mild).Field("strong", &Self::_strong).Field("footstepPlayer", &Self::_footstepPlayer);
  type.Field("minBallStartX", &Self::_minBallStartX).Field("maxBallStartX", &Self::_maxBallStartX);
  type.Field("minBallEndX", &Self::_minBallEndX).Field("maxBallEndX", &Self::_maxBallEndX);
  type.Field("minBallEndY", &Self::_minBallEndY).Field("maxBallEndY", &Self::_maxBallEndY);
  type.Field("minBallZ", &Self::_minBallZ).Field("maxBallZ", &Self::_maxBallZ);
  type.Field("ballTrajectoryHandlePosY", &Self::_ballTrajectoryHandlePosY);
  type.Field("playerEndOffset", &Self::_playerEndOffset);
  type.Field("minPlayerStartX", &Self::_minPlayerStartX).Field("maxPlayerStartX", &Self::_maxPlayerStartX);
}
HG_REGISTER(ShootingTrainingAirTimeAnimation, Component)

void ShootingTrainingAirTimeAnimation::OnCreate() {
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void ShootingTrainingAirTimeAnimation::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
  _s.Kill();
}

void ShootingTrainingAirTimeAnimation::Pause() {
  _s.Pause();
}

void ShootingTrainingAirTimeAnimation::Resume() {
  _s.Play();
}

// True once a cross, when the rest of the sequence fits into the slow motion. With a duration of 2
// s and an amount of 0.25 the limit is 2 * 0.25 = 0.5 s of sequence time, which lasts 2 s at that
// rate; a sequence of 2.5 s is ready at 2.0.
bool ShootingTrainingAirTimeAnimation::BecomesReady(float totalSeconds) {
  if (_isReady ||
      totalSeconds - _s.Elapsed() > SlowMotionService::SlowMotionDuration() * SlowMotionService::SlowMotionAmount()) {
    return false;
  }
  _isReady = true;
  return true;
}

// With remember, the shake also becomes the one that RestoreShake brings back after a pause.
// ShakeOff does not pass through here, so a pause leaves the remembered one as it was.
void ShootingTrainingAirTimeAnimation::SetShake(const std::shared_ptr<NoiseProfile>& profile, float amplitude,
                                                bool remember) {
  SetCameraShake(_multiChannelPerlin.Get(), profile, amplitude);
  if (remember) {
    _noiseBeforePause = profile;
    _amplitudeBeforePause = amplitude;
  }
}

void ShootingTrainingAirTimeAnimation::ShakeOff() const {
  SetCameraShake(_multiChannelPerlin.Get(), nullptr, 0);
}

void ShootingTrainingAirTimeAnimation::RestoreShake() const {
  SetCameraShake(_multiChannelPerlin.Get(), _noiseBeforePause, _amplitudeBeforePause);
}

void ShootingTrainingAirTimeAnimation::Footstep() const {
  if (_footstepPlayer) {
    _footstepPlayer->PlayOneShotFootstep();
  }
}

void ShootingTrainingAirTimeAnimation::Jolt() const {
  if (_impulseSource) {
    _impulseSource->GenerateImpulse();
  }
}

void ShootingTrainingAirTimeAnimation::FollowBall() const {
  const Vec3 ball = _football->Owner().Position();
  // The player faces a point 15% of the way from ball to goal: with the ball at x = 10 and the
  // goal at 0, that is x = 8.5.
  FaceLevel(*_player, Lerp(ball, _goal->Position(), 0.15f));
}

// startHeight is the ball's height at the passer. The actors are placed last, because PlaceActors
// reads both the trajectory and the player's end.
void ShootingTrainingAirTimeAnimation::DrawCross(float startHeight) {
  _impulseSource = Owner().GetComponent<ImpulseSource>();
  _multiChannelPerlin = _vCam ? _vCam->Owner().GetComponent<CameraNoise>() : nullptr;
  SetShake(_mild, 1);
  _side = DrawBetween(-0.5f, 0.5f) >= 0 ? 1.0f : -1.0f;
  const float startX = _side * DrawBetween(_minBallStartX, _maxBallStartX);
  const float startZ = DrawBetween(_minBallZ, _maxBallZ);
  const float endX = DrawBetween(_minBallEndX, _maxBallEndX);
  const float endY = DrawBetween(_minBallEndY, _maxBallEndY);
  const float endZ = DrawBetween(_minBallZ, _maxBallZ);
  const float playerX = DrawBetween(_minPlayerStartX, _maxPlayerStartX);
  const float jitter = DrawBetween(0, 0.3f);
  // The jitter moves the player's end away from the ball's starting side by up to 0.3. With endX
  // 1, no offset and a jitter of 0.2, x is 0.8 for side 1 and 1.2 for side -1.
  _playerEndPos = {endX + _playerEndOffset.x - _side * jitter, endY + _playerEndOffset.y, endZ + _playerEndOffset.z};
  _crossTrajectory.ShotItemSpeed = 0;
  _crossTrajectory.StartPosition = {startX, startHeight, startZ};
  _crossTrajectory.EndPosition = {endX, endY, endZ};
  _crossTrajectory.HandlePosition =
      (_crossTrajectory.StartPosition + _crossTrajectory.EndPosition) * 0.5f + Vec3(0, _ballTrajectoryHandlePosY, 0);
  _isReady = false;
  _football->Owner().SetPosition(_crossTrajectory.StartPosition);
  PlaceActors();
  // On the ground, 4 short of the ball's end in z, which leaves room for the run.
  _player->SetPosition({playerX, 0, endZ - 4});
}

void ShootingTrainingAirTimeAnimation::PlaceActors() {
  const Vec3 start = _crossTrajectory.StartPosition;
  if (_passerTeammate) {
    GameObject& mate = _passerTeammate->Owner();
    // He stands on the ball's spot first, so that LookAt takes the direction from there, then
    // steps back half a unit along it and has the ball before him. Both heights are 0, which keeps
    // him upright.
    mate.SetPosition({start.x, 0, start.z});
    mate.LookAt({_playerEndPos.x, 0, _playerEndPos.z});
    mate.SetPosition(mate.Position() - mate.Forward() * 0.5f);
    _passerTeammate->Reset();
  }
}

void ShootingTrainingHeaderAnimation::Describe(Type<ShootingTrainingHeaderAnimation>& /*type*/) {}
HG_REGISTER(ShootingTrainingHeaderAnimation, ShootingTrainingAirTimeAnimation)

void ShootingTrainingHeaderAnimation::PrepareAnimation() {
  DrawCross(0.12f);
  const Vec3 ball = _football->Owner().Position();
  FaceLevel(*_player, Lerp(ball, _goal->Position(), 0.5f));
}

void ShootingTrainingHeaderAnimation::PlayAnimation(std::function<void()> onReadyToShoot,
                                                    std::function<void()> onComplete) {
  const float duration = DrawBetween(_minAnimationDuration, _maxAnimationDuration);
  // Half a second for the passer's kick, then the flight. With a duration of 2 the ball flies from
  // 0.5 to 2.5, the run takes 0.5 to 1.9 and the jump 1.9 to 2.5, so that player and ball arrive
  // together.
  const float total = duration + 0.5f;
  SetShake(_strong, 1);
  _isReady = false;
  _passerTeammate->PlayPassAnimation();
  GameObject* player = _player.Get();
  // The run stays on the ground and covers 80% of the way; the jump adds the rest and the height.
  const Vec3 runEnd = Lerp(player->Position(), Flat(_playerEndPos), 0.8f);
  _s.Kill();
  _s = Sequence(this)
           .AppendInterval(0.5f)
           .Append(TweenBetween(this, 0.0f, 1.0f, duration,
                                [this](float t) {
                                  _football->Owner().SetPosition(Bezier(_crossTrajectory, std::clamp(t, 0.0f, 1.0f)));
                                })
                       .SetEase(Ease::Linear))
           .Insert(0.5f, TweenMove(player, runEnd, duration * 0.7f).SetEase(Ease::OutSine).OnUpdate([this] {
             if (_footstepPlayer) {
               _footstepPlayer->UpdateFootsteps(1);
             }
           }))
           .Insert(duration * 0.7f + 0.5f,
                   TweenMove(player, _playerEndPos, duration * 0.3f).SetEase(Ease::InSine).OnStart([this] {
                     Footstep();
                     Jolt();
                   }))
           .OnUpdate([this, total, onReadyToShoot] {
             FollowBall();
             _football->PlayAnimation();
             _football->Owner().LookAt(_crossTrajectory.EndPosition);
             if (BecomesReady(total)) {
               SetShake(_mild, 0);
               onReadyToShoot();
             }
           })
           .OnComplete(std::move(onComplete));
  // A cross that starts during slow motion runs at its rate, not at full speed.
  _s.SetTimeScale(SlowMotionService::IsActive() ? SlowMotionService::SlowMotionAmount() : 1);
}

// The fall takes 0.2 s whatever the multiplier, and goes half a unit forward and down to the
// ground.
void ShootingTrainingHeaderAnimation::PlayFallDownAnim(float /*speedMultiplier*/) {
  GameObject* player = _player.Get();
  _playerFallTween = TweenMove(player, Flat(player->Position() + player->Forward() * 0.5f), 0.2f).OnComplete([this] {
    Footstep();
    Jolt();
  });
}

void ShootingTrainingHeaderAnimation::Complete() {
  // Called for a shot: without the kill the sequence would run to its end and report a miss.
  _s.Kill();
  SetShake(_mild, 0);
}

void ShootingTrainingHeaderAnimation::Cancel() {
  _s.Kill();
  _playerFallTween.Kill();
  SetShake(nullptr, 0);
}

void ShootingTrainingHeaderAnimation::Pause() {
  ShootingTrainingAirTimeAnimation::Pause();
  _playerFallTween.Pause();
  ShakeOff();
}

void ShootingTrainingHeaderAnimation::Resume() {
  ShootingTrainingAirTimeAnimation::Resume();
  _playerFallTween.Play();
  RestoreShake();
}

void ShootingTrainingHeaderAnimation::OnDestroy() {
  ShootingTrainingAirTimeAnimation::OnDestroy();
  _playerFallTween.Kill();
}

void TechniqueTrainingOverheadKickAnimation::Describe(Type<TechniqueTrainingOverheadKickAnimation>& /*type*/) {}
HG_REGISTER(TechniqueTrainingOverheadKickAnimation, ShootingTrainingAirTimeAnimation)

void TechniqueTrainingOverheadKickAnimation::KillLanding() {
  _vCamMoveTween.Kill();
  _vCamRotateTween.Kill();
  _playerMoveTween.Kill();
}

void TechniqueTrainingOverheadKickAnimation::PrepareAnimation() {
  // A landing still under way would go on moving the camera after the reset below.
  KillLanding();
  if (_vCam) {
    // Back to the standing pose: the last kick rolled the camera and the landing lowered it to
    // 0.45.
    _vCam->Owner().SetLocalRotation(Quat(1, 0, 0, 0));
    _vCam->Owner().SetLocalPosition({0, 1.7f, 0});
  }
  DrawCross(0.2f);
  const Vec3 ball = _football->Owner().Position();
  FaceLevel(*_player, Lerp(ball, _goal->Position(), 0.5f));
}

void TechniqueTrainingOverheadKickAnimation::PlayAnimation(std::function<void()> onReadyToShoot,
                                                           std::function<void()> onComplete) {
  const float duration = DrawBetween(_minAnimationDuration, _maxAnimationDuration);
  // Half a second for the kick, then the flight. With a duration of 2 the run takes 0.5 to 1.5,
  // and the leap, with the camera's roll, 1.5 to 2.5, when the ball arrives.
  const float total = duration + 0.5f;
  SetShake(_strong, 1);
  _isReady = false;
  _passerTeammate->PlayPassAnimation();
  GameObject* player = _player.Get();
  const Vec3 runEnd = Lerp(player->Position(), Flat(_playerEndPos), 0.8f);
  // The camera's roll, with the sign of the ball's starting side: a draw of 120 gives -120 for a
  // start at x = -8.
  _lastRotation = DrawBetween(90, 180) * (_crossTrajectory.StartPosition.x < 0 ? -1.0f : 1.0f);
  Sequence sequence =
      Sequence(this)
          .AppendInterval(0.5f)
          .AppendCallback([] { PlaySound("FootballShoot"); })
          .Append(TweenBetween(this, 0.0f, 1.0f, duration,
                               [this](float t) {
                                 _football->Owner().SetPosition(Bezier(_crossTrajectory, std::clamp(t, 0.0f, 1.0f)));
                               })
                      .SetEase(Ease::Linear))
          .Insert(0.5f, TweenMove(player, runEnd, duration * 0.5f).OnUpdate([this] {
            if (_footstepPlayer) {
              _footstepPlayer->UpdateFootsteps(1);
            }
          }))
          .Insert(duration * 0.5f + 0.5f, TweenMove(player, _playerEndPos, duration * 0.5f).OnStart([this] {
            Footstep();
            Jolt();
          }));
  if (_vCam) {
    sequence.Insert(duration * 0.5f + 0.5f,
                    TweenLocalRotate(&_vCam->Owner(), Vec3(0, 0, _lastRotation), duration * 0.5f));
  }
  // The old sequence has to go before its handle is overwritten, or Pause, Cancel and OnDestroy
  // could no longer reach it.
  _s.Kill();
  _s = sequence
           .OnUpdate([this, total, onReadyToShoot] {
             FollowBall();
             _football->PlayAnimation();
             _football->Owner().LookAt(_crossTrajectory.EndPosition);
             if (BecomesReady(total)) {
               SetShake(_mild, 0);
               onReadyToShoot();
             }
           })
           .OnComplete([this, onComplete = std::move(onComplete)] {
             SetShake(_mild, 0);
             onComplete();
           });
}

// The multiplier stretches the drop and the step: 0.3, which a missed cross passes, gives 0.06 s,
// and 1, after a shot, 0.2 s. The camera takes 0.5 s to turn upright in both cases.
void TechniqueTrainingOverheadKickAnimation::PlayFallDownAnim(float speedMultiplier) {
  GameObject* player = _player.Get();
  if (_vCam) {
    GameObject* camera = &_vCam->Owner();
    _vCamMoveTween = TweenMove(camera, PoseAxis::Y, 0.45f, 0.2f * speedMultiplier);
    _vCamRotateTween = TweenLocalRotate(camera, Vec3(0), 0.5f);
  }
  _playerMoveTween =
      TweenMove(player, Flat(player->Position() + player->Forward() * 0.5f), 0.2f * speedMultiplier).OnComplete([this] {
        Footstep();
        Jolt();
      });
}

void TechniqueTrainingOverheadKickAnimation::Complete() {
  _s.Kill();
  SetShake(_mild, 0);
}

void TechniqueTrainingOverheadKickAnimation::Cancel() {
  _s.Kill();
  KillLanding();
  SetShake(nullptr, 0);
}

void TechniqueTrainingOverheadKickAnimation::Pause() {
  ShootingTrainingAirTimeAnimation::Pause();
  _playerMoveTween.Pause();
  _vCamMoveTween.Pause();
  _vCamRotateTween.Pause();
  ShakeOff();
}

void TechniqueTrainingOverheadKickAnimation::Resume() {
  ShootingTrainingAirTimeAnimation::Resume();
  _playerMoveTween.Play();
  _vCamMoveTween.Play();
  _vCamRotateTween.Play();
  RestoreShake();
}

void TechniqueTrainingOverheadKickAnimation::OnDestroy() {
  ShootingTrainingAirTimeAnimation::OnDestroy();
  KillLanding();
}

void ShootingTrainingManagerWithAnimation::Describe(Type<ShootingTrainingManagerWithAnimation>& type) {
  using Self = ShootingTrainingManagerWithAnimation;
  type.Field("animation", &Self::_animation).Field("slowMoDuration", &Self::_slowMoDuration);
  type.Field("slowMoAmount", &Self::_slowMoAmount);
}
HG_REGISTER(ShootingTrainingManagerWithAnimation, ShootingTrainingManager)

void ShootingTrainingManagerWithAnimation::Init() {
  ShootingTrainingManager::Init();
  // Set before a cross plays, because BecomesReady works out its moment from them.
  SlowMotionService::SetDuration(_slowMoDuration);
  SlowMotionService::SetSlowAmount(_slowMoAmount);
  _animation->PrepareAnimation();
}

void ShootingTrainingManagerWithAnimation::StartTraining() {
  _timer.Start();
  PlayCross();
}

void ShootingTrainingManagerWithAnimation::PlayCross() {
  _animation->PlayAnimation(Bind(this, &ShootingTrainingManagerWithAnimation::OnAnimationReadyForShooting),
                            Bind(this, &ShootingTrainingManagerWithAnimation::OnAnimationCompleted));
}

void ShootingTrainingManagerWithAnimation::OnAnimationReadyForShooting() {
  // The player aims in slow motion; OnShoot and OnAnimationCompleted each put the time back.
  SlowMotionService::SlowDown();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithAnimation::LetBallGo() const {
  // Physics has to take the item over first, since a kinematic body does not answer to forces. The
  // push goes along the item's own forward axis, so its last rotation sets the direction.
  _shootableItem->SetKinematic(false);
  _shootableItem->AddForce(_shootableItem->Owner().Forward() * _shootableItem->Speed);
}

// Reached when nobody shot in time. The time is reset before the ball flies on, the shooting
// sequence is reset, and the try counts as off target.
void ShootingTrainingManagerWithAnimation::OnAnimationCompleted() {
  SlowMotionService::ResetTime();
  LetBallGo();
  _shootingController->ResetSequence();
  _animation->PlayFallDownAnim(0.3f);
  SayMissedUnshot();
  OnFailedToScore(ScenarioResult::MissedOffTarget);
}

void ShootingTrainingManagerWithAnimation::OnShoot(const ShootTrajectoryData& trajectoryData) {
  // Before the base handles the shot, so that it starts at normal speed.
  SlowMotionService::ResetTime();
  ShootingTrainingManager::OnShoot(trajectoryData);
  _animation->Complete();
  _animation->PlayFallDownAnim(1);
}

void ShootingTrainingManagerWithAnimation::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  ResetBehindFade(
      [this] {
        // The item is reset before PrepareAnimation lays out the new cross; in the other order the
        // reset could undo that placing.
        _shootableItem->ResetSelf();
        ResetKeeper();
        _shootingController->ResetSequence();
        _animation->PrepareAnimation();
      },
      [this] { PlayCross(); });
}

void ShootingTrainingManagerWithAnimation::EndTraining() {
  ShootingTrainingManager::EndTraining();
  _animation->Cancel();
  ShowCursor();
}

}  // namespace hg
