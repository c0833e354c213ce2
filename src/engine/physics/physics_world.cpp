// How colliders, bodies and joints are mirrored in Bullet. The fixed step itself is in physics_step.cpp.

#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/base/context.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"

namespace hg {
namespace {

// Stored as the user index of a Bullet object, it tells whether the user pointer is a
// ColliderProxy or a DynamicActor. Casting without checking it would read the wrong type.
enum Kind { kProxy, kActor };

// Before the components' own updates, which should see where bodies are drawn.
constexpr float kInterpolationPriority = 100;

// The combine mode with the higher enum value wins. For bounces of 0.2 and 0.8, Maximum gives 0.8,
// Minimum 0.2 and any other mode the average, 0.5.
btScalar CombineBounce(const btCollisionObject* a, const btCollisionObject* b) {
  switch (static_cast<BounceCombine>(std::max(a->getUserIndex2(), b->getUserIndex2()))) {
    case BounceCombine::Maximum:
      return std::max(a->getRestitution(), b->getRestitution());
    case BounceCombine::Minimum:
      return std::min(a->getRestitution(), b->getRestitution());
    default:
      return (a->getRestitution() + b->getRestitution()) / 2;
  }
}

// Storing roots makes Bullet's product the geometric mean: frictions of 0.9 and 0.4 give 0.6. The
// combine mode goes into the second user index, where CombineBounce looks for it.
void ApplyMaterial(const PhysicsMaterial& material, btCollisionObject& object) {
  // Bullet multiplies the two frictions.
  object.setFriction(std::sqrt(material.friction));
  object.setRestitution(material.bounciness);
  object.setUserIndex2(static_cast<int>(material.bounceCombine));
}

btTransform PoseOf(const GameObject& object) {
  return ToBullet(object.Position(), object.Rotation());
}

// A collider's object sits at the collider's centre, which may differ from its owner's origin.
btTransform PoseOf(const Collider& collider) {
  return ToBullet(collider.WorldCenter(), collider.Owner().Rotation());
}

// A root has depth 0 and its grandchild 2; Refresh sorts the actors by this.
int DepthOf(const GameObject& object) {
  return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

// Bullet's own pools hold 4096 contacts and as many pair handlers, some 7 MB that a town never fills; beyond these
// it takes memory from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  constexpr int kPooled = 512;
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooled;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
  return sizes;
}

}  // namespace

// The order of the two colliders does not matter, and the point and normal take no part, so a
// touch stays the same pair while its contact wanders.
bool PhysicsWorld::Pair::operator==(const Pair& other) const {
  return (a.Life() == other.a.Life() && b.Life() == other.b.Life()) ||
         (a.Life() == other.b.Life() && b.Life() == other.a.Life());
}

PhysicsWorld::PhysicsWorld()
    : _configuration(PoolSizes()),
      _dispatcher(&_configuration),
      _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
  // This is a global of Bullet and so holds for every Bullet world in the process.
  gCalculateCombinedRestitutionCallback = CombineBounce;
  // Bullet then refreshes only the boxes of active objects. The proxies sleep, so SyncColliders
  // has to update theirs.
  _world.setForceUpdateAllAabbs(false);
  // Replaces Bullet's own group and mask test with needBroadphaseCollision.
  _world.getPairCache()->setOverlapFilterCallback(this);
  btContactSolverInfo& solver = _world.getSolverInfo();
  // Overlaps are undone by moving the bodies, never by speeding them up.
  solver.m_splitImpulsePenetrationThreshold = 0;
  // Impacts slower than this do not bounce, which lets bodies come to rest.
  solver.m_restitutionVelocityThreshold = 0.8;
  App().On(Phase::Physics).Subscribe(this, &PhysicsWorld::Step);
  App().On(Phase::Update).Subscribe(this, &PhysicsWorld::Interpolate, kInterpolationPriority);
}

// Bullet's world holds plain pointers to objects owned by the actors and proxies, so they are
// taken out here. Dismantle removes the constraints before the bodies they refer to.
PhysicsWorld::~PhysicsWorld() {
  for (const auto& actor : _actors) {
    Dismantle(*actor);
  }
  for (const auto& proxy : _proxies) {
    // A proxy has no object until its first Build.
    if (proxy->object) {
      _world.removeCollisionObject(proxy->object.get());
    }
  }
}

