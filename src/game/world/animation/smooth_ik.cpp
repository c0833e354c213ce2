/*
 * Blends look, limb and rig constraints over a character's animated pose, with weights that move
 * towards their goals at a limited speed. Opening or closing a piece only sets its goals;
 * SmoothIKPuppet moves the weights and applies them in its late update while it is active.
 * SmoothIKPiece does the easing for all kinds, and each kind decides in Apply what its four
 * weights mean. A slow deactivation keeps this going until the pieces report that they have
 * settled.
 */
#include "game/world/animation/smooth_ik.h"

#include "engine/animation/ik.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace hg {

HG_ENUM(IKGoal, LeftFoot, RightFoot, LeftHand, RightHand)

void IKBones::Describe(Type<IKBones>& type) {
  type.Field("hips", &IKBones::hips).Field("chest", &IKBones::chest).Field("head", &IKBones::head);
  type.Field("eyes", &IKBones::eyes).Field("leftHand", &IKBones::leftHand).Field("rightHand", &IKBones::rightHand);
  type.Field("leftFoot", &IKBones::leftFoot).Field("rightFoot", &IKBones::rightFoot);
}

// Null for a bone that is not assigned, which callers have to check.
GameObject* IKBones::TipOf(IKGoal goal) const {
  switch (goal) {
    case IKGoal::LeftFoot:
      return leftFoot;
    case IKGoal::RightFoot:
      return rightFoot;
    case IKGoal::LeftHand:
      return leftHand;
    case IKGoal::RightHand:
      return rightHand;
  }
  return nullptr;
}

void SmoothIKPiece::Describe(Type<SmoothIKPiece>& type) {
  type.Field("target", &SmoothIKPiece::Target).Field("changeSpeed", &SmoothIKPiece::_changeSpeed);
}
HG_REGISTER(SmoothIKPiece, Component, IIKPuppetTarget)

void SmoothIKPiece::HeadFor(Vec4 goals, std::optional<float> changeSpeed) {
  _goals = goals;
  // A given speed stays in force: later calls without one go on using it, not the authored value.
  _changeSpeed = changeSpeed.value_or(_changeSpeed);
  _targetsUpdated = false;
}

void SmoothIKPiece::UpdateAnimatorIK(const IKBones& bones) {
  // Compared before the weights move, so the pass that reaches the goal still reports false and
  // the next one true. The exact comparison relies on MoveTowards landing on the goal itself.
  _targetsUpdated = _weights == _goals;
  for (int index = 0; index < Vec4::length(); ++index) {
    // All four weights share one speed. At 0.2 a second, a goal of 0.3 is reached after 1.5
    // seconds and a goal of 1 after 5.
    _weights[index] = MoveTowards(_weights[index], _goals[index], _changeSpeed * Time::Delta());
  }
  Apply(bones, Target ? *Target : Owner(), _weights);
}

void SmoothIKPuppetLookRotation::Describe(Type<SmoothIKPuppetLookRotation>& type) {
  type.Field("weight", &SmoothIKPuppetLookRotation::_weight);
  type.Field("bodyWeight", &SmoothIKPuppetLookRotation::_bodyWeight);
  type.Field("headWeight", &SmoothIKPuppetLookRotation::_headWeight);
  type.Field("eyesWeight", &SmoothIKPuppetLookRotation::_eyesWeight);
  type.Field("clampWeight", &SmoothIKPuppetLookRotation::_clampWeight);
}
HG_REGISTER(SmoothIKPuppetLookRotation, SmoothIKPiece)

void SmoothIKPuppetLookRotation::Apply(const IKBones& bones, const GameObject& target, Vec4 weights) const {
  const auto turn = [&](GameObject* bone, float weight) {
    if (bone) {
      // The overall weight scales each bone's own. Both ease in together, so one second after
      // opening at 0.2 a second the chest gets 0.2 * 0.2 = 0.04. A clamp weight of 0.5 allows 180
      // * 0.5 = 90 degrees.
      SolveLookAt(*bone, target.Position(), weights.x * weight, 180 * (1 - _clampWeight));
    }
  };
  // From chest to eyes, because turning a bone carries along those that hang from it.
  turn(bones.chest, weights.y);
  turn(bones.head, weights.z);
  for (GameObject* eye : bones.eyes) {
    turn(eye, weights.w);
  }
}

