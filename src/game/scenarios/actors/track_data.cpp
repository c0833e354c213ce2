/*
 * Lists the fields of the track records for the reflection system, so that scenario data can refer
 * to them by name. Members used by all actors, such as TrackNames and Prefab, belong to
 * ITrackAssetData and are not repeated here.
 */
#include "game/scenarios/actors/track_data.h"

#include "engine/reflect/type.h"

namespace hg {

void CustomTrackAssetData::Describe(Type<CustomTrackAssetData>& type) {
  type.Field("modelTrackNames", &CustomTrackAssetData::ModelTrackNames);
}
HG_REGISTER(CustomTrackAssetData, ITrackAssetData)

void FootballerTrackAssetData::Describe(Type<FootballerTrackAssetData>& type) {
  using Self = FootballerTrackAssetData;
  // These strings are separate from the C++ names: renaming a member does not change them.
  type.Field("modelTrackNames", &Self::ModelTrackNames).Field("teamType", &Self::TeamType);
  type.Field("position", &Self::Position).Field("useVest", &Self::UseVest);
}
// PlayerTrackAssetData is registered next with this type as its base. It adds no fields, so it
// needs no Describe of its own.
HG_REGISTER(FootballerTrackAssetData, ITrackAssetData)
HG_REGISTER(PlayerTrackAssetData, FootballerTrackAssetData)

void FootballTrackAssetData::Describe(Type<FootballTrackAssetData>& type) {
  type.Field("splinePrefab", &FootballTrackAssetData::SplinePrefab);
}
HG_REGISTER(FootballTrackAssetData, ITrackAssetData)

void GoalKeeperTrackAssetData::Describe(Type<GoalKeeperTrackAssetData>& type) {
  type.Field("modelTrackNames", &GoalKeeperTrackAssetData::ModelTrackNames);
  type.Field("teamType", &GoalKeeperTrackAssetData::TeamType);
}
HG_REGISTER(GoalKeeperTrackAssetData, ITrackAssetData)

void VirtualCameraTrackAssetData::Describe(Type<VirtualCameraTrackAssetData>& type) {
  using Self = VirtualCameraTrackAssetData;
  type.Field("clipName", &Self::ClipName).Field("dollyTrack", &Self::DollyTrack);
  type.Field("followTargetTrackName", &Self::FollowTargetTrackName);
  type.Field("aimTargetTrackName", &Self::AimTargetTrackName);
  // This name and the next work as a pair. The local offset and angles matter only when both are
  // filled in.
  type.Field("parentModelsTrackName", &Self::ParentModelsTrackName);
  type.Field("parentTransformName", &Self::ParentTransformName);
  type.Field("localOffset", &Self::LocalOffset).Field("localEulers", &Self::LocalEulers);
}
HG_REGISTER(VirtualCameraTrackAssetData, ITrackAssetData)

}  // namespace hg
