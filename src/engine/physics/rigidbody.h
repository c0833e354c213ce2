#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hg {

enum class ForceMode { Force, Impulse, VelocityChange };

// Moves its object by physics or, while kinematic, lets the object's colliders push others aside. However fast it
// flies, it does not pass through anything. Game code may still set the object's position or rotation at any time.
class Rigidbody final : public Component {
 public:
  static void Describe(Type<Rigidbody>& type);

  bool IsKinematic() const { return _isKinematic; }
  // A body that turns kinematic comes to rest.
  void SetKinematic(bool isKinematic);
  bool UsesGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
  float Mass() const { return _mass; }
  void SetMass(float mass);
  // The share of the speed lost per second, roughly.
  void SetDrag(float drag) { _drag = drag; }
  void SetAngularDrag(float drag) { _angularDrag = drag; }

  Vec3 Velocity() const { return _velocity; }
  // Ignored while kinematic, as are spin and forces.
  void SetVelocity(Vec3 velocity);
  // In radians per second.
  Vec3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vec3 velocity);
  // A Force acts for one fixed step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  bool _freezeRotation = false;
  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
};

// A ball joint with limits between the Rigidbody of its object and another, or the world. Angles count from the pose
// that the two had when the joint started.
class CharacterJoint final : public Component {
 public:
  static void Describe(Type<CharacterJoint>& type);

  Handle<Rigidbody> connectedBody;
  Vec3 anchor{0};
  // The twist axis, and the axis that swing1Limit is measured about.
  Vec3 axis{1, 0, 0};
  Vec3 swingAxis{0, 1, 0};
  float lowTwistLimit = -20;
  float highTwistLimit = 70;
  float swing1Limit = 40;
  float swing2Limit = 40;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hg
