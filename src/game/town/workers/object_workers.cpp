// Workers that act on the objects of the scene.
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "game/town/workers/worker.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/highlight/highlight.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_body.h"
#include "game/world/player/player_camera.h"
#include "game/world/utilities/scene_events.h"

namespace hg {

// Acts on scene objects for a step: switches them, plays particles and sounds, moves the player,
// spawns pooled objects and fills or empties his hands. The targets are handles that content sets,
// and they must be in place before the step runs. The spawn and despawn workers meet at a shared
// root: what one parents there, the other returns to the pool. The socket workers share a base
// that remembers the object's home, while the derived types only choose the socket.
class EnableDisableWorker final : public Worker {
 public:
  static void Describe(Type<EnableDisableWorker>& type) {
    type.Field("targetObjects", &EnableDisableWorker::_targetObjects);
    type.Field("targetState", &EnableDisableWorker::_targetState);
  }

 private:
  void DoWork() override { ToggleObjects(_targetObjects, _targetState); }

  std::vector<Handle<GameObject>> _targetObjects;
  // Off by default, the opposite of ObjectEnableWorker. Swapping one type for the other in content
  // reverses a step that leaves the flag out.
  bool _targetState = false;
};
HG_REGISTER(EnableDisableWorker, Worker)

class ObjectEnableWorker final : public Worker {
 public:
  static void Describe(Type<ObjectEnableWorker>& type) {
    type.Field("objects", &ObjectEnableWorker::_objects).Field("isEnable", &ObjectEnableWorker::_isEnable);
  }

 private:
  void DoWork() override { ToggleObjects(_objects, _isEnable); }

  std::vector<Handle<GameObject>> _objects;
  bool _isEnable = true;
};
HG_REGISTER(ObjectEnableWorker, Worker)

class ParticleWorker final : public Worker {
 public:
  static void Describe(Type<ParticleWorker>& type) {
    type.Field("particleSystem", &ParticleWorker::_particleSystem);
    type.Field("startParticle", &ParticleWorker::_startParticle);
  }

 private:
  void DoWork() override {
    if (_startParticle) {
      _particleSystem->Play();
    } else {
      _particleSystem->Stop();
    }
  }

  Handle<ParticleSystem> _particleSystem;
  bool _startParticle = true;
};
HG_REGISTER(ParticleWorker, Worker)

class RegisterUnregisterHighlightableAgentWorker final : public Worker {
 public:
  using Self = RegisterUnregisterHighlightableAgentWorker;
  static void Describe(Type<Self>& type) {
    type.Field("agent", &Self::_agent).Field("targetState", &Self::_targetState);
  }

 private:
  // One worker goes one way only: undoing a registration takes a second worker with targetState
  // false.
  void DoWork() override {
    if (_targetState) {
      _agent->RegisterSelf();
    } else {
      _agent->UnregisterSelf();
    }
  }

  Handle<HighlightableAgent> _agent;
  bool _targetState = true;
};
HG_REGISTER(RegisterUnregisterHighlightableAgentWorker, Worker)

class SwitchInteractableAvailabilityWorker final : public Worker {
 public:
  using Self = SwitchInteractableAvailabilityWorker;
  static void Describe(Type<Self>& type) {
    type.Field("interactable", &Self::_interactable).Field("isAvailable", &Self::_isAvailable);
  }

 private:
  void DoWork() override { _interactable->SwitchInteractability(_isAvailable); }

  Handle<InteracableBase> _interactable;
  // A step that names only the interactable makes it unavailable.
  bool _isAvailable = false;
};
HG_REGISTER(SwitchInteractableAvailabilityWorker, Worker)

class SetPositionWorker final : public Worker {
 public:
  static void Describe(Type<SetPositionWorker>& type) {
    type.Field("setPosition", &SetPositionWorker::_setPosition).Field("setRoration", &SetPositionWorker::_setRoration);
  }

 private:
  void DoWork() override {
    _player->GetSceneObject().SetPosition(_setPosition->Position());
    if (_setRoration) {
      _player->GetSceneObject().SetRotation(_setPosition->Rotation());
      // Comes after SetRotation because the camera takes its direction from the player; called
      // earlier, it would pick up his old heading.
      _player->GetCameraSystem().FaceTheWayHeFaces();
    }
  }

  Handle<GameObject> _setPosition;
  bool _setRoration = false;
};
HG_REGISTER(SetPositionWorker, Worker)

class AudioWorker final : public Worker {
 public:
  static void Describe(Type<AudioWorker>& type) {
    type.Field("clip", &AudioWorker::_clip).Shorthand().Field("cooldown", &AudioWorker::_cooldown);
  }

 private:
  void DoWork() override {
    // A sound that comes too early is dropped, not queued, and does not lengthen the wait. With a
    // cooldown of 3, a sound at 10 s silences a step at 12 s, and one at 13 s plays again.
    if (Time::Now() >= _reactivationTime) {
      _reactivationTime = Time::Now() + _cooldown;
      PlaySound(_clip, Owner().Position());
    }
  }

  std::string _clip;
  float _cooldown = 3;
  // Zero lets the first run play at once. The time belongs to this worker, so two workers with the
  // same clip do not hold each other back.
  double _reactivationTime = 0;
};
HG_REGISTER(AudioWorker, Worker)

struct SpawnObject {
  static void Describe(Type<SpawnObject>& type) {
    type.Field("pref", &SpawnObject::pref).Field("root", &SpawnObject::root);
    type.Field("posOffset", &SpawnObject::posOffset).Field("rotOffset", &SpawnObject::rotOffset);
  }

