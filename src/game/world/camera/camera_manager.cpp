/*
 * Switches the live virtual camera by priority, with an optional blink of two lids to cover the
 * cut, and fades an overlay in and out. Callers reach it through MainCamera(), which fails when no
 * manager is registered. The fades share `_fadeSeq`: BeginFade kills what is running and starts a
 * fresh sequence, to which the fade steps are then appended. Two small components adapt the view
 * to the town map and to narrow screens.
 */
#include "game/world/camera/camera_manager.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/world/setup/game_world.h"

namespace hg {
namespace {

constexpr int kLivePriority = 100;
constexpr float kLidSeconds = 0.5f;
constexpr float kShutSeconds = 0.1f;

// Makes the main camera a flat one for as long as the town map is up.
class MapCameraManager final : public Component, public IWorldSystemToGameWorld {
 public:
  void Init() override {
    MainCamera().SetMode(CameraProjection::Orthographic);
    MainCamera().SetRenderer(1);
  }
  void ConstructSystem() override {}
  void DeconstructSystem() override {
    MainCamera().SetMode(CameraProjection::Perspective);
    MainCamera().SetRenderer(0);
  }

 private:
  // A map that is left before it was constructed is never deconstructed.
  void OnDestroy() override {
    // MainCamera() fails without a registered manager, so nothing is put back during shutdown.
    if (!App().IsShuttingDown()) {
      DeconstructSystem();
    }
  }
};
HG_REGISTER(MapCameraManager, Component)

// Zooms an orthographic virtual camera out on narrow screens, so that the same width stays in view.
class CameraResizer final : public Component {
 public:
  static void Describe(Type<CameraResizer>& type) {
    type.Field("targetAspectRatio", &CameraResizer::_targetAspectRatio);
  }

 private:
  void OnCreate() override {
    _virtualCamera = GetComponent<VirtualCamera>();
    if (!_virtualCamera) {
      LogError("CameraResizer: the virtual camera is not assigned.");
      return;
    }
    _initialOrthoSize = _virtualCamera->lens.orthographicSize;
    OnUpdate();
  }

  void OnUpdate() override {
    if (_virtualCamera) {
      // A 4:3 screen against the 16:9 target gives 1.78 / 1.33 = 1.33, so a size of 6 becomes 8;
      // 21:9 would give 0.76 and is held at 1. Working from the initial size keeps the factor from
      // compounding.
      const float zoomOut = std::max(1.0f, _targetAspectRatio / Use<Screen>().Aspect());
      _virtualCamera->lens.orthographicSize = _initialOrthoSize * zoomOut;
    }
  }

  Handle<VirtualCamera> _virtualCamera;
  float _targetAspectRatio = 16.0f / 9;
  float _initialOrthoSize = 0;
};
HG_REGISTER(CameraResizer, Component)

void Call(const ICameraManager::Callback& callback) {
  // Callbacks are optional, and calling an empty std::function throws.
  if (callback) {
    callback();
  }
}

}  // namespace

ICameraManager& MainCamera() {
  const auto manager = FindService<ICameraManager>();
  if (!manager) {
    Fail("There is no camera manager.");
  }
  return *manager;
}

void ICameraManager::AddCameraToStack(Camera* camera) const {
  std::erase(Cam().stack, nullptr);
  Cam().stack.emplace_back(camera);
}

void CameraManager::Describe(Type<CameraManager>& type) {
  type.Field("brain", &CameraManager::_brain).Field("blinkTop", &CameraManager::_blinkTop);
  type.Field("blinkBottom", &CameraManager::_blinkBottom).Field("blurCanvas", &CameraManager::_blurCanvas);
  type.Field("fadeCanvas", &CameraManager::_fadeCanvas);
}
HG_REGISTER(CameraManager, Component)

void CameraManager::Initialize() {
  KeepAcrossScenes(Owner());
  // The first blur makes what every later one uses, and is made ahead.
  if (const Handle<Canvas> blur = _blurCanvas ? _blurCanvas->GetComponent<Canvas>() : nullptr) {
    blur->DrawAhead({_blurCanvas});
  }
}

void CameraManager::SwitchVirtualCamera(VirtualCamera* camera, Callback onComplete, bool blink) {
  if (!blink) {
    MakeLive(camera);
    return;
  }
  // The lids are shut at 0.5 s, the camera changes at 0.6 s, and `onComplete` runs at 0.7 s, just
  // as the lids start to open again.
  Sequence(this)
      .Append(MoveLids(0, 1))
      .AppendInterval(kShutSeconds)
      .AppendCallback([this, target = Handle(camera)] { MakeLive(target); })
      .AppendInterval(kShutSeconds)
      .OnComplete([this, onComplete] {
        MoveLids(1, 0);
        Call(onComplete);
      });
}

void CameraManager::MakeLive(VirtualCamera* camera) {
  // The old camera is lowered first, so that switching to the one already live leaves it at
  // kLivePriority; the other order would end at 0.
  if (_currentActiveCamera) {
    _currentActiveCamera->SetPriority(0);
  }
  _currentActiveCamera = camera;
  if (camera) {
    camera->SetPriority(kLivePriority);
  }
}

Tween CameraManager::MoveLids(float from, float to) {
  // Anchors rather than positions, so that the lids fit a window of any size.
  return TweenBetween(this, from, to, kLidSeconds, [this](float shut) {
    // Each lid covers `shut / 2` of the height: at 0.5 the top one spans 0.75 to 1 and the bottom
    // one 0 to 0.25; at 1 they meet in the middle.
    _blinkTop->SetAnchors({0, 1 - shut / 2}, {1, 1});
    _blinkBottom->SetAnchors({0, 0}, {1, shut / 2});
  });
}

void CameraManager::FadeIn(float duration, Callback onComplete) {
  BeginFade();
  _fadeCanvas->SetAlpha(0);
  // A step callback rather than OnComplete, because FadeInOut appends its second half to this same
  // sequence and `fadedIn` has to run between the halves.
  _fadeSeq.Append(TweenFade(_fadeCanvas, 1, duration)).AppendCallback([onComplete] { Call(onComplete); });
}

void CameraManager::FadeOut(float duration, Callback onComplete) {
  BeginFade();
  EndFadeClear(duration, std::move(onComplete));
}

void CameraManager::FadeInOut(float duration, Callback fadedIn, Callback fadedOut) {
  FadeIn(duration, std::move(fadedIn));
  EndFadeClear(duration, std::move(fadedOut));
}

void CameraManager::BeginFade() {
  _fadeSeq.Kill();
  _fadeSeq = Sequence(_fadeCanvas);
  _fadeCanvas->Owner().SetActive(true);
}

void CameraManager::EndFadeClear(float duration, Callback onComplete) {
  _fadeSeq.Append(TweenFade(_fadeCanvas, 0, duration)).OnComplete([overlay = _fadeCanvas, onComplete] {
    // Switched off before the callback, because a callback that starts a new fade switches the
    // overlay on again, and that has to last.
    overlay->Owner().SetActive(false);
    Call(onComplete);
  });
}

}  // namespace hg
