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

  int OptionID = 0;
  // The term on its button.
  std::string OptionName;
  ScenarioResult OptionResult = ScenarioResult::None;
  bool IsSelectable = false;
  float StartTime = 0;
  // Every other track is muted when the option is taken.
  std::vector<std::string> TrackNames;
};

struct MinigameScenarioData {
  static void Describe(Type<MinigameScenarioData>& type);

  Handle<GameObject> Prefab;
  // The options taken. The result reported is theirs, whatever the two results here say.
  int SuccessTrackId = 0;
  int FailureTrackId = 0;
  ScenarioResult SuccessResult = ScenarioResult::None;
  ScenarioResult FailureResult = ScenarioResult::None;
};

// An actor to spawn, and the tracks that its own object is bound to. The kinds are in "actors/track_data.h".
class ITrackAssetData {
 public:
  static void Describe(Type<ITrackAssetData>& type);

  virtual ~ITrackAssetData() = default;
  // Like the setters of the kinds, this is for tools that put a scenario together in code.
  void SetPrefab(Handle<GameObject> prefab) { Prefab = prefab; }

  std::vector<std::string> TrackNames;
  Handle<GameObject> Prefab;
};

// Anything that a timeline player can play.
class ICutSceneData {
 public:
  static void Describe(Type<ICutSceneData>& type);

  virtual ~ICutSceneData() = default;
  // Gives a cut-scene without options one that plays every track.
  void FillOptionsAndUnmutedTracks();
  // The first that fits, or null.
  const OptionData* FindOption(int id) const;
  const OptionData* FindOptionStartingFrom(float time) const;

  std::shared_ptr<hg::TimelineAsset> TimelineAsset;
  std::vector<std::shared_ptr<ITrackAssetData>> TrackDatas;
  std::vector<OptionData> OptionsAndUnmutedTracks;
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

  bool IsMinigameScenario() const { return HasFlag(ScenarioType, ScenarioType::Minigame); }
  bool IsFillerScenario() const;
  bool NotFillerScenario() const { return !IsFillerScenario(); }
  bool IsDialogScenario() const { return ScenarioType == ScenarioType::Dialog; }
  bool HasOptions() const;
  std::vector<std::string> GetDefaultTracks(float elapsedTime = 0) const;
  // Null for a result without one.
  std::shared_ptr<DialogueTree> GetResultDialog(ScenarioResult result) const;

  // For tools that put a scenario together in code; the shipped ones are all written as content.
  void SetTimelineAsset(std::shared_ptr<hg::TimelineAsset> asset) { TimelineAsset = std::move(asset); }
  void AddTrackData(std::shared_ptr<ITrackAssetData> trackData) { TrackDatas.push_back(std::move(trackData)); }
  // Puts every footballer whose first track is a "Rival" one in a training vest.
  void AssignVests();

  hg::ScenarioType ScenarioType = ScenarioType::Shooting;
  std::shared_ptr<FootballScenarioData> PreScenario;
  std::shared_ptr<FootballScenarioData> PostSuccessScenario;
  std::shared_ptr<FootballScenarioData> PostFailScenario;
  std::string FillerScenarioUIID;
  std::vector<MinigameScenarioData> MinigameDatas;
  float SlowMotionAmount = 0.03f;
  // How long the player has to act, in seconds.
  float SlowMotionDuration = 2.5f;
  std::string DialogControllerTrackName;
  std::shared_ptr<ScenarioDialogueContainer> DialogueContainer;
  std::string SignalListenerTrackName;
  std::shared_ptr<DefaultTrackSelectionStrategy> DefaultTrackStrategy;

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
