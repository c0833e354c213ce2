#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/dialogue/dialogue_rewards.h"
#include "game/dialogue/scenario_dialogue.h"
#include "game/football/match_rules/match_result.h"
#include "game/player/requirements/requirement.h"
#include "game/scenarios/scenario_result.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/game_world.h"

namespace hg {

class ConversationDialogUI;
class DialogController;
class EndOfMatchRewardHolder;
class FadeHandler;
class FootballScenarioData;
class FootballScenarioManager;
class MatchEngineManager;
class MatchResultUI;
class NewsFlashDataLibrary;
class NextMatchCanvas;

enum class MatchSceneState { Pregame, MatchInProgress, Halftime, Injured, Postgame };
HG_ENUM(MatchSceneState, Pregame, MatchInProgress, Halftime, Injured, Postgame)

// Cut-scenes that play together, at the moment that their requirements describe.
class FootballScenarioGroup final : public Asset {
 public:
  static void Describe(Type<FootballScenarioGroup>& type);

  std::vector<std::shared_ptr<FootballScenarioData>> ScenarioDatas;
  RequirementController Requirements;
};

// Leads a stadium visit from the pre-match screen, through the match and its cut-scenes, back to the town map.
// Requirement rules find it in the service locator.
class MatchSceneManager final : public Component, public IWorldSystemToGameWorld, public IDialogueRewardHolder {
 public:
  static void Describe(Type<MatchSceneManager>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;

  MatchSceneState State() const { return _state; }
  void ChangeState(MatchSceneState state) { _state = state; }
  const MatchStats& LiveStats() const;
  float GetMatchMinute() const;
  // None before full time, and on a career's first visit.
  const std::optional<MatchResultRecord>& MatchResult() const { return _matchResult; }
  const std::optional<MatchResultRecord>& PreviousMatchResult() const { return _previousMatchResult; }
  std::shared_ptr<ScenarioDialogue> CurrentDialogueData() const override { return _currentDialogueData; }

  // The button of the statistics panel, at half time and at full time.
  void OnContinueClicked();
  // Schedules tomorrow morning's headline about the match.
  void GenerateNewsFlash();

  // Signals of a cut-scene's timeline.
  void OnDialogStarted();
  void OnDialogPaused();

  // After the result is on record.
  WiredEvent<> FullTime;

 private:
  void CheckAndQueueNecessaryScenarios();
  // Plays the next cut-scene, if one is waiting.
  bool TryPlayScenario();
  void HideMatchScreen();
  void OnScenarioFinished(ScenarioResult result);
  void MoveOn(ScenarioResult result);
  void StartMatch();
  void StartSecondHalf();
  void RecordResult(const MatchStats& stats);
  void ShowPostgameScreens();
  void LoadMapScene();
  void OnDialogSkipped();
  void OnDialogEnded();

  std::vector<std::shared_ptr<FootballScenarioGroup>> _possibleScenarioGroups;
  std::shared_ptr<FootballScenarioData> _manOfTheMatchScenario;
  std::shared_ptr<EndOfMatchRewardHolder> _endOfMatchRewardHolder;
  std::shared_ptr<NewsFlashDataLibrary> _newsFlashLibrary;
  // FadeOut shows the match screen and FadeIn hides it.
  Handle<FadeHandler> _matchUIFade;
  Handle<FadeHandler> _defaultFade;
  Handle<MatchEngineManager> _matchEngineManager;
  Handle<FootballScenarioManager> _footballScenarioManager;
  Handle<ConversationDialogUI> _conversationDialogUI;
  Handle<MatchResultUI> _matchResultUI;
  Handle<NextMatchCanvas> _nextMatchUI;
  bool _cutScenesEnabled = true;
  bool _notifyPlayerLeagueLogic = false;

  MatchSceneState _state = MatchSceneState::Pregame;
  std::deque<std::shared_ptr<FootballScenarioData>> _scenarioQueue;
  std::shared_ptr<FootballScenarioData> _currentScenario;
  std::shared_ptr<ScenarioDialogue> _currentDialogueData;
  Handle<DialogController> _dialogController;
  std::shared_ptr<MatchStats> _matchStats;
  std::optional<MatchResultRecord> _matchResult;
  std::optional<MatchResultRecord> _previousMatchResult;
  InputActivation _input;
  // Owns every subscription to the match and its scenarios.
  Scope _visit;
  bool _isPreMatchScreenShowed = false;
};

}  // namespace hg
