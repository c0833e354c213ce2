#pragma once

// Private to this folder.

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet_support.h"
#include "engine/physics/rigidbody.h"

namespace hg {

// An enabled collider as Bullet sees it. Queries see every proxy; only the solid ones that are not part of a dynamic
// body are obstacles.
struct ColliderProxy {
  Collider* collider = nullptr;
  std::shared_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> object;
  Handle<Rigidbody> body;
  // The body or character that carries it about.
  Handle<Component> carrier;
  Vec3 scale{1};
  std::uint32_t poseVersion = 0;
  // Where it stood at the last fixed step.
  btTransform stepPose;
  bool isStale = true;
  bool isObstacle = false;
};

// The solid colliders of a dynamic Rigidbody as one simulated body, whose origin is their common centre.
struct DynamicActor {
  Handle<Rigidbody> body;
  std::vector<Handle<Collider>> colliders;
  std::vector<std::shared_ptr<btConvexShape>> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> object;
  btTransform centerOfMass = btTransform::getIdentity();
  btTransform previousPose;
  float halfThickness = 1;
  // The pose last given to the scene object; any other was set by game code.
  Vec3 shownPosition{0};
  Quat shownRotation{1, 0, 0, 0};
  bool isStale = true;
};

// Keeps Bullet's world in step with the scenes: Use<PhysicsWorld>().
class PhysicsWorld final : public Object, private btOverlapFilterCallback {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(CharacterJoint& joint);
  void Remove(CharacterJoint& joint);
  // The body came, went or changed its kind.
  void Refresh(Rigidbody& body);
  void SetIgnored(Collider& a, Collider& b, bool ignore);
  bool CanTouch(const Collider& a, const Collider& b) const;

  // Brings every proxy up to date; queries begin with it.
  void SyncColliders();
  const btCollisionWorld& World() const { return _world; }
  // The proxies whose bounds come within `margin` of the shape's.
  std::vector<ColliderProxy*> Nearby(const btConvexShape& shape, const btTransform& pose, float margin = 0);
  // Null for an actor.
  static ColliderProxy* ProxyOf(const btCollisionObject& object);

 private:
  struct Pair {
    Handle<Collider> a;
    Handle<Collider> b;
    Vec3 point{0};
    // From b towards a.
    Vec3 normal{0};
    bool operator==(const Pair& other) const;
  };
  struct Link {
    Handle<CharacterJoint> joint;
    // The joint's frame in the space of its own object and of the connected one.
    std::optional<std::pair<btTransform, btTransform>> frames;
    std::unique_ptr<btConeTwistConstraint> constraint;
    bool isAnchored = false;
  };

  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  static std::vector<Handle<Collider>> CollidersOf(const btCollisionObject& object);
  void Build(ColliderProxy& proxy);
  DynamicActor* ActorOf(const Rigidbody* body) const;
  void MarkActorStale(const Rigidbody* body);
  void Build(DynamicActor& actor);
  void Dismantle(DynamicActor& actor);
  void SyncActors();
  void TakeScenePose(DynamicActor& actor);
  void SyncLink(Link& link);
  void Unlink(Link& link);

  void Step();
  void Simulate(const std::vector<ColliderProxy*>& moving, std::vector<Pair>& touches);
  int SliceCount(const std::vector<ColliderProxy*>& moving) const;
  void CollectTouches(std::vector<Pair>& touches);
  void Interpolate();
  void Show(float blend);
  void ReportCollisions(std::vector<Pair> touches);
  void ReportTriggers();

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world;
  std::vector<std::unique_ptr<ColliderProxy>> _proxies;
  // Parents come before their children.
  std::vector<std::unique_ptr<DynamicActor>> _actors;
  std::vector<Link> _links;
  std::vector<Pair> _ignored;
  std::vector<Pair> _touches;
  std::vector<Pair> _overlaps;
};

}  // namespace hg