void SmoothIKPuppetTarget::Describe(Type<SmoothIKPuppetTarget>& type) {
  type.Field("type", &SmoothIKPuppetTarget::_type);
  type.Field("positionWeightTarget", &SmoothIKPuppetTarget::_positionWeightTarget);
  type.Field("rotationWeightTarget", &SmoothIKPuppetTarget::_rotationWeightTarget);
}
HG_REGISTER(SmoothIKPuppetTarget, SmoothIKPiece)

void SmoothIKPuppetTarget::SetTargetWeights(float position, float rotation) {
  _positionWeightTarget = position;
  _rotationWeightTarget = rotation;
}

void SmoothIKPuppetTarget::Apply(const IKBones& bones, const GameObject& target, Vec4 weights) const {
  if (GameObject* tip = bones.TipOf(_type)) {
    SolveTwoBone(*tip, target.Position(), weights.x);
    // Comes after the reach, which turns the limb and the tip with it; the other way round, the
    // tip would lose this rotation.
    tip->SetRotation(Slerp(tip->Rotation(), target.Rotation(), weights.y));
  }
}

void SmoothIKRigHandler::Describe(Type<SmoothIKRigHandler>& type) {
  type.Field("rig", &SmoothIKRigHandler::_rig).Field("targetWeight", &SmoothIKRigHandler::_targetWeight);
}
HG_REGISTER(SmoothIKRigHandler, SmoothIKPiece)

void SmoothIKRigHandler::Apply(const IKBones& /*bones*/, const GameObject& /*target*/, Vec4 weights) const {
  _rig->SetWeight(weights.x);
}

void SmoothIKPuppet::Describe(Type<SmoothIKPuppet>& type) {
  type.Field("bones", &SmoothIKPuppet::_bones).Field("bodyTarget", &SmoothIKPuppet::BodyTarget);
  type.Field("lookTarget", &SmoothIKPuppet::LookTarget).Field("rigHandler", &SmoothIKPuppet::RigHandler);
  type.Field("ikTargets", &SmoothIKPuppet::IKTargets);
}
HG_REGISTER(SmoothIKPuppet, Component)

template <class Visitor>
void SmoothIKPuppet::ForEachPiece(Visitor visit) const {
  const auto visitPresent = [&visit](SmoothIKPiece* piece) {
    if (piece) {
      visit(*piece);
    }
  };
  // The look goes before the limbs, since a chest turned afterwards could carry a hand off its
  // target. Pieces that are not assigned are skipped.
  visitPresent(LookTarget);
  visitPresent(RigHandler);
  std::ranges::for_each(IKTargets, visitPresent);
}

void SmoothIKPuppet::ActivateSystem(std::optional<float> changeSpeed) {
  _active = true;
  // Calls off a slow deactivation under way, which would otherwise switch the puppet off once the
  // weights had settled.
  _willDeactivate = false;
  ForEachPiece([changeSpeed](SmoothIKPiece& piece) { piece.OpenPoint(changeSpeed); });
}

void SmoothIKPuppet::DeactivateSystemSlowly(std::optional<float> changeSpeed) {
  // _active is left alone, because the pieces only ease out while OnLateUpdate runs them.
  _willDeactivate = true;
  ForEachPiece([changeSpeed](SmoothIKPiece& piece) { piece.ClosePoint(changeSpeed); });
}

void SmoothIKPuppet::DeactivateSystem() {
  _active = false;
  _willDeactivate = false;
}

void SmoothIKPuppet::OnLateUpdate() {
  if (!_active) {
    return;
  }
  // The hips move the whole skeleton, so they are placed before any piece is solved against it.
  if (BodyTarget && _bones.hips) {
    _bones.hips->SetPosition(BodyTarget->Position());
    _bones.hips->SetRotation(BodyTarget->Rotation());
  }
  bool hasSettled = true;
  ForEachPiece([this, &hasSettled](SmoothIKPiece& piece) {
    piece.UpdateAnimatorIK(_bones);
    // The update stands apart from this test, so every piece moves on even when an earlier one has
    // not settled. With no pieces at all the result stays true, and a slow deactivation ends in
    // the first pass.
    hasSettled = hasSettled && piece.TargetsUpdated();
  });
  if (_willDeactivate && hasSettled) {
    DeactivateSystem();
  }
}

}  // namespace hg
