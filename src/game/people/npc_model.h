#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/people/npc_stations.h"
#include "game/world/player/player_interface.h"

namespace hg {

class Collider;
class IInteraction;
class InteracableBase;
class InteractionEvent;
class LookAtIk;
class NPCController;
class PoolAnimRunner;
class RagdollHandler;
class Rigidbody;

// One body part of the ragdoll, as the body reads it at load: the bone, its shape and the part it hangs from.
struct RagdollBone {
  static void Describe(Type<RagdollBone>& type);

  std::string Bone;
  std::string Parent;
  float Radius = 0.08f;
  float Length = 0.3f;
  float Mass = 5;
  // Of the capsule, in the bone's space.
  Vec3 Center{0};
};

// What he wears in one world.
struct ClothCombination {
  static void Describe(Type<ClothCombination>& type);

  std::string combinationName;
  Handle<GameObject> activeClothSet;
};

// An NPC's body: animations, head turning, hand sockets, clothes by world, the ragdoll and the reaction to a hit.
class NPCModelController final : public Component {
 public:
  static void Describe(Type<NPCModelController>& type);

  void Initialize(NPCController& controller);
  void Construct();

  void PlayAnim(const std::string& animId, std::function<void()> callback = {});
  void PlayAnimPrecise(const std::string& animId, std::function<void()> callback = {});
  void SetAnimatorActive(bool active);
  void SetRagdollActive(bool active);
  // -1 is the left hand, anything else the right.
  void TakeObject(GameObject& object, int hand);
  GameObject& GetTargetHandSocket(int hand) const;
  void SetObjectParent(GameObject& object, GameObject* parent, bool setLocalValuesToZero);
  void LeaveObject(GameObject& object, GameObject* parent) { SetObjectParent(object, parent, true); }
  // What the hand holds drops out of it, to the scene's origin.
  void ClearTargetHandSocket(int hand);
  void ClearHandSockets();

  void LookAtPlayer();
  // Turns the player's eyes to her face, as a talk or a moment together begins.
  void DrawPlayersEyes(IPlayerController& player) const;
  // Keeps following the player's view for that long.
  void LookAtPlayer(float duration);
  void StopLooking();

  // The reaction to a thrown ball: below the threshold nothing happens.
  void Hit(Rigidbody* part, Vec3 force);
  bool IsRagdoll() const { return _isRagdoll; }

  RigType Rig = RigType::Male;
  Handle<GameObject> HeadBone;
  Handle<InteracableBase> Interacable;
  std::string HitReactionSound = "HitReaction";
  float HitForceThreshold = 10;
  float LookAtSpeed = 2;
  float ReturnToDefaultSpeed = 1;

 private:
  void OnUpdate() override;
  void BuildRagdoll();
  void DressForWorld(const std::string& worldId);

  Handle<NPCController> _npc;
  Handle<PoolAnimRunner> _runner;
  Handle<LookAtIk> _lookAt;
  Handle<GameObject> _leftHandSocket;
  Handle<GameObject> _rightHandSocket;
  struct RestPose {
    Handle<GameObject> bone;
    Vec3 position;
    Quat rotation;
  };

  std::vector<RagdollBone> _ragdoll;
  Handle<RagdollHandler> _ragdollHandler;
  std::vector<RestPose> _restPoses;
  // By world setup id; the first is the default.
  std::vector<ClothCombination> _clothes;
  float _lookWeight = 0;
  float _lookGoal = 0;
  float _lookSeconds = -1;
  bool _isRagdoll = false;
};

// A body part that a thrown ball can hit.
class NPCHittable final : public Component, public IHittable {
 public:
  static void Describe(Type<NPCHittable>& type);
  void Hit(Vec3 force) override;

  Handle<NPCModelController> ModelController;
};

// The NPC's face towards the player: it offers "Talk", "Actions" and "Custom Event" as the NPC has them.
class NPCInteractionStation final : public Component {
 public:
  static void Describe(Type<NPCInteractionStation>& type);

  void Initialize(NPCController& controller);
  void Construct();
  void Deconstruct();

  void LockPlayer();
  void UnlockPlayer();
  void UnlockPlayerDelayed();
  void LockStation() { _isStationAvailable = false; }
  void UnlockStation(const std::string& npcId);
  bool IsAvailable() const { return _isStationAvailable; }
  IPlayerController* Player() const { return _player ? _player.Get() : nullptr; }

  float EndInteractionDelay = 0.5f;

 private:
  void OnDetectObject(InteracableBase& interactable, std::vector<std::shared_ptr<InteractionEvent>>& events);
  void OnInteractObject(InteracableBase& interactable);
  std::vector<std::shared_ptr<InteractionEvent>> GetAvailableEvent();
  std::shared_ptr<InteractionEvent> MakeEvent(const std::string& info,
                                              std::function<std::shared_ptr<IInteraction>()> source);

  Handle<NPCController> _npc;
  Handle<InteracableBase> _interactable;
  Handle<IPlayerController> _player;
  // The interactions handed out last, kept alive while the player runs them.
  std::vector<std::shared_ptr<IInteraction>> _interactions;
  bool _isStationAvailable = true;
  Scope _construction;
};

// The icon over an NPC's head: quest, signature, quest dialogue or free talk, in that priority.
class NPCIndicatorUI final : public Component {
 public:
  static void Describe(Type<NPCIndicatorUI>& type);

  void CheckIndicatorState();

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void Show();
  void Hide();
  // While they talk it stays off his head, also when his standing changes on the way.
  void StartTalk();
  void EndTalk();
  void ChangeState(int indicatorType);

  Handle<NPCController> _npcController;
  Vec3 _offset{0, 0.35f, 0};
  Handle<GameObject> _icons;
  Handle<GameObject> _questActionIndicator;
  Handle<GameObject> _questDialogIndicator;
  Handle<GameObject> _conversationIndicator;
  Handle<GameObject> _questIndicator;
  bool _shown = false;
  bool _isTalking = false;
};

}  // namespace hg
