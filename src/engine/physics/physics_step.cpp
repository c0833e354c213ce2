// The fixed step of PhysicsWorld: simulation, what is shown of it, and the reports to listeners.

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace hg {
namespace {

// Upper bound on the cost of one step: a body fast enough to need 100 slices gets 64.
constexpr int kMaxSlices = 64;
// A collider that went farther in one step was put there, and hits nothing on the way.
constexpr double kTeleportDistance = 1.0;
// Contacts are kept a little beyond touching, so that a resting body is reported once.
constexpr double kTouchDistance = 0.002;

// Takes the listeners on the collider's own object and, if its rigidbody sits on another object,
// those there as well. Comparing the owners keeps a listener from being called twice when both are
// on the same object.
template <class Listener>
std::vector<Handle<Listener>> ListenersOf(const Collider& collider) {
  std::vector<Handle<Listener>> listeners = collider.Owner().GetComponents<Listener>();
  if (const Handle<Rigidbody> body = collider.AttachedRigidbody(); body && &body->Owner() != &collider.Owner()) {
    std::ranges::copy(body->Owner().GetComponents<Listener>(), std::back_inserter(listeners));
  }
  return listeners;
}

template <class Listener, class Call>
void Notify(const Handle<Collider>& own, const Handle<Collider>& other, Call call) {
  if (!own) {
    return;
  }
  // The list is complete before the first call, and both handles are tested again before each one,
  // because a listener may destroy the other collider or a listener further down the list.
  for (const Handle<Listener>& listener : ListenersOf<Listener>(*own)) {
    if (listener && other) {
      Guarded([&] { call(*listener); });
    }
  }
}

// Bullet derives a kinematic body's velocity from its two poses.
void SetSweeping(btRigidBody& object, bool sweeping) {
  // While sweeping, the obstacle is kinematic and kept awake, so that it pushes bodies with the
  // velocity of its movement. Afterwards it is static and asleep again, and the zeroed velocities
  // leave nothing of the sweep behind.
  object.setCollisionFlags(sweeping ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
  object.forceActivationState(sweeping ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object.setLinearVelocity({0, 0, 0});
  object.setAngularVelocity({0, 0, 0});
}

}  // namespace

// Scene changes are taken in first, then the bodies are simulated and their final poses written
// back. Listeners run last, when scene, proxies and step poses agree. Without actors there is no
// simulation and the touches stay empty, but triggers are still reported.
void PhysicsWorld::Step() {
  SyncColliders();
  SyncActors();
  std::vector<Pair> touches;
  if (!_actors.empty()) {
    std::vector<ColliderProxy*> moving;
    for (const auto& proxy : _proxies) {
      const btTransform& pose = proxy->object->getWorldTransform();
      // stepPose is where the last step left the collider, so a difference is movement made since
      // then.
      if (proxy->isObstacle && !(pose == proxy->stepPose) &&
          pose.getOrigin().distance(proxy->stepPose.getOrigin()) < kTeleportDistance) {
        moving.push_back(proxy.get());
      }
    }
    // Only what a body could reach in this step needs to be swept.
    std::erase_if(moving, [this](const ColliderProxy* proxy) {
      btVector3 center;
      btScalar radius = 0;
      proxy->shape->getBoundingSphere(center, radius);
      return std::ranges::none_of(_actors, [&](const auto& actor) {
        // kTeleportDistance covers the obstacle's own travel, which is below it for everything in
        // the list. With radii 0.5 and 1, a speed of 10 and a step of 0.02, reach is 0.5 + 1 + 1 +
        // 0.2 = 2.7.
        const double reach = radius + actor->compound->getAngularMotionDisc() + kTeleportDistance +
                             glm::length(actor->body->Velocity()) * Time::FixedDelta();
        return proxy->stepPose.getOrigin().distance(actor->object->getCenterOfMassPosition()) < reach;
      });
    });
    Simulate(moving, touches);
    Show(1);
    // Show moved the owners of the bodies' colliders, so their proxies have to follow before
    // stepPose is recorded.
    SyncColliders();
  }
  for (const auto& proxy : _proxies) {
    proxy->stepPose = proxy->object->getWorldTransform();
  }
  ReportCollisions(std::move(touches));
  ReportTriggers();
}

// Chooses enough slices that no body, together with the farthest moving obstacle, covers more than
// half its halfThickness in one, unless kMaxSlices cuts in. A travel of 0.5 with a halfThickness
// of 0.2 gives 0.5 / 0.1 = 5 slices.
int PhysicsWorld::SliceCount(const std::vector<ColliderProxy*>& moving) const {
  double obstacleTravel = 0;
  for (const ColliderProxy* proxy : moving) {
    obstacleTravel =
        std::max(obstacleTravel, proxy->object->getWorldTransform().getOrigin().distance(proxy->stepPose.getOrigin()));
  }
  double slices = 1;
  for (const auto& actor : _actors) {
    const double travel = glm::length(actor->body->Velocity()) * Time::FixedDelta() + obstacleTravel;
    slices = std::max(slices, std::ceil(travel / (actor->halfThickness / 2)));
  }
  // The cap is applied before the conversion, as a huge or infinite count does not fit an int.
  return static_cast<int>(std::min<double>(slices, kMaxSlices));
}

void PhysicsWorld::Simulate(const std::vector<ColliderProxy*>& moving, std::vector<Pair>& touches) {
  for (const auto& actor : _actors) {
    const Rigidbody& body = *actor->body;
    btRigidBody& object = *actor->object;
    object.setLinearVelocity(ToBullet(body._velocity));
    object.setAngularVelocity(ToBullet(body._angularVelocity));
    object.setGravity(ToBullet(body._useGravity ? Physics::kGravity : Vec3(0)));
    // Bullet keeps (1 - damping) to the power of the elapsed time, which makes this exp(-drag *
    // time), whatever the number of slices. A drag of 1 leaves about 37% of the speed after a
    // second.
    object.setDamping(1 - std::exp(-body._drag), 1 - std::exp(-body._angularDrag));
    actor->previousPose = object.getWorldTransform();
  }
  const int slices = SliceCount(moving);
  std::vector<btTransform> targets;
  for (ColliderProxy* proxy : moving) {
    // Targets are copied first because the slices overwrite the objects' transforms.
    targets.push_back(proxy->object->getWorldTransform());
    // Bullet measures a kinematic velocity from this transform, so the first slice must start at
    // the old pose.
    proxy->object->setInterpolationWorldTransform(proxy->stepPose);
    SetSweeping(*proxy->object, true);
  }
  for (int slice = 1; slice <= slices; ++slice) {
    for (std::size_t i = 0; i < moving.size(); ++i) {
      // In slice 2 of 4 the obstacle is halfway; the last slice puts it on its target.
      moving[i]->object->setWorldTransform(Blend(moving[i]->stepPose, targets[i], static_cast<double>(slice) / slices));
    }
    // With 0 as the maximum of substeps, Bullet advances by exactly the time given instead of
    // saving it up for steps of its own.
    _world.stepSimulation(static_cast<double>(Time::FixedDelta()) / slices, 0);
    // Collected after each slice, since a short bounce may be over by the end of the step.
    CollectTouches(touches);
  }
  for (ColliderProxy* proxy : moving) {
    SetSweeping(*proxy->object, false);
  }
  for (const auto& actor : _actors) {
    actor->body->_velocity = FromBullet(actor->object->getLinearVelocity());
    actor->body->_angularVelocity = FromBullet(actor->object->getAngularVelocity());
  }
}

void PhysicsWorld::CollectTouches(std::vector<Pair>& touches) {
  const auto colliderAt = [](const btCollisionObject& object, int child) {
    const std::vector<Handle<Collider>> colliders = CollidersOf(object);
    // Children are added to a compound in the order of its colliders, so the child index finds the
    // collider. Clamping sends the negative index of a shape without children to the first entry.
    return colliders[std::clamp(child, 0, static_cast<int>(colliders.size()) - 1)];
  };
  for (int m = 0; m < _dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(m);
    for (int c = 0; c < manifold.getNumContacts(); ++c) {
      const btManifoldPoint& contact = manifold.getContactPoint(c);
      // A gap of 0.005 counts only if the contact carried an impulse, as it does when a bounce has
      // already parted the two.
      if (contact.getDistance() > kTouchDistance && contact.getAppliedImpulse() <= 0) {
        continue;
      }
      const Pair pair{colliderAt(*manifold.getBody0(), contact.m_index0),
                      colliderAt(*manifold.getBody1(), contact.m_index1), FromBullet(contact.getPositionWorldOnB()),
                      FromBullet(contact.m_normalWorldOnB)};
      // Pairs are equal in either order, so the first contact found between two colliders supplies
      // the point and normal.
      if (std::ranges::find(touches, pair) == touches.end()) {
        touches.push_back(pair);
      }
    }
  }
}

void PhysicsWorld::Interpolate() {
  if (_actors.empty()) {
    return;
  }
  SyncColliders();
  SyncActors();
  // At 0.015 s past the last fixed step of 0.02 s the blend is 0.75, so bodies are drawn up to one
  // step behind the simulation.
  Show(Clamp01(static_cast<float>(Time::Now() - Time::FixedNow()) / Time::FixedDelta()));
}

void PhysicsWorld::Show(float blend) {
  for (const auto& actor : _actors) {
    const btTransform pose =
        Blend(actor->previousPose, actor->object->getWorldTransform(), blend) * actor->centerOfMass.inverse();
    GameObject& owner = actor->body->Owner();
    owner.SetPosition(FromBullet(pose.getOrigin()));
    owner.SetRotation(FromBullet(pose.getRotation()));
    // Read back from the owner instead of copied from the pose, because TakeScenePose compares
    // exactly and would take any rounding for a move.
    actor->shownPosition = owner.Position();
    actor->shownRotation = owner.Rotation();
  }
}

void PhysicsWorld::ReportCollisions(std::vector<Pair> touches) {
  // The new touches are stored before listeners run. A touch also present in the previous step is
  // skipped below, so a lasting contact is reported once.
  const std::vector<Pair> before = std::exchange(_touches, touches);
  for (const Pair& touch : touches) {
    if (std::ranges::find(before, touch) != before.end()) {
      continue;
    }
    for (const Collision& collision : {Collision{touch.b, touch.a, touch.point, touch.normal},
                                       Collision{touch.a, touch.b, touch.point, -touch.normal}}) {
      Notify<ICollisionListener>(collision.ownCollider, collision.collider,
                                 [&](ICollisionListener& listener) { listener.OnCollisionEnter(collision); });
    }
  }
}

void PhysicsWorld::ReportTriggers() {
  // Collision listeners have just run and may have moved, added or changed colliders.
  SyncColliders();
  std::vector<Pair> overlaps;
  for (const auto& trigger : _proxies) {
    if (!trigger->collider->IsTrigger()) {
      continue;
    }
    const btTransform& pose = trigger->object->getWorldTransform();
    for (const ColliderProxy* other : Nearby(*trigger->shape, pose)) {
      // Equal carriers are parts of one thing, or two things that stand still.
      if (other->carrier.Get() == trigger->carrier.Get() || !CanTouch(*trigger->collider, *other->collider)) {
        continue;
      }
      const Pair pair{trigger->collider, other->collider};
      // Two overlapping triggers find each other from both sides; the order-free comparison keeps
      // one pair.
      if (std::ranges::find(overlaps, pair) == overlaps.end() &&
          Separate(*trigger->shape, pose, *other->shape, other->object->getWorldTransform()).distance <= 0) {
        overlaps.push_back(pair);
      }
    }
  }
  const auto report = [](const Pair& pair, void (ITriggerListener::*hook)(Collider&)) {
    Notify<ITriggerListener>(pair.a, pair.b, [&](ITriggerListener& listener) { (listener.*hook)(*pair.b); });
    Notify<ITriggerListener>(pair.b, pair.a, [&](ITriggerListener& listener) { (listener.*hook)(*pair.a); });
  };
  // Exits are reported first, then for each current pair Enter, if it is new, and Stay. A new
  // overlap therefore gets both in its first step. If one collider of an ended pair is gone,
  // Notify drops the calls for both sides.
  const std::vector<Pair> before = std::exchange(_overlaps, overlaps);
  for (const Pair& pair : before) {
    if (std::ranges::find(overlaps, pair) == overlaps.end()) {
      report(pair, &ITriggerListener::OnTriggerExit);
    }
  }
  for (const Pair& pair : overlaps) {
    if (std::ranges::find(before, pair) == before.end()) {
      report(pair, &ITriggerListener::OnTriggerEnter);
    }
    report(pair, &ITriggerListener::OnTriggerStay);
  }
}

}  // namespace hg
