#pragma once

#include <string>
#include <vector>

#include "game/football/records/footballer.h"
#include "game/football/records/team_type.h"
#include "game/scenarios/scenario_data.h"

namespace hg {

class CustomTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<CustomTrackAssetData>& type);

  // Bound to the object's first child.
  std::vector<std::string> ModelTrackNames;
};

class FootballerTrackAssetData : public ITrackAssetData {
 public:
  static void Describe(Type<FootballerTrackAssetData>& type);

  void SetPosition(FootballerPosition position) { Position = position; }
  void SetTeam(hg::TeamType teamType) { TeamType = teamType; }

  // Bound to the generated figure.
  std::vector<std::string> ModelTrackNames;
  hg::TeamType TeamType = TeamType::Home;
  FootballerPosition Position = FootballerPosition::Forward;
  bool UseVest = false;
};

class PlayerTrackAssetData final : public FootballerTrackAssetData {};

class FootballTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<FootballTrackAssetData>& type);

  // Optional: a path for the ball's SplineFollowWithTimeline.
  Handle<GameObject> SplinePrefab;
};

class GoalKeeperTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<GoalKeeperTrackAssetData>& type);

  void SetTeam(hg::TeamType teamType) { TeamType = teamType; }
  void SetModelTrack(std::string name) { ModelTrackNames.push_back(std::move(name)); }

  std::vector<std::string> ModelTrackNames;
  hg::TeamType TeamType = TeamType::Home;
};

// The tracks named here must belong to actors that are listed before the camera.
class VirtualCameraTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<VirtualCameraTrackAssetData>& type);

  void SetClipName(std::string name) { ClipName = std::move(name); }

  // The shot of the camera track that shows this camera.
  std::string ClipName;
  std::string FollowTargetTrackName;
  std::string AimTargetTrackName;
  // Takes the place of the follow target.
  Handle<GameObject> DollyTrack;
  // With both, the camera rides on that part of that track's object.
  std::string ParentModelsTrackName;
  std::string ParentTransformName;
  Vec3 LocalOffset{0};
  Vec3 LocalEulers{0};
};

}  // namespace hg
