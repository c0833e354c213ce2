#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/gym/minigame_station.h"
#include "game/gym/runners.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/widgets/combo_counter.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

// Where a mark counts as lost.
constexpr float kLostValue = 0.99f;
constexpr float kEffectSeconds = 0.6f;

}  // namespace

void SkippingRopeDifficulty::Describe(Type<SkippingRopeDifficulty>& type) {
  using Self = SkippingRopeDifficulty;
  type.Field("zoneStart", &Self::ZoneStart).Field("zoneSize", &Self::ZoneSize);
  type.Field("minZoneScale", &Self::MinZoneScale).Field("optimalFitnessScore", &Self::OptimalFitnessScore);
  type.Field("frequencyCurve", &Self::FrequencyCurve).Field("risePerSecondCurve", &Self::RisePerSecondCurve);
  type.Field("successfullJumpPoint", &Self::SuccessfullJumpPoint);
}
HG_REGISTER(SkippingRopeDifficulty, MinigameDifficulty)

Zone SkippingRopeDifficulty::GetInitialZone(float fitness) const {
  const float factor = 1 + (fitness - OptimalFitnessScore) / (100 - OptimalFitnessScore);
  const float size = ZoneSize * std::max(MinZoneScale, factor);
  return {.ZoneType = ZoneType::GoodZone, .StartValue = std::min(ZoneStart, 1 - size), .Size = size};
}

void SkippingRopeIndicator::Describe(Type<SkippingRopeIndicator>& type) {
  type.Field("activeImage", &SkippingRopeIndicator::_activeImage)
      .Field("inactiveImage", &SkippingRopeIndicator::_inactiveImage)
      .Field("particlePosition", &SkippingRopeIndicator::_particlePosition);
}
HG_REGISTER(SkippingRopeIndicator, BarIndicator)

void SkippingRopeZoneUX::Describe(Type<SkippingRopeZoneUX>& type) {
  type.Field("midZoneRatio", &SkippingRopeZoneUX::_midZoneRatio).Field("midZone", &SkippingRopeZoneUX::_midZone);
}
HG_REGISTER(SkippingRopeZoneUX, ZoneUX)

void SkippingRopeZoneUX::PlaceZone(DefaultIndicatorBarUX& display, const Zone& zone, float offset) {
  ZoneUX::PlaceZone(display, zone, offset);
  if (!_midZone) {
    return;
  }
  const float scale = _midZone->LocalScale().x == 0 ? 1 : _midZone->LocalScale().x;
  RectOf(*_midZone).SetWidth(_midZoneRatio * display.GetMaxZoneSize() * zone.Size / scale);
}

void SkippingRopeIndicator::InvokeZoneChanged(const ZoneChangedArgs& args) {
  BarIndicator::InvokeZoneChanged(args);
  SwitchImage(args.NewZoneType == ZoneType::GoodZone);
}

void SkippingRopeIndicator::SwitchImage(bool active) {
  if (_activeImage) {
    _activeImage->SetActive(active);
  }
  if (_inactiveImage) {
    _inactiveImage->SetActive(!active);
  }
}

void SkippingRopeMinigameRunner::Describe(Type<SkippingRopeMinigameRunner>& type) {
  using Self = SkippingRopeMinigameRunner;
  type.Field("indicatorBarController", &Self::_indicatorBarController).Field("markTemplate", &Self::_markTemplate);
  type.Field("successEffect", &Self::_successEffect).Field("failEffect", &Self::_failEffect);
  type.Field("skippingRopeAudio", &Self::_skippingRopeAudio).Field("ropeAnimator", &Self::_ropeAnimator);
  type.Field("jumpButton", &Self::_jumpButton).Field("objectsToDisable", &Self::_objectsToDisable);
  type.Field("objectsToEnable", &Self::_objectsToEnable).Field("onEndSwitchTime", &Self::_onEndSwitchTime);
  type.Method("JumpInputReceived", &Self::JumpInputReceived);
}
HG_REGISTER(SkippingRopeMinigameRunner, MinigameRunnerBase)

void SkippingRopeMinigameRunner::Initialize() {
  if (_minigameStatsUX) {
    _minigameStatsUX->SetValues({1, 2, 3, 4, 5});
  }
  _objectsToCleanUp.clear();
  RestoreInitialState();
}

