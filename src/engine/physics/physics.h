#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace hg {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };
HG_ENUM(QueryTriggerInteraction, UseGlobal, Ignore, Collide)

struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  // How far the ray, or the sphere's centre, went.
  float distance = 0;
};

// Questions about the enabled colliders as they stand now. Triggers count unless they are ignored, and a cast never
// hits a collider that it starts in.
class Physics {
 public:
  static constexpr float kAnyDistance = 5000;
  static inline const Vec3 kGravity{0, -9.81f, 0};

  static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kAnyDistance,
                                           LayerMask layers = LayerMask::All(),
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance = kAnyDistance,
                                              LayerMask layers = LayerMask::All(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Handle<Collider>> OverlapSphere(
      Vec3 center, float radius, LayerMask layers = LayerMask::All(),
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Handle<Collider>> OverlapBox(
      Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = LayerMask::All(),
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Lasts as long as both colliders do.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
};

}  // namespace hg