void PhysicsWorld::Add(Collider& collider) {
  // The proxy is allocated on its own, so the collider's pointer to it stays valid when the vector
  // grows. No Bullet object is made yet.
  collider._proxy = _proxies.emplace_back(std::make_unique<ColliderProxy>()).get();
  collider._proxy->collider = &collider;
}

void PhysicsWorld::Remove(Collider& collider) {
  ColliderProxy* proxy = std::exchange(collider._proxy, nullptr);
  if (!proxy) {
    return;
  }
  if (proxy->object) {
    _world.removeCollisionObject(proxy->object.get());
  }
  // The actor's compound still contains this collider's shape until SyncActors rebuilds it.
  MarkActorStale(proxy->body);
  _proxies.erase(std::ranges::find(_proxies, proxy, &std::unique_ptr<ColliderProxy>::get));
}

void PhysicsWorld::Add(CharacterJoint& joint) {
  _links.emplace_back().joint = &joint;
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
  const auto link = std::ranges::find(_links, &joint, [](const Link& each) { return each.joint.Get(); });
  if (link != _links.end()) {
    Unlink(*link);
    _links.erase(link);
  }
}

// Brings the world in line with a body's present state by dropping its actor and making a new one
// only if it is active and not kinematic. Colliders under it are marked stale, because Build
// decides whether they are obstacles from whether their body has an actor.
void PhysicsWorld::Refresh(Rigidbody& body) {
  for (const auto& proxy : _proxies) {
    proxy->isStale |= proxy->collider->Owner().IsChildOf(body.Owner());
  }
  if (DynamicActor* actor = ActorOf(&body)) {
    Dismantle(*actor);
    std::erase_if(_actors, [actor](const auto& each) { return each.get() == actor; });
  }
  if (body.IsActiveAndEnabled() && !body.IsKinematic()) {
    const int depth = DepthOf(body.Owner());
    // Inserting before the first deeper actor keeps parents ahead of children: into depths 0, 1,
    // 1, 3 a new 1 goes before the 3. Show relies on this, since placing a parent carries its
    // children along and they must be placed afterwards.
    const auto deeper =
        std::ranges::find_if(_actors, [depth](const auto& each) { return DepthOf(each->body->Owner()) > depth; });
    (*_actors.insert(deeper, std::make_unique<DynamicActor>()))->body = &body;
  }
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore) {
  const Pair pair{&a, &b};
  // Dropping the old entry first means that a pair ignored twice is stored once. Entries whose
  // colliders are gone are cleared in passing.
  std::erase_if(_ignored, [&pair](const Pair& each) { return each == pair || !each.a || !each.b; });
  if (ignore) {
    _ignored.push_back(pair);
  }
  // Bullet asks the overlap filter only when a pair forms, so a pair it already holds would keep
  // the old answer.
  a.MarkChanged();
  b.MarkChanged();
}

// Either collider's excluded layers are enough to keep the two apart.
bool PhysicsWorld::CanTouch(const Collider& a, const Collider& b) const {
  if (a._excludeLayers.Contains(b.Owner().Layer()) || b._excludeLayers.Contains(a.Owner().Layer())) {
    return false;
  }
  return std::ranges::none_of(_ignored, [&](const Pair& pair) {
    return (pair.a.Get() == &a && pair.b.Get() == &b) || (pair.a.Get() == &b && pair.b.Get() == &a);
  });
}

ColliderProxy* PhysicsWorld::ProxyOf(const btCollisionObject& object) {
  return object.getUserIndex() == kProxy ? static_cast<ColliderProxy*>(object.getUserPointer()) : nullptr;
}

