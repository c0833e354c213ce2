// The tasks through which a quest takes the player in hand for a scripted moment: his parts switched off and on,
// interactions, cameras, his place, his animations and what he holds. Each ends in the frame it starts, except the
// animation that a StartPlayerAnimationTask waits for.

#include "engine/scene/game_object.h"
#include "game/player/player_system.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/input/input_manager.h"
#include "game/world/player/player_body.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

// Writes the player of the present world into `player` and acts on him. In a world without a player it only ends.
class PlayerControllerTaskBase : public SavableActionTaskBase {
 public:
  static void Describe(Type<PlayerControllerTaskBase>& type) {
    type.Field("player", &PlayerControllerTaskBase::_player);
  }

 protected:
  // The one step that derived tasks fill in. It is called only with a player present and runs
  // before End, so overrides neither test for him nor end the task. The empty body serves tasks
  // that only need `player` written.
  virtual void Act(IPlayerController& /*player*/) {}

 private:
  void OnExecute() override {
    // Written even when there is no player, so that a handle from an earlier world does not linger
    // in the variable.
    Set(_player, PlayerSystem().GetPlayerController());
    if (const Handle<IPlayerController> player = Get(_player)) {
      Act(*player);
    }
    End();
  }

  Param<Handle<IPlayerController>> _player;
};
HG_REGISTER(PlayerControllerTaskBase, SavableActionTaskBase)

class GetPlayerControllerTask final : public PlayerControllerTaskBase {};
// Adds nothing to its base: writing `player` is its whole job. StartPlayerAnimationTask takes its
// player from such a variable.
HG_REGISTER(GetPlayerControllerTask, PlayerControllerTaskBase)

class DisableSystemsTask final : public PlayerControllerTaskBase {
  // This switch and those below act once and keep no record. Leaving the quest state does not undo
  // them, so a quest that turns something off needs the matching task to turn it on again, on each
  // path it can take.
  void Act(IPlayerController& player) override { player.DisableSystems(); }
};
HG_REGISTER(DisableSystemsTask, PlayerControllerTaskBase)

class EnableSystemsTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.EnableSystems(); }
};
HG_REGISTER(EnableSystemsTask, PlayerControllerTaskBase)

class DisableInteractionTask final : public PlayerControllerTaskBase {
  // Interaction, movement, collider, phone and camera have separate switches, so a scene can, for
  // instance, stop his movement and leave the camera on.
  void Act(IPlayerController& player) override { player.DisableInteraction(); }
};
HG_REGISTER(DisableInteractionTask, PlayerControllerTaskBase)

class EnableInteractionTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.EnableInteraction(); }
};
HG_REGISTER(EnableInteractionTask, PlayerControllerTaskBase)

class DisableMovementTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.DisableMovement(); }
};
HG_REGISTER(DisableMovementTask, PlayerControllerTaskBase)

class EnableMovementTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.EnableMovement(); }
};
HG_REGISTER(EnableMovementTask, PlayerControllerTaskBase)

class DisableColliderTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.DisableCollider(); }
};
HG_REGISTER(DisableColliderTask, PlayerControllerTaskBase)

class EnableColliderTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.EnableCollider(); }
};
HG_REGISTER(EnableColliderTask, PlayerControllerTaskBase)

class LockPhoneTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.LockPhone(); }
};
HG_REGISTER(LockPhoneTask, PlayerControllerTaskBase)

class UnlockPhoneTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.UnlockPhone(); }
};
HG_REGISTER(UnlockPhoneTask, PlayerControllerTaskBase)

class DisableCameraTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.DisableCamera(); }
};
HG_REGISTER(DisableCameraTask, PlayerControllerTaskBase)

class EnableCameraTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.EnableCamera(); }
};
HG_REGISTER(EnableCameraTask, PlayerControllerTaskBase)

// Every start needs an EndInteractionTask: interactions nest.
class StartInteractionTask final : public PlayerControllerTaskBase {
  // Does not switch the camera; a scene that wants the cinematic one adds
  // SetPlayerCinematicCamTask. StartPlayerAnimationTask does both by itself.
  void Act(IPlayerController& player) override { player.StartInteraction(); }
};
HG_REGISTER(StartInteractionTask, PlayerControllerTaskBase)

class StartFpsControlTask final : public PlayerControllerTaskBase {
  // Makes the same call as ReturnToNormalFPSCameraTask, but also writes the player into `player`.
  void Act(IPlayerController& player) override { player.StartFpsControl(); }
};
HG_REGISTER(StartFpsControlTask, PlayerControllerTaskBase)

