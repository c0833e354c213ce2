/*
 * Turns collider geometry into Bullet shapes, blends poses and measures the gap between two convex
 * shapes. A shape carries its size at world scale but no place or rotation; those go into the
 * poses given to Separate.
 */
#include "engine/physics/bullet_support.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <limits>

namespace hg {

std::shared_ptr<btConvexShape> MakeShape(const ColliderGeometry& geometry) {
  // Also the radius of a box's edges.
  constexpr float kThinnest = 0.002f;
  if (geometry.isBox) {
    // The margin lies inside a Bullet box, so each half extent is kept at twice the margin: a flat
    // side of 0 becomes 0.004, of which 0.002 is left as core.
    std::shared_ptr<btConvexShape> box(new btBoxShape(ToBullet(glm::max(geometry.halfExtents, Vec3(2 * kThinnest)))));
    box->setMargin(kThinnest);
    return box;
  }
  const float radius = std::max(geometry.radius, kThinnest);
  if (geometry.length <= 0) {
    return std::shared_ptr<btConvexShape>(new btSphereShape(radius));
  }
  // Bullet's capsule height also runs between the cap centres, so the length goes in unchanged.
  switch (geometry.axis) {
    case 0:
      return std::shared_ptr<btConvexShape>(new btCapsuleShapeX(radius, geometry.length));
    case 2:
      return std::shared_ptr<btConvexShape>(new btCapsuleShapeZ(radius, geometry.length));
    default:
      return std::shared_ptr<btConvexShape>(new btCapsuleShape(radius, geometry.length));
  }
}

btTransform Blend(const btTransform& from, const btTransform& to, double t) {
  return btTransform(from.getRotation().slerp(to.getRotation(), t), from.getOrigin().lerp(to.getOrigin(), t));
}

Separation Separate(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                    const btTransform& poseB) {
  btVoronoiSimplexSolver simplex;
  // GJK alone measures only shapes that are apart; this solver supplies the depth of an overlap.
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(&a, &b, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  btPointCollector result;
  detector.getClosestPoints(input, result, nullptr);
  if (!result.m_hasResult) {
    // Only the distance means anything here; point and normal stay zero.
    return {.distance = std::numeric_limits<float>::max()};
  }
  return {static_cast<float>(result.m_distance), FromBullet(result.m_pointInWorld),
          FromBullet(result.m_normalOnBInWorld)};
}

}  // namespace hg
