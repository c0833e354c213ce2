#include "game/scenarios/actors/track_data.h"

#include "engine/reflect/type.h"

namespace hg {

void CustomTrackAssetData::Describe(Type<CustomTrackAssetData>& type) {
  type.Field("modelTrackNames", &CustomTrackAssetData::modelTrackNames);
}
HG_REGISTER(CustomTrackAssetData, ITrackAssetData)

void FootballerTrackAssetData::Describe(Type<FootballerTrackAssetData>& type) {
  using Self = FootballerTrackAssetData;
  type.Field("modelTrackNames", &Self::modelTrackNames).Field("teamType", &Self::teamType);
  type.Field("position", &Self::position).Field("useVest", &Self::useVest);
}
HG_REGISTER(FootballerTrackAssetData, ITrackAssetData)
HG_REGISTER(PlayerTrackAssetData, FootballerTrackAssetData)

void FootballTrackAssetData::Describe(Type<FootballTrackAssetData>& type) {
  type.Field("splinePrefab", &FootballTrackAssetData::splinePrefab);
}
HG_REGISTER(FootballTrackAssetData, ITrackAssetData)

void GoalKeeperTrackAssetData::Describe(Type<GoalKeeperTrackAssetData>& type) {
  type.Field("modelTrackNames", &GoalKeeperTrackAssetData::modelTrackNames);
  type.Field("teamType", &GoalKeeperTrackAssetData::teamType);
}
HG_REGISTER(GoalKeeperTrackAssetData, ITrackAssetData)

void VirtualCameraTrackAssetData::Describe(Type<VirtualCameraTrackAssetData>& type) {
  using Self = VirtualCameraTrackAssetData;
  type.Field("clipName", &Self::clipName).Field("dollyTrack", &Self::dollyTrack);
  type.Field("followTargetTrackName", &Self::followTargetTrackName);
  type.Field("aimTargetTrackName", &Self::aimTargetTrackName);
  type.Field("parentModelsTrackName", &Self::parentModelsTrackName);
  type.Field("parentTransformName", &Self::parentTransformName);
  type.Field("localOffset", &Self::localOffset).Field("localEulers", &Self::localEulers);
}
HG_REGISTER(VirtualCameraTrackAssetData, ITrackAssetData)

}  // namespace hg
