#pragma once

// Private to this folder. Double precision keeps a small ball steady on a collider the size of a pitch.
#ifndef BT_USE_DOUBLE_PRECISION
#define BT_USE_DOUBLE_PRECISION
#endif
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/collider.h"

namespace hg {

inline btVector3 ToBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
  return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

std::shared_ptr<btConvexShape> MakeShape(const ColliderGeometry& geometry);
btTransform Blend(const btTransform& from, const btTransform& to, double t);

// The closest approach of shape A to shape B.
struct Separation {
  // Negative when they overlap.
  float distance = 0;
  Vec3 pointOnB{0};
  // From B towards A.
  Vec3 normal{0};
};
Separation Separate(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

}  // namespace hg
