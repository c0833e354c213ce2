/*
 * Lets the player skip a gym workout from the difficulty cards for a score drawn near the saved
 * best. Once the minigame raises MiniGameInitialized, the controller builds its helpers and
 * listens for the button's OnSimulate. A press goes through payment to Run, which draws the score,
 * passes the game's minutes, hands score and difficulty to the runner and then ends the workout.
 * The closing step is given no score of its own, so the runner must be filled before it.
 */
#include "game/gym/minigame_simulator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/gym/difficulty_menu.h"
#include "game/gym/minigame.h"
#include "game/services/ads/ads.h"
#include "game/services/remote_config/remote_config.h"

namespace hg {
namespace {

int GymSimulatorCost() {
  return RemoteConfig<ManuelSimulateConfig>().GymSimulatorCost;
}

}  // namespace

void MiniGameScoreCalculator::Describe(Type<MiniGameScoreCalculator>& type) {
  type.Field("minScoreOffset", &MiniGameScoreCalculator::_minScoreOffset)
      .Field("minigame", &MiniGameScoreCalculator::_minigame);
}
HG_REGISTER(MiniGameScoreCalculator, Component, IScoreCalculator)

float MiniGameScoreCalculator::Calculate(const MinigameDifficulty& difficulty) {
  if (!_minigame) {
    return -1;
  }
  const float best = static_cast<float>(std::stoi(_minigame->GetHighestScore(difficulty.DifficultyId)));
  if (best <= 0) {
    return -1;
  }
  // The lower end stops at zero so that a small best cannot give a negative score, and the upper
  // end lies above the best, so a skipped workout can slightly beat it. With the default offset of
  // 20, a best of 50 draws from 30 to 51 and a best of 10 from 0 to 11.
  return Rng().Range(std::max(best - _minScoreOffset, 0.0f), best + 1);
}

void MiniGameRunnerController::Initialize(float score, std::shared_ptr<const MinigameDifficulty> difficulty) {
  _runner->SetScore(score);
  _runner->SetDifficulty(std::move(difficulty));
}

void MiniGameSimulator::Simulate() {
  // FinishCommand leaves the machine unscored when the workout has not started, so the state moves
  // past the cards first.
  _miniGame->ChangeMiniGameState(MinigameState::EndSequence);
  _miniGame->FinishCommand();
}

void MiniGameSimulateUI::Describe(Type<MiniGameSimulateUI>& type) {
  using Self = MiniGameSimulateUI;
  type.Field("miniGame", &Self::_miniGame).Field("difficultySelectionMenu", &Self::_difficultySelectionMenu);
  type.Field("simulateButton", &Self::_simulateButton).Field("simulateButtonText", &Self::_simulateButtonText);
  type.Field("gemObject", &Self::_gemObject).Field("freeObject", &Self::_freeObject);
  type.Field("ticketObject", &Self::_ticketObject);
}
HG_REGISTER(MiniGameSimulateUI, Component)

void MiniGameSimulateUI::OnCreate() {
  _simulateButtonText->SetText(Translate("UI/Gym/SimulateFor", GymSimulatorCost()));
  _simulateButton->Clicked.Subscribe(this, [this] { OnSimulate.Raise(); });
  _difficultySelectionMenu->OnDifficultySelected.Subscribe(this, &MiniGameSimulateUI::OnDifficultySelected);
}

void MiniGameSimulateUI::OnDifficultySelected(const std::shared_ptr<const MinigameDifficulty>& difficulty) {
  const auto best = ParseInteger(_miniGame->GetHighestScore(difficulty->DifficultyId));
  // A best that is zero or does not parse keeps the button off, since Calculate needs a positive
  // best to draw from.
  _simulateButton->SetInteractable(best.value_or(-1) > 0);
  const int cost = GymSimulatorCost();
  const bool free = Simulation::IsFree(cost);
  // A ticket counts only when the skip is free, so exactly one of the three price states holds:
  // gems, free or ticket.
  const bool ticket = free && Service<IAdManager>()->CanGiveRewardWithTicket();
  if (_gemObject) {
    _gemObject->SetActive(!free);
  }
  if (_freeObject) {
    _freeObject->SetActive(free && !ticket);
  }
  if (_ticketObject) {
    _ticketObject->SetActive(ticket);
  }
  _simulateButtonText->SetText(free ? Translate(ticket ? "Training/SimulateTicket" : "Training/SimulateFree")
                                    : Translate("UI/Gym/SimulateFor", cost));
}

void MiniGameSimulatorController::Describe(Type<MiniGameSimulatorController>& type) {
  using Self = MiniGameSimulatorController;
  type.Field("miniGameSimulateUI", &Self::_miniGameSimulateUI);
  type.Field("difficultySelectionMenu", &Self::_difficultySelectionMenu).Field("miniGame", &Self::_miniGame);
}
HG_REGISTER(MiniGameSimulatorController, Component)

void MiniGameSimulatorController::OnEnable() {
  if (_miniGame) {
    _miniGame->MiniGameInitialized.Subscribe(this, &MiniGameSimulatorController::Wire);
  }
}

void MiniGameSimulatorController::OnDisable() {
  if (_miniGame) {
    _miniGame->MiniGameInitialized.Unsubscribe(this);
  }
  if (_miniGameSimulateUI) {
    _miniGameSimulateUI->OnSimulate.Unsubscribe(this);
  }
}

void MiniGameSimulatorController::Wire() {
  _simulator = std::make_unique<MiniGameSimulator>(*_miniGame);
  _runnerController = std::make_unique<MiniGameRunnerController>(_miniGame->Runner());
  _scoreCalculator = GetComponent<IScoreCalculator>();
  if (!_scoreCalculator) {
    LogError("Score calculator not found");
    return;
  }
  // Should MiniGameInitialized be raised again, dropping the old subscription first keeps one
  // press from running Simulate twice.
  _miniGameSimulateUI->OnSimulate.Unsubscribe(this);
  _miniGameSimulateUI->OnSimulate.Subscribe(this, &MiniGameSimulatorController::Simulate);
}

void MiniGameSimulatorController::Simulate() {
  std::shared_ptr<const MinigameDifficulty> difficulty = _difficultySelectionMenu->CurrentSelectedDifficulty();
  // Checked before payment, so a press outside the card screen costs nothing.
  if (!difficulty || _miniGame->State() != MinigameState::DifficultySelection) {
    return;
  }
  // The lambda holds its own reference to the difficulty, so a later change of selection does not
  // alter what was paid for.
  Simulation::PayFor(GymSimulatorCost(), Bind(this, [this, difficulty] { Run(difficulty); }), *this);
}

void MiniGameSimulatorController::Run(std::shared_ptr<const MinigameDifficulty> difficulty) {
  const float score = _scoreCalculator->Calculate(*difficulty);
  // Halves round to the even minute in the default rounding mode: 90 seconds give 2, 150 also give
  // 2, and 20 give 0.
  const int minutes = static_cast<int>(std::nearbyint(difficulty->GameDuration / 60));
  if (!_timeSkipper) {
    _timeSkipper = std::make_unique<DefaultTimeSkipper>();
  }
  _timeSkipper->SetTime({.Days = 0, .Hours = 0, .Minutes = minutes});
  _timeSkipper->Skip();
  _runnerController->Initialize(score, difficulty);
  _simulator->Simulate();
  _difficultySelectionMenu->HideSelectionUI();
}

}  // namespace hg
