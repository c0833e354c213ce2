/*
 * Runs a shooting drill in which each round is a pass to a team-mate, his return ball, and a shot
 * at goal in slow motion. The controller draws the places for a round and moves the player on his
 * run, while the passer catches the ball and sends it back. The passer's events tell the manager
 * when the pass starts, when a shot is allowed and when the ball has arrived unshot. The manager's
 * state, Passing or Shooting, decides what the next shot means. PrepareScene has to come first in
 * a round, because the run and the return pass both use the end point it draws.
 */
#include "game/drills/pass_and_go.h"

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

void Passer::Describe(Type<Passer>& type) {
  type.Field("passAndGoController", &Passer::_passAndGoController).Field("animation", &Passer::_animation);
}
HG_REGISTER(Passer, ShootingTarget)

void Passer::OnCreate() {
  _collider = Owner().GetComponent<Collider>();
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void Passer::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
  // The tween's callbacks use this object, so the tween must not outlive it.
  _passTween.Kill();
}

void Passer::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) {
    // Only an object that itself carries a ShootableItem counts as a ball; other contacts are
    // ignored.
    if (const Handle<ShootableItem> item = collision.collider->Owner().GetComponent<ShootableItem>()) {
      Hit(*item, {});
    }
  }
}

void Passer::Hit(ShootableItem& item, const RaycastHit& /*hit*/) {
  // One catch for each pass: further contacts are ignored until the return pass completes or
  // CancelPass clears the flag.
  if (_gotHit) {
    return;
  }
  // Another kind of item has no shot movement to cancel and is passed back all the same.
  if (auto* ball = dynamic_cast<Football*>(&item)) {
    ball->CancelShotMovement();
  }
  // Keeps physics from pulling at the ball while the tween moves it. The manager turns this off
  // again when the pass arrives unshot.
  item.SetKinematic(true);
  // Raised early in the catch, so the manager already knows of the pass and has called off the
  // pending reset before the ball is moved.
  OnPassStarted.Raise();
  _isReady = false;
  _gotHit = true;
  item.ResetSelf();
  if (_animation) {
    _animation->PlayRecieveAnimation();
  }
  // PrepareScene uses the same offset to time the run; change both together or player and ball no
  // longer arrive at the same moment.
  const Vec3 target = _passAndGoController->PlayerEndPos() + Vec3(0, 1.3f, 0.8f);
  // The return ball travels at 0.3 of the item's speed, which must be above zero: 12 units at
  // speed 20 take 12 / 6 = 2 seconds.
  const float duration = glm::distance(Owner().Position(), target) / (item.Speed * 0.3f);
  // The slow-motion stretch measured in the pass's own time. A duration of 2 at an amount of 0.25
  // gives 0.5, and that last half second takes 2 seconds to play at quarter pace.
  const float slowWindow = SlowMotionService::SlowMotionDuration() * SlowMotionService::SlowMotionAmount();
  GameObject* ball = &item.Owner();
  // The callback holds a handle instead of the raw pointer, so it can tell when the item is gone.
  Handle<ShootableItem> held(&item);
  // Placed before the tween is made, so that the return ball leaves from the passer.
  item.Owner().SetPosition(Owner().Position() + Vec3(0, 0.3f, 0));
  _passTween = TweenMove(ball, target, duration)
                   .SetEase(Ease::Linear)
                   .OnUpdate([this, held, target, duration, slowWindow] {
                     if (!held) {
                       return;
                     }
                     held->Owner().LookAt(target);
                     held->PlayAnimation();
                     // The flag lets the event through once per pass. A pass shorter than the
                     // window is ready at its first update.
                     if (!_isReady && duration - _passTween.Elapsed() <= slowWindow) {
                       _isReady = true;
                       OnReadyToShoot.Raise();
                     }
                   })
                   .OnComplete([this] {
                     // Listeners run while _gotHit is still set, so a contact they cause does not
                     // begin another pass.
                     OnPassCompleted.Raise();
                     _gotHit = false;
                   });
  PlaySound("FootballHitPasser");
}

Vec3 Passer::GetClosestPoint(const ShootableItem& item) const {
  return _collider ? _collider->ClosestPoint(item.Owner().Position()) : Owner().Position();
}

