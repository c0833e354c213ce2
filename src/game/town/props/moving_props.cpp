// Small components that keep a place moving.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/helpers/serializable_values.h"
#include "game/world/utilities/scene_events.h"

namespace hg {

// Runs small scene effects: a blinking renderer, a billboard, a rolling object, a prop that starts
// to fall, a splash, and a tool that rebinds bones. The components share no state, and the
// engine's callbacks drive them, apart from the methods that are called by hand or by name.
// Blinking and the splash are routines that wait between steps. In BlinkAnim, _isBlinking keeps a
// second routine from starting, and it stays set through a deactivation, which tells OnEnable to
// begin again.
class BlinkAnim final : public Component {
 public:
  static void Describe(Type<BlinkAnim>& type) {
    type.Field("sprite", &BlinkAnim::_sprite).Field("autoStart", &BlinkAnim::_autoStart);
    type.Field("blinkDuration", &BlinkAnim::_blinkDuration).Field("timeBetweenBlinks", &BlinkAnim::_timeBetweenBlinks);
    type.Method("StartBlinking", &BlinkAnim::StartBlinking).Method("StopBlinking", &BlinkAnim::StopBlinking);
  }

  void StartBlinking() {
    if (!_isBlinking && _sprite) {
      _isBlinking = true;
      RunRoutine(Blink());
    }
  }

  void StopBlinking() {
    // The flag is set only when there is a renderer, so past this test _sprite was there at the
    // start. The routine may be cut off in its dark half, hence the renderer is switched back on.
    if (std::exchange(_isBlinking, false)) {
      StopAllRoutines();
      _sprite->SetEnabled(true);
    }
  }

 private:
  void OnCreate() override {
    if (_autoStart) {
      StartBlinking();
    }
  }

  // Deactivation stops the routine; the sign must not stay dark for good.
  void OnEnable() override {
    // StartBlinking alone would do nothing here, as the flag is still set from before the
    // deactivation; StopBlinking clears it first.
    if (_isBlinking) {
      StopBlinking();
      StartBlinking();
    }
  }

  Task<> Blink() {
    while (true) {
      // Each round starts dark. With the defaults it is hidden for 0.5 seconds and shown for 2, so
      // a round takes 2.5.
      _sprite->SetEnabled(false);
      co_await Delay(_blinkDuration);
      _sprite->SetEnabled(true);
      co_await Delay(_timeBetweenBlinks);
    }
  }

  Handle<Renderer> _sprite;
  float _blinkDuration = 0.5f;
  float _timeBetweenBlinks = 2;
  bool _autoStart = true;
  bool _isBlinking = false;
};
HG_REGISTER(BlinkAnim, Component)

// Faces the way the camera faces.
class Bilbord final : public Component {
  void OnLateUpdate() override {
    if (const Handle<Camera> camera = Camera::Main()) {
      // Adding its own position leaves only the camera's direction to count, so objects in
      // different places stay parallel instead of each turning towards the camera.
      Owner().LookAt(Owner().Position() + camera->Owner().Forward());
    }
  }
};
HG_REGISTER(Bilbord, Component)

// Rolls as its parent moves.
class RotateObjectWithWorldPosition final : public Component {
 public:
  using Self = RotateObjectWithWorldPosition;
  static void Describe(Type<Self>& type) { type.Field("isActive", &Self::_isActive).Field("radius", &Self::_radius); }

 private:
  Vec3 ParentPosition() const { return Handle(Owner().Parent())->Position(); }

  // Without this the first update would take the parent's whole distance from the origin as
  // movement.
  void OnStart() override { _prevPosition = ParentPosition(); }

  void OnUpdate() override {
    const Vec3 moved = ParentPosition() - _prevPosition;
    // Stored even while inactive, so that switching the rolling on does not turn the object for
    // all the way covered meanwhile.
    _prevPosition = ParentPosition();
    if (_isActive) {
      // Movement along x turns it about z, and movement along z about x; height plays no part. The
      // new turn is multiplied on the left, so it is made about the world's axes, however far the
      // object has already rolled.
      Owner().SetRotation(Euler(Vec3(moved.z, 0, -moved.x) / (2 * _radius) * kRadToDeg) * Owner().Rotation());
    }
  }

