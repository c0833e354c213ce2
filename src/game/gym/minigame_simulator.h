#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/drills/simulators.h"

namespace hg {

class Button;
class DifficultySelectionMenuUX;
class IMinigameRunner;
class Minigame;
class MinigameDifficulty;
class Text;

class IScoreCalculator {
 public:
  virtual ~IScoreCalculator() = default;
  // -1 when there is nothing to draw from.
  virtual float Calculate(const MinigameDifficulty& difficulty) = 0;
};

class IRunnerController {
 public:
  virtual ~IRunnerController() = default;
  virtual void Initialize(float score, std::shared_ptr<const MinigameDifficulty> difficulty) = 0;
};

// A workout's score near his best for that difficulty.
class MiniGameScoreCalculator final : public Component, public IScoreCalculator {
 public:
  static void Describe(Type<MiniGameScoreCalculator>& type);

  float Calculate(const MinigameDifficulty& difficulty) override;

 private:
  float _minScoreOffset = 20;
  Handle<Minigame> _minigame;
};

// Hands a game the score and the difficulty of a skipped workout.
class MiniGameRunnerController final : public IRunnerController {
 public:
  explicit MiniGameRunnerController(IMinigameRunner& runner) : _runner(&runner) {}
  void Initialize(float score, std::shared_ptr<const MinigameDifficulty> difficulty) override;

 private:
  IMinigameRunner* _runner;
};

// Ends a workout at once with the score its game holds.
class MiniGameSimulator final : public ISimulator {
 public:
  explicit MiniGameSimulator(Minigame& minigame) : _miniGame(&minigame) {}
  void Simulate() override;

 private:
  Minigame* _miniGame;
};

// The skip button of a machine's cards: live for a difficulty with a best score, priced in gems or an ad.
class MiniGameSimulateUI final : public Component {
 public:
  static void Describe(Type<MiniGameSimulateUI>& type);

  Event<> OnSimulate;

 private:
  void OnCreate() override;
  void OnDifficultySelected(const std::shared_ptr<const MinigameDifficulty>& difficulty);

  Handle<Minigame> _miniGame;
  Handle<DifficultySelectionMenuUX> _difficultySelectionMenu;
  Handle<Button> _simulateButton;
  Handle<Text> _simulateButtonText;
  Handle<GameObject> _gemObject;
  Handle<GameObject> _freeObject;
  Handle<GameObject> _ticketObject;
};

// Plays the picked difficulty for him: its minutes pass and it ends and pays as a played workout does.
class MiniGameSimulatorController final : public Component {
 public:
  static void Describe(Type<MiniGameSimulatorController>& type);

  void Simulate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Wire();
  void Run(std::shared_ptr<const MinigameDifficulty> difficulty);

  Handle<MiniGameSimulateUI> _miniGameSimulateUI;
  Handle<DifficultySelectionMenuUX> _difficultySelectionMenu;
  Handle<Minigame> _miniGame;
  std::unique_ptr<ISimulator> _simulator;
  std::unique_ptr<ITimeSkipper> _timeSkipper;
  Handle<IScoreCalculator> _scoreCalculator;
  std::unique_ptr<IRunnerController> _runnerController;
};

}  // namespace hg
