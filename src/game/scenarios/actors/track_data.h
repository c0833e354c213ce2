#pragma once

#include <string>
#include <vector>

#include "game/football/records/footballer.h"
#include "game/match/rules/team_type.h"
#include "game/scenarios/scenario_data.h"

namespace hg {

class CustomTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<CustomTrackAssetData>& type);

  // Bound to the object's first child.
  std::vector<std::string> modelTrackNames;
};

class FootballerTrackAssetData : public ITrackAssetData {
 public:
  static void Describe(Type<FootballerTrackAssetData>& type);

  // Bound to the generated figure.
  std::vector<std::string> modelTrackNames;
  TeamType teamType = TeamType::Home;
  FootballerPosition position = FootballerPosition::Forward;
  bool useVest = false;
};

class PlayerTrackAssetData final : public FootballerTrackAssetData {};

class FootballTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<FootballTrackAssetData>& type);

  // Optional: a path for the ball's SplineFollowWithTimeline.
  Handle<GameObject> splinePrefab;
};

class GoalKeeperTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<GoalKeeperTrackAssetData>& type);

  std::vector<std::string> modelTrackNames;
  TeamType teamType = TeamType::Home;
};

// The tracks named here must belong to actors that are listed before the camera.
class VirtualCameraTrackAssetData final : public ITrackAssetData {
 public:
  static void Describe(Type<VirtualCameraTrackAssetData>& type);

  // The shot of the camera track that shows this camera.
  std::string clipName;
  std::string followTargetTrackName;
  std::string aimTargetTrackName;
  // Takes the place of the follow target.
  Handle<GameObject> dollyTrack;
  // With both, the camera rides on that part of that track's object.
  std::string parentModelsTrackName;
  std::string parentTransformName;
  Vec3 localOffset{0};
  Vec3 localEulers{0};
};

}  // namespace hg