// For an actor, the order matches the children of its compound, which CollectTouches depends on.
std::vector<Handle<Collider>> PhysicsWorld::CollidersOf(const btCollisionObject& object) {
  if (const ColliderProxy* proxy = ProxyOf(object)) {
    return {proxy->collider};
  }
  return static_cast<const DynamicActor*>(object.getUserPointer())->colliders;
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto& first = *static_cast<btCollisionObject*>(a->m_clientObject);
  const auto& second = *static_cast<btCollisionObject*>(b->m_clientObject);
  const ColliderProxy* firstProxy = ProxyOf(first);
  const ColliderProxy* secondProxy = ProxyOf(second);
  const ColliderProxy* proxy = firstProxy ? firstProxy : secondProxy;
  // Two proxies never collide in the simulation, and neither do a trigger's proxy or that of a
  // simulated body's collider with an actor. That leaves actor against actor and actor against
  // obstacle; without this, a body would collide with the proxies of its own colliders.
  if ((firstProxy && secondProxy) || (proxy && !proxy->isObstacle)) {
    return false;
  }
  for (const Handle<Collider>& one : CollidersOf(first)) {
    for (const Handle<Collider>& other : CollidersOf(second)) {
      if (one && other && CanTouch(*one, *other)) {
        return true;
      }
    }
  }
  return false;
}

void PhysicsWorld::SyncColliders() {
  constexpr float kScaleTolerance = 1e-3f;
  for (const auto& proxy : _proxies) {
    const GameObject& owner = proxy->collider->Owner();
    const std::uint32_t version = owner.PoseVersion();
    // The version is stored in either case, so a rebuilt proxy is not handled again as moved on
    // the next call.
    const bool moved = std::exchange(proxy->poseVersion, version) != version;
    // The scale is part of the shape, so a change of it needs a rebuild, while a plain move only
    // needs a new transform. The tolerance absorbs rounding in the world scale.
    if (proxy->isStale || (moved && glm::distance(owner.WorldScale(), proxy->scale) > kScaleTolerance)) {
      Build(*proxy);
    } else if (moved) {
      proxy->object->setWorldTransform(PoseOf(*proxy->collider));
      _world.updateSingleAabb(proxy->object.get());
    }
  }
}

void PhysicsWorld::Build(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  if (proxy.object) {
    // Has to leave the world before the shape and object it points to are replaced.
    _world.removeCollisionObject(proxy.object.get());
  }
  // The collider may have changed bodies, so both the old and the new one must rebuild their
  // compounds.
  MarkActorStale(proxy.body);
  proxy.body = collider.AttachedRigidbody();
  MarkActorStale(proxy.body);
  // ReportTriggers skips pairs with equal carriers. A character controller on the object or above
  // it takes precedence over the body.
  proxy.carrier = proxy.body;
  if (const auto character = collider.Owner().GetComponentInParent<CharacterController>()) {
    proxy.carrier = character;
  }
  proxy.isObstacle = !collider.IsTrigger() && !ActorOf(proxy.body);
  proxy.scale = collider.Owner().WorldScale();
  proxy.shape = MakeShape(collider.Geometry());
  // Starting from the present pose keeps a rebuilt collider from being swept from its former place
  // in the next step.
  proxy.stepPose = PoseOf(collider);
  proxy.isStale = false;

  // Mass 0 makes the object static for Bullet.
  proxy.object = std::make_unique<btRigidBody>(0, nullptr, proxy.shape.get());
  proxy.object->setUserIndex(kProxy);
  proxy.object->setUserPointer(&proxy);
  proxy.object->setWorldTransform(proxy.stepPose);
  proxy.object->forceActivationState(ISLAND_SLEEPING);
  ApplyMaterial(collider.Material(), *proxy.object);
  _world.addCollisionObject(proxy.object.get());
}

// Compares bounding boxes only, so the result can include colliders that do not touch the shape;
// callers needing certainty must test further. The margin widens the box on every side. Objects of
// actors are left out.
std::vector<ColliderProxy*> PhysicsWorld::Nearby(const btConvexShape& shape, const btTransform& pose, float margin) {
  struct Collector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* candidate) override {
      if (ColliderProxy* proxy = ProxyOf(*static_cast<btCollisionObject*>(candidate->m_clientObject))) {
        found.push_back(proxy);
      }
      // Returning true continues the search.
      return true;
    }
    std::vector<ColliderProxy*> found;
  } collector;
  btVector3 min;
  btVector3 max;
  shape.getAabb(pose, min, max);
  const btVector3 reach(margin, margin, margin);
  _broadphase.aabbTest(min - reach, max + reach, collector);
  return std::move(collector.found);
}

DynamicActor* PhysicsWorld::ActorOf(const Rigidbody* body) const {
  const auto found = std::ranges::find(_actors, body, [](const auto& actor) { return actor->body.Get(); });
  // The test for null matters, because an actor whose body is gone would otherwise match a null
  // body.
  return body && found != _actors.end() ? found->get() : nullptr;
}