void SkippingRopeMinigameRunner::Unsubscribe() {
  if (InputAction* jump = TakeAction("Action")) {
    jump->Performed.Unsubscribe(this);
  }
}

void SkippingRopeMinigameRunner::RestoreInitialState() {
  _elapsedTime = 0;
  _successfullJumpCount = 0;
  _currentComboPoint = 0;
  _maxComboPoints = 0;
  _lastSpawnTime = 0;
  _totalPoints = 0;
  _currentComboIndex = -1;
  const std::vector<Handle<BarIndicator>> marks = _indicatorBarController->Indicators();
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    if (*mark) {
      _indicatorBarController->RemoveIndicator(**mark);
      Destroy(&(*mark)->Owner());
    }
  }
  for (const Handle<GameObject>& effect : _objectsToCleanUp) {
    if (effect) {
      ObjectPool::Return(effect.Get());
    }
  }
  _objectsToCleanUp.clear();
  _comboUX->SetComboNumber(0);
  _comboUX->Hide();
  _indicatorBarController->RestoreInitialState();
  _minigamePlayer->RestoreInitialState();
  SwitchObjects(true);
  ToggleStatUI(false);
  UpdateTotalPointText();
  if (_jumpButton) {
    _jumpButton->SetActive(false);
  }
}

void SkippingRopeMinigameRunner::BeginStartSequence(float waitDuration) {
  RestoreInitialState();
  _minigamePlayer->BeginStartSequence(waitDuration);
  SetRopeTrigger("OnStart");
  SwitchObjects(false);
}

void SkippingRopeMinigameRunner::StartGame(Minigame& minigame) {
  _minigame = &minigame;
  _minigamePlayer->Initialize(*this);
  const SkippingRopeDifficulty& difficulty = *Typed<SkippingRopeDifficulty>();
  _indicatorBarController->Bar().SetZones(
      {difficulty.GetInitialZone(difficulty.GetPlayerStat<FitnessStat>()->ModifiedValue())});
  _indicatorBarController->Initialize();
  TakeAction("Action")->Performed.Subscribe(this, &SkippingRopeMinigameRunner::JumpInputReceived);
  minigame.CameraController().SetCameraIndex(MinigameCameraController::kSmoothCamInd);
  SpawnIndicator();
  ToggleStatUI(true);
  ShowRemaining(difficulty.GameDuration);
  if (_jumpButton) {
    _jumpButton->SetActive(true);
  }
  _comboUX->Show();
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->Show();
    _miniGameTutorial->ShowTutorialHand(0);
  }
}

void SkippingRopeMinigameRunner::FinishGame() {
  Unsubscribe();
  if (_minigame) {
    _minigame->CameraController().SetCameraIndex(MinigameCameraController::kFixedCamInd);
  }
  ToggleStatUI(false);
  _comboUX->Hide();
  _indicatorBarController->Terminate();
  if (_jumpButton) {
    _jumpButton->SetActive(false);
  }
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->Hide();
  }
}

void SkippingRopeMinigameRunner::UpdateMinigame(float deltaTime) {
  const SkippingRopeDifficulty& difficulty = *Typed<SkippingRopeDifficulty>();
  _elapsedTime += deltaTime;
  ShowRemaining(difficulty.GameDuration - _elapsedTime);
  _indicatorBarController->UpdateZones();
  const float x = _elapsedTime / difficulty.GameDuration;
  _indicatorBarController->MoveAllIndicators(difficulty.RisePerSecondCurve.Evaluate(x) * deltaTime);
  if (_elapsedTime >= _lastSpawnTime && _elapsedTime >= _lastSpawnTime + 1 / difficulty.FrequencyCurve.Evaluate(x)) {
    SpawnIndicator();
    _lastSpawnTime = _elapsedTime;
  }
  const std::vector<Handle<BarIndicator>> marks = _indicatorBarController->Indicators();
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    if (*mark && (*mark)->CurrentValue() >= kLostValue) {
      DestroyIndicator(**mark, false);
      _currentComboPoint = 0;
      HandleCombo(0);
    }
  }
  if (_elapsedTime > difficulty.GameDuration) {
    _minigame->FinishCommand();
  }
}

