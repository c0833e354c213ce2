/*
 * Runs a timed shooting drill and the random-spot variant of it. Each shot ends in a goal or a
 * miss, both of which wait a second and then reset the scene behind a fade for the next shot. The
 * clock never ends the drill by itself: it sets _isCompleted, and either the next reset or a grace
 * period in OnUpdate then calls EndTraining. The variant replaces the fixed ball spot with a
 * freshly drawn one. The animation handler and the camera shake are small helpers outside this
 * loop.
 */
#include "game/drills/shooting_drills.h"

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

// A null noise component is skipped, but a null profile is still written, together with the
// amplitude.
void SetCameraShake(CameraNoise* noise, const std::shared_ptr<NoiseProfile>& profile, float amplitude) {
  if (noise) {
    noise->profile = profile;
    noise->amplitudeGain = amplitude;
  }
}

void PassingFootballerAnimationHandler::Describe(Type<PassingFootballerAnimationHandler>& type) {
  type.Field("anim", &PassingFootballerAnimationHandler::_anim);
}
HG_REGISTER(PassingFootballerAnimationHandler, Component)

Animator* PassingFootballerAnimationHandler::Anim() const {
  // The wired animator comes first. Without one the children are searched at every call, and the
  // search may find nothing, so the callers test the result.
  if (_anim) {
    return _anim.Get();
  }
  return Owner().GetComponentInChildren<Animator>().Get();
}

void PassingFootballerAnimationHandler::PlayPassAnimation() const {
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Pass");
  }
}

void PassingFootballerAnimationHandler::PlayRecieveAnimation() const {
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Recieve");
  }
}

void PassingFootballerAnimationHandler::PlayTackleAnimation() const {
  if (Animator* anim = Anim()) {
    anim->SetTrigger("Tackle");
  }
}

void PassingFootballerAnimationHandler::JogBackwards(bool jogging) const {
  if (Animator* anim = Anim()) {
    anim->SetBool("Back", jogging);
  }
}

// Clears the triggers this class can raise before rebinding, so that a pass or tackle asked for
// earlier isn't left waiting to play after the reset.
void PassingFootballerAnimationHandler::Reset() const {
  if (Animator* anim = Anim()) {
    anim->ResetTrigger("Pass");
    anim->ResetTrigger("Recieve");
    anim->ResetTrigger("Tackle");
    anim->Rebind();
  }
}

void PassingFootballerAnimationHandler::Pause() {
  if (Animator* anim = Anim()) {
    anim->speed = 0;
  }
}

void PassingFootballerAnimationHandler::Resume() {
  if (Animator* anim = Anim()) {
    // The speed goes back to 1, whatever it was before the pause.
    anim->speed = 1;
  }
}

void ShootingTrainingManager::Describe(Type<ShootingTrainingManager>& type) {
  using Self = ShootingTrainingManager;
  type.Field("scoreText", &Self::_scoreText).Field("timerText", &Self::_timerText);
  type.Field("shootingController", &Self::_shootingController).Field("shootableItem", &Self::_shootableItem);
  type.Field("target", &Self::_target).Field("goalKeeper", &Self::_goalKeeper);
  type.Field("footballPosition", &Self::_footballPosition).Field("trainingDuration", &Self::_trainingDuration);
}
HG_REGISTER(ShootingTrainingManager, TrainingManager)

void ShootingTrainingManager::Init() {
  _shootingController->Initialize(*_shootableItem, *_target, true);
  // Loads the full duration; the clock is started later, in StartTraining.
  _timer.Reset(_trainingDuration);
  SubscribeToEvents();
  TrainingManager::Init();
  if (_goalKeeper) {
    // His figure first: guarding the goal sets its animator going.
    _goalKeeper->Init();
    _goalKeeper->Initialize(*_target, _shootableItem.Get());
  }
  ShowTotal("0");
  _timerText->SetText(fmt::format("{}", static_cast<int>(_trainingDuration)));
}

void ShootingTrainingManager::SubscribeToEvents() {
  // Only a flag is set here, so a ball already in play can still score. OnUpdate and ResetTraining
  // read the flag and end the drill.
  _timer.OnTimerStop.Subscribe(this, [this] { _isCompleted = true; });
  _shootingController->OnShotPerformed.Subscribe(this, &ShootingTrainingManager::OnShoot);
  _shootableItem->OnScored.Subscribe(this, &ShootingTrainingManager::OnScored);
  _shootableItem->OnFailedToScore.Subscribe(this, &ShootingTrainingManager::OnFailedToScore);
}

