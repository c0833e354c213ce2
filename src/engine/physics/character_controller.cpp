/*
 * Walks a capsule through the world's colliders without waiting for a physics step. Move gathers
 * the obstacles once, advances in strides and after each one shifts the owner by what PushOut
 * answers, which also decides whether the walker is grounded. Hits are collected on the way and
 * raised last, when position and velocity are final.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace hg {
namespace {

constexpr int kMaxStrides = 200;
// Enough to settle into a corner.
constexpr int kPushPasses = 4;
constexpr float kSettledDepth = 1e-4f;
// An edge that faces up less than this is a wall, however low it is.
constexpr float kLeastStepNormal = 0.2f;

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
  type.Field("slopeLimit", &CharacterController::_slopeLimit)
      .Field("stepOffset", &CharacterController::_stepOffset)
      .Field("skinWidth", &CharacterController::_skinWidth);
}
HG_REGISTER(CharacterController, CapsuleCollider)

// The capsule advances in strides too short to cross anything, and is pushed out of what it enters.
void CharacterController::Move(Vec3 motion) {
  if (!IsActiveAndEnabled()) {
    return;
  }
  PhysicsWorld& world = Use<PhysicsWorld>();
  world.SyncColliders();
  const ColliderGeometry geometry = Geometry();
  const auto shape = MakeShape(geometry);
  // The owner's rotation is left out of the pose, so turning the walker never tilts the capsule.
  const Quat upright(1, 0, 0, 0);
  const Vec3 start = Owner().Position();

  // The reach covers the whole motion, so one query serves all strides.
  std::vector<ColliderProxy*> obstacles =
      world.Nearby(*shape, ToBullet(WorldCenter(), upright), glm::length(motion) + _stepOffset + _skinWidth);
  std::erase_if(obstacles, [&](const ColliderProxy* proxy) {
    const Collider& other = *proxy->collider;
    return other.IsTrigger() || other.Owner().IsChildOf(Owner()) || !world.CanTouch(*this, other);
  });

  std::vector<ControllerColliderHit> hits;
  // A stride is about a third of the radius: 0.9 at radius 0.5 gives 5.4, so 6 strides of 0.15. A
  // zero motion still makes one, which resolves overlaps and renews the grounding.
  const int strides = Clamp(CeilToInt(glm::length(motion) / (geometry.radius / 3)), 1, kMaxStrides);
  for (int stride = 0; stride < strides; ++stride) {
    Owner().SetPosition(Owner().Position() + motion / static_cast<float>(strides));
    // Cleared at each stride, so that only the ground under the last one counts.
    _isGrounded = false;
    bool settled = false;
    // A push out of one obstacle may lead into another, so passes repeat until one moves nothing.
    for (int pass = 0; pass < kPushPasses && !settled; ++pass) {
      settled = true;
      for (const ColliderProxy* proxy : obstacles) {
        const Separation gap =
            Separate(*shape, ToBullet(WorldCenter(), upright), *proxy->shape, proxy->object->getWorldTransform());
        const float depth = _skinWidth - gap.distance;
        if (depth < -kSettledDepth) {
          continue;
        }
        const ControllerColliderHit hit{proxy->collider, proxy->body, gap.pointOnB, gap.normal};
        // Asked even when the depth is nearly zero and no push follows, because a walker resting
        // exactly at skin width must still be grounded.
        const Vec3 push = PushOut(hit, depth);
        if (depth > kSettledDepth) {
          settled = false;
          Owner().SetPosition(Owner().Position() + push);
          if (std::ranges::none_of(hits, [&](const auto& each) { return each.collider.Get() == proxy->collider; })) {
            hits.push_back(hit);
          }
        }
      }
    }
  }
  _velocity = Time::Delta() > 0 ? (Owner().Position() - start) / Time::Delta() : Vec3(0);
  for (const ControllerColliderHit& hit : hits) {
    ColliderHit.Raise(hit);
  }
}

Vec3 CharacterController::PushOut(const ControllerColliderHit& hit, float depth) {
  // A body that physics moves is never floor or step; the walker is pushed away from it.
  const bool isLoose = hit.rigidbody && !hit.rigidbody->IsKinematic();
  const bool isFloor = hit.normal.y >= std::cos(_slopeLimit * kDegToRad);
  const bool isStep = hit.normal.y > kLeastStepNormal && hit.point.y - WorldBounds().min.y <= _stepOffset;
  if (!isLoose && (isFloor || isStep)) {
    _isGrounded = true;
    // Straight up, so slopes do not make him slide: depth 0.04 at normal.y 0.8 takes a lift of
    // 0.05.
    return kUp * (depth / hit.normal.y);
  }
  // Sideways where that works, so that walls neither lift the walker nor press him into the floor.
  const Vec3 sideways(hit.normal.x, 0, hit.normal.z);
  const float share = glm::dot(sideways, sideways);
  // Dividing by the squared length makes the sideways push clear the full depth: normal (0.8, 0.6,
  // 0) and depth 0.032 give 0.04 along x, and 0.04 * 0.8 is 0.032. Steep floors and ceilings with
  // too little sideways share use the normal itself.
  return share > kLeastStepNormal ? sideways * (depth / share) : hit.normal * depth;
}

}  // namespace hg