// With a delay the interaction ends that many seconds later, while the task has ended already.
class EndInteractionTask final : public PlayerControllerTaskBase {
 public:
  // In seconds. Zero or less ends the interaction at once.
  static void Describe(Type<EndInteractionTask>& type) { type.Field("Delay", &EndInteractionTask::_delay); }

 private:
  void Act(IPlayerController& player) override {
    // A Delay of 1.5 hands the waiting over to the player, and this task does not wait with him.
    // Steps that must come after the interaction need a wait of their own.
    if (const float delay = Get(_delay); delay > 0) {
      player.EndInteraction(delay);
    } else {
      player.EndInteraction();
    }
  }

  Param<float> _delay;
};
HG_REGISTER(EndInteractionTask, PlayerControllerTaskBase)

class EnableSelfieCameraTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.EnableSelfieCamera(); }
};
HG_REGISTER(EnableSelfieCameraTask, PlayerControllerTaskBase)

class DisableSelfieCameraTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.DisableSelfieCamera(); }
};
HG_REGISTER(DisableSelfieCameraTask, PlayerControllerTaskBase)

class SetPlayerCinematicCamTask final : public PlayerControllerTaskBase {
  // Neither starts an interaction nor sets a time for going back, so the quest has to choose the
  // next camera itself.
  void Act(IPlayerController& player) override { player.SetPlayerCinematicCam(); }
};
HG_REGISTER(SetPlayerCinematicCamTask, PlayerControllerTaskBase)

// The getters write one of the player's parts into a variable, for the tasks after them.
class GetSceneObjectTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetSceneObjectTask>& type) { type.Field("sceneObject", &GetSceneObjectTask::_sceneObject); }

 private:
  // The variable gets a handle to the player's own object, not a copy, so changes made through it
  // act on him. It is written once: after another player has taken his place, the getter has to
  // run again. In a world without a player it keeps its old value, because Act is not called.
  void Act(IPlayerController& player) override { Set(_sceneObject, &player.GetSceneObject()); }

  Param<Handle<GameObject>> _sceneObject;
};
HG_REGISTER(GetSceneObjectTask, PlayerControllerTaskBase)

class GetPlayerTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetPlayerTask>& type) { type.Field("playerController", &GetPlayerTask::_playerController); }

 private:
  // Gives the PlayerController behind the interface, the one whose Owner() the position tasks
  // below read and move.
  void Act(IPlayerController& player) override { Set(_playerController, &player.GetPlayer()); }

  Param<Handle<PlayerController>> _playerController;
};
HG_REGISTER(GetPlayerTask, PlayerControllerTaskBase)

class GetPoserTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetPoserTask>& type) { type.Field("poser", &GetPoserTask::_poser); }

 private:
  void Act(IPlayerController& player) override { Set(_poser, &player.GetPoser()); }

  Param<Handle<PlayerPoseController>> _poser;
};
HG_REGISTER(GetPoserTask, PlayerControllerTaskBase)

class GetAnimatorTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetAnimatorTask>& type) { type.Field("animator", &GetAnimatorTask::_animator); }

 private:
  // The same runner that StartPlayerAnimationTask plays its animations on.
  void Act(IPlayerController& player) override { Set(_animator, &player.GetAnimator()); }

  Param<Handle<PoolAnimRunner>> _animator;
};
HG_REGISTER(GetAnimatorTask, PlayerControllerTaskBase)

class GetCameraSystemTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetCameraSystemTask>& type) {
    type.Field("cameraSystem", &GetCameraSystemTask::_cameraSystem);
  }

 private:
  void Act(IPlayerController& player) override { Set(_cameraSystem, &player.GetCameraSystem()); }

  Param<Handle<PlayerCameraControllerSystem>> _cameraSystem;
};
HG_REGISTER(GetCameraSystemTask, PlayerControllerTaskBase)

class GetModelControllerTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetModelControllerTask>& type) {
    type.Field("modelController", &GetModelControllerTask::_modelController);
  }

 private:
  void Act(IPlayerController& player) override { Set(_modelController, &player.GetModelController()); }

  Param<Handle<PlayerModelController>> _modelController;
};
HG_REGISTER(GetModelControllerTask, PlayerControllerTaskBase)

class GetPhoneTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetPhoneTask>& type) { type.Field("phone", &GetPhoneTask::_phone); }

 private:
  // No address is taken here: unlike the parts that the other getters write, the phone goes into
  // the variable as GetPhone answers it.
  void Act(IPlayerController& player) override { Set(_phone, player.GetPhone()); }

  Param<Handle<IPlayerPhone>> _phone;
};
HG_REGISTER(GetPhoneTask, PlayerControllerTaskBase)

class SetPlayerPositionTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<SetPlayerPositionTask>& type) {
    type.Field("Position", &SetPlayerPositionTask::_position).Field("Rotation", &SetPlayerPositionTask::_rotation);
  }

 private:
  void Act(IPlayerController& player) override {
    // The object that owns the PlayerController is moved, the same one that GetPlayerPositionTask
    // and GetPlayerRotationTask read. A scene can note his place with those two and put him back
    // with this task.
    GameObject& body = player.GetPlayer().Owner();
    body.SetPosition(Get(_position));
    // Both values are written on every run. A task that gives only a Position therefore also turns
    // him, to the default Rotation.
    body.SetRotation(Get(_rotation));
  }

  Param<Vec3> _position;
  Param<Quat> _rotation = Quat(1, 0, 0, 0);
};
HG_REGISTER(SetPlayerPositionTask, PlayerControllerTaskBase)

class GetPlayerPositionTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetPlayerPositionTask>& type) { type.Field("Position", &GetPlayerPositionTask::_position); }

 private:
  // A snapshot: the variable does not follow him when he walks on.
  void Act(IPlayerController& player) override { Set(_position, player.GetPlayer().Owner().Position()); }

  Param<Vec3> _position;
};
HG_REGISTER(GetPlayerPositionTask, PlayerControllerTaskBase)

class GetPlayerRotationTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<GetPlayerRotationTask>& type) { type.Field("Rotation", &GetPlayerRotationTask::_rotation); }

 private:
  // Kept apart from the position, so a quest that wants to restore both has to run both getters.
  void Act(IPlayerController& player) override { Set(_rotation, player.GetPlayer().Owner().Rotation()); }

  Param<Quat> _rotation;
};
HG_REGISTER(GetPlayerRotationTask, PlayerControllerTaskBase)

class PlayIdleAnimTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override { player.GetAnimationController().PlayIdle(); }
};
HG_REGISTER(PlayIdleAnimTask, PlayerControllerTaskBase)

class PlayAnimationWithoutWaitTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<PlayAnimationWithoutWaitTask>& type) {
    type.Field("AnimId", &PlayAnimationWithoutWaitTask::_animId);
  }

 private:
  // No completion callback is passed, which is why the quest goes on while the animation plays. A
  // step that has to follow its end needs StartPlayerAnimationTask.
  void Act(IPlayerController& player) override { player.GetAnimationController().AnimRunner().PlayAnim(Get(_animId)); }

  Param<std::string> _animId;
};
HG_REGISTER(PlayAnimationWithoutWaitTask, PlayerControllerTaskBase)

// A fresh copy of the template goes into the socket, at its origin and turned like it.
class PlaceObjectToPlayerSocketTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<PlaceObjectToPlayerSocketTask>& type) {
    type.Field("ObjectToPut", &PlaceObjectToPlayerSocketTask::_objectToPut);
    type.Field("TargetSocket", &PlaceObjectToPlayerSocketTask::_targetSocket);
  }

 private:
  void Act(IPlayerController& player) override {
    // The template stays as it is and can be placed again. The copy is dereferenced without a
    // check, so ObjectToPut has to be bound to an object.
    const Handle<GameObject> copy = Instantiate(Get(_objectToPut).Get());
    // The task keeps no handle to the copy. It is taken away later by emptying the socket with
    // ClearObjectsOnPlayerSocketTask, which destroys whatever the socket gives back.
    player.GetPlayerSocketController().PlaceObject(*copy, Get(_targetSocket), true, true);
  }

  Param<Handle<GameObject>> _objectToPut;
  Param<PlayerSocket> _targetSocket;
};
HG_REGISTER(PlaceObjectToPlayerSocketTask, PlayerControllerTaskBase)

class PutObjectToPlayerMouthTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<PutObjectToPlayerMouthTask>& type) {
    type.Field("ObjectToPut", &PutObjectToPlayerMouthTask::_objectToPut);
  }

 private:
  void Act(IPlayerController& player) override {
    // A new copy is made on each run, and ObjectToPut has to be bound here too.
    // ClearObjectsOnPlayerMouthTask is the counterpart that removes it.
    const Handle<GameObject> copy = Instantiate(Get(_objectToPut).Get());
    player.GetPlayerSocketController().PutObjectToMouth(*copy, true, true);
  }

  Param<Handle<GameObject>> _objectToPut;
};
HG_REGISTER(PutObjectToPlayerMouthTask, PlayerControllerTaskBase)

