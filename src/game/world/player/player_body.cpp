/*
 * Four components shape the player's visible body: which meshes show, how he walks, how he is
 * posed and what he holds. The animation controller listens to the movement system, which switches
 * it on and off, and each frame it eases its blend towards the real speed and direction. The pose
 * controller hands targets to the inverse kinematics puppet and then activates it, while the
 * socket controller works purely by changing parents. The animation controller's Init must come
 * before ConstructSystem, as it supplies the movement system and builds the blend.
 */
#include "game/world/player/player_body.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/animation/smooth_ik.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/player_movement.h"

namespace hg {

HG_ENUM(ModelMeshState, MeshOn, MeshOff, ShadowOnly)

namespace {

// The body is hidden until the camera has arrived, so a pose has no need to ease in.
constexpr float kPoseAtOnce = 1000;

}  // namespace

void ModelPart::Describe(Type<ModelPart>& type) {
  type.Field("partName", &ModelPart::PartName).Field("partMesh", &ModelPart::partMesh);
  type.Field("obj", &ModelPart::obj);
}

void ModelPartStateData::Describe(Type<ModelPartStateData>& type) {
  type.Field("partName", &ModelPartStateData::partName).Shorthand().Field("state", &ModelPartStateData::state);
  type.Field("materialOverride", &ModelPartStateData::materialOverride);
}

void ModelStateData::Describe(Type<ModelStateData>& type) {
  type.Field("stateName", &ModelStateData::stateName).Field("partData", &ModelStateData::partData);
}

void PlayerModelController::Describe(Type<PlayerModelController>& type) {
  type.Field("parts", &PlayerModelController::_parts).Field("modelStates", &PlayerModelController::_modelStates);
  type.Method("SetState", &PlayerModelController::SetState);
}
HG_REGISTER(PlayerModelController, Component)

void PlayerModelController::SetState(const std::string& name) {
  // The first state with this name wins, so a second one with the same name is never reached from
  // here. An unknown name changes nothing on the body.
  const auto state = std::ranges::find(_modelStates, name, &ModelStateData::stateName);
  if (state == _modelStates.end()) {
    LogWarning("State not found: {}", name);
    return;
  }
  ApplyState(*state);
}

void PlayerModelController::ApplyState(const ModelStateData& state) {
  // Entries are applied in order, so if a part is listed twice the later entry has the last word.
  // A part that can't be found is skipped and the rest are still applied.
  for (const ModelPartStateData& entry : state.partData) {
    const auto part = std::ranges::find(_parts, entry.partName, &ModelPart::PartName);
    if (part == _parts.end()) {
      LogWarning("Part not found: {}", entry.partName);
      continue;
    }
    if (part->obj) {
      // ShadowOnly counts as hidden here: the mesh goes on casting its shadow, but the attached
      // object is switched off just as for MeshOff.
      part->obj->SetActive(entry.state == ModelMeshState::MeshOn);
    }
    if (Renderer* mesh = part->partMesh) {
      mesh->SetEnabled(entry.state != ModelMeshState::MeshOff);
      // Enabling and shadow casting are both written for every listed mesh, so nothing lingers
      // from the state before: a part that goes from ShadowOnly to MeshOn is drawn again.
      mesh->shadowCasting = entry.state == ModelMeshState::ShadowOnly ? ShadowCasting::ShadowsOnly : ShadowCasting::On;
      // Without an override the mesh keeps the material it has now, which may be the one an
      // earlier state gave it.
      if (entry.materialOverride) {
        mesh->SetMaterial(entry.materialOverride);
      }
    }
  }
}

void PlayerAnimationController::Describe(Type<PlayerAnimationController>& type) {
  type.Field("animRunner", &PlayerAnimationController::_animRunner);
  type.Field("directianalAnimTransitionSpeed", &PlayerAnimationController::_directianalAnimTransitionSpeed);
  type.Field("speedAnimTransitionSpeed", &PlayerAnimationController::_speedAnimTransitionSpeed);
  type.Field("idleAnimation", &PlayerAnimationController::_idleAnimation);
  type.Field("walkTransition", &PlayerAnimationController::_walkTransition);
  type.Field("runTransition", &PlayerAnimationController::_runTransition);
}
HG_REGISTER(PlayerAnimationController, Component)

void PlayerAnimationController::Init(PlayerController& player) {
  _animRunner->Init();
  _movement = &player.GetMovementSystem();
  _walk = std::make_shared<AnimationState>(_walkTransition);
  _run = std::make_shared<AnimationState>(_runTransition);
  _locomotion = std::make_shared<AnimationState>();
  _locomotion->Add(std::make_shared<AnimationState>(_idleAnimation), {0, 0});
  // The blend points are the speeds themselves, so a speed equal to MoveSpeed lands on the walk
  // and one equal to SprintSpeed on the run. Both are read once, here; changing them later does
  // not move the points.
  _locomotion->Add(_walk, {_movement->MoveSpeed, 0});
  _locomotion->Add(_run, {_movement->SprintSpeed, 0});
}

void PlayerAnimationController::ConstructSystem() {
  _movement->MovementEnabled.Subscribe(this, &PlayerAnimationController::OnMovementEnabled);
  _movement->MovementDisabled.Subscribe(this, &PlayerAnimationController::DisableSystem);
  // Called by hand so that the blend plays from the start, without waiting for the next
  // MovementEnabled.
  OnMovementEnabled();
}

void PlayerAnimationController::DestructSystem() {
  _movement->MovementEnabled.Unsubscribe(this);
  _movement->MovementDisabled.Unsubscribe(this);
}

void PlayerAnimationController::DisableSystem() {
  _isOn = false;
  // OnUpdate stops once _isOn is false, so the blend would otherwise stay at its last speed and
  // the legs would go on walking. This puts it at idle in one step, without easing.
  ResetParameters();
}

void PlayerAnimationController::OnMovementEnabled() {
  _isOn = true;
  _animRunner->PlayMixer(_locomotion);
}

void PlayerAnimationController::PlayIdle() {
  // Zeroing comes first so that the mixer starts from the idle point. If the system is on and not
  // locked, the next update eases away from there towards the real movement.
  ResetParameters();
  _animRunner->PlayMixer(_locomotion);
}

void PlayerAnimationController::ResetParameters() {
  SetParameters(0, {});
}

void PlayerAnimationController::OnUpdate() {
  // A lock freezes the blend at its present values, whereas DisableSystem sets them to zero.
  if (!_isOn || _isLocked) {
    return;
  }
  const PlayerMovementState& state = _movement->MovementState();
  // The ground direction lies in x and z, but the blend plane is x and y, so z moves into y.
  // Height is dropped.
  const Vec3 heading{state.MovementDirection.x, state.MovementDirection.z, 0};
  // Both values move at a fixed rate, not by a share of the gap: at 5 per second and a frame of
  // 0.02 s the speed changes by at most 0.1, so going from 0 to 3 takes 0.6 s.
  SetParameters(
      MoveTowards(_runSpeed, state.RealSpeed, _speedAnimTransitionSpeed * Time::Delta()),
      Vec2(MoveTowards(Vec3(_movementDirection, 0), heading, _directianalAnimTransitionSpeed * Time::Delta())));
}

void PlayerAnimationController::SetParameters(float speed, Vec2 direction) {
  _runSpeed = speed;
  _movementDirection = direction;
  // Before Init there is no blend yet, and the values are merely stored. Init makes _walk and _run
  // before _locomotion, so this one test covers all three.
  if (_locomotion) {
    _locomotion->SetParameter({speed, 0});
    _walk->SetParameter(direction);
    _run->SetParameter(direction);
  }
}

void PoseData::Describe(Type<PoseData>& type) {
  type.Field("bodyIKPosition", &PoseData::bodyIKPosition).Field("lookTarget", &PoseData::lookTarget);
  type.Field("ikPuppetTargets", &PoseData::IKPuppetTargets);
}

void PlayerPoseController::Describe(Type<PlayerPoseController>& type) {
  type.Field("animRunner", &PlayerPoseController::_animRunner).Field("ikPuppet", &PlayerPoseController::_ikPuppet);
}
HG_REGISTER(PlayerPoseController, Component)

void PlayerPoseController::EnableSystem() {
  _ikPuppet->ActivateSystem(kPoseAtOnce);
}

void PlayerPoseController::SetPose(const PoseData& pose) {
  _animRunner->PlayAnim("Idle");
  SetIK(pose);
  // Needed although SetIK may activate too: SetIK does so only for a puppet that is already
  // active, and the first pose finds it inactive.
  EnableSystem();
}

void PlayerPoseController::SetIK(const PoseData& pose) {
  _ikPuppet->BodyTarget = pose.bodyIKPosition;
  _ikPuppet->LookTarget = pose.lookTarget;
  _ikPuppet->IKTargets = pose.IKPuppetTargets;
  // New targets on an active puppet are followed by a fresh activation. On an inactive one they
  // just wait for EnableSystem, so SetIK alone never starts a pose.
  if (_ikPuppet->Active()) {
    EnableSystem();
  }
}

void PlayerPoseController::ExitPose() {
  _ikPuppet->DeactivateSystem();
}

void PlayerSocketController::Describe(Type<PlayerSocketController>& type) {
  type.Field("leftHandSocket", &PlayerSocketController::_leftHandSocket);
  type.Field("rightHandSocket", &PlayerSocketController::_rightHandSocket);
  type.Field("mouthSocket", &PlayerSocketController::_mouthSocket);
  type.Field("headBone", &PlayerSocketController::_headBone);
}
HG_REGISTER(PlayerSocketController, Component)

GameObject* PlayerSocketController::SocketOf(PlayerSocket socket) const {
  switch (socket) {
    case PlayerSocket::LeftHand:
      return _leftHandSocket;
    case PlayerSocket::RightHand:
      return _rightHandSocket;
    case PlayerSocket::Mouth:
      return _mouthSocket;
    case PlayerSocket::Head:
      return _headBone;
  }
  return nullptr;
}

void PlayerSocketController::PlaceObject(GameObject& object, PlayerSocket socket, bool resetPosition,
                                         bool resetRotation) const {
  LeaveObject(object, SocketOf(socket), resetPosition, resetRotation);
}

void PlayerSocketController::TakeObject(GameObject& object, int hand, bool resetPosition, bool resetRotation) const {
  PlaceObject(object, Hand(hand), resetPosition, resetRotation);
}

void PlayerSocketController::PutObjectToMouth(GameObject& object, bool resetPosition, bool resetRotation) const {
  PlaceObject(object, PlayerSocket::Mouth, resetPosition, resetRotation);
}

void PlayerSocketController::LeaveObject(GameObject& object, GameObject* targetParent, bool resetPosition,
                                         bool resetRotation) const {
  // The parent changes before the resets, because local position and rotation are measured from
  // the parent: the zeros must refer to the new one.
  object.SetParent(targetParent);
  if (resetPosition) {
    object.SetLocalPosition(Vec3(0));
  }
  if (resetRotation) {
    object.SetLocalEuler(Vec3(0));
  }
}

PlayerSocketController::Objects PlayerSocketController::ClearSocket(PlayerSocket socket, GameObject* targetParent,
                                                                    bool resetPosition, bool resetRotation) const {
  const GameObject* holder = SocketOf(socket);
  // A copy of the list, since moving an object out changes the holder's children during the loop.
  // A socket that is not set gives an empty list.
  const Objects held = holder ? holder->Children() : Objects{};
  // Goes from last to first, but the answer keeps the original order: children A, B, C leave as C,
  // B, A and are returned as A, B, C.
  for (auto object = held.rbegin(); object != held.rend(); ++object) {
    LeaveObject(**object, targetParent, resetPosition, resetRotation);
  }
  return held;
}

PlayerSocketController::Objects PlayerSocketController::ClearHand(int hand, GameObject* targetParent,
                                                                  bool resetPosition, bool resetRotation) const {
  return ClearSocket(Hand(hand), targetParent, resetPosition, resetRotation);
}

PlayerSocketController::Objects PlayerSocketController::ClearMouth(GameObject* targetParent, bool resetPosition,
                                                                   bool resetRotation) const {
  return ClearSocket(PlayerSocket::Mouth, targetParent, resetPosition, resetRotation);
}

}  // namespace hg
