/*
 * Sets up the objects that take part in a cut-scene. Each Initialize checks the type of its data,
 * acquires what the actor needs and binds objects to the named tracks. When the player is a match
 * stage, footballers, keepers and the ball also register with its scenario manager, and team
 * figures come from the stage. Actors are pooled, so Clear has to undo whatever the next
 * Initialize might not overwrite.
 */
#include "game/scenarios/actors/track_actors.h"

#include "engine/animation/spline.h"
#include "engine/assets/assets.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/scene/object_pool.h"
#include "game/football/football_system.h"
#include "game/football/model_generator.h"
#include "game/football/player_model_manager.h"
#include "game/scenarios/actors/football_timeline_controller.h"
#include "game/scenarios/scenario_manager.h"

namespace hg {
namespace {

// Returns the same object under its real type, or fails with both type names in the message.
// Derived records pass too, so a PlayerTrackAssetData is accepted where a FootballerTrackAssetData
// is asked for.
template <class Kind>
const Kind& DataAs(const ITrackAssetData& data) {
  const auto* kind = dynamic_cast<const Kind*>(&data);
  if (!kind) {
    Fail("The actor of a {} needs a {}.", TypeNameOf(data), TypeOf<Kind>().Name());
  }
  return *kind;
}

// Null in a cut-scene outside a match.
FootballTimelineController* MatchStage(ITimelinePlayer& timelinePlayer) {
  return dynamic_cast<FootballTimelineController*>(&timelinePlayer);
}

// Does nothing for a figure without a vest.
void ShowVest(const GameObject& model, bool shown) {
  if (const Handle<GameObject> vest = model.FindDescendant("Vest")) {
    vest->SetActive(shown);
  }
}

}  // namespace

HG_REGISTER(CustomTrackActor, Component, ITrackActor)

void CustomTrackActor::Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) {
  const auto& data = DataAs<CustomTrackAssetData>(trackAssetData);
  timelinePlayer.BindAssetToTracks(data.TrackNames, &Owner());
  // The first child stands for the model. With no children, the model tracks stay unbound.
  if (Owner().ChildCount() > 0) {
    timelinePlayer.BindAssetToTracks(data.ModelTrackNames, &Owner().Child(0));
  }
}

HG_REGISTER(FootballerTrackActor, Footballer, ITrackActor)

void FootballerTrackActor::Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) {
  const auto& data = DataAs<FootballerTrackAssetData>(trackAssetData);
  if (const FootballTimelineController* stage = MatchStage(timelinePlayer)) {
    // The figure must be in place before the tracks are bound, since Model() is what the model
    // tracks receive.
    Setup(*stage->GetRandomFootballer(data.TeamType, data.Position));
    // In a match the vest is set either way, on or off. Outside one it is merely switched on when
    // wanted, which relies on figures coming without it.
    ShowVest(*Model(), data.UseVest);
    stage->FootballManager->Register(*this);
  } else {
    const FootballSystemModelGenerator& generator = FootballSystem().ModelGenerator();
    Setup(*generator.GenerateFootballer(PlayerTeamId(), data.Position, ModelStyleCombine::Sport).Model);
    if (data.UseVest) {
      ShowVest(*Model(), true);
    }
  }
  timelinePlayer.BindAssetToTracks(data.TrackNames, &Owner());
  timelinePlayer.BindAssetToTracks(data.ModelTrackNames, Model());
  // May be null, which is why SetFootball and Clear test it.
  _lookAtIK = Owner().GetComponentInChildren<FootballerLookAtIkHandler>();
}

void FootballerTrackActor::Clear() {
  if (Model()) {
    // The figure goes back to a pool that everyone shares.
    ShowVest(*Model(), false);
  }
  // This empties Model(), so the vest has to be dealt with before it.
  Footballer::Clear();
  if (_lookAtIK) {
    _lookAtIK->Clear();
  }
}

void FootballerTrackActor::SetFootball(Football* football) {
  if (_lookAtIK) {
    _lookAtIK->SetFootball(football);
  }
}

HG_REGISTER(SequenceEndListener, Component)

