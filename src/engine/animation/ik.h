#pragma once

#include "engine/scene/component.h"

namespace hg {

// Bends the two bones above `tip` so that it moves towards the point; at weight 1 it gets there if it can reach.
void SolveTwoBone(GameObject& tip, Vec3 point, float weight);
// Turns a bone's forward direction towards the point, by no more than `maxDegrees`.
void SolveLookAt(GameObject& bone, Vec3 point, float weight, float maxDegrees);

// Corrects the animated pose every frame, after the components' late update has set weights and targets.
// The bones it turns must be ones that the animation poses, or the corrections pile up.
class IkConstraint : public Component {
 public:
  static void Describe(Type<IkConstraint>& type);

  float Weight() const { return _weight; }
  // Kept within 0..1.
  void SetWeight(float weight) { _weight = Clamp01(weight); }

  Handle<GameObject> target;

 protected:
  virtual void Solve() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tick();

  float _weight = 0;
};

// Reaches for the target with a hand or a foot.
class TwoBoneIk final : public IkConstraint {
 public:
  static void Describe(Type<TwoBoneIk>& type);

  Handle<GameObject> tip;
  // How far the tip also takes the target's rotation.
  float rotationWeight = 0;

 private:
  void Solve() override;
};

// Turns a head towards the target.
class LookAtIk final : public IkConstraint {
 public:
  static void Describe(Type<LookAtIk>& type);

  Handle<GameObject> bone;
  float maxDegrees = 70;

 private:
  void Solve() override;
};

}  // namespace hg
