#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/core/runtime/pause_service.h"
#include "game/match/engine/match_engine.h"
#include "game/scenarios/scenario_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

class DialogController;
class EnergyAdaptor;
class FocusAdaptor;
class MatchEngineAdaptor;
class MatchUIController;
class PreMatchAdaptor;

// The player's club. If he has none, he is given a random one.
std::shared_ptr<TeamData> GetPlayersTeam();

// Runs the match of the stadium scene, and turns what its engine reports into narration, screens and scenarios.
// When things start is up to the MatchSceneManager.
class MatchEngineManager final : public Component, public IMatchHost, public IScenarioReplayer {
 public:
  static void Describe(Type<MatchEngineManager>& type);
  // The manager of the stadium that is loaded, or null.
  static Handle<MatchEngineManager> Current();

  // Until kick-off, boosts may still change the request's rules.
  MatchData& GetMatchData() const { return *_matchData; }
  Match& GetMatch() const { return *_match; }
  // The line being narrated.
  MatchActionDialogue& CurrentActionDialogue() { return _currentActionDialogue; }
  Handle<FocusAdaptor> GetFocusAdaptor() const { return _focusAdaptor; }
  // Null in a scene without boosts.
  Handle<PreMatchAdaptor> GetPreMatchAdaptor() const { return _preMatchAdaptor; }
  const std::vector<MatchSpeedPreset>& GetMatchSpeedPresets() const { return _matchLibrary->MatchSpeedPresets; }
  MatchSpeedPreset GetDefaultMatchSpeedPreset() const;
  const MatchPositions& GetSharedPositions() const { return _matchLibrary->SharedPositions; }
  MatchPositions GetPlayerTeamPositions() const { return GetSharedPositions(); }
  // Each in its club's colour.
  std::string GetPlayerTeamName() const;
  std::string GetOpponentTeamName() const;

  void StartMatch();
  void StartSecondHalf();
  void ScenarioFinished(ScenarioResult result);
  void ReplayScenario() override;
  void SetTimeMultiplier(float multiplier);
  // Ends the engine; the match's record stays.
  void Dispose();

  // Holds the clock from outside: half time, full time, the pause menu, an injury.
  void PauseMatch() { _isExternalPause = true; }
  void ResumeMatch() { _isExternalPause = false; }
  // Holds it while the scoreboard celebrates a goal.
  void InternalPause() { _isInternalPause = true; }
  void InternalResume() { _isInternalPause = false; }
  bool IsRunning() const { return !_isExternalPause; }
  bool IsActiveAndRunning() const { return !_isExternalPause && !_isInternalPause; }

  float PlayerMatchCondition() const override;
  bool HasMatchEnergy() const override;
  float GetPlayerPositionRate() const override;
  void DecreaseEnergy() override;
  void PositionStart(const MatchAction& action) override;
  void ScenarioEnded(const MatchAction& action, ScenarioResult result) override;
  void PlayerCameOn() override;

  WiredEvent<> OnHalftime;
  Event<const MatchStats&> MatchFinished;
  // For the stadium's dressing.
  WiredEvent<> GoalScored;

 protected:
  void OnCreate() override;
  void OnDestroy() override { Dispose(); }

 private:
  void SetMatchData(std::shared_ptr<MatchData> request);
  std::shared_ptr<Match> InitializeMatchData(const MatchData& request) const;
  void CreateMatch();
  // Sets the variables that any line may use: "[Player]", "[Team]" and "[Opponent]".
  void NameTheCast() const;
  void SubscribeToRatingEvents();
  void Tick();
  void OnMatchActionFinished(const MatchActionArgs& args);
  void OnFirstPeriodFinished();
  void OnMatchFinished();

  void Announce(std::string_view dialogTreeId);
  void AddToDialogueQueue(std::shared_ptr<DialogueTree> tree, TeamType team, MatchActionImageType image, float time);
  void StartNextConversation();

  Handle<FootballScenarioManager> _footballGameplayManager;
  Handle<MatchEngineAdaptor> _matchEngineAdaptor;
  Handle<EnergyAdaptor> _energyAdaptor;
  Handle<FocusAdaptor> _focusAdaptor;
  Handle<PreMatchAdaptor> _preMatchAdaptor;
  Handle<DialogController> _dialogController;
  std::shared_ptr<MatchLibrary> _matchLibrary;
  std::shared_ptr<MatchDataGenerator> _matchDataGenerator;

  Handle<MatchUIController> _uiController;
  std::shared_ptr<MatchData> _matchData;
  std::shared_ptr<Match> _match;
  std::unique_ptr<MatchEngine> _matchEngine;
  std::deque<MatchActionDialogue> _dialogueActionQueue;
  MatchActionDialogue _currentActionDialogue;
  Scope _ratingEvents;
  bool _isExternalPause = false;
  bool _isInternalPause = false;
};

// Gives the match its frames, and stops it for the game's pause.
class MatchEngineAdaptor final : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<MatchEngineAdaptor>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override { UnregisterFromPauseService(); }
  // The end of a pause restarts only a match that the pause itself stopped.
  void Pause() override;
  void Resume() override;

  Event<> Updated;

 private:
  void OnUpdate() override { Updated.Raise(); }

  Handle<DialogController> _dialogController;
  Handle<MatchEngineManager> _matchEngineManager;
  bool _matchEngineWasRunningBeforePause = false;
};

}  // namespace hg