void PhysicsWorld::MarkActorStale(const Rigidbody* body) {
  if (DynamicActor* actor = ActorOf(body)) {
    actor->isStale = true;
  }
}

// Removes all constraints, not just those of this body, since each may point to the object about
// to be freed. SyncLink makes them again on the next SyncActors.
void PhysicsWorld::Dismantle(DynamicActor& actor) {
  if (!actor.object) {
    return;
  }
  for (Link& link : _links) {
    Unlink(link);
  }
  _world.removeRigidBody(actor.object.get());
  actor.object.reset();
}

void PhysicsWorld::Build(DynamicActor& actor) {
  Dismantle(actor);
  const Rigidbody& body = *actor.body;
  const btTransform pose = PoseOf(body.Owner());
  actor.colliders.clear();
  actor.shapes.clear();
  actor.halfThickness = 1;
  btVector3 center(0, 0, 0);
  for (const auto& proxy : _proxies) {
    if (proxy->body.Get() == &body && !proxy->collider->IsTrigger()) {
      actor.colliders.emplace_back(proxy->collider);
      actor.shapes.push_back(proxy->shape);
      center += pose.invXform(ToBullet(proxy->collider->WorldCenter()));
      const ColliderGeometry form = proxy->collider->Geometry();
      const float core = std::min({form.halfExtents.x, form.halfExtents.y, form.halfExtents.z});
      // The thinnest half extent plus the rounding radius: 0.5, 0.1 and 0.3 without a radius give
      // 0.1. It starts at 1, so larger bodies count as 1 in SliceCount.
      actor.halfThickness = std::min(actor.halfThickness, core + form.radius);
    }
  }
  // The centre of mass is the plain average of the collider centres, so centres at 0 and 2 give 1.
  // The lower bound of 1 avoids dividing by zero for a body without colliders.
  actor.centerOfMass.setOrigin(center / std::max<btScalar>(1, static_cast<btScalar>(actor.shapes.size())));
  actor.previousPose = pose * actor.centerOfMass;
  actor.compound = std::make_unique<btCompoundShape>(false);
  for (std::size_t i = 0; i < actor.shapes.size(); ++i) {
    // Child poses are relative to the centre of mass, because that is the origin of a Bullet body.
    actor.compound->addChildShape(actor.previousPose.inverseTimes(PoseOf(*actor.colliders[i])), actor.shapes[i].get());
  }
  // Without colliders this stands, so the body can still turn. A single shape computes its own
  // inertia, as Bullet's compound would use that of its bounding box.
  btVector3 inertia(body._mass, body._mass, body._mass);
  if (actor.shapes.size() == 1) {
    actor.shapes.front()->calculateLocalInertia(body._mass, inertia);
  } else if (!actor.shapes.empty()) {
    actor.compound->calculateLocalInertia(body._mass, inertia);
  }

  actor.object = std::make_unique<btRigidBody>(body._mass, nullptr, actor.compound.get(), inertia);
  actor.object->setUserIndex(kActor);
  actor.object->setUserPointer(&actor);
  actor.object->setCenterOfMassTransform(actor.previousPose);
  // Must be set before addRigidBody, which would otherwise give the body the world's gravity.
  // Simulate sets gravity for each body.
  actor.object->setFlags(actor.object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  actor.object->setAngularFactor(body._freezeRotation ? 0 : 1);
  // The body never falls asleep, so a velocity set on its component takes effect in the next step.
  actor.object->setActivationState(DISABLE_DEACTIVATION);
  // One Bullet body has one material, so the first collider's stands for them all.
  ApplyMaterial(actor.colliders.empty() ? PhysicsMaterial() : actor.colliders.front()->Material(), *actor.object);
  _world.addRigidBody(actor.object.get());
  // Makes the pose just adopted count as shown, so that TakeScenePose finds no change right after.
  actor.shownPosition = body.Owner().Position();
  actor.shownRotation = body.Owner().Rotation();
  actor.isStale = false;
}

// Actors come before links, because a constraint needs the Bullet bodies that Build creates.
void PhysicsWorld::SyncActors() {
  for (const auto& actor : _actors) {
    if (actor->isStale) {
      Build(*actor);
    }
    TakeScenePose(*actor);
  }
  for (Link& link : _links) {
    SyncLink(link);
  }
}

// Position and rotation are taken apart, so that turning a flying body does not pull it back to where it is drawn.
void PhysicsWorld::TakeScenePose(DynamicActor& actor) {
  const GameObject& owner = actor.body->Owner();
  // Show recorded the exact values it wrote, so any difference comes from elsewhere in the scene.
  const bool moved = owner.Position() != actor.shownPosition;
  const bool turned = owner.Rotation() != actor.shownRotation;
  if (!moved && !turned) {
    return;
  }
  const auto adopt = [&](const btTransform& simulated) {
    btTransform pose = simulated * actor.centerOfMass.inverse();
    if (moved) {
      pose.setOrigin(ToBullet(owner.Position()));
    }
    if (turned) {
      pose.setBasis(PoseOf(owner).getBasis());
    }
    return pose * actor.centerOfMass;
  };
  actor.object->setCenterOfMassTransform(adopt(actor.object->getWorldTransform()));
  // The earlier pose gets the same change as the current one; otherwise Interpolate would draw the
  // body gliding from its old place to the new.
  actor.previousPose = adopt(actor.previousPose);
  actor.shownPosition = owner.Position();
  actor.shownRotation = owner.Rotation();
}

void PhysicsWorld::SyncLink(Link& link) {
  const CharacterJoint& joint = *link.joint;
  const btTransform connected = joint.connectedBody ? PoseOf(joint.connectedBody->Owner()) : btTransform::getIdentity();
  // The frames are taken once, from the poses at the first sync, and outlive the constraint. A
  // joint rebuilt later keeps its rest pose instead of adopting whatever pose the bodies have by
  // then.
  if (!link.frames) {
    const Vec3 twist = Normalized(joint.axis);
    // The swing axis is made perpendicular to the twist axis, since the three columns must form a
    // pure rotation.
    const Vec3 swing = Normalized(ProjectOnPlane(joint.swingAxis, twist));
    const btTransform own = ToBullet(joint.anchor * joint.Owner().WorldScale(),
                                     glm::quat_cast(glm::mat3(twist, swing, glm::cross(twist, swing))));
    // Bullet's twist limit is symmetrical, so the other frame is turned to the middle of the range.
    const btTransform middle = ToBullet(Vec3(0), AngleAxis((joint.lowTwistLimit + joint.highTwistLimit) / 2, kRight));
    link.frames.emplace(own, connected.inverseTimes(PoseOf(joint.Owner()) * own) * middle);
  }
  DynamicActor* own = ActorOf(joint.GetComponent<Rigidbody>());
  if (!own) {
    return;
  }
  const btTransform ownFrame = own->centerOfMass.inverseTimes(link.frames->first);
  if (!link.constraint) {
    DynamicActor* other = ActorOf(joint.connectedBody);
    // Without a connected body, or with one that has no actor, the joint is tied to a point in the
    // world.
    link.isAnchored = !other;
    if (other) {
      link.constraint = std::make_unique<btConeTwistConstraint>(*own->object, *other->object, ownFrame,
                                                                other->centerOfMass.inverseTimes(link.frames->second));
    } else {
      link.constraint = std::make_unique<btConeTwistConstraint>(*own->object, ownFrame);
    }
    // Limits from -20 to 70 degrees become 45 to either side of the middle, 25, to which the other
    // frame was turned.
    link.constraint->setLimit(joint.swing2Limit * kDegToRad, joint.swing1Limit * kDegToRad,
                              (joint.highTwistLimit - joint.lowTwistLimit) / 2 * kDegToRad);
    // The second argument stops linked bodies from colliding with each other and applies only if
    // there are two.
    _world.addConstraint(link.constraint.get(), other != nullptr);
  }
  if (link.isAnchored) {
    // Set on each sync, so that the anchor follows a connected body which the simulation does not
    // move.
    link.constraint->setFrames(ownFrame, connected * link.frames->second);
  }
}

void PhysicsWorld::Unlink(Link& link) {
  if (link.constraint) {
    _world.removeConstraint(link.constraint.get());
    link.constraint.reset();
  }
}

}  // namespace hg