  bool _isActive = true;
  float _radius = 1;
  Vec3 _prevPosition{0};
};
HG_REGISTER(RotateObjectWithWorldPosition, Component)

// Lets a prop fall when something with a component of exactly the required type enters its trigger.
class RigidbodyActivator final : public Component, public ITriggerListener {
 public:
  static void Describe(Type<RigidbodyActivator>& type) {
    type.Field("requiredType", &RigidbodyActivator::_requiredType);
    type.Field("onRigidbodyActivated", &RigidbodyActivator::_onRigidbodyActivated);
  }

  void OnTriggerEnter(Collider& other) override {
    const Handle<Rigidbody> body = Owner().GetComponentInParent<Rigidbody>();
    // A body that is no longer kinematic has already been let go, so later visitors do not raise
    // the event again.
    if (!body || !body->IsKinematic()) {
      return;
    }
    for (const Handle<Component>& component : other.Owner().GetComponentsInChildren<Component>()) {
      if (InstanceOf(*component).type == _requiredType.GetType()) {
        body->SetKinematic(false);
        _onRigidbodyActivated.Raise();
        // Stops at the first match, so a visitor with several such components raises the event
        // once.
        return;
      }
    }
  }

 private:
  SerializableType _requiredType;
  WiredEvent<> _onRigidbodyActivated;
};
HG_REGISTER(RigidbodyActivator, Component)

// Leaves a splash on the first thing that comes to lie below its point.
class SpawnSplash final : public Component {
 public:
  static void Describe(Type<SpawnSplash>& type) {
    type.Field("splash", &SpawnSplash::_splash).Field("raycastPoint", &SpawnSplash::_raycastPoint);
    type.Field("delay", &SpawnSplash::_delay);
  }

 private:
  static constexpr float kReach = 5;

  void OnStart() override { RunRoutine(Spawn()); }

  Task<> Spawn() {
    co_await Delay(_delay);
    while (true) {
      // Casts one ray per frame until something lies within reach, then places a single splash at
      // the hit point and ends the routine.
      if (const std::optional<RaycastHit> hit = Physics::Raycast({_raycastPoint->Position(), -kUp}, kReach)) {
        Instantiate(_splash.Get(), hit->point, Quat(1, 0, 0, 0));
        co_return;
      }
      co_await NextFrame();
    }
  }

  Handle<GameObject> _splash;
  Handle<GameObject> _raycastPoint;
  float _delay = 1;
};
HG_REGISTER(SpawnSplash, Component)

class PoolableParticle final : public PooledParticle {};
HG_REGISTER(PoolableParticle, PooledParticle)

// A developer's tool: points the skinned mesh beside it at the bones of the same names under its root bone.
class SkinnedMeshRebinder final : public Component {
 public:
  static void Describe(Type<SkinnedMeshRebinder>& type) { type.Method("Rebind", &SkinnedMeshRebinder::Rebind); }

  // Expects a skinned mesh renderer on the same object, with its root bone set. A bone whose name
  // is not found ends up with no object; in the log its name is not followed by "Found!".
  void Rebind() {
    SkinnedMeshRenderer& renderer = *GetComponent<SkinnedMeshRenderer>();
    GameObject* root = renderer.RootBone();
    for (SkinnedMeshRenderer::Bone& bone : renderer.Bones()) {
      LogInfo("{}", bone.name);
      // The root is compared by itself because the search covers only what lies beneath it.
      bone.object = root->Name() == bone.name ? root : root->FindDescendant(bone.name).Get();
      if (bone.object) {
        LogInfo("Found!");
      }
    }
  }
};
HG_REGISTER(SkinnedMeshRebinder, Component)

}  // namespace hg