// Runs from OnDestroy, when the controller or the ball may already be gone, hence the tests. The
// timer is a member and needs none.
void ShootingTrainingManager::UnsubscribeToEvents() {
  _timer.OnTimerStop.Unsubscribe(this);
  if (_shootingController) {
    _shootingController->OnShotPerformed.Unsubscribe(this);
  }
  if (_shootableItem) {
    _shootableItem->OnScored.Unsubscribe(this);
    _shootableItem->OnFailedToScore.Unsubscribe(this);
  }
}

void ShootingTrainingManager::StartTraining() {
  _timer.Start();
  _shootingController->StartShootingSequence();
}

void ShootingTrainingManager::OnUpdate() {
  if (!IsStarted() || IsPaused()) {
    return;
  }
  if (_isCompleted) {
    // The last shot may still be taken after the whistle, but a ball that he leaves lying would keep the drill
    // standing for ever: a while later it ends without it.
    if (!StillToShoot()) {
      // The shot is away, so its goal or miss will end the drill through ScheduleReset and
      // ResetTraining, and the grace period is cleared.
      _waitedForLastShot = 0;
    } else if ((_waitedForLastShot += Time::Delta()) >= kLastShotGrace) {
      // Reached after five seconds of aiming in a row, counted only in frames that aren't paused.
      EndTraining();
    }
    return;
  }
  StepCountdown();
}

bool ShootingTrainingManager::StillToShoot() const {
  return _shootingController->IsAiming();
}

void ShootingTrainingManager::StepCountdown() {
  // Rounds to the nearest second, halves to the even one in the default rounding mode: 3.5 gives 4
  // and 2.5 gives 2. The clamp keeps an overshoot past zero from showing as a negative number.
  const int rounded = static_cast<int>(std::nearbyint(std::max(_timer.GetTime(), 0.0f)));
  // The label is looked at on every fifteenth call, about four times a second at 60 frames, and
  // its text is rebuilt only when the number has changed.
  if (++m_Tick >= k_TickInterval) {
    m_Tick -= k_TickInterval;
    if (rounded != m_LastRoundedTime) {
      m_LastRoundedTime = rounded;
      _timerText->SetText(fmt::format("{}", rounded));
    }
  }
  // Checked in each frame, apart from the label's interval, with its own memory of the last
  // number. The pulse therefore plays once for each of 3, 2, 1 and 0 as it comes up.
  if (rounded != _lastShownSeconds && rounded <= 3) {
    _lastShownSeconds = rounded;
    // Finishes the former pulse, so that the new one starts from the resting scale and colour and
    // not from a half-grown label.
    _timerSequence.Complete();
    GameObject* label = &_timerText->Owner();
    // Growing and reddening run together for 0.3 seconds, and the second loop plays them back, so
    // a pulse lasts 0.6 seconds and ends as it began.
    _timerSequence = Sequence(label)
                         .Append(TweenScale(label, Vec3(1.1f), 0.3f))
                         .Join(TweenColor(Handle<Graphic>(_timerText), ThemeColor("red"), 0.3f))
                         .SetLoops(2, LoopType::Yoyo);
  }
  // Ticking comes last: when this raises OnTimerStop, the next frame already takes the completed
  // branch of OnUpdate.
  _timer.Tick(Time::Delta());
}

void ShootingTrainingManager::OnShoot(const ShootTrajectoryData& trajectoryData) {
  if (_goalKeeper) {
    _goalKeeper->OnShoot(trajectoryData);
  }
}

void ShootingTrainingManager::ShowTotal(std::string text) {
  if (_scoreText) {
    _scoreText->SetText(std::move(text));
  }
}

void ShootingTrainingManager::OnScored(float pointsEarned) {
  PlaySound("FootballScoredPoint");
  PlaySound("Clapping");
  _totalPoints += pointsEarned;
  ShowTotal(fmt::format("{}", _totalPoints));
  // The score controller is handed this goal's points, not the running total, which serves the
  // label.
  _scoreController->AddScore(pointsEarned);
  PlayerSystem().PlayerDataManager().DataController().AddGoal();
  ScheduleReset();
}

// A miss of whatever kind leads to the same reset as a goal; without it the drill would stand
// still after the shot.
void ShootingTrainingManager::OnFailedToScore(ScenarioResult /*result*/) {
  ScheduleReset();
}

void ShootingTrainingManager::SayMissedUnshot() const {
  if (_target) {
    _target->RegisterResult(-1);
  }
}

void ShootingTrainingManager::ScheduleReset() {
  // A second result within the second replaces the first wait, so ResetTraining runs once.
  _waitTween.Kill();
  // The wait follows scaled game time, so slow motion stretches it.
  _waitTween = DelayedCall(this, 1, [this] { ResetTraining(); }).SetUnscaled(false);
  // A result can arrive while the drill is paused. The new wait is then held until Resume plays
  // it.
  if (IsPaused()) {
    _waitTween.Pause();
  }
}

