// Small components that only content names.

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace hg {
namespace {

class DontDestroyOnLoadObject final : public Component {
  void OnCreate() override { KeepAcrossScenes(Owner()); }
};
HG_REGISTER(DontDestroyOnLoadObject, Component)

class FrameRateSetter final : public Component {
  static constexpr int kTargetFps = 31;

  void OnStart() override {
    // Both settings are shared, and nothing here puts the old values back when the component goes.
    Use<GraphicsSettings>().vSyncCount = 0;
    Use<GraphicsSettings>().targetFrameRate = kTargetFps;
  }
};
HG_REGISTER(FrameRateSetter, Component)

// Frees what a scene leaves behind, after every unload.
class UnusedAssetsCollector final : public Component {
 public:
  static void Describe(Type<UnusedAssetsCollector>& type) { type.Method("Collect", &UnusedAssetsCollector::Collect); }

  void Collect() {
    // Data assets stay: they are small, and may hold changes.
    for (const ContentFile* file : Use<Assets>().Files("art")) {
      Use<Assets>().Unload(file->path);
    }
  }

 private:
  void OnCreate() override {
    // The owner has to outlive its scene, or the subscription would be gone before later unloads
    // are reported.
    KeepAcrossScenes(Owner());
    Use<Scenes>().SceneUnloaded.Subscribe(this, &UnusedAssetsCollector::Collect);
  }
};
HG_REGISTER(UnusedAssetsCollector, Component)

// Lets the story know whether the prologue is wanted. Nothing asks yet.
struct Prologue {
  // On until a toggle says otherwise. The toggles share this one flag, so the last call counts.
  bool isOn = true;
};

class PrologToggle final : public Component {
 public:
  static void Describe(Type<PrologToggle>& type) {
    type.Method("PrologEnable", &PrologToggle::PrologEnable).Method("PrologDisable", &PrologToggle::PrologDisable);
  }

  void PrologEnable() { Use<Prologue>().isOn = true; }
  void PrologDisable() { Use<Prologue>().isOn = false; }
};
HG_REGISTER(PrologToggle, Component)

// A piece of UI that rises, stretches and fades, over and over.
class MaskMover final : public Component {
 public:
  static void Describe(Type<MaskMover>& type) {
    type.Field("target", &MaskMover::_target).Field("moveSpeed", &MaskMover::_moveSpeed);
    type.Field("moveDistance", &MaskMover::_moveDistance).Field("maxScaleY", &MaskMover::_maxScaleY);
  }

 private:
  void OnCreate() override {
    if (!_target) {
      _target = &RectOf(*this);
    }
    // Taken once. Each frame sets the position from here, so the rise does not drift from cycle to
    // cycle, and other moves of the target are overwritten.
    _startPos = _target->AnchoredPosition();
    // The group sits on the component's owner, so with a target elsewhere the motion and the fade
    // act on different objects.
    _group = Owner().GetOrAddComponent<CanvasGroup>();
  }

  // With the default values a cycle takes about 200 / 50 = 4 seconds. After two, _risen is 100 and
  // share is 0.5, so the piece stands 100 higher, is 1.5 times as tall and has alpha 0.5.
  void OnUpdate() override {
    _risen += _moveSpeed * Time::Delta();
    const bool startsOver = _risen >= _moveDistance;
    if (startsOver) {
      // Any overshoot is dropped, not carried into the next cycle.
      _risen = 0;
    }
    const float share = InverseLerp(0, _moveDistance, _risen);
    _target->SetAnchoredPosition(_startPos + Vec2(0, _risen));
    // The frame that starts over has share 0 and full alpha, but a height of 0.5; the next one
    // continues from just over 1.
    _target->Owner().SetLocalScale({1, startsOver ? 0.5f : Lerp(1, _maxScaleY, share), 1});
    _group->SetAlpha(1 - share);
  }

  Handle<RectTransform> _target;
  float _moveSpeed = 50;
  float _moveDistance = 200;
  float _maxScaleY = 2;

  Handle<CanvasGroup> _group;
  Vec2 _startPos{0};
  float _risen = 0;
};
HG_REGISTER(MaskMover, Component)

}  // namespace
}  // namespace hg
