/*
 * Runs the dumbbell exercise, in which the player lifts the left and right arm in turn. A press
 * for the side whose turn it is fills that side's bar, which drains as time passes; when it
 * reaches the threshold, its event brings LiftCompleted, which scores a point and hands the turn
 * to the other arm. The current direction is the shared state: it selects the active bar, the arm
 * to animate and the press that counts. A round goes from BeginStartSequence through StartGame,
 * UpdateMinigame and FinishGame to the exit sequence, whose end resets the worker.
 */
#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "game/gym/minigame_station.h"
#include "game/gym/runners.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/widgets/combo_counter.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

constexpr float kInactiveAlpha = 0.3f;
// A press on the wrong side costs as much as half a second of draining.
constexpr float kWrongPressSeconds = 0.5f;
constexpr float kAnimFollow = 3;
constexpr int kBodyLayer = 0;
// Each arm has a layer of its own, so one can rise while the other sinks.
constexpr int kLeftArmLayer = 1;
constexpr int kRightArmLayer = 2;

// These names are keys into the clip map and have to match it letter for letter; a name that is
// not found plays nothing.
constexpr const char* kStartClip = "Minigame Dumbell Start";
constexpr const char* kEndClip = "Minigame Dumbell End";
constexpr const char* kLeftUpClip = "Minigame Dumbell Left Up";
constexpr const char* kLeftDownClip = "Minigame Dumbell Left Down";
constexpr const char* kRightUpClip = "Minigame Dumbell Right Up";
constexpr const char* kRightDownClip = "Minigame Dumbell Right Down";

}  // namespace

void DumbbellDifficulty::Describe(Type<DumbbellDifficulty>& type) {
  type.Field("threshold", &DumbbellDifficulty::Threshold)
      .Field("increaseCurve", &DumbbellDifficulty::IncreaseCurve)
      .Field("drainCurve", &DumbbellDifficulty::DrainCurve)
      .Field("optimalFitnessScore", &DumbbellDifficulty::OptimalFitnessScore);
}
HG_REGISTER(DumbbellDifficulty, MinigameDifficulty)

void DumbbellIndicatorHandler::Describe(Type<DumbbellIndicatorHandler>& type) {
  type.Field("bar", &DumbbellIndicatorHandler::_bar).Field("fadeDuration", &DumbbellIndicatorHandler::_fadeDuration);
}
HG_REGISTER(DumbbellIndicatorHandler, Component)

void DumbbellIndicatorHandler::Initialize() {
  _bar->Initialize();
  // One empty zone at the start of the bar serves as the fill; SetValue stretches it and would
  // have no zone to grow without it.
  _bar->Bar().SetZones({{.ZoneType = ZoneType::GoodZone, .StartValue = 0, .Size = 0}});
}

void DumbbellIndicatorHandler::SetValue(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  std::vector<Zone> zones = _bar->Bar().Zones();
  if (!zones.empty()) {
    zones.front().Size = _value;
    _bar->Bar().SetZones(std::move(zones));
  }
  if (!_bar->Indicators().empty()) {
    _bar->Indicators().front()->SetValue(value);
  }
  _bar->UpdateZones();
  if (_value >= _threshold && !_isThresholdReached) {
    // The listener runs inside Raise and empties this very bar through a nested SetValue. The flag
    // is set after that and keeps the bar from reporting again until it is cleared.
    ThresholdReached.Raise();
    _isThresholdReached = true;
  }
}

void DumbbellIndicatorHandler::RestoreInitialState() {
  _isThresholdReached = false;
  // Before Initialize the bar may have no zone to empty, and the worker resets its bars that
  // early.
  if (!_bar->Bar().Zones().empty()) {
    SetValue(0);
  }
  _bar->RestoreInitialState();
}

void DumbbellIndicatorHandler::SetActive(bool active, bool withFade) {
  CanvasGroup* group = _bar->Group();
  if (!group) {
    return;
  }
  const float alpha = active ? 1 : kInactiveAlpha;
  // A fade still running would go on changing the alpha, so it is stopped before a new one or a
  // fixed value takes over.
  _fade.Kill();
  if (withFade) {
    _fade = TweenFade(Handle<CanvasGroup>(group), alpha, _fadeDuration);
  } else {
    group->SetAlpha(alpha);
  }
}

