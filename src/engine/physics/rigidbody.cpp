/*
 * Keeps a body's mass, kinematic state and velocities, and has PhysicsWorld refresh the body when
 * its mass, kind or enabled state changes. Velocities are only stored, without a call to the
 * world. Forces turn into a velocity change at once and end in the same setter, so a kinematic
 * body ignores them too. Joints just join and leave the world as they are enabled and disabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"

namespace hg {

void Rigidbody::Describe(Type<Rigidbody>& type) {
  type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
      .Field("drag", &Rigidbody::_drag)
      .Field("angularDrag", &Rigidbody::_angularDrag)
      .Field("useGravity", &Rigidbody::_useGravity)
      .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
      .Field("freezeRotation", &Rigidbody::_freezeRotation);
  type.Method("SetKinematic", &Rigidbody::SetKinematic);
}
HG_REGISTER(Rigidbody, Component)

void Rigidbody::SetKinematic(bool isKinematic) {
  if (std::exchange(_isKinematic, isKinematic) == isKinematic) {
    return;
  }
  // Written directly, since SetVelocity ignores even a zero once the flag is set.
  _velocity = Vec3(0);
  _angularVelocity = Vec3(0);
  // An inactive body needs no call here, as OnEnable refreshes it later.
  if (IsActiveAndEnabled()) {
    Use<PhysicsWorld>().Refresh(*this);
  }
}

void Rigidbody::SetMass(float mass) {
  constexpr float kLeastMass = 1e-4f;
  // Zero or a negative mass becomes 1e-4, so that AddForce can divide by it.
  _mass = std::max(mass, kLeastMass);
  if (IsActiveAndEnabled()) {
    Use<PhysicsWorld>().Refresh(*this);
  }
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (!_isKinematic) {
    _velocity = velocity;
  }
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (!_isKinematic) {
    _angularVelocity = velocity;
  }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Force) {
    force *= Time::FixedDelta();
  }
  // With a mass of 2 and a step of 0.02, a force of 10 adds 10 * 0.02 / 2 = 0.1 as Force, 5 as
  // Impulse and 10 as VelocityChange.
  SetVelocity(_velocity + (mode == ForceMode::VelocityChange ? force : force / _mass));
}

void Rigidbody::OnEnable() {
  Use<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::OnDisable() {
  _velocity = Vec3(0);
  _angularVelocity = Vec3(0);
  Use<PhysicsWorld>().Refresh(*this);
}

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
  type.Field("connectedBody", &CharacterJoint::connectedBody)
      .Field("anchor", &CharacterJoint::anchor)
      .Field("axis", &CharacterJoint::axis)
      .Field("swingAxis", &CharacterJoint::swingAxis)
      .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
      .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
      .Field("swing1Limit", &CharacterJoint::swing1Limit)
      .Field("swing2Limit", &CharacterJoint::swing2Limit);
}
HG_REGISTER(CharacterJoint, Component)

void CharacterJoint::OnEnable() {
  Use<PhysicsWorld>().Add(*this);
}

void CharacterJoint::OnDisable() {
  Use<PhysicsWorld>().Remove(*this);
}

}  // namespace hg
