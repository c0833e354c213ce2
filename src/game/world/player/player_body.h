#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "game/world/player/player_interface.h"

// The parts of the player that shape what is seen of him.
namespace hg {

class Material;
class PlayerMovementSystem;
class Renderer;
class SmoothIKPuppet;
class SmoothIKPuppetLookRotation;
class SmoothIKPuppetTarget;

enum class ModelMeshState { MeshOn, MeshOff, ShadowOnly };

struct ModelPart {
  static void Describe(Type<ModelPart>& type);

  std::string PartName;
  Handle<Renderer> partMesh;
  Handle<GameObject> obj;  // Optional; active only while the mesh is shown.
};

struct ModelPartStateData {
  static void Describe(Type<ModelPartStateData>& type);

  std::string partName;
  ModelMeshState state = ModelMeshState::MeshOn;
  std::shared_ptr<Material> materialOverride;
};

struct ModelStateData {
  static void Describe(Type<ModelStateData>& type);

  std::string stateName;
  std::vector<ModelPartStateData> partData;
};

// Shows and hides the body part by part, in named states. A state leaves the parts that it does not list alone.
class PlayerModelController final : public Component {
 public:
  // While the camera glides through the body, into a seat or out of it.
  static constexpr const char* kFullOff = "Full_Off";

  static void Describe(Type<PlayerModelController>& type);

  void SetState(const std::string& name);
  void ApplyState(const ModelStateData& state);

 private:
  std::vector<ModelPart> _parts;
  std::vector<ModelStateData> _modelStates;
};

// Blends idle, walk and run by how the player really moves.
class PlayerAnimationController final : public Component, public IPlayerSystemControl {
 public:
  static void Describe(Type<PlayerAnimationController>& type);

  void Init(PlayerController& player) override;
  void ConstructSystem() override;
  void DestructSystem() override;
  void EnableSystem() override { _isOn = true; }
  void DisableSystem() override;
  void LockSystem() override { _isLocked = true; }
  void UnlockSystem() override { _isLocked = false; }

  PoolAnimRunner& AnimRunner() const { return *_animRunner; }
  // Goes back to the locomotion blend, standing still.
  void PlayIdle();
  void ResetParameters();

 private:
  void OnUpdate() override;
  void OnMovementEnabled();
  void SetParameters(float speed, Vec2 direction);

  Handle<PoolAnimRunner> _animRunner;
  float _directianalAnimTransitionSpeed = 5;
  float _speedAnimTransitionSpeed = 5;
  Motion _idleAnimation;
  Motion _walkTransition;
  Motion _runTransition;

  Handle<PlayerMovementSystem> _movement;
  std::shared_ptr<AnimationState> _locomotion;
  std::shared_ptr<AnimationState> _walk;
  std::shared_ptr<AnimationState> _run;
  Vec2 _movementDirection{0};
  float _runSpeed = 0;
  bool _isOn = false;
  bool _isLocked = false;
};

struct PoseData {
  static void Describe(Type<PoseData>& type);

  Handle<GameObject> bodyIKPosition;
  Handle<SmoothIKPuppetLookRotation> lookTarget;
  std::vector<Handle<SmoothIKPuppetTarget>> IKPuppetTargets;
};

// Sits the body down, or leans it, by inverse kinematics.
class PlayerPoseController final : public Component, public IPlayerSystemControl {
 public:
  static void Describe(Type<PlayerPoseController>& type);

  void Init(PlayerController& /*player*/) override { ExitPose(); }
  void EnableSystem() override;
  void DisableSystem() override { ExitPose(); }

  void SetPose(const PoseData& pose);
  void SetIK(const PoseData& pose);
  void ExitPose();

 private:
  Handle<PoolAnimRunner> _animRunner;
  Handle<SmoothIKPuppet> _ikPuppet;
};

enum class PlayerSocket { LeftHand, RightHand, Mouth, Head };
HG_ENUM(PlayerSocket, LeftHand, RightHand, Mouth, Head)

// Where the player holds things. A reset puts the object at its new parent's origin, or turns it like the parent.
class PlayerSocketController final : public Component {
 public:
  static constexpr int kLeftHand = -1;  // Any other number is the right hand.
  using Objects = std::vector<Handle<GameObject>>;

  static void Describe(Type<PlayerSocketController>& type);

  GameObject* GetTargetHandSocket(int hand) const { return SocketOf(Hand(hand)); }
  void PlaceObject(GameObject& object, PlayerSocket socket, bool resetPosition, bool resetRotation) const;
  void TakeObject(GameObject& object, int hand, bool resetPosition, bool resetRotation) const;
  void PutObjectToMouth(GameObject& object, bool resetPosition, bool resetRotation) const;
  void LeaveObject(GameObject& object, GameObject* targetParent, bool resetPosition, bool resetRotation) const;

  // These answer what the socket held.
  Objects ClearSocket(PlayerSocket socket, GameObject* targetParent, bool resetPosition, bool resetRotation) const;
  Objects ClearHand(int hand, GameObject* targetParent, bool resetPosition, bool resetRotation) const;
  Objects ClearMouth(GameObject* targetParent, bool resetPosition, bool resetRotation) const;

 private:
  static PlayerSocket Hand(int hand) { return hand == kLeftHand ? PlayerSocket::LeftHand : PlayerSocket::RightHand; }
  GameObject* SocketOf(PlayerSocket socket) const;

  Handle<GameObject> _leftHandSocket;
  Handle<GameObject> _rightHandSocket;
  Handle<GameObject> _mouthSocket;
  Handle<GameObject> _headBone;
};

}  // namespace hg