std::vector<Vec3> Passer::GetAreaCorners3D() const {
  // Corners that are not set fall back to the passer's own position, and those past the fourth are
  // left out.
  std::vector<Vec3> corners(4, Owner().Position());
  for (size_t i = 0; i < Corners().size() && i < corners.size(); ++i) {
    corners[i] = Corners()[i]->Position();
  }
  return corners;
}

Plane Passer::TargetPlane() const {
  const std::vector<Vec3> corners = GetAreaCorners3D();
  // The first three corners fix the plane, so they must be distinct and not in one line.
  return Plane::Through(corners[0], corners[1], corners[2]);
}

void Passer::CancelPass() {
  _passTween.Kill();
  // A killed pass does not reach its completion, which is where the flag is otherwise cleared;
  // left set, it would block the next catch.
  _gotHit = false;
}

void ShootingTrainingPassAndGoController::Describe(Type<ShootingTrainingPassAndGoController>& type) {
  using Self = ShootingTrainingPassAndGoController;
  type.Field("football", &Self::_football).Field("player", &Self::_player).Field("goal", &Self::_goal);
  type.Field("passer", &Self::_passer).Field("footstepPlayer", &Self::_footstepPlayer);
  type.Field("maxPlayerStartX", &Self::_maxPlayerStartX);
  type.Field("minPlayerStartZ", &Self::_minPlayerStartZ).Field("maxPlayerStartZ", &Self::_maxPlayerStartZ);
  type.Field("minPlayerEndOffset", &Self::_minPlayerEndOffset).Field("maxPlayerEndOffset", &Self::_maxPlayerEndOffset);
  type.Field("minPasserXOffset", &Self::_minPasserXOffset).Field("maxPasserXOffset", &Self::_maxPasserXOffset);
  type.Field("minPasserZOffset", &Self::_minPasserZOffset).Field("maxPasserZOffset", &Self::_maxPasserZOffset);
}
HG_REGISTER(ShootingTrainingPassAndGoController, Component)

void ShootingTrainingPassAndGoController::OnCreate() {
  RegisterToPauseService();
  RegisterToSlowMotionService();
}

void ShootingTrainingPassAndGoController::OnDestroy() {
  UnregisterFromPauseService();
  UnregisterFromSlowMotionService();
  _playerRunTween.Kill();
}

void ShootingTrainingPassAndGoController::PrepareScene() {
  const float x = DrawBetween(-_maxPlayerStartX, _maxPlayerStartX);
  const float z = DrawBetween(_minPlayerStartZ, _maxPlayerStartZ);
  const float dx = DrawBetween(_minPasserXOffset, _maxPasserXOffset);
  const float dz = DrawBetween(_minPasserZOffset, _maxPasserZOffset);
  const Vec3 start{x, 0, z};
  _player->SetPosition(start);
  // The passer stands further out on the player's side: with an offset of 2, x = 3 puts him at 5
  // and x = -3 at -5. An x of exactly 0 counts as the left branch and gives -2.
  _passer->SetPosition({x > 0 ? x + dx : x - dx, 0, z + dz});
  _football->Owner().SetPosition({x, 0.3f, z + 0.3f});
  // A blend of nine parts passer to one part goal: with the passer at x = 5 and the goal at 0, the
  // player looks towards 4.5.
  _player->LookAt(Flat(_passer->Position() * 0.9f + _goal->Position() * 0.1f));
  const Vec3 toGoal = Flat(_goal->Position()) - start;
  // A start on the goal itself has no direction, and normalising it would divide by zero. The zero
  // vector leaves the end point at the start.
  const Vec3 direction = glm::length(toGoal) <= 0.00001f ? Vec3(0) : glm::normalize(toGoal);
  _playerEndPos = start + direction * DrawBetween(_minPlayerEndOffset, _maxPlayerEndOffset);
  const float speed = _football->Speed;
  // Adds the ball's way out at full speed to its way back at 0.3 of it. For 10 and 12 units at
  // speed 20 that is 0.5 + 2 = 2.5 seconds. The run lasts equally long, so the player arrives with
  // the ball.
  _ballTravelDuration = glm::distance(_passer->Position(), start) / speed +
                        glm::distance(_passer->Position(), _playerEndPos + Vec3(0, 1.3f, 0.8f)) / (speed * 0.3f);
  _passer->LookAt(start);
  _football->Owner().SetRotation(_player->Rotation());
}

