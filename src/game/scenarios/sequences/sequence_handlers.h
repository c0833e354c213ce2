#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/time/timers.h"
#include "game/scenarios/scenario_data.h"
#include "game/scenarios/shooting/shootable_item.h"

namespace hg {

class FootballScenarioManager;
class ScenarioMinigameBase;
class SequenceOptionsUI;
class SequenceUIHandler;
class ShootingController;

// Takes over when a scenario's timeline reaches the player's moment, and turns his inaction into a result when the
// slow motion runs out.
class SequenceHandlerBase : public Component, public IPausable {
 public:
  virtual void Initialize(FootballScenarioManager& manager, std::shared_ptr<FootballScenarioData> scenarioData);
  virtual void StartSequence() {}
  virtual void CancelSequence() {}
  virtual void Clear();
  void RemoveCallbacksOf(const Object& listener);

  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

  Event<ScenarioResult> OnSequenceSuccess;
  Event<ScenarioResult> OnSequenceFail;

 protected:
  void OnCreate() override;
  virtual void OnSlowMoTimerStopped() = 0;
  // The player has acted, or his time is up.
  void EndSlowMotion();
  void OnUpdate() override;
  bool IsPaused() const { return _isPaused; }

  Handle<FootballScenarioManager> _footballScenarioManager;
  std::shared_ptr<FootballScenarioData> _scenarioData;
  CountdownTimer _slowMoTimer;

 private:
  bool _isPaused = false;
};

class ShootingSequenceHandler final : public SequenceHandlerBase {
 public:
  static void Describe(Type<ShootingSequenceHandler>& type);

  void Initialize(FootballScenarioManager& manager, std::shared_ptr<FootballScenarioData> scenarioData) override;
  void StartSequence() override;
  void CancelSequence() override;
  void Clear() override;
  ShootTrajectoryData GetLatestTrajectory() const;

  void Pause() override;
  void Resume() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnSlowMoTimerStopped() override;
  void MissTheChance();
  void OnShoot(const ShootTrajectoryData& trajectory);
  void OnScored();
  void OnFailedToScore(ScenarioResult result);
  // Lets the moment sink in first.
  void ReportAfterReaction(const std::string& reactionAudio, Tween::Callback report);
  void SubscribeToShotResults();
  void UnsubscribeToShotResults();

  Handle<ShootingController> _shootingController;
  std::string _goalReactionAudio = "GoalReaction";
  std::string _missReactionAudio = "MissReaction";
  Tween _waitTween;
  // Seconds left to finish a shot that was under way when the time ran out; 0 when none is.
  float _strokeGrace = 0;
};

// Runs the scenario's mini-games and sends the timeline down the branch that each earns.
class MinigameSequenceHandler final : public SequenceHandlerBase {
 public:
  void StartSequence() override;
  void CancelSequence() override;
  void Clear() override;

 private:
  void OnSlowMoTimerStopped() override;
  void Finish(bool success);
  // The entry at the chain's running count, or the last one once the count has run past them.
  const MinigameScenarioData& CurrentEntry() const;

  Handle<ScenarioMinigameBase> _minigame;
  Scope _listening;
};

// Offers a choice of branches, or just lets a cut-scene run. It reports to the manager directly.
class FillerSequenceHandler final : public SequenceHandlerBase {
 public:
  static void Describe(Type<FillerSequenceHandler>& type);

  void Initialize(FootballScenarioManager& manager, std::shared_ptr<FootballScenarioData> scenarioData) override;
  void Clear() override;
  // A timeline signal.
  void ShowSelectionUI();

 private:
  void OnSlowMoTimerStopped() override;
  void OnSelectionMade(int index);
  // Without an option the scenario ends at once.
  void Take(const OptionData* option);

  Handle<SequenceUIHandler> _uiHandler;
  Handle<SequenceOptionsUI> _sequenceUI;
};

}  // namespace hg
