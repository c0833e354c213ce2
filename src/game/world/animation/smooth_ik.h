#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

// Inverse kinematics that ease in and out instead of snapping.
namespace hg {

class IkConstraint;

enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// The bones of a character that the pieces below turn. Any may be missing.
struct IKBones {
  static void Describe(Type<IKBones>& type);

  GameObject* TipOf(IKGoal goal) const;

  Handle<GameObject> hips;
  Handle<GameObject> chest;
  Handle<GameObject> head;
  std::vector<Handle<GameObject>> eyes;
  Handle<GameObject> leftHand;
  Handle<GameObject> rightHand;
  Handle<GameObject> leftFoot;
  Handle<GameObject> rightFoot;
};

class IIKPuppetTarget {
 public:
  virtual ~IIKPuppetTarget() = default;

  // True from the first pass that found every weight already at its goal.
  virtual bool TargetsUpdated() const = 0;
  // Heads for the authored weights, or for zero. A speed, in weight a second, replaces the piece's own.
  virtual void OpenPoint(std::optional<float> changeSpeed = std::nullopt) = 0;
  virtual void ClosePoint(std::optional<float> changeSpeed = std::nullopt) = 0;
  virtual void UpdateAnimatorIK(const IKBones& bones) = 0;
};

// What the three kinds of piece share: up to four weights on their way to their goals.
class SmoothIKPiece : public Component, public IIKPuppetTarget {
 public:
  static void Describe(Type<SmoothIKPiece>& type);

  bool TargetsUpdated() const override { return _targetsUpdated; }
  void OpenPoint(std::optional<float> changeSpeed = std::nullopt) override { HeadFor(AuthoredWeights(), changeSpeed); }
  void ClosePoint(std::optional<float> changeSpeed = std::nullopt) override { HeadFor(Vec4(0), changeSpeed); }
  void UpdateAnimatorIK(const IKBones& bones) override;

  Vec4 CurrentWeights() const { return _weights; }

  Handle<GameObject> Target;  // By default this object.

 protected:
  SmoothIKPiece(float changeSpeed, Vec4 weights) : _changeSpeed(changeSpeed), _weights(weights) {}

 private:
  virtual Vec4 AuthoredWeights() const = 0;
  virtual void Apply(const IKBones& bones, const GameObject& target, Vec4 weights) const = 0;
  void HeadFor(Vec4 goals, std::optional<float> changeSpeed);

  float _changeSpeed;
  Vec4 _weights;
  Vec4 _goals{0};
  bool _targetsUpdated = false;
};

// Turns body, head and eyes towards the target.
class SmoothIKPuppetLookRotation final : public SmoothIKPiece {
 public:
  static void Describe(Type<SmoothIKPuppetLookRotation>& type);

  SmoothIKPuppetLookRotation() : SmoothIKPiece(0.2f, Vec4(0)) {}

 private:
  Vec4 AuthoredWeights() const override { return {_weight, _bodyWeight, _headWeight, _eyesWeight}; }
  void Apply(const IKBones& bones, const GameObject& target, Vec4 weights) const override;

  float _weight = 1;
  float _bodyWeight = 0.3f;
  float _headWeight = 0.6f;
  float _eyesWeight = 1;
  float _clampWeight = 0.5f;  // From 0, turning right round, to 1, not turning at all.
};

// Reaches for the target with a hand or a foot.
class SmoothIKPuppetTarget final : public SmoothIKPiece {
 public:
  static void Describe(Type<SmoothIKPuppetTarget>& type);

  SmoothIKPuppetTarget() : SmoothIKPiece(0.2f, {1, 0, 0, 0}) {}

  // They take effect at the next opening.
  void SetTargetWeights(float position, float rotation);

 private:
  Vec4 AuthoredWeights() const override { return {_positionWeightTarget, _rotationWeightTarget, 0, 0}; }
  void Apply(const IKBones& bones, const GameObject& target, Vec4 weights) const override;

  IKGoal _type = IKGoal::LeftFoot;
  float _positionWeightTarget = 1;
  float _rotationWeightTarget = 1;
};

// Eases the weight of a constraint that is built into the character.
class SmoothIKRigHandler final : public SmoothIKPiece {
 public:
  static void Describe(Type<SmoothIKRigHandler>& type);

  SmoothIKRigHandler() : SmoothIKPiece(2, Vec4(0)) {}

 private:
  Vec4 AuthoredWeights() const override { return {_targetWeight, 0, 0, 0}; }
  void Apply(const IKBones& bones, const GameObject& target, Vec4 weights) const override;

  Handle<IkConstraint> _rig;
  float _targetWeight = 1;
};

// Applies a character's pieces on top of its animation.
class SmoothIKPuppet final : public Component {
 public:
  static void Describe(Type<SmoothIKPuppet>& type);

  void ActivateSystem(std::optional<float> changeSpeed = std::nullopt);
  // Stays active until every piece has settled at zero.
  void DeactivateSystemSlowly(std::optional<float> changeSpeed = std::nullopt);
  // Ends at once; a later activation goes on from the weights as they are.
  void DeactivateSystem();
  bool Active() const { return _active; }
  bool WillDeactivate() const { return _willDeactivate; }

  Handle<GameObject> BodyTarget;
  Handle<SmoothIKPuppetLookRotation> LookTarget;
  Handle<SmoothIKRigHandler> RigHandler;
  std::vector<Handle<SmoothIKPuppetTarget>> IKTargets;

 private:
  void OnLateUpdate() override;

  template <class Visitor>
  void ForEachPiece(Visitor visit) const;

  IKBones _bones;
  bool _active = false;
  bool _willDeactivate = false;
};

}  // namespace hg