void PlayerFootballerTrackActor::Describe(Type<PlayerFootballerTrackActor>& type) {
  type.Field("playerModelEndSignalAsset", &PlayerFootballerTrackActor::_playerModelEndSignalAsset);
  type.Field("playerModelShootingSignalAsset", &PlayerFootballerTrackActor::_playerModelShootingSignalAsset);
}
HG_REGISTER(PlayerFootballerTrackActor, Footballer, ITrackActor)

void PlayerFootballerTrackActor::Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) {
  const auto& data = DataAs<FootballerTrackAssetData>(trackAssetData);
  // The player's own figure comes from its manager instead of being generated from a team and a
  // position.
  Setup(*FootballSystem().PlayerModelManager().GetPlayerFootballerModel());
  GameObject& model = *Model();
  for (const char* prefix : {"Hair_", "Beard_"}) {
    for (const Handle<GameObject>& part : FindModelParts(model, prefix)) {
      part->SetActive(false);
    }
  }
  // This search starts at the actor and runs after Setup, so it covers the colliders of the new
  // figure as well as the actor's own.
  for (const Handle<Collider>& collider : Owner().GetComponentsInChildren<Collider>()) {
    collider->SetEnabled(false);
  }
  timelinePlayer.BindAssetToTracks(data.TrackNames, &Owner());
  timelinePlayer.BindAssetToTracks(data.ModelTrackNames, &model);
  // The same figure may come back with the listener from an earlier cut-scene. Adding another
  // would make one signal raise its event on two listeners.
  if (!model.GetComponent<SequenceEndListener>()) {
    AddListener(model);
  }
  if (const FootballTimelineController* stage = MatchStage(timelinePlayer)) {
    stage->FootballManager->Register(*this);
  }
  // Set in both directions, because the figure may still wear the vest from its last use.
  ShowVest(model, data.UseVest);
}

// Both components go on the figure itself, the object that the model tracks are bound to. They are
// added together, so finding the listener is enough to know that the receiver has its reactions.
void PlayerFootballerTrackActor::AddListener(GameObject& model) const {
  SequenceEndListener* listener = model.AddComponent<SequenceEndListener>();
  SignalReceiver& receiver = *model.AddComponent<SignalReceiver>();
  receiver.ReactionTo(_playerModelEndSignalAsset).Subscribe(listener, &SequenceEndListener::SendEndSignal);
  receiver.ReactionTo(_playerModelShootingSignalAsset).Subscribe(listener, &SequenceEndListener::SendShootingSignal);
}

void SplineFollowWithTimeline::Describe(Type<SplineFollowWithTimeline>& type) {
  type.Field("spline", &SplineFollowWithTimeline::spline);
  type.Field("animationAmount", &SplineFollowWithTimeline::animationAmount);
  type.Method("Toggle", &SplineFollowWithTimeline::Toggle);
}
HG_REGISTER(SplineFollowWithTimeline, Component)

void SplineFollowWithTimeline::OnLateUpdate() {
  // Being switched on is not enough: without a spline the object stays where it is. Working in the
  // late update lets it use the amount that was set earlier in the frame.
  if (_isActive && spline) {
    Owner().SetPosition(spline->EvaluatePosition(animationAmount));
  }
}

void FootballTrackActor::Describe(Type<FootballTrackActor>& type) {
  type.Field("impulseSource", &FootballTrackActor::_impulseSource);
  type.Field("generateImpulse", &FootballTrackActor::_generateImpulse);
}
HG_REGISTER(FootballTrackActor, Football, ITrackActor)

void FootballTrackActor::Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) {
  const auto& data = DataAs<FootballTrackAssetData>(trackAssetData);
  if (data.SplinePrefab) {
    // The spline is a pooled copy of its own, remembered so that Clear can return it. A ball with
    // a spline prefab must also carry a SplineFollowWithTimeline.
    _splineParent = ObjectPool::Spawn(data.SplinePrefab);
    GetComponent<SplineFollowWithTimeline>()->spline = _splineParent->GetComponentInChildren<SplineContainer>();
  }
  timelinePlayer.BindAssetToTracks(data.TrackNames, &Owner());
  if (const FootballTimelineController* stage = MatchStage(timelinePlayer)) {
    // Kept so that Clear can unregister the ball without needing the timeline player. It stays
    // null outside a match.
    _manager = stage->FootballManager;
    _manager->Register(*this);
  }
}

