/*
 * Declares the content that a match action can carry: positions, which are told, and scenarios,
 * which are played. The selectors choose among them by type, difficulty or id and store the choice
 * in the action. The engine then evaluates a position and calls its success or failure side, or
 * hands a scenario's data to its listeners. The functions of both are const, so one asset can
 * serve many actions. The library gathers the shared content in a single asset.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/football/match_rules/match_action.h"
#include "game/football/match_rules/match_stats.h"
#include "game/match/engine/match_audio_channel.h"
#include "game/player/requirements/requirement.h"
#include "game/scenarios/scenario_result.h"

namespace hg {

class DialogueTree;
class FootballScenarioData;
class MatchDataGenerator;
class MatchEngine;

// A move that is narrated instead of played.
class MatchPosition : public Asset {
 public:
  static void Describe(Type<MatchPosition>& type);

  // Selectors match this against the action's type. The engine also reads it at the end: a success
  // of type GoalAttemp scores a goal.
  virtual MatchPositionType PositionType() const = 0;
  // Reports the outcome to the callback, at once or later.
  virtual void EvaluatePosition(MatchEngine& matchEngine, const MatchAction& matchAction,
                                std::function<void(bool)> callback) const = 0;
  // Called by the engine after the outcome is known and before the action is reported as finished.
  // The team is the one that leads the action.
  virtual void HandleSuccess(MatchEngine& matchEngine, TeamType leadingTeam) const = 0;
  virtual void HandleFail(MatchEngine& matchEngine, TeamType leadingTeam) const = 0;
  virtual std::shared_ptr<DialogueTree> GetDialogueTree(bool success) const = 0;
  virtual void PlaySuccessAudio(MatchEngine& matchEngine) const = 0;
  virtual void PlayFailAudio(MatchEngine& matchEngine) const = 0;
  virtual MatchActionImageType GetActionImage(bool isSuccess) const = 0;

  // Goes into the engine's reports when the action starts and when it ends.
  std::string PositionID;
};

// Ends the way its action was planned to.
class DefaultMatchPosition final : public MatchPosition {
 public:
  static void Describe(Type<DefaultMatchPosition>& type);

  MatchPositionType PositionType() const override { return _positionType; }
  void EvaluatePosition(MatchEngine& matchEngine, const MatchAction& matchAction,
                        std::function<void(bool)> callback) const override;
  void HandleSuccess(MatchEngine& matchEngine, TeamType leadingTeam) const override;
  void HandleFail(MatchEngine& matchEngine, TeamType leadingTeam) const override;
  std::shared_ptr<DialogueTree> GetDialogueTree(bool success) const override;
  void PlaySuccessAudio(MatchEngine& matchEngine) const override;
  void PlayFailAudio(MatchEngine& matchEngine) const override;
  MatchActionImageType GetActionImage(bool isSuccess) const override;

  // Changes the stats of the leading team and also supplies the picture for that outcome.
  MatchStatsModifier SuccessStatModifier;
  MatchStatsModifier FailStatModifier;
  MatchAudioChannelType SuccessAudioChannel = MatchAudioChannelType::Ambience;
  std::string SuccessAudioID;
  MatchAudioChannelType FailAudioChannel = MatchAudioChannelType::Ambience;
  std::string FailAudioID;
  std::shared_ptr<DialogueTree> SuccessDialogue;
  std::shared_ptr<DialogueTree> FailDialogue;

 private:
  // Read through PositionType(). Content that sets no type gets an offensive position.
  MatchPositionType _positionType = MatchPositionType::Offensive;
};

// A moment that the player plays.
class MatchScenario : public Asset {
 public:
  static void Describe(Type<MatchScenario>& type);

  virtual std::shared_ptr<FootballScenarioData> GetScenarioData() const = 0;
  virtual std::shared_ptr<DialogueTree> GetStartDialogue() const = 0;
  // Null when the scenario has no words of its own for that result.
  virtual std::shared_ptr<DialogueTree> GetEndDialogue(ScenarioResult result) const = 0;
  // Selection by difficulty compares this value exactly, so a scenario is not drawn for a
  // neighbouring level.
  virtual MatchScenarioDifficulty GetDifficulty() const = 0;

  // Finds the scenario for an action that names one, and marks it as used. It should be unique: a
  // search returns the first match, and scenarios that share an id are used up together.
  std::string ScenarioId;
  // The type needs its namespace because the member has the same name.
  hg::RequirementController RequirementController;
};

// Returns its fields as they are, except for the end dialogue, which it asks of the scenario data.
class DefaultMatchScenario final : public MatchScenario {
 public:
  static void Describe(Type<DefaultMatchScenario>& type);

  std::shared_ptr<hg::FootballScenarioData> GetScenarioData() const override { return FootballScenarioData; }
  std::shared_ptr<DialogueTree> GetStartDialogue() const override { return ScenarioStartDialogue; }
  std::shared_ptr<DialogueTree> GetEndDialogue(ScenarioResult result) const override;
  MatchScenarioDifficulty GetDifficulty() const override { return Difficulty; }

  std::shared_ptr<hg::FootballScenarioData> FootballScenarioData;
  std::shared_ptr<DialogueTree> ScenarioStartDialogue;
  MatchScenarioDifficulty Difficulty = MatchScenarioDifficulty::Easy;
};

using MatchScenarioList = std::vector<std::shared_ptr<MatchScenario>>;

// What every match draws on.
class MatchLibrary final : public Asset {
 public:
  static void Describe(Type<MatchLibrary>& type);
  static std::shared_ptr<MatchLibrary> Load();

  std::vector<std::shared_ptr<MatchDataGenerator>> Matches;
  MatchPositions SharedPositions;
  MatchScenarioList MatchScenarios;
  // A match starts at the first.
  std::vector<MatchSpeedPreset> MatchSpeedPresets;
  // Narrates the scenarios that have no dialogue of their own for a result.
  std::map<ScenarioResult, std::shared_ptr<DialogueTree>> ResultDialogues;
};

}  // namespace hg