void ShootingTrainingPassAndGoController::StartPassSequence() {
  // Two runs at once would both move the player.
  _playerRunTween.Kill();
  _playerRunTween = TweenMove(_player.Get(), _playerEndPos, _ballTravelDuration).SetEase(Ease::Linear).OnUpdate([this] {
    if (_footstepPlayer) {
      _footstepPlayer->UpdateFootsteps(1);
    }
  });
  // A run created while time is already slowed has to be given the slow scale itself.
  if (SlowMotionService::IsActive()) {
    _playerRunTween.SetTimeScale(SlowMotionService::SlowMotionAmount());
  }
}

void ShootingTrainingManagerWithPass::Describe(Type<ShootingTrainingManagerWithPass>& type) {
  using Self = ShootingTrainingManagerWithPass;
  type.Field("player", &Self::_player).Field("playerRotationSpeed", &Self::_playerRotationSpeed);
  type.Field("passAndGoController", &Self::_passAndGoController).Field("passer", &Self::_passer);
  type.Field("slowMoDuration", &Self::_slowMoDuration).Field("slowMoAmount", &Self::_slowMoAmount);
}
HG_REGISTER(ShootingTrainingManagerWithPass, ShootingTrainingManager)

void ShootingTrainingManagerWithPass::Init() {
  // These settings belong to the service, and Passer::Hit reads them to work out when the shot
  // opens, so they must be set before the first pass.
  SlowMotionService::SetDuration(_slowMoDuration);
  SlowMotionService::SetSlowAmount(_slowMoAmount);
  _timer.Reset(_trainingDuration);
  SubscribeToEvents();
  RegisterToSlowMotionService();
  // Goes straight to TrainingManager, past ShootingTrainingManager::Init; the timer, the
  // subscriptions and the first target are set up here instead.
  TrainingManager::Init();
  _passAndGoController->PrepareScene();
  // The first target is the team-mate; ReadyToShoot later switches to the goal.
  _shootingController->Initialize(*_shootableItem, *_passer, false);
  if (_goalKeeper) {
    // His figure first: guarding the goal sets its animator going.
    _goalKeeper->Init();
    _goalKeeper->Initialize(*_target, _shootableItem.Get());
  }
  ShowTotal("0");
  // The cast drops the fraction, so 59.9 is shown as 59.
  _timerText->SetText(fmt::format("{}", static_cast<int>(_trainingDuration)));
}

void ShootingTrainingManagerWithPass::SubscribeToEvents() {
  ShootingTrainingManager::SubscribeToEvents();
  _passer->OnPassCompleted.Subscribe(this, &ShootingTrainingManagerWithPass::OnPassCompleted);
  _passer->OnReadyToShoot.Subscribe(this, &ShootingTrainingManagerWithPass::ReadyToShoot);
  // The ball reports the pass as a miss once it is past the team-mate's line; the reset that this schedules is called
  // off when he has it.
  _passer->OnPassStarted.Subscribe(this, [this] {
    _isPassInProgress = true;
    _waitTween.Kill();
  });
}

void ShootingTrainingManagerWithPass::UnsubscribeToEvents() {
  ShootingTrainingManager::UnsubscribeToEvents();
  if (_passer) {
    _passer->OnPassCompleted.Unsubscribe(this);
    _passer->OnReadyToShoot.Unsubscribe(this);
    _passer->OnPassStarted.Unsubscribe(this);
  }
  UnregisterFromSlowMotionService();
}