  Handle<GameObject> pref;
  Handle<GameObject> root;
  Vec3 posOffset{0};
  // The identity, with w first: without a rotOffset the object takes the root's own angles.
  Quat rotOffset{1, 0, 0, 0};
};

class ItemSpawnWorker final : public Worker {
 public:
  static void Describe(Type<ItemSpawnWorker>& type) { type.Field("objects", &ItemSpawnWorker::_objects); }

 private:
  void DoWork() override {
    for (const SpawnObject& entry : _objects) {
      // The offset is added to the root's angles axis by axis and not composed as a rotation: a
      // root at yaw 90 with an offset of yaw 45 gives yaw 135.
      const Quat rotation = Euler(entry.root->EulerAngles() + ToEuler(entry.rotOffset));
      // posOffset is added as it stands and does not turn with the root: (1, 0, 0) points the same
      // way whichever way the root faces. Parenting to the root is what lets ItemDespawnWorker
      // find the object later. A second run adds a second set, since earlier objects are not
      // looked for.
      ObjectPool::Spawn(entry.pref, entry.root->Position() + entry.posOffset, rotation)->SetParent(entry.root);
    }
    ReportComplete("ItemSpawnWorker");
  }

  std::vector<SpawnObject> _objects;
};
HG_REGISTER(ItemSpawnWorker, Worker)

class ItemDespawnWorker final : public Worker {
 public:
  static void Describe(Type<ItemDespawnWorker>& type) { type.Field("clearRoots", &ItemDespawnWorker::_clearRoots); }

 private:
  void DoWork() override {
    for (const Handle<GameObject>& root : _clearRoots) {
      // Returns the root's children whoever put them there, so a clear root should hold nothing
      // but pooled objects.
      std::ranges::for_each(root->Children(), ObjectPool::Return);
    }
    ReportComplete("ItemDespawnWorker");
  }

  std::vector<Handle<GameObject>> _clearRoots;
};
HG_REGISTER(ItemDespawnWorker, Worker)

enum class LeftOrRight { Left = -1, Right = 1 };
// The numbers matter as well as the names: LeaveObjectWorker passes them on as plain integers, -1
// for left and 1 for right.
HG_ENUM(LeftOrRight, Left, Right)

// Moves an object into one of the player's sockets, and can put it back where the scene had it.
class SocketWorker : public Worker {
 public:
  static void Describe(Type<SocketWorker>& type) {
    type.Field("targetObject", &SocketWorker::_targetObject);
    type.Field("resetPosition", &SocketWorker::_resetPosition).Field("resetRotation", &SocketWorker::_resetRotation);
    // Registered by name because DoWork never puts the object back; it stays in the socket until
    // something calls this.
    type.Method("RestartObject", &SocketWorker::RestartObject);
  }

  void RestartObject() {
    // The parent comes first, so that the position and rotation set afterwards are final whatever
    // the change of parent does to them.
    _targetObject->SetParent(_homeParent);
    _targetObject->SetPosition(_homePosition);
    _targetObject->SetRotation(_homeRotation);
  }

 private:
  // The one thing a derived worker must supply. It is asked on each run, so the answer may depend
  // on the worker's fields.
  virtual PlayerSocket Socket() const = 0;

  void OnStart() override {
    // Home is recorded once and must be recorded before the first DoWork, or the player's socket
    // would be taken for it. If something else moves the object later, RestartObject still returns
    // it to this place.
    _homeParent = _targetObject->Parent();
    _homePosition = _targetObject->Position();
    _homeRotation = _targetObject->Rotation();
  }

  void DoWork() override {
    _player->GetPlayerSocketController().PlaceObject(*_targetObject, Socket(), _resetPosition, _resetRotation);
  }

  Handle<GameObject> _targetObject;
  bool _resetPosition = true;
  bool _resetRotation = true;
  Handle<GameObject> _homeParent;
  Vec3 _homePosition{0};
  Quat _homeRotation{1, 0, 0, 0};
};
HG_REGISTER(SocketWorker, Worker)

class TakeObjectWorker final : public SocketWorker {
 public:
  static void Describe(Type<TakeObjectWorker>& type) { type.Field("targetHand", &TakeObjectWorker::_targetHand); }

 private:
  PlayerSocket Socket() const override {
    // Any value other than Left means the right hand.
    return _targetHand == LeftOrRight::Left ? PlayerSocket::LeftHand : PlayerSocket::RightHand;
  }

  LeftOrRight _targetHand = LeftOrRight::Right;
};
HG_REGISTER(TakeObjectWorker, SocketWorker)

class PutObjectToMounthWorker final : public SocketWorker {
  PlayerSocket Socket() const override { return PlayerSocket::Mouth; }
};
HG_REGISTER(PutObjectToMounthWorker, SocketWorker)

class LeaveObjectWorker final : public Worker {
 public:
  static void Describe(Type<LeaveObjectWorker>& type) {
    using Self = LeaveObjectWorker;
    type.Field("targetHand", &Self::_targetHand).Field("targetParent", &Self::_targetParent);
    type.Field("resetPosition", &Self::_resetPosition).Field("resetRotation", &Self::_resetRotation);
  }

 private:
  void DoWork() override {
    // The hand is cleared through the player's sockets, so this worker needs no handle to the
    // object that he holds, nor to the worker that put it there.
    _player->GetPlayerSocketController().ClearHand(static_cast<int>(_targetHand), _targetParent, _resetPosition,
                                                   _resetRotation);
  }

  LeftOrRight _targetHand = LeftOrRight::Right;
  Handle<GameObject> _targetParent;
  bool _resetPosition = true;
  bool _resetRotation = true;
};
HG_REGISTER(LeaveObjectWorker, Worker)

}  // namespace hg