void DumbbellIndicatorHandler::Show(bool shown) const {
  if (CanvasGroup* group = _bar->Group()) {
    group->SetAlpha(shown ? 1 : 0);
  }
}

void DumbbellIndicatorHandler::Terminate() {
  _bar->Terminate();
}

void DumbbellMinigameWorker::Describe(Type<DumbbellMinigameWorker>& type) {
  using Self = DumbbellMinigameWorker;
  type.Field("bodyParts", &Self::_bodyParts).Field("clips", &Self::_clips);
  type.Field("leftArmMask", &Self::_leftArmMask).Field("rightArmMask", &Self::_rightArmMask);
  type.Field("leftBar", &Self::_leftBar).Field("rightBar", &Self::_rightBar);
  type.Field("directionIndicatorUX", &Self::_directionIndicatorUX);
  type.Field("objectsToDisable", &Self::_objectsToDisable).Field("objectsToEnable", &Self::_objectsToEnable);
  type.Field("switchTime", &Self::_switchTime).Field("endSwitchTime", &Self::_endSwitchTime);
  type.Field("liftAudio", &Self::_liftAudio).Field("audioDelay", &Self::_audioDelay);
  type.Method("LeftInputReceived", &Self::LeftInputReceived).Method("RightInputReceived", &Self::RightInputReceived);
}
HG_REGISTER(DumbbellMinigameWorker, MinigameRunnerBase)

void DumbbellMinigameWorker::Initialize() {
  if (_minigameStatsUX) {
    _minigameStatsUX->SetValues({1, 2, 3, 4, 5});
  }
  if (_bodyParts) {
    _bodyParts->Layer(kLeftArmLayer).SetMask(_leftArmMask);
    _bodyParts->Layer(kRightArmLayer).SetMask(_rightArmMask);
  }
  RestoreInitialState();
}

void DumbbellMinigameWorker::Unsubscribe() {
  for (const char* name : {"Left", "Right"}) {
    if (InputAction* action = TakeAction(name)) {
      action->Performed.Unsubscribe(this);
    }
  }
  _leftBar->ThresholdReached.Unsubscribe(this);
  _rightBar->ThresholdReached.Unsubscribe(this);
}

void DumbbellMinigameWorker::RestoreInitialState() {
  _elapsedTime = 0;
  _totalPoints = 0;
  _currentComboPoint = 0;
  _maxComboPoints = 0;
  _currentComboIndex = -1;
  _comboUX->SetComboNumber(0);
  _comboUX->Hide();
  _leftBar->RestoreInitialState();
  _rightBar->RestoreInitialState();
  _minigamePlayer->RestoreInitialState();
  if (_directionIndicatorUX) {
    _directionIndicatorUX->Toggle(false);
  }
  ToggleStatUI(false);
  UpdatePointsText();
  // Initialize also comes through here, when a difficulty may not have been chosen yet.
  if (_difficulty) {
    ShowRemaining(_difficulty->GameDuration);
  }
  SwitchObjects(false);
}

void DumbbellMinigameWorker::BeginStartSequence(float waitDuration) {
  RestoreInitialState();
  _minigamePlayer->Initialize(*this);
  _minigamePlayer->BeginStartSequence(waitDuration);
  if (_bodyParts) {
    _bodyParts->Stop();
    if (const auto clip = _clips.find(kStartClip); clip != _clips.end()) {
      _bodyParts->Layer(kBodyLayer).Play(clip->second);
    }
  }
  // A swap still waiting from an earlier sequence is stopped, or it could turn the objects the
  // other way in the middle of this one.
  _swap.Stop();
  _swap = SwapLater(_switchTime, true);
}

void DumbbellMinigameWorker::CancelStartSequence() {
  _minigamePlayer->RestoreInitialState();
  _swap.Stop();
}

Task<> DumbbellMinigameWorker::SwapLater(float seconds, bool playing) {
  co_await Delay(seconds);
  SwitchObjects(playing);
}

void DumbbellMinigameWorker::SwitchObjects(bool playing) const {
  for (const Handle<GameObject>& object : _objectsToDisable) {
    object->SetActive(!playing);
  }
  for (const Handle<GameObject>& object : _objectsToEnable) {
    object->SetActive(playing);
  }
}

