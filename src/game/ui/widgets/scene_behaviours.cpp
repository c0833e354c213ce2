// Small rules that content attaches to an object. No code refers to them.

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace hg {
namespace {

// Lets the pointer through the transparent parts of every picture on and below its object.
class ImageBoard final : public Component {
  void OnCreate() override {
    constexpr float kFaintestHit = 0.1f;
    for (const Handle<Image>& image : Owner().GetComponentsInChildren<Image>()) {
      image->SetAlphaHitThreshold(kFaintestHit);
    }
  }
};
HG_REGISTER(ImageBoard, Component)

// Stays upright whatever its parents do.
class KeekOrit final : public Component {
  void OnUpdate() override { Owner().SetEulerAngles(Vec3(0)); }
};
HG_REGISTER(KeekOrit, Component)

// Stays where another object is.
class KeepSize final : public Component {
 public:
  static void Describe(Type<KeepSize>& type) { type.Field("targetPosition", &KeepSize::_targetPosition); }

 private:
  void OnUpdate() override {
    if (_targetPosition) {
      Owner().SetPosition(_targetPosition->Position());
    }
  }

  Handle<GameObject> _targetPosition;
};
HG_REGISTER(KeepSize, Component)

// Starts its object's animator late, so that copies move out of step.
class RandomEnableAnimator final : public Component {
  void OnCreate() override { StartLater(GetComponent<Animator>()).Forget(); }

  Task<> StartLater(Handle<Animator> animator) {
    constexpr float kEarliest = 1;
    constexpr float kLatest = 3.5f;
    if (animator) {
      animator->SetEnabled(false);
      co_await Delay(Rng().Range(kEarliest, kLatest));
      animator->SetEnabled(true);
    }
  }
};
HG_REGISTER(RandomEnableAnimator, Component)

// Pads a row so that its first and last child can stand in the middle of the parent.
class HorizontalLayoutPaddingFitter final : public Component {
  void OnUpdate() override {
    const Handle<HorizontalLayout> row = GetComponent<HorizontalLayout>();
    RectTransform* parent = RectOf(*this).ParentRect();
    if (!row || !parent || Owner().ChildCount() == 0) {
      return;
    }
    Insets padding = row->Padding();
    padding.left = Round((parent->Width() - RectOf(Owner().Child(0)).Width()) / 2);
    padding.right = padding.left;
    row->SetPadding(padding);
  }
};
HG_REGISTER(HorizontalLayoutPaddingFitter, Component)

// Moves a rectangle's anchors onto its corners, so that it stretches with its parent from then on.
class RectTransformAnchorSetter final : public Component {
 public:
  static void Describe(Type<RectTransformAnchorSetter>& type) {
    type.Method("SetAnchorsToCorners", &RectTransformAnchorSetter::SetAnchorsToCorners);
  }

  void SetAnchorsToCorners() {
    RectTransform& rect = RectOf(*this);
    if (RectTransform* parent = rect.ParentRect()) {
      const Vec2 room = glm::max(parent->Size(), 1.0f);
      rect.SetAnchors(rect.AnchorMin() + rect.OffsetMin() / room, rect.AnchorMax() + rect.OffsetMax() / room);
      rect.SetOffsets(Vec2(0), Vec2(0));
    }
  }
};
HG_REGISTER(RectTransformAnchorSetter, Component)

// Marks the settings within a pause menu.
class SettingsCanvas final : public Component {};
HG_REGISTER(SettingsCanvas, Component)

}  // namespace
}  // namespace hg
