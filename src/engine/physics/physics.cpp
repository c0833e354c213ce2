/*
 * Answers casts and overlap queries from Bullet's world and maps the results back to the engine's
 * colliders. Queries sync the colliders first, so that poses changed since the last step count.
 * Casts run through Bullet's closest-hit collectors, with Filter judging each candidate, while
 * overlaps take rough candidates from Nearby and confirm them by an exact distance.
 */
#include "engine/physics/physics.h"

#include "engine/base/context.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace hg {
namespace {

struct Filter {
  LayerMask layers;
  QueryTriggerInteraction triggers;

  // Only Ignore leaves triggers out; UseGlobal and Collide both let them in.
  bool Accepts(const Collider& collider) const {
    return layers.Contains(collider.Owner().Layer()) &&
           (triggers != QueryTriggerInteraction::Ignore || !collider.IsTrigger());
  }

  // For a cast of a sphere, or of a point, that starts at `origin`.
  bool Accepts(const btBroadphaseProxy& candidate, Vec3 origin, float radius) const {
    constexpr float kTolerance = 1e-4f;
    const ColliderProxy* proxy = PhysicsWorld::ProxyOf(*static_cast<btCollisionObject*>(candidate.m_clientObject));
    // A simulated body's compound object has no proxy and is turned down, so hits come from the
    // separate object of each collider. The distance test drops what the cast starts in: with
    // radius 0.5, a collider 0.5 from the origin is skipped and one 0.6 away can be hit.
    return proxy && Accepts(*proxy->collider) &&
           glm::distance(proxy->collider->ClosestPoint(origin), origin) > radius + kTolerance;
  }
};

// Gives one of Bullet's closest-hit collectors our filter.
template <class Collector>
struct Filtered : Collector {
  Filtered(Ray ray, float radius, float distance, Filter filter)
      : Collector(ToBullet(ray.origin), ToBullet(ray.PointAt(distance))),
        origin(ray.origin),
        radius(radius),
        filter(filter) {}

  bool needsCollision(btBroadphaseProxy* candidate) const override {
    return filter.Accepts(*candidate, origin, radius);
  }

  std::optional<RaycastHit> Result(const btCollisionObject* object, float distance) const {
    if (!this->hasHit()) {
      return std::nullopt;
    }
    // The fraction runs from 0 to 1 along the cast, so 0.25 of a 40 long cast is a distance of 10.
    return RaycastHit{PhysicsWorld::ProxyOf(*object)->collider, FromBullet(this->m_hitPointWorld),
                      Normalized(FromBullet(this->m_hitNormalWorld)),
                      static_cast<float>(this->m_closestHitFraction * distance)};
  }

  Vec3 origin;
  float radius;
  Filter filter;
};

PhysicsWorld& SyncedWorld() {
  PhysicsWorld& world = Use<PhysicsWorld>();
  world.SyncColliders();
  return world;
}

// False for a cast that goes nowhere.
bool PrepareCast(Ray& ray, float& distance) {
  // Result multiplies the hit fraction by the distance, which is a true length only if the
  // direction has length 1.
  ray.direction = Normalized(ray.direction);
  // An infinite distance becomes kAnyDistance here, which keeps the end point of the cast finite.
  distance = std::min(distance, Physics::kAnyDistance);
  return distance > 0 && ray.direction != Vec3(0);
}

std::vector<Handle<Collider>> Overlap(const ColliderGeometry& geometry, const btTransform& pose, Filter filter) {
  const auto shape = MakeShape(geometry);
  std::vector<Handle<Collider>> found;
  for (const ColliderProxy* proxy : SyncedWorld().Nearby(*shape, pose)) {
    // The cheap layer and trigger test comes first, so that Separate runs only for colliders that
    // could count. Shapes that just touch have distance 0 and are included.
    if (filter.Accepts(*proxy->collider) &&
        Separate(*shape, pose, *proxy->shape, proxy->object->getWorldTransform()).distance <= 0) {
      found.emplace_back(proxy->collider);
    }
  }
  return found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers,
                                           QueryTriggerInteraction triggers) {
  if (!PrepareCast(ray, maxDistance)) {
    return std::nullopt;
  }
  // Has to follow PrepareCast, because the end point is computed from the adjusted ray and
  // distance.
  Filtered<btCollisionWorld::ClosestRayResultCallback> closest(ray, 0, maxDistance, {layers, triggers});
  SyncedWorld().World().rayTest(closest.m_rayFromWorld, closest.m_rayToWorld, closest);
  return closest.Result(closest.m_collisionObject, maxDistance);
}

std::optional<RaycastHit> Physics::SphereCast(Ray ray, float radius, float maxDistance, LayerMask layers,
                                              QueryTriggerInteraction triggers) {
  if (!PrepareCast(ray, maxDistance)) {
    return std::nullopt;
  }
  Filtered<btCollisionWorld::ClosestConvexResultCallback> closest(ray, radius, maxDistance, {layers, triggers});
  const btSphereShape sphere(radius);
  const btQuaternion upright = btQuaternion::getIdentity();
  SyncedWorld().World().convexSweepTest(&sphere, btTransform(upright, closest.m_convexFromWorld),
                                        btTransform(upright, closest.m_convexToWorld), closest);
  return closest.Result(closest.m_hitCollisionObject, maxDistance);
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                     QueryTriggerInteraction triggers) {
  return Overlap({.radius = radius}, ToBullet(center, Quat(1, 0, 0, 0)), {layers, triggers});
}

std::vector<Handle<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers,
                                                  QueryTriggerInteraction triggers) {
  return Overlap({.isBox = true, .halfExtents = halfExtents}, ToBullet(center, rotation), {layers, triggers});
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  Use<PhysicsWorld>().SetIgnored(a, b, ignore);
}

}  // namespace hg