void DumbbellMinigameWorker::StartGame(Minigame& minigame) {
  _minigame = &minigame;
  const DumbbellDifficulty& difficulty = *Typed<DumbbellDifficulty>();
  const float fitness = difficulty.GetPlayerStat<FitnessStat>()->ModifiedValue();
  // Scales what a press adds by fitness. With an optimum of 50, fitness 50 gives 1, 75 gives 1.5
  // and 0 gives 0. The optimum has to stay below 100, as its distance from 100 is the divisor.
  _fitnessAdjester = 1 + (fitness - difficulty.OptimalFitnessScore) / (100 - difficulty.OptimalFitnessScore);
  _leftBar->SetThreshold(difficulty.Threshold);
  _rightBar->SetThreshold(difficulty.Threshold);
  _leftBar->Initialize();
  _rightBar->Initialize();
  TakeAction("Left")->Performed.Subscribe(this, &DumbbellMinigameWorker::LeftInputReceived);
  TakeAction("Right")->Performed.Subscribe(this, &DumbbellMinigameWorker::RightInputReceived);
  _leftBar->ThresholdReached.Subscribe(this, &DumbbellMinigameWorker::LiftCompleted);
  _rightBar->ThresholdReached.Subscribe(this, &DumbbellMinigameWorker::LiftCompleted);
  ToggleStatUI(true);
  ShowRemaining(difficulty.GameDuration);
  if (_directionIndicatorUX) {
    _directionIndicatorUX->Toggle(true);
  }
  _comboUX->Show();
  SetDirection(LeftOrRight::Left);
  // Show puts both bars at full alpha, so it has to come before SetActive, which dims the right
  // one.
  _leftBar->Show(true);
  _rightBar->Show(true);
  _leftBar->SetActive(true, false);
  _rightBar->SetActive(false, false);
  PlayArms(true);
  minigame.CameraController().SetCameraIndex(MinigameCameraController::kSmoothCamInd);
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->Show();
  }
}

void DumbbellMinigameWorker::SetDirection(LeftOrRight side) {
  // The side is stored first because ActiveBar follows it: the lines below act on the new bar.
  _currentDirection = side;
  ActiveBar().ClearThreshold();
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->ShowTutorialHand(side == LeftOrRight::Left ? 0 : 1);
  }
  if (_directionIndicatorUX) {
    _directionIndicatorUX->ActivateIndicator(side);
  }
}

void DumbbellMinigameWorker::UpdateMinigame(float deltaTime) {
  _elapsedTime += deltaTime;
  ShowRemaining(_difficulty->GameDuration - _elapsedTime);
  MoveHandDown(deltaTime);
  if (_elapsedTime >= _difficulty->GameDuration) {
    _minigame->FinishCommand();
  }
}

void DumbbellMinigameWorker::MoveHandDown(float seconds) {
  DumbbellIndicatorHandler& bar = ActiveBar();
  // The drain depends on how full the bar is. At 0.6 with a curve value of 0.2, half a second
  // takes it to 0.5, and SetValue stops the fill at 0.
  bar.SetValue(bar.Value() - Typed<DumbbellDifficulty>()->DrainCurve.Evaluate(bar.Value()) * seconds);
  UpdateAnim(seconds);
}

void DumbbellMinigameWorker::Pressed(LeftOrRight side) {
  if (!_minigame || _minigame->IsPaused() || _minigame->State() != MinigameState::Running) {
    return;
  }
  if (side == _currentDirection) {
    DumbbellIndicatorHandler& bar = ActiveBar();
    // SetValue may finish the lift and change the active side before it returns; the combo is
    // counted after that. A bar at 0.5 with a curve value of 0.1 and a fitness factor of 1.5 goes
    // to 0.65.
    bar.SetValue(bar.Value() + Typed<DumbbellDifficulty>()->IncreaseCurve.Evaluate(bar.Value()) * _fitnessAdjester);
    ++_currentComboPoint;
    _maxComboPoints = std::max(_maxComboPoints, _currentComboPoint);
    HandleCombo(_currentComboPoint);
  } else {
    // A wrong press drains the active bar and ends the combo, while the longest combo so far is
    // kept.
    MoveHandDown(kWrongPressSeconds);
    _currentComboPoint = 0;
    HandleCombo(0);
  }
}