void ShootingTrainingManager::PlaceBall() const {
  // Without a wired spot the ball stays where ResetSelf left it.
  if (_footballPosition) {
    _shootableItem->Owner().SetPosition(_footballPosition->Position());
    _shootableItem->Owner().SetRotation(_footballPosition->Rotation());
  }
}

void ShootingTrainingManager::ResetKeeper() const {
  if (_goalKeeper) {
    _goalKeeper->ResetSelf();
  }
}

void ShootingTrainingManager::ResetTraining() {
  // A result that comes after the time has run out ends the drill here instead of setting up
  // another shot.
  if (_isCompleted) {
    EndTraining();
    return;
  }
  // The first callback rearranges the scene and the second lets him aim again. PlaceBall follows
  // ResetSelf so that the wired spot has the last word.
  ResetBehindFade(
      [this] {
        _shootableItem->ResetSelf();
        PlaceBall();
        ResetKeeper();
        _shootingController->ResetSequence();
      },
      [this] { _shootingController->StartShootingSequence(); });
}

void ShootingTrainingManager::EndTraining() {
  // When the grace period ends the drill, a waiting reset must not fire afterwards and start a new
  // shot.
  _waitTween.Kill();
  _timerSequence.Complete();
  _trainingCanvas->Switch<EndPanel>(UIIDs::kTrainingEndPanel);
  _shootableItem->ResetSelf();
  PlaceBall();
  ResetKeeper();
  _shootingController->ResetSequence();
  _shootableItem->Owner().SetActive(false);
  ReportTotalScore();
  _scoreController->CheckAndUpdateHighscore();
  ShowCursor();
  SendCompletionSignals();
}

void ShootingTrainingManager::Pause() {
  TrainingManager::Pause();
  // OnUpdate stops by itself through IsPaused, but these tweens run outside it and have to be held
  // by hand.
  _waitTween.Pause();
  _timerSequence.Pause();
}

void ShootingTrainingManager::Resume() {
  TrainingManager::Resume();
  _waitTween.Play();
  _timerSequence.Play();
}

void ShootingTrainingManager::OnDestroy() {
  TrainingManager::OnDestroy();
  UnsubscribeToEvents();
  // The waiting callback captures this, so it must not outlive the manager.
  _waitTween.Kill();
}

void ShootingTrainingInitializer::Describe(Type<ShootingTrainingInitializer>& type) {
  using Self = ShootingTrainingInitializer;
  type.Field("football", &Self::_football).Field("player", &Self::_player).Field("goal", &Self::_goal);
  type.Field("goalkeeper", &Self::_goalkeeper).Field("xLimit", &Self::_xLimit);
  type.Field("minZ", &Self::_minZ).Field("maxZ", &Self::_maxZ);
}
HG_REGISTER(ShootingTrainingInitializer, Component)

void ShootingTrainingInitializer::Prepare() const {
  // With the default limits x lies between -20 and 20 and z between 25 and 35, in world
  // coordinates.
  const float x = DrawBetween(-_xLimit, _xLimit);
  const float z = DrawBetween(_minZ, _maxZ);
  _player->SetPosition({x, 0, z});
  // He must be turned before the ball is placed, because its spot is taken from his forward
  // direction.
  FaceLevel(*_player, _goal->Position());
  // The ball lies one step ahead of him, plus a fixed world offset that doesn't turn with him.
  // Standing at (0, 0, 30) and facing along -z, he gets it at (0, 0.2, 29.3).
  _football->SetPosition(Vec3(x, 0, z) + _player->Forward() + Vec3(0, 0.2f, 0.3f));
  _football->SetRotation(_player->Rotation());
  if (_goalkeeper) {
    // Done last, since the keeper looks at the player's new position.
    FaceLevel(*_goalkeeper, _player->Position());
  }
}

void LongRangeManager::Describe(Type<LongRangeManager>& type) {
  type.Field("initializer", &LongRangeManager::_initializer);
}
HG_REGISTER(LongRangeManager, ShootingTrainingManager)
HG_FORMER_NAME(LongRangeManager, "ShootingTrainingLevel1Manager")

void LongRangeManager::Init() {
  ShootingTrainingManager::Init();
  // The first shot needs a drawn spot too; later ones get theirs in ResetTraining.
  _initializer->Prepare();
}

// Differs from the base in that Prepare takes the place of PlaceBall. The keeper is reset before
// it, because Prepare turns him towards the player and a later reset could undo that.
void LongRangeManager::ResetTraining() {
  if (_isCompleted) {
    EndTraining();
    return;
  }
  ResetBehindFade(
      [this] {
        _shootableItem->ResetSelf();
        ResetKeeper();
        _initializer->Prepare();
        _shootingController->ResetSequence();
      },
      [this] { _shootingController->StartShootingSequence(); });
}

}  // namespace hg