void ShootingTrainingManagerWithPass::StartTraining() {
  _timer.Start();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithPass::OnUpdate() {
  ShootingTrainingManager::OnUpdate();
  // The player is turned only between the catch and his shot or the ball's arrival.
  if (!_isPassInProgress || IsPaused()) {
    return;
  }
  const Vec3 ball = _shootableItem->Owner().Position();
  // A quarter of the way from ball to goal: with the ball at x = 8 and the goal at 0, he faces x =
  // 6, so he mostly watches the ball.
  const Vec3 point = Flat(Lerp(ball, _target->Owner().Position(), 0.25f));
  const Vec3 toPoint = point - Flat(_player->Position());
  // Too near the point there is no direction to normalise, and he keeps his heading.
  if (glm::length(toPoint) > 0.0001f) {
    const Quat look = LookRotation(glm::normalize(toPoint), kUp);
    // The turn slows with time: a frame of 0.02 at speed 5 turns him 0.1 of the way, and at a slow
    // factor of 0.25 only 0.025. The clamp keeps a long frame from turning him past the point.
    _player->SetRotation(glm::slerp(_player->Rotation(), look,
                                    std::clamp(Time::Delta() * _playerRotationSpeed * _currentSlowMo, 0.0f, 1.0f)));
  }
}

void ShootingTrainingManagerWithPass::OnShoot(const ShootTrajectoryData& trajectoryData) {
  // The first shot of a round is the pass, which sends the player on his run. The state stays
  // Passing until the passer reports ready.
  if (_currentState == TrainingState::Passing) {
    _passAndGoController->StartPassSequence();
    ResetKeeper();
    return;
  }
  // The second shot is at goal. Full speed comes back, and the run and the return pass are
  // cancelled before the base handles the shot, or the pass tween would go on moving the ball.
  _isPassInProgress = false;
  SlowMotionService::ResetTime();
  _passAndGoController->CancelSequence();
  _passer->CancelPass();
  ShootingTrainingManager::OnShoot(trajectoryData);
}

void ShootingTrainingManagerWithPass::ReadyToShoot() {
  SlowMotionService::SlowDown();
  // Set before the new sequence begins, so that the next OnShoot is taken as the shot at goal and
  // its result counts.
  _currentState = TrainingState::Shooting;
  _shootableItem->ResetSelf();
  _shootingController->Initialize(*_shootableItem, *_target, true);
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithPass::OnScored(float pointsEarned) {
  // Reaching the team-mate earns no points or sound, but the reset is scheduled in either state.
  if (_currentState == TrainingState::Shooting) {
    PlaySound("FootballScoredPoint");
    _totalPoints += pointsEarned;
    ShowTotal(fmt::format("{}", _totalPoints));
    _scoreController->AddScore(pointsEarned);
  }
  ScheduleReset();
}

// The ball that the team-mate has taken is his: what it reports of the pass on its way to him no longer counts.
void ShootingTrainingManagerWithPass::OnFailedToScore(ScenarioResult result) {
  if (_currentState == TrainingState::Passing && _isPassInProgress) {
    return;
  }
  ShootingTrainingManager::OnFailedToScore(result);
}

// A shot cancels the pass, so a pass that completes means the player let the ball go by. It counts
// as a miss.
void ShootingTrainingManagerWithPass::OnPassCompleted() {
  _isPassInProgress = false;
  SlowMotionService::ResetTime();
  _passAndGoController->CancelSequence();
  _shootingController->ResetSequence();
  // Undoes the kinematic state from the catch. It must come before the force, which has no effect
  // on a kinematic body. The ball was kept facing its target in flight, so it carries on the same
  // way.
  _shootableItem->SetKinematic(false);
  _shootableItem->AddForce(_shootableItem->Owner().Forward() * _shootableItem->Speed);
  SayMissedUnshot();
  // Calls the base version directly, so the override's test for a pass under way plays no part.
  ShootingTrainingManager::OnFailedToScore(ScenarioResult::MissedOffTarget);
}

void ShootingTrainingManagerWithPass::ResetTraining() {
  // Tested between rounds, so a round in play when the drill is completed is still finished.
  if (_isCompleted) {
    EndTraining();
    return;
  }
  _currentState = TrainingState::Passing;
  _isPassInProgress = false;
  // Both tweens are stopped before the new places are drawn; a live one would drag the ball or the
  // player away from them.
  _passer->CancelPass();
  _passAndGoController->CancelSequence();
  _passAndGoController->PrepareScene();
  _shootableItem->ResetSelf();
  ResetKeeper();
  _shootingController->Initialize(*_shootableItem, *_passer, false);
  _shootingController->ResetSequence();
  StartNextPass().Forget();
}

Task<> ShootingTrainingManagerWithPass::StartNextPass() {
  // Puts the new sequence after the rest of this frame's work, so the resets made just before have
  // taken place first.
  co_await EndOfFrame();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManagerWithPass::ReportTotalScore() {
  ShootingTrainingManager::ReportTotalScore();
  // Stops what is left of the round, so no pass arrives and counts as a miss after the total has
  // been reported.
  _passer->CancelPass();
  _passAndGoController->CancelSequence();
}

}  // namespace hg