void DumbbellMinigameWorker::LiftCompleted() {
  // The old bar has to be emptied and dimmed before SetDirection, since ActiveBar means the other
  // bar afterwards.
  ActiveBar().SetValue(0);
  ActiveBar().SetActive(false, true);
  SetDirection(_currentDirection == LeftOrRight::Left ? LeftOrRight::Right : LeftOrRight::Left);
  ActiveBar().SetActive(true, true);
  PlayArms(_currentDirection == LeftOrRight::Left);
  _currentAnimNormalizedTime = 0;
  ++_totalPoints;
  UpdatePointsText();
  LogInfo("Lift {}: the {} arm's turn", _totalPoints, _currentDirection == LeftOrRight::Left ? "left" : "right");
  if (Time::Now() - _lastAudioTime >= _audioDelay) {
    _lastAudioTime = static_cast<float>(Time::Now());
    PlaySound(_liftAudio);
  }
}

void DumbbellMinigameWorker::PlayArms(bool leftUp) {
  if (!_bodyParts) {
    return;
  }
  // Both clips start frozen. The rising arm stays so, because UpdateAnim places it by the bar's
  // value; the sinking arm is then given speed 1 and plays by itself.
  const auto play = [this](int layer, const char* name) {
    if (const auto clip = _clips.find(name); clip != _clips.end()) {
      _bodyParts->Layer(layer).Play(clip->second, 0.15f)->speed = 0;
    }
  };
  play(leftUp ? kLeftArmLayer : kRightArmLayer, leftUp ? kLeftUpClip : kRightUpClip);
  play(leftUp ? kRightArmLayer : kLeftArmLayer, leftUp ? kRightDownClip : kLeftDownClip);
  if (const auto down = _bodyParts->Layer(leftUp ? kRightArmLayer : kLeftArmLayer).CurrentState()) {
    down->speed = 1;
  }
}

void DumbbellMinigameWorker::UpdateAnim(float seconds) {
  // The arm eases towards the bar's value: a step of 0.1 seconds covers 0.3 of the gap, so 0 moves
  // to 0.15 when the bar is at 0.5. The clamp keeps long steps from overshooting; the half second
  // of a wrong press lands right on the value.
  _currentAnimNormalizedTime +=
      std::clamp(kAnimFollow * seconds, 0.0f, 1.0f) * (ActiveBar().Value() - _currentAnimNormalizedTime);
  if (!_bodyParts) {
    return;
  }
  const int layer = _currentDirection == LeftOrRight::Left ? kLeftArmLayer : kRightArmLayer;
  if (const auto state = _bodyParts->Layer(layer).CurrentState()) {
    // Kept just short of 1, so the clip is not driven to its end.
    state->SetNormalizedTime(std::clamp(_currentAnimNormalizedTime, 0.0f, 0.999f));
  }
}

void DumbbellMinigameWorker::UpdatePointsText() {
  if (_minigameStatsUX) {
    _minigameStatsUX->SetScoreNumber(static_cast<float>(_totalPoints), true);
  }
}

void DumbbellMinigameWorker::FinishGame() {
  // Listeners go first, so a late press can no longer score while the bars are taken down. The
  // points stay until the next reset.
  Unsubscribe();
  ToggleStatUI(false);
  if (_directionIndicatorUX) {
    _directionIndicatorUX->Toggle(false);
  }
  _comboUX->Hide();
  _leftBar->Terminate();
  _rightBar->Terminate();
  _leftBar->Show(false);
  _rightBar->Show(false);
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->Hide();
  }
}

void DumbbellMinigameWorker::BeginExitSequence() {
  _minigamePlayer->BeginExitSequence();
  if (_bodyParts) {
    _bodyParts->Stop();
    if (const auto clip = _clips.find(kEndClip); clip != _clips.end()) {
      _bodyParts->Layer(kBodyLayer).Play(clip->second);
    }
  }
  if (_minigame) {
    _minigame->CameraController().SetCameraIndex(MinigameCameraController::kFixedCamInd);
  }
  _swap.Stop();
  _swap = SwapLater(_endSwitchTime, false);
}

void DumbbellMinigameWorker::FinishExitSequnece() {
  // The reset below swaps the objects back at once, so the waiting swap is no longer needed.
  _swap.Stop();
  RestoreInitialState();
  _minigamePlayer->Terminate();
}

void DumbbellMinigameWorker::SetScore(float score) {
  _totalPoints = static_cast<int>(score);
  UpdatePointsText();
}

}  // namespace hg