void FootballTrackActor::Clear() {
  ObjectPool::Return(std::exchange(_splineParent, nullptr));
  // The stored manager is emptied as it is read, so clearing twice does not unregister the ball
  // twice.
  if (const Handle<FootballScenarioManager> manager = std::exchange(_manager, nullptr)) {
    manager->UnRegister(*this);
  }
  if (const Handle<SplineFollowWithTimeline> follower = GetComponent<SplineFollowWithTimeline>()) {
    // A ball taken from the pool again must not be pulled onto a path before its timeline asks for
    // it, so the amount returns to the start and following is switched off.
    follower->animationAmount = 0;
    follower->Toggle(false);
  }
}

void FootballTrackActor::OnReachedBehindTargetAreaInside() {
  // Score() comes first on purpose of its effect: it runs even when impulses are disabled. Moving
  // it behind the other conditions would stop the ball from scoring in that case.
  if (Score() && _generateImpulse && _impulseSource) {
    _impulseSource->GenerateImpulse();
  }
}

HG_REGISTER(GoalKeeperTrackActor, GoalKeeper, ITrackActor)

void GoalKeeperTrackActor::Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) {
  const auto& data = DataAs<GoalKeeperTrackAssetData>(trackAssetData);
  // Outside a match no figure is set up here, and the model tracks get whatever Model() already
  // holds.
  if (const FootballTimelineController* stage = MatchStage(timelinePlayer)) {
    Setup(*stage->GetRandomFootballer(data.TeamType, FootballerPosition::Goalkeeper));
    stage->FootballManager->Register(*this);
  }
  timelinePlayer.BindAssetToTracks(data.TrackNames, &Owner());
  timelinePlayer.BindAssetToTracks(data.ModelTrackNames, Model());
}

HG_REGISTER(VirtualCameraTrackActor, Component, ITrackActor)

void VirtualCameraTrackActor::Initialize(ITimelinePlayer& timelinePlayer, const ITrackAssetData& trackAssetData) {
  const auto& data = DataAs<VirtualCameraTrackAssetData>(trackAssetData);
  VirtualCamera& camera = *GetComponent<VirtualCamera>();
  // A timeline may have zoomed this copy when it was last used.
  camera.lens = data.Prefab->GetComponent<VirtualCamera>()->lens;
  // A dolly wins over a follow target: with both given, the target's name is not read. The camera
  // then needs a TrackedDolly to take the path.
  if (data.DollyTrack) {
    _track = ObjectPool::Spawn(data.DollyTrack);
    GetComponent<TrackedDolly>()->path = _track->GetComponentInChildren<DollyPath>();
  } else if (!data.FollowTargetTrackName.empty()) {
    // The result is whatever is bound to the track at this moment. If the camera were listed
    // second and its target third, the target would not have been bound yet.
    camera.follow = timelinePlayer.GetObjectFromTrack(data.FollowTargetTrackName);
  }
  if (!data.AimTargetTrackName.empty()) {
    camera.lookAt = timelinePlayer.GetObjectFromTrack(data.AimTargetTrackName);
  }
  // One name without the other leaves the camera's parent alone, and its offset and angles unused.
  if (!data.ParentModelsTrackName.empty() && !data.ParentTransformName.empty()) {
    const Handle<GameObject> carrier = timelinePlayer.GetObjectFromTrack(data.ParentModelsTrackName);
    Owner().SetParent(carrier->FindDescendant(data.ParentTransformName));
    // The offset and angles are applied after the change of parent, so that they are measured from
    // the part that carries the camera.
    Owner().SetLocalPosition(data.LocalOffset);
    Owner().SetLocalEuler(data.LocalEulers);
  }
  timelinePlayer.BindAssetToTracks(data.TrackNames, &Owner());
  timelinePlayer.BindCameraAssetToClip(data.ClipName, camera);
}

void VirtualCameraTrackActor::Clear() {
  VirtualCamera& camera = *GetComponent<VirtualCamera>();
  // Initialize sets these targets only when the data names them. Left in place, they would make a
  // reused camera follow someone from an earlier scene.
  camera.follow = nullptr;
  camera.lookAt = nullptr;
  ObjectPool::Return(std::exchange(_track, nullptr));
}

}  // namespace hg
