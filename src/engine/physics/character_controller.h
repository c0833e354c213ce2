#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"

namespace hg {

struct ControllerColliderHit {
  Handle<Collider> collider;
  // Null when the collider belongs to no body.
  Handle<Rigidbody> rigidbody;
  Vec3 point{0};
  Vec3 normal{0};
};

// An upright capsule that walks: it slides along walls, climbs slopes and low steps, and knows no gravity.
class CharacterController final : public CapsuleCollider {
 public:
  static void Describe(Type<CharacterController>& type);

  // Does nothing while disabled.
  void Move(Vec3 motion);
  // How fast the last Move really went.
  Vec3 Velocity() const { return _velocity; }
  // The last Move ended on something that can be stood on.
  bool IsGrounded() const { return _isGrounded; }

  // After a Move, once for each collider that was in the way.
  Event<const ControllerColliderHit&> ColliderHit;

 private:
  // The push that takes the capsule out of one obstacle.
  Vec3 PushOut(const ControllerColliderHit& hit, float depth);

  float _slopeLimit = 45;
  float _stepOffset = 0.3f;
  float _skinWidth = 0.02f;
  Vec3 _velocity{0};
  bool _isGrounded = false;
};

}  // namespace hg
