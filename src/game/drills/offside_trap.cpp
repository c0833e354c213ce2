/*
 * Runs a positioning drill in which the player follows a line up the pitch and is scored on how
 * closely he keeps behind it. The manager prepares the scene, aims the line past the zone and then
 * starts the line, the player and the score timer together. Each time that timer stops, the score
 * handler turns the two positions into points. The line moves itself in its own update, and the
 * manager watches its position to end the run. Both timers advance only when ticked and are
 * started again from their own stop callbacks.
 */
#include "game/drills/offside_trap.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/input/input_devices.h"
#include "engine/localization/localization.h"
#include "engine/physics/character_controller.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "game/core/data/game_settings.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/signals.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_area.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/input/touch_controls.h"

namespace hg {

void PositioningTrainingOffsideLine::Describe(Type<PositioningTrainingOffsideLine>& type) {
  using Self = PositioningTrainingOffsideLine;
  type.Field("baseSpeed", &Self::_baseSpeed);
  type.Field("minSpeedMultiplier", &Self::_minSpeedMultiplier).Field("maxSpeedMultiplier", &Self::_maxSpeedMultiplier);
  type.Field("minSpeedChangeTime", &Self::_minSpeedChangeTime).Field("maxSpeedChangeTime", &Self::_maxSpeedChangeTime);
  type.Field("heightOffset", &Self::_heightOffset);
}
HG_REGISTER(PositioningTrainingOffsideLine, Component)

void PositioningTrainingOffsideLine::OnCreate() {
  // Length and pace are both drawn before the first Activate, so the first stretch is already a
  // random one.
  _timer.Reset(DrawBetween(_minSpeedChangeTime, _maxSpeedChangeTime));
  _speedMultiplier = DrawBetween(_minSpeedMultiplier, _maxSpeedMultiplier);
  _timer.OnTimerStop.Subscribe(this, [this] { ChangePace(); });
  RegisterToPauseService();
}

void PositioningTrainingOffsideLine::AssignTargetZ(float z) {
  // All three coordinates are a target, not just z: a line standing off x = 0 or at another height
  // slides there as it advances.
  _target = {0, _heightOffset, z};
}

void PositioningTrainingOffsideLine::Activate() {
  _isActive = true;
  _timer.Start();
}

void PositioningTrainingOffsideLine::Deactivate() {
  _isActive = false;
  _timer.Cancel();
  // Step no longer runs once the line is inactive, so the jog has to be stopped here.
  SetMoving(false);
}

void PositioningTrainingOffsideLine::SetMoving(bool moving) {
  // The exchange stores the new state and hands back the old one. Step calls this each time it
  // runs, and the early return spares it the search for the defenders unless the state changes.
  if (std::exchange(_isMoving, moving) == moving) {
    return;
  }
  for (const Handle<PassingFootballerAnimationHandler>& defender :
       Owner().GetComponentsInChildren<PassingFootballerAnimationHandler>()) {
    defender->JogBackwards(moving);
  }
}

// Draws a new pace and a new time to keep it. With the default values the line runs at between 5 *
// 0.8 = 4 and 5 * 1.2 = 6 units a second.
void PositioningTrainingOffsideLine::ChangePace() {
  _speedMultiplier = DrawBetween(_minSpeedMultiplier, _maxSpeedMultiplier);
  _timer.Reset(DrawBetween(_minSpeedChangeTime, _maxSpeedChangeTime));
  _timer.Start();
}

void PositioningTrainingOffsideLine::OnUpdate() {
  // A pause just skips the step, so the place and the time left at this pace are kept for the
  // resume.
  if (_isActive && !_isPaused) {
    Step(Time::Delta());
  }
}

void PositioningTrainingOffsideLine::Step(float deltaTime) {
  // Ticked before the move, so a change of pace counts from this very frame.
  _timer.Tick(deltaTime);
  // MoveTowards stops on the target instead of passing it, which lets the next line compare
  // positions exactly.
  Owner().SetPosition(MoveTowards(Owner().Position(), _target, _baseSpeed * deltaTime * _speedMultiplier));
  SetMoving(Owner().Position() != _target);
}

void PositioningTrainingOffsideScoreHandler::Describe(Type<PositioningTrainingOffsideScoreHandler>& type) {
  using Self = PositioningTrainingOffsideScoreHandler;
  type.Field("scoreController", &Self::_scoreController).Field("scoreText", &Self::_scoreText);
  type.Field("popUpText", &Self::_popUpText).Field("gamePanel", &Self::_gamePanel);
  type.Field("maxDistanceForMaxPoint", &Self::_maxDistanceForMaxPoint);
  type.Field("maxDistanceForMidPoint", &Self::_maxDistanceForMidPoint);
  type.Field("maxDistanceForLowPoint", &Self::_maxDistanceForLowPoint);
  type.Field("maxPoint", &Self::_maxPoint).Field("midPoint", &Self::_midPoint);
  type.Field("lowPoint", &Self::_lowPoint).Field("failPoint", &Self::_failPoint);
}
HG_REGISTER(PositioningTrainingOffsideScoreHandler, Component)

float PositioningTrainingOffsideScoreHandler::PointsFor(float distanceBehind) const {
  // The bands are tested from the nearest out and their limits are inclusive. With the defaults, 0
  // and 1 give 50, 1.5 gives 20, 3 gives 10, and 3.1 or -0.1 gives -5. The fail value is held as a
  // positive number and negated here.
  if (distanceBehind < 0) {
    return -_failPoint;
  }
  if (distanceBehind <= _maxDistanceForMaxPoint) {
    return _maxPoint;
  }
  if (distanceBehind <= _maxDistanceForMidPoint) {
    return _midPoint;
  }
  if (distanceBehind <= _maxDistanceForLowPoint) {
    return _lowPoint;
  }
  return -_failPoint;
}

// Only the distance along the pitch counts. Offside costs in silence; too far behind costs with a groan.
void PositioningTrainingOffsideScoreHandler::GenerateScore(Vec3 playerPos, Vec3 offsidePos) {
  // The line runs towards greater z, so a positive result means the player is behind it: line at
  // 12 and player at 10.5 give 1.5.
  const float behind = offsidePos.z - playerPos.z;
  const float points = PointsFor(behind);
  // The distance has to be tested, not the points, because offside and too far behind cost the
  // same.
  if (behind >= 0) {
    PlaySound(points > 0 ? "FootballScoredPoint" : "FootballFail");
  }
  _scoreController->AddScore(points);
  if (_scoreText) {
    // Read after AddScore, so the text already includes this look.
    _scoreText->SetText(fmt::format("{}", _scoreController->GetScore()));
  }
  ShowPoints(points);
}

void PositioningTrainingOffsideScoreHandler::ShowPoints(float points) {
  if (_popUpText && _gamePanel) {
    // A gain carries no plus sign: "50" for a gain, "-5" for a loss.
    SpawnPopUpText(_popUpText, _gamePanel.Get()).Play(fmt::format("{}", points));
  }
}

void OffsideTrapManager::Describe(Type<OffsideTrapManager>& type) {
  using Self = OffsideTrapManager;
  type.Field("timerText", &Self::_timerText).Field("positioningInitializer", &Self::_positioningInitializer);
  type.Field("offsideLine", &Self::_offsideLine).Field("playerController", &Self::_playerController);
  type.Field("zone", &Self::_zone).Field("offsideScoreHandler", &Self::_offsideScoreHandler);
  type.Field("trainingCameraController", &Self::_trainingCameraController).Field("scoreTime", &Self::_scoreTime);
}
HG_REGISTER(OffsideTrapManager, TrainingManager)
HG_FORMER_NAME(OffsideTrapManager, "PositioningTrainingLevel4Manager")

void OffsideTrapManager::Init() {
  TrainingManager::Init();
  _scoreTimer.Reset(_scoreTime);
  _scoreTimer.OnTimerStop.Subscribe(this, &OffsideTrapManager::OnScoreTimerStopped);
}

// The line's target is one metre past the zone's far edge, so that the run always ends.
void OffsideTrapManager::ConstructSystem() {
  TrainingManager::ConstructSystem();
  _positioningInitializer->Prepare();
  // With the zone at z = 40 and a range of 5, the target is 46 while OnUpdate ends the run beyond
  // 45. That test is strict, so a line stopping at 45 would never meet it. The zone is read once
  // here and must not move afterwards.
  _offsideLine->AssignTargetZ(_zone->Owner().Position().z + _zone->Range() + 1);
  _playerController->ResetCam();
  ShowDistance();
}

// The straight distance to the zone in whole metres, rounded up.
void OffsideTrapManager::ShowDistance() {
  const float distance = glm::distance(_playerController->Owner().Position(), _zone->Owner().Position());
  const int metres = static_cast<int>(std::ceil(distance));
  // This is called every frame, but the text is rewritten only when the whole metre changes: 12.9
  // and 12.1 both show as 13.
  if (_timerText && metres != _shownMetres) {
    _shownMetres = metres;
    _timerText->SetText(fmt::format("{}m", metres));
  }
}

void OffsideTrapManager::StartTraining() {
  _isActive = true;
  // No distance is negative, so -1 makes the next ShowDistance write its text.
  _shownMetres = -1;
  ShowDistance();
  _scoreTimer.Start();
  _offsideLine->Activate();
  _playerController->Activate();
  ShowToast(Translate("UI/Training/Positioning/Offside"));
}

void OffsideTrapManager::OnUpdate() {
  if (!IsStarted() || !_isActive || IsPaused()) {
    return;
  }
  // The tick can score a look at once, so one that falls due in the last frame still counts before
  // the run ends below.
  _scoreTimer.Tick(Time::Delta());
  ShowDistance();
  const Vec3 player = _playerController->Owner().Position();
  const Vec3 zone = _zone->Owner().Position();
  if (_offsideLine->Owner().Position().z > zone.z + _zone->Range()) {
    // The bonus depends on where the player is at the moment the line has cleared the zone; having
    // been there earlier earns nothing. It is raised before EndTraining, which reports the total.
    if (_zone->IsInRange(player)) {
      Signals().Raise(TrainingScoreGainedSignal{k_ZoneBonus});
    }
    EndTraining();
  }
}

void OffsideTrapManager::OnScoreTimerStopped() {
  // Positions are taken at this instant, so where the player stood between two looks does not
  // matter.
  _offsideScoreHandler->GenerateScore(_playerController->Owner().Position(), _offsideLine->Owner().Position());
  _scoreTimer.Start();
}

void OffsideTrapManager::EndTraining() {
  // Stops OnUpdate from ending the run again. It also freezes the score timer, which is ticked
  // only there.
  _isActive = false;
  _offsideLine->Deactivate();
  _playerController->Deactivate();
  if (_trainingCameraController) {
    _trainingCameraController->SetEnabled(false);
  }
  TrainingManager::EndTraining();
  ReportTotalScore();
  ShowCursor();
}

void OffsideTrapManager::OnDestroy() {
  _scoreTimer.OnTimerStop.Unsubscribe(this);
  TrainingManager::OnDestroy();
}

}  // namespace hg
