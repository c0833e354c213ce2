/*
 * Runs a game in which the player presses left and right in turn to cover distance before the time
 * runs out. Pressed compares a press with the awaited side and passes it to CorrectInputReceived
 * or WrongInputReceived, which set the combo and the flag that UpdateMinigame reads to add
 * distance. Speed is a base velocity scaled by fitness, times a curve over the combo.
 * BeginStartSequence clears the counters, StartGame then subscribes the inputs and shows the
 * widgets, and FinishGame or Dispose ends the subscriptions.
 */
#include "game/gym/runners.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input_action.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "game/core/time/game_clock.h"
#include "game/gym/minigame_station.h"
#include "game/player/stats/stat_kinds.h"
#include "game/ui/widgets/combo_counter.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/game_audio_source.h"
#include "game/world/input/input_manager.h"

namespace hg {
namespace {

// The linear map of fitness from the optimal score..100 onto 1..2, not clamped.
float FitnessFactor(const MinigameDifficulty& difficulty, float optimal) {
  const float fitness = difficulty.GetPlayerStat<FitnessStat>()->ModifiedValue();
  // With an optimal score of 60, a fitness of 80 gives 1 + 20 / 40 = 1.5 and a fitness of 40 gives
  // 0.5, so a score below the optimum slows the runner.
  return 1 + (fitness - optimal) / (100 - optimal);
}

}  // namespace

void TreadmillDifficulty::Describe(Type<TreadmillDifficulty>& type) {
  using Self = TreadmillDifficulty;
  type.Field("optimalFitnessScore", &Self::OptimalFitnessScore);
  type.Field("comboRequiredForMaximum", &Self::ComboRequiredForMaximum);
  type.Field("velocityWithComboPoint", &Self::VelocityWithComboPoint).Field("baseVelocity", &Self::BaseVelocity);
  type.Field("resetDurationWithoutInput", &Self::ResetDurationWithoutInput);
}
HG_REGISTER(TreadmillDifficulty, MinigameDifficulty)

float TreadmillDifficulty::GetVelocityMultiplier(int combo) const {
  // The casts keep the fraction: a combo of 5 with 20 required reads the curve at 0.25, where
  // integer division would give 0.
  return VelocityWithComboPoint.Evaluate(static_cast<float>(combo) / static_cast<float>(ComboRequiredForMaximum));
}

float TreadmillDifficulty::FitVelocity() const {
  return FitnessFactor(*this, OptimalFitnessScore) * BaseVelocity;
}

void TreadmillMinigameRunner::Describe(Type<TreadmillMinigameRunner>& type) {
  type.Field("directionIndicatorUX", &TreadmillMinigameRunner::_directionIndicatorUX)
      .Field("treadmillAudio", &TreadmillMinigameRunner::_treadmillAudio);
  type.Method("LeftInputReceived", &TreadmillMinigameRunner::LeftInputReceived)
      .Method("RightInputReceived", &TreadmillMinigameRunner::RightInputReceived);
}
HG_REGISTER(TreadmillMinigameRunner, MinigameRunnerBase)

void TreadmillMinigameRunner::Initialize() {
  if (_minigameStatsUX) {
    // The thresholds go in before RestoreInitialState draws a score of 0: without thresholds
    // MinigameStatsUX takes the ratio as 1 and shows the active trophy colour.
    _minigameStatsUX->SetValues({1, 2, 3, 4, 5});
  }
  RestoreInitialState();
  if (const auto audio = FindService<IAudioManager>()) {
    _audioSource = audio->GetAudioSource(&Owner(), _treadmillAudio);
    if (_audioSource) {
      _audioSource->SetClip(_treadmillAudio);
    }
  }
}

void TreadmillMinigameRunner::Dispose() {
  // Unsubscribes here too, so that a runner disposed before FinishGame leaves no handler bound to
  // it.
  Unsubscribe();
  if (_audioSource) {
    _audioSource->ReturnToPool();
  }
}

void TreadmillMinigameRunner::Unsubscribe() {
  for (const char* name : {"Left", "Right"}) {
    if (InputAction* action = TakeAction(name)) {
      action->Performed.Unsubscribe(this);
    }
  }
}

void TreadmillMinigameRunner::RestoreInitialState() {
  _elapsedTime = 0;
  _totalDistance = 0;
  _currentComboPoint = 0;
  _maxComboPoints = 0;
  // No distance counts until the first correct press sets this flag.
  _lastInputWasCorrect = false;
  _currentComboIndex = -1;
  _awaitingInputDirection = LeftOrRight::Left;
  _durationSinceLastCorrectInput = 0;
  ToggleStatUI(false);
  if (_directionIndicatorUX) {
    _directionIndicatorUX->Toggle(false);
  }
  _comboUX->SetComboNumber(0);
  _comboUX->Hide();
  UpdatePointsText();
  _minigamePlayer->RestoreInitialState();
}

void TreadmillMinigameRunner::BeginStartSequence(float waitDuration) {
  // StartGame does not clear the counters, so a replay relies on this reset to begin from zero
  // distance and combo.
  RestoreInitialState();
  _minigamePlayer->BeginStartSequence(waitDuration);
  _minigamePlayer->SetTrigger("OnEnter");
}

void TreadmillMinigameRunner::StartGame(Minigame& minigame) {
  _minigame = &minigame;
  _minigamePlayer->Initialize(*this);
  const TreadmillDifficulty& difficulty = *Typed<TreadmillDifficulty>();
  // Read once per game: a change of fitness during play does not alter the base velocity, while
  // the combo curve is evaluated anew for each frame that adds distance.
  _baseVelocity = difficulty.FitVelocity();
  _resetDurationWithoutInput = difficulty.ResetDurationWithoutInput;
  TakeAction("Left")->Performed.Subscribe(this, &TreadmillMinigameRunner::LeftInputReceived);
  TakeAction("Right")->Performed.Subscribe(this, &TreadmillMinigameRunner::RightInputReceived);
  ToggleStatUI(true);
  ShowRemaining(difficulty.GameDuration);
  if (_directionIndicatorUX) {
    _directionIndicatorUX->Toggle(true);
  }
  _comboUX->Show();
  ShowSide();
  if (_audioSource) {
    _audioSource->PlayAudio();
  }
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->Show();
  }
}

