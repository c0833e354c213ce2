#pragma once

#include <memory>
#include <string_view>

#include "game/scenarios/actors/timeline_player.h"
#include "game/scenarios/actors/track_data.h"

namespace hg {

class FootballScenarioManager;
class PlayerFootballerTrackActor;

// Stages a match scenario on the director of its own object, with footballers of the two teams.
class FootballTimelineController final : public Component, public ITimelinePlayer {
 public:
  static constexpr std::string_view kFootballManagerSignalTrack = "FootballGamePlayManagerSignalTrack";
  static constexpr std::string_view kTimelineAudioPlayerSignalTrack = "TimelineAudioPlayerSignalTrack";

  static void Describe(Type<FootballTimelineController>& type);

  void Initialize(const MatchScenarioData& matchData, std::shared_ptr<const ICutSceneData> scenarioData);
  Handle<TimelineDirector> PlayableDirector() const override { return GetComponent<TimelineDirector>(); }
  const ICutSceneData* Data() const override { return _data.get(); }
  // The player's team and the opponents.
  const std::shared_ptr<TeamData>& HomeTeam() const { return _homeTeam; }
  const std::shared_ptr<TeamData>& AwayTeam() const { return _awayTeam; }

  // A new figure. A squad with nobody at that position lends someone else.
  Handle<GameObject> GetRandomFootballer(TeamType teamType, FootballerPosition position) const;
  // Null when the scenario has no player actor.
  Handle<PlayerFootballerTrackActor> GetPlayer() const;

  // These leave the actor to its own logic from now on.
  void UnbindGoalKeeper() const;
  void UnbindFootball() const;
  void UnbindCameraBrain() const;

  Handle<FootballScenarioManager> FootballManager;

 private:
  void OnDestroy() override { ResetAsset(); }
  template <class Kind>
  const Kind* FirstTrackData() const;
  void Unbind(const std::vector<std::string>& names) const;

  Handle<GameObject> _audioPlayer;
  std::shared_ptr<TeamData> _homeTeam;
  std::shared_ptr<TeamData> _awayTeam;
  std::shared_ptr<const ICutSceneData> _data;
};

}  // namespace hg
