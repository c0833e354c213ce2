/*
 * Turns bones towards a target on top of the pose they already have. An enabled constraint ticks
 * in the late update and, while it has weight and a target, passes the target's position to one of
 * the two free solvers. The solvers keep no state between calls: they read the bones' current
 * transforms and write rotations, so bone lengths stay as they are.
 */
#include "engine/animation/ik.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"

namespace hg {
namespace {

// Keeps a limb just short of straight or folded, where the plane of its joint would be lost.
constexpr float kSlack = 0.001f;

void Turn(GameObject& bone, Quat turn) {
  bone.SetRotation(turn * bone.Rotation());
}

}  // namespace

void SolveTwoBone(GameObject& tip, Vec3 point, float weight) {
  GameObject* middle = tip.Parent();
  GameObject* root = middle ? middle->Parent() : nullptr;
  if (!root || weight <= 0) {
    return;
  }
  const Vec3 origin = root->Position();
  const Vec3 wanted = Lerp(tip.Position(), point, weight) - origin;
  const Vec3 toRoot = origin - middle->Position();
  const Vec3 toTip = tip.Position() - middle->Position();
  const float upper = glm::length(toRoot);
  const float lower = glm::length(toTip);
  if (upper < kSlack || lower < kSlack) {
    return;
  }
  // By the law of cosines, bones of 3 and 4 with a point 5 away give a cosine of (9 + 16 - 25) /
  // 24 = 0, an opening of 90 degrees. A point 10 away is clamped to 6.999, which leaves the limb
  // almost straight.
  const float reach = Clamp(glm::length(wanted), std::abs(upper - lower) + kSlack, upper + lower - kSlack);
  const float cosine = (upper * upper + lower * lower - reach * reach) / (2 * upper * lower);
  const float opening = std::acos(Clamp(cosine, -1, 1)) * kRadToDeg;

  Vec3 hinge = Normalized(glm::cross(toRoot, toTip));
  // Bones in one line span no plane, so the middle bone's right axis serves as the hinge.
  if (hinge == Vec3(0)) {
    hinge = middle->Right();
  }
  Turn(*middle, AngleAxis(opening - Angle(toRoot, toTip), hinge));
  // The middle's turn has set the distance but moved the tip, so its position is read afresh here;
  // `toTip` is out of date.
  Turn(*root, FromToRotation(tip.Position() - origin, wanted));
}

void SolveLookAt(GameObject& bone, Vec3 point, float weight, float maxDegrees) {
  const Vec3 direction = Normalized(point - bone.Position());
  if (weight > 0 && direction != Vec3(0)) {
    const Quat animated = bone.Rotation();
    const Quat facing = LookRotation(direction, bone.Parent() ? bone.Parent()->Up() : kUp);
    // The limit counts from the animated rotation and the weight applies after it: a point 90
    // degrees off, with a limit of 70 and a weight of 0.5, turns the bone by 35.
    bone.SetRotation(Slerp(animated, RotateTowards(animated, facing, maxDegrees), weight));
  }
}

void IkConstraint::Describe(Type<IkConstraint>& type) {
  type.Field("target", &IkConstraint::target).Field("weight", &IkConstraint::_weight);
}
HG_REGISTER(IkConstraint, Component)

void IkConstraint::OnEnable() {
  App().On(Phase::LateUpdate).Subscribe(this, &IkConstraint::Tick, -1);
}

void IkConstraint::OnDisable() {
  App().On(Phase::LateUpdate).Unsubscribe(this);
}

void IkConstraint::Tick() {
  if (_weight > 0 && target) {
    Solve();
  }
}

void TwoBoneIk::Describe(Type<TwoBoneIk>& type) {
  type.Field("tip", &TwoBoneIk::tip).Field("rotationWeight", &TwoBoneIk::rotationWeight);
}
HG_REGISTER(TwoBoneIk, IkConstraint)

void TwoBoneIk::Solve() {
  SolveTwoBone(*tip, target->Position(), Weight());
  if (rotationWeight > 0) {
    // This comes after the bend, which carries the tip round with its parents. The weights
    // multiply, so 0.5 and 0.5 take the tip a quarter of the way.
    tip->SetRotation(Slerp(tip->Rotation(), target->Rotation(), Weight() * rotationWeight));
  }
}

void LookAtIk::Describe(Type<LookAtIk>& type) {
  type.Field("bone", &LookAtIk::bone).Field("maxDegrees", &LookAtIk::maxDegrees);
}
HG_REGISTER(LookAtIk, IkConstraint)

void LookAtIk::Solve() {
  SolveLookAt(*bone, target->Position(), Weight(), maxDegrees);
}

}  // namespace hg