void TreadmillMinigameRunner::FinishGame() {
  Unsubscribe();
  ToggleStatUI(false);
  if (_directionIndicatorUX) {
    _directionIndicatorUX->Toggle(false);
  }
  _comboUX->Hide();
  if (_audioSource) {
    _audioSource->Stop();
  }
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->Hide();
  }
}

// Time runs first, then the timeout check, then the distance. The frame that hits the timeout
// therefore adds nothing, and the last frame still counts before FinishCommand.
void TreadmillMinigameRunner::UpdateMinigame(float deltaTime) {
  const float duration = _difficulty->GameDuration;
  _elapsedTime += deltaTime;
  ShowRemaining(duration - _elapsedTime);
  _durationSinceLastCorrectInput += deltaTime;
  // WrongInputReceived does not clear this timer, so past the limit the branch runs on each update
  // and holds the combo at 0 until a correct press.
  if (_resetDurationWithoutInput <= _durationSinceLastCorrectInput) {
    WrongInputReceived();
  }
  if (_lastInputWasCorrect) {
    // A multiplier of 1.5, a base velocity of 4 and a frame of 0.02 s add 0.12.
    _totalDistance +=
        Typed<TreadmillDifficulty>()->GetVelocityMultiplier(_currentComboPoint) * _baseVelocity * deltaTime;
    UpdatePointsText();
  }
  if (_elapsedTime >= duration) {
    _minigame->FinishCommand();
  }
}

void TreadmillMinigameRunner::Pressed(LeftOrRight side) {
  // Presses are dropped until StartGame has stored the minigame, and while it is paused or not
  // running, so they can neither build nor break a combo.
  if (!_minigame || _minigame->IsPaused() || _minigame->State() != MinigameState::Running) {
    return;
  }
  if (side == _awaitingInputDirection) {
    CorrectInputReceived();
  } else {
    WrongInputReceived();
  }
}

void TreadmillMinigameRunner::CorrectInputReceived() {
  _awaitingInputDirection = _awaitingInputDirection == LeftOrRight::Left ? LeftOrRight::Right : LeftOrRight::Left;
  // Comes after the flip, so that the indicator shows the side to press next.
  ShowSide();
  _durationSinceLastCorrectInput = 0;
  _lastInputWasCorrect = true;
  ++_currentComboPoint;
  _maxComboPoints = std::max(_maxComboPoints, _currentComboPoint);
  HandleCombo(_currentComboPoint);
  const TreadmillDifficulty& difficulty = *Typed<TreadmillDifficulty>();
  // The animator gets a combo capped at the required one, while the counter goes on rising. With
  // 20 required, IsFast turns on at 11, since 10 is not above half.
  const int combo = std::min(_currentComboPoint, difficulty.ComboRequiredForMaximum);
  if (Animator* animator = _minigamePlayer->GetAnimator()) {
    animator->SetBool("IsFast",
                      static_cast<float>(difficulty.ComboRequiredForMaximum) * 0.5f < static_cast<float>(combo));
    animator->SetFloat("Speed", difficulty.GetVelocityMultiplier(combo));
  }
}

// The awaited side stays as it was, so after a mistake the player must still press the side
// already shown. That press starts the combo again at 1.
void TreadmillMinigameRunner::WrongInputReceived() {
  _lastInputWasCorrect = false;
  _currentComboPoint = 0;
  HandleCombo(0);
  if (Animator* animator = _minigamePlayer->GetAnimator()) {
    animator->SetBool("IsFast", false);
  }
}

void TreadmillMinigameRunner::ShowSide() {
  // Without an indicator the tutorial hand is not moved either.
  if (!_directionIndicatorUX) {
    return;
  }
  if (InPrologue() && _miniGameTutorial) {
    _miniGameTutorial->ShowTutorialHand(_awaitingInputDirection == LeftOrRight::Left ? 0 : 1);
  }
  _directionIndicatorUX->ActivateIndicator(_awaitingInputDirection);
}

void TreadmillMinigameRunner::UpdatePointsText() {
  if (!_minigameStatsUX) {
    return;
  }
  // Passing false keeps SetScoreNumber off the number text, which the next call writes with its
  // unit; only the trophies and their background change here. A distance of 12.6 reads "13m".
  _minigameStatsUX->SetScoreNumber(_totalDistance, false);
  _minigameStatsUX->SetScoreText(fmt::format("{}m", static_cast<int>(std::nearbyint(_totalDistance))));
}

void TreadmillMinigameRunner::BeginExitSequence() {
  _minigamePlayer->BeginExitSequence();
  _minigamePlayer->SetTrigger("OnExit");
}

void TreadmillMinigameRunner::Pause() {
  MinigameRunnerBase::Pause();
  if (_audioSource) {
    _audioSource->Pause();
  }
}

void TreadmillMinigameRunner::Resume() {
  MinigameRunnerBase::Resume();
  if (_audioSource) {
    _audioSource->Resume();
  }
}

void TreadmillMinigameRunner::SetScore(float score) {
  // Replaces the distance covered so far; later updates add to the new value.
  _totalDistance = score;
  UpdatePointsText();
}

}  // namespace hg
