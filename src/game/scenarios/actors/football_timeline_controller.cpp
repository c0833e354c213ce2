/*
 * Stages a match cut-scene on a timeline. Initialize stores the teams and the scene data, hands
 * the timeline to the director, binds the fixed tracks and then spawns the actors. While they set
 * themselves up, the actors call back into GetRandomFootballer for their figures, so the teams
 * must already be in place. The unbinding methods run later and find the tracks to release by
 * searching the stored scene data.
 */
#include "game/scenarios/actors/football_timeline_controller.h"

#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "game/core/helpers/color_difference.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/football_system.h"
#include "game/football/model_generator.h"
#include "game/scenarios/actors/track_actors.h"
#include "game/scenarios/scenario_manager.h"

namespace hg {
namespace {

// Shirts that differ by less than this cannot be told apart across a pitch.
constexpr float kKitClash = 45;

// White or black, whichever is less like the other side's shirts, numbered in the club's own colour.
void WearChangeStrip(const GameObject& model, const TeamData& team, Color otherShirt) {
  // The colour with the greater distance wins: against black shirts the distance to black is 0, so
  // the strip is white. A tie gives black.
  const bool white = DeltaE(otherShirt, Color::White()) > DeltaE(otherShirt, Color::Black());
  PropertyBlock& kit = model.FindDescendant("uni")->GetComponent<Renderer>()->Properties();
  kit.SetColor("_TeamColor1", white ? Color::White() : Color::Black());
  kit.SetColor("_TeamColor2", white ? Color::White() : Color::Black());
  kit.SetColor("_NumberColor", team.VisualData.Color);
}

}  // namespace

void FootballTimelineController::Describe(Type<FootballTimelineController>& type) {
  type.Field("footballManager", &FootballTimelineController::FootballManager);
  type.Field("audioPlayer", &FootballTimelineController::_audioPlayer);
}
HG_REGISTER(FootballTimelineController, Component, ITimelinePlayer)

void FootballTimelineController::Initialize(const MatchScenarioData& matchData,
                                            std::shared_ptr<const ICutSceneData> scenarioData) {
  // A team missing from the match data leaves the one from an earlier call in place.
  if (matchData.PlayerTeam) {
    _homeTeam = matchData.PlayerTeam;
  }
  if (matchData.OpponentTeam) {
    _awayTeam = matchData.OpponentTeam;
  }
  // CreateTrackAssets reads the scene through Data(), so it has to be stored before the actors are
  // made.
  _data = std::move(scenarioData);
  PlayableDirector()->SetTimeline(_data->TimelineAsset);
  // FootballManager must be set before Initialize, since it is dereferenced here and again by
  // actors that register with it.
  BindAssetToTrack(kFootballManagerSignalTrack, &FootballManager->Owner());
  BindAssetToTrack(kTimelineAudioPlayerSignalTrack, _audioPlayer);
  BindCameraBrainToTrack();
  CreateTrackAssets();
}

Handle<GameObject> FootballTimelineController::GetRandomFootballer(TeamType teamType,
                                                                   FootballerPosition position) const {
  const std::shared_ptr<TeamData>& team = teamType == TeamType::Home ? HomeTeam() : AwayTeam();
  // A missing team becomes an empty squad, so both cases end in the same failure. The code below
  // relies on that, as it uses the team and picks from the squad without further checks.
  const auto squad = team ? team->GetFootballerDatas() : std::vector<std::shared_ptr<FootballerData>>();
  if (squad.empty()) {
    Fail("The scenario's {} team has no footballers.", EnumName(teamType));
  }
  // Filtering works on a copy, because the whole squad is needed again if nobody plays at this
  // position.
  auto candidates = squad;
  std::erase_if(candidates, [position](const auto& footballer) { return footballer->Position != position; });
  std::shared_ptr<FootballerData> chosen = GetRandom(candidates);
  if (!chosen) {
    // The footballer's record is copied before its position changes, so the team's shared record
    // keeps its own. Asked for a goalkeeper from three defenders, this lends a copy of one
    // defender marked as goalkeeper.
    chosen = std::make_shared<FootballerData>(*GetRandom(squad));
    chosen->Position = position;
  }
  const Handle<GameObject> model =
      FootballSystem().ModelGenerator().GenerateFootballer(chosen, team->Id, ModelStyleCombine::Sport).Model;
  // The away side is the one that changes. A difference of 44 leads to the change strip, while
  // exactly 45 keeps the club colours.
  if (teamType == TeamType::Away && _homeTeam &&
      DeltaE(_homeTeam->VisualData.Color, team->VisualData.Color) < kKitClash) {
    WearChangeStrip(*model, *team, _homeTeam->VisualData.Color);
  }
  return model;
}

Handle<PlayerFootballerTrackActor> FootballTimelineController::GetPlayer() const {
  // Handles are tested first because a spawned object may be gone by now. The first match in
  // spawning order is returned.
  for (const Handle<GameObject>& spawned : _spawnedAssets) {
    if (const auto player = spawned ? spawned->GetComponent<PlayerFootballerTrackActor>() : nullptr) {
      return player;
    }
  }
  return nullptr;
}

// Finds the first record of the given type, or null when there is no scene or no such record. The
// pointer refers into _data, so it must not be kept past the next Initialize.
template <class Kind>
const Kind* FootballTimelineController::FirstTrackData() const {
  for (std::size_t i = 0; _data && i < _data->TrackDatas.size(); ++i) {
    if (const auto* kind = dynamic_cast<const Kind*>(_data->TrackDatas[i].get())) {
      return kind;
    }
  }
  return nullptr;
}

// Releases the tracks of the first keeper listed, both his own and his figure's. A scene without a
// keeper is left as it is.
void FootballTimelineController::UnbindGoalKeeper() const {
  if (const auto* keeper = FirstTrackData<GoalKeeperTrackAssetData>()) {
    Unbind(keeper->TrackNames);
    Unbind(keeper->ModelTrackNames);
  }
}

void FootballTimelineController::UnbindFootball() const {
  if (const auto* ball = FirstTrackData<FootballTrackAssetData>()) {
    Unbind(ball->TrackNames);
  }
}

void FootballTimelineController::UnbindCameraBrain() const {
  Controller().UnbindObjectFromTrack(TimelineController::kCameraTrackName);
}

void FootballTimelineController::Unbind(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    Controller().UnbindObjectFromTrack(name);
  }
}

}  // namespace hg