// The socket answers its objects in order; they are destroyed last first.
void DestroyAll(const PlayerSocketController::Objects& objects) {
  // Nothing happens for an empty list, so clearing a socket that holds nothing is harmless.
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    Destroy(object->Get());
  }
}

// Undoes PlaceObjectToPlayerSocketTask for one socket. ClearSocket gives back the objects that
// were in it, and destroying them is left to DestroyAll. Everything returned goes, not only what a
// quest has placed there.
class ClearObjectsOnPlayerSocketTask final : public PlayerControllerTaskBase {
 public:
  static void Describe(Type<ClearObjectsOnPlayerSocketTask>& type) {
    type.Field("TargetSocket", &ClearObjectsOnPlayerSocketTask::_targetSocket);
  }

 private:
  void Act(IPlayerController& player) override {
    DestroyAll(player.GetPlayerSocketController().ClearSocket(Get(_targetSocket), nullptr, false, false));
  }

  Param<PlayerSocket> _targetSocket;
};
HG_REGISTER(ClearObjectsOnPlayerSocketTask, PlayerControllerTaskBase)

class ClearObjectsOnPlayerMouthTask final : public PlayerControllerTaskBase {
  void Act(IPlayerController& player) override {
    // The mouth has calls of its own, so it needs no TargetSocket.
    DestroyAll(player.GetPlayerSocketController().ClearMouth(nullptr, false, false));
  }
};
HG_REGISTER(ClearObjectsOnPlayerMouthTask, PlayerControllerTaskBase)

// Plays one animation, as an interaction seen through the cinematic camera unless StartInteraction is off, and ends
// when it does. The graph binds `player` to a variable that a GetPlayerControllerTask has written. A state left before
// the animation's end gives the player back as well, so that he is never kept.
class StartPlayerAnimationTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<StartPlayerAnimationTask>& type) {
    using Self = StartPlayerAnimationTask;
    type.Field("player", &Self::_player).Field("animationName", &Self::_animationName);
    type.Field("StartInteraction", &Self::_startInteraction);
  }

 private:
  // Does not build on PlayerControllerTaskBase, which would end the task as soon as Act returns,
  // whereas this one has to stay until the animation is over.
  void OnExecute() override {
    const Handle<IPlayerController> player = Get(_player);
    // The player is dereferenced below whether or not an interaction is wanted, so this relies on
    // Fail not returning.
    if (!player) {
      Fail("StartPlayerAnimationTask: its player is not bound to a player.");
    }
    if (Get(_startInteraction)) {
      // Set only together with StartInteraction. From here on _heldPlayer, and not the parameter,
      // says whether there is something to give back.
      _heldPlayer = player;
      player->StartInteraction();
      player->SetPlayerCinematicCam();
    }
    // The callback is what ends the task. It is passed with StartInteraction off as well, so the
    // quest waits for the animation in both cases.
    player->GetAnimator().PlayAnim(Get(_animationName), Bind(this, &StartPlayerAnimationTask::OnAnimationComplete));
    // Tests _heldPlayer again instead of the flag. If the animation completes within PlayAnim
    // itself, the task has already stopped and OnStop has emptied the handle; activating the group
    // then would leave it on, with no later stop to turn it off.
    if (_heldPlayer) {
      _activatedGroupCloseKey = Service<IInputManager>()->ActivateActionGroup(ActionMapGroups::kInteractionPanelGroup);
    }
  }

  void OnAnimationComplete() {
    // The callback may arrive after the quest has left the state. End must not be called then, as
    // the task is no longer running.
    if (IsRunning()) {
      End();
    }
  }

  void OnStop() override {
    // The exchange empties the handle, so each StartInteraction is matched by exactly one
    // EndInteraction even if the task is stopped again. Interactions nest, so one too many or too
    // few would upset the count. With StartInteraction off the handle is empty and nothing is
    // given back.
    if (const Handle<IPlayerController> player = std::exchange(_heldPlayer, nullptr)) {
      player->EndInteraction();
      // The key from the activation is needed to turn off that same group. It is cleared along the
      // way, so a later run starts without an old one.
      Service<IInputManager>()->DeactivateActionGroup(std::exchange(_activatedGroupCloseKey, {}));
    }
    SavableActionTaskBase::OnStop();
  }

  Param<Handle<IPlayerController>> _player;
  Param<std::string> _animationName;
  Param<bool> _startInteraction = true;
  std::string _activatedGroupCloseKey;
  // Kept apart from _player, whose variable other tasks may rewrite while the animation plays. The
  // player who is released is therefore the one who was taken.
  Handle<IPlayerController> _heldPlayer;
};
HG_REGISTER(StartPlayerAnimationTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg
