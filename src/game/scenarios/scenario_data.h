#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"
#include "game/scenarios/scenario_result.h"

namespace hg {

class DialogueTree;
class FootballScenarioData;
class ScenarioDialogueContainer;
class TeamData;
class TimelineAsset;

// One branch of a scenario's timeline.
struct OptionData {
  static void Describe(Type<OptionData>& type);

  int optionID = 0;
  // The term on its button.
  std::string optionName;
  ScenarioResult optionResult = ScenarioResult::None;
  bool isSelectable = false;
  float startTime = 0;
  // Every other track is muted when the option is taken.
  std::vector<std::string> trackNames;
};

struct MinigameScenarioData {
  static void Describe(Type<MinigameScenarioData>& type);

  Handle<GameObject> prefab;
  // The options taken. The result reported is theirs, whatever the two results here say.
  int successTrackId = 0;
  int failureTrackId = 0;
  ScenarioResult successResult = ScenarioResult::None;
  ScenarioResult failureResult = ScenarioResult::None;
};

// An actor to spawn, and the tracks that its own object is bound to. The kinds are in "actors/track_data.h".
class ITrackAssetData {
 public:
  static void Describe(Type<ITrackAssetData>& type);

  virtual ~ITrackAssetData() = default;

  std::vector<std::string> trackNames;
  Handle<GameObject> prefab;
};

// Anything that a timeline player can play.
class ICutSceneData {
 public:
  static void Describe(Type<ICutSceneData>& type);

  virtual ~ICutSceneData() = default;
  // Gives a cut-scene without options one that plays every track.
  void FillOptionsAndUnmutedTracks();
  // The first that fits, or null.
  const OptionData* FindOption(int optionID) const;
  const OptionData* FindOptionStartingFrom(float time) const;

  std::shared_ptr<TimelineAsset> timelineAsset;
  std::vector<std::shared_ptr<ITrackAssetData>> trackDatas;
  std::vector<OptionData> optionsAndUnmutedTracks;
};

// Names the option that a scenario plays by default.
class DefaultTrackSelectionStrategy {
 public:
  virtual ~DefaultTrackSelectionStrategy() = default;
  // Empty when no option fits.
  std::vector<std::string> GetDefaultTrack(const FootballScenarioData& scenarioData, float elapsedTime) const;

 private:
  virtual const OptionData* Choose(const FootballScenarioData& scenarioData, float elapsedTime) const = 0;
};

// One moment of a match, or one cut-scene. The match knows it by the asset's name.
class FootballScenarioData final : public Asset, public ICutSceneData {
 public:
  static void Describe(Type<FootballScenarioData>& type);

  FootballScenarioData();

  bool IsMinigameScenario() const { return HasFlag(scenarioType, ScenarioType::Minigame); }
  bool IsFillerScenario() const;
  bool NotFillerScenario() const { return !IsFillerScenario(); }
  bool IsDialogScenario() const { return scenarioType == ScenarioType::Dialog; }
  bool HasOptions() const;
  std::vector<std::string> GetDefaultTracks(float elapsedTime = 0) const;
  // Null for a result without one.
  std::shared_ptr<DialogueTree> GetResultDialog(ScenarioResult result) const;
  // Puts every footballer whose first track is a "Rival" one in a training vest.
  void AssignVests();

  ScenarioType scenarioType = ScenarioType::Shooting;
  std::shared_ptr<FootballScenarioData> preScenario;
  std::shared_ptr<FootballScenarioData> postSuccessScenario;
  std::shared_ptr<FootballScenarioData> postFailScenario;
  std::string fillerScenarioUIID;
  std::vector<MinigameScenarioData> minigameDatas;
  float slowMotionAmount = 0.03f;
  // How long the player has to act, in seconds.
  float slowMotionDuration = 2.5f;
  std::string dialogControllerTrackName;
  std::shared_ptr<ScenarioDialogueContainer> dialogueContainer;
  std::string signalListenerTrackName;
  std::shared_ptr<DefaultTrackSelectionStrategy> defaultTrackStrategy;

 private:
  std::map<ScenarioResult, std::shared_ptr<DialogueTree>> _resultDialogues;
};

// What the chain runner is asked to play. In a scenario `Home` is always the player's team.
struct MatchScenarioData {
  std::shared_ptr<TeamData> PlayerTeam;
  std::shared_ptr<TeamData> OpponentTeam;
  std::shared_ptr<FootballScenarioData> ScenarioData;
};

}  // namespace hg