void SkippingRopeMinigameRunner::SpawnIndicator() {
  const Handle<GameObject> mark = Instantiate(_markTemplate.Get(), &_indicatorBarController->Owner());
  mark->SetActive(true);
  _indicatorBarController->AddIndicator(*mark->GetComponent<BarIndicator>());
}

void SkippingRopeMinigameRunner::JumpInputReceived() {
  if (!_minigame || _minigame->IsPaused() || _minigame->State() != MinigameState::Running) {
    return;
  }
  for (const Handle<BarIndicator>& mark : _indicatorBarController->Indicators()) {
    if (mark && mark->CurrentZone() == ZoneType::GoodZone) {
      DestroyIndicator(*mark, true);
      SuccessfullJump();
      return;
    }
  }
  UnsuccessfullJump();
}

void SkippingRopeMinigameRunner::SuccessfullJump() {
  ++_successfullJumpCount;
  _totalPoints += Typed<SkippingRopeDifficulty>()->SuccessfullJumpPoint;
  UpdateTotalPointText();
  SetRopeTrigger("OnJump");
  if (_ropeAnimator) {
    _ropeAnimator->SetEnabled(true);
  }
  ++_currentComboPoint;
  _maxComboPoints = std::max(_maxComboPoints, _currentComboPoint);
  HandleCombo(_currentComboPoint);
  PlaySound(_skippingRopeAudio);
}

void SkippingRopeMinigameRunner::UnsuccessfullJump() {
  if (!_indicatorBarController->Indicators().empty()) {
    DestroyIndicator(*_indicatorBarController->Indicators().front(), false);
  }
  SetRopeTrigger("OnStop");
  _currentComboPoint = 0;
  HandleCombo(0);
}

void SkippingRopeMinigameRunner::DestroyIndicator(BarIndicator& mark, bool success) {
  _indicatorBarController->RemoveIndicator(mark);
  GameObject* anchor = static_cast<SkippingRopeIndicator&>(mark).ParticlePosition();
  const Handle<GameObject> effectTemplate = success ? _successEffect : _failEffect;
  if (effectTemplate) {
    const Handle<GameObject> effect = ObjectPool::Spawn(effectTemplate.Get(), mark.Owner().Parent());
    RectOf(*effect).SetAnchoredPosition(RectOf(*anchor).AnchoredPosition());
    _objectsToCleanUp.push_back(effect);
    DelayedCall(effect, kEffectSeconds, [effect] { ObjectPool::Return(effect.Get()); }).SetUnscaled(false);
  }
  Destroy(&mark.Owner());
}

void SkippingRopeMinigameRunner::UpdateTotalPointText() {
  if (_minigameStatsUX) {
    _minigameStatsUX->SetScoreNumber(static_cast<float>(_totalPoints), true);
  }
}

void SkippingRopeMinigameRunner::SetRopeTrigger(const std::string& name) const {
  _minigamePlayer->SetTrigger(name);
  if (_ropeAnimator) {
    _ropeAnimator->SetTrigger(name);
  }
}

void SkippingRopeMinigameRunner::SwitchObjects(bool initialState) {
  for (const Handle<GameObject>& object : _objectsToDisable) {
    object->SetActive(initialState);
  }
  for (const Handle<GameObject>& object : _objectsToEnable) {
    object->SetActive(!initialState);
  }
}

void SkippingRopeMinigameRunner::BeginExitSequence() {
  _minigamePlayer->BeginExitSequence();
  SetRopeTrigger("OnEnd");
  _swap.Stop();
  _swap = SwitchBackLater();
}

Task<> SkippingRopeMinigameRunner::SwitchBackLater() {
  co_await Delay(_onEndSwitchTime);
  SwitchObjects(true);
}

void SkippingRopeMinigameRunner::FinishExitSequnece() {
  RestoreInitialState();
  _minigamePlayer->Terminate();
}

void SkippingRopeMinigameRunner::Pause() {
  MinigameRunnerBase::Pause();
  if (_ropeAnimator) {
    _ropeAnimator->SetEnabled(false);
  }
}

void SkippingRopeMinigameRunner::Resume() {
  MinigameRunnerBase::Resume();
  if (_ropeAnimator) {
    _ropeAnimator->SetEnabled(true);
  }
}

void SkippingRopeMinigameRunner::SetScore(float score) {
  _totalPoints = static_cast<int>(score);
  UpdateTotalPointText();
}

}  // namespace hg
