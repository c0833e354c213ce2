#pragma once

#include <functional>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/core/services.h"

namespace hg {

class CanvasGroup;
class RectTransform;

enum class CameraProjection { Perspective, Orthographic };

// The game's one main camera, with its fades and blinks.
class ICameraManager {
 public:
  using Callback = std::function<void()>;

  virtual ~ICameraManager() = default;

  virtual Camera& Cam() const = 0;
  GameObject& CameraObject() const { return Cam().Owner(); }
  virtual Handle<VirtualCamera> CurrentVCam() const = 0;

  // An overlay camera, drawn over the main one for as long as it exists.
  void AddCameraToStack(Camera* camera) const;
  void SetBackGroundType(CameraClear clear) const { Cam().clear = clear; }
  void SetBackGroundColor(Color color) const { Cam().backgroundColor = color; }
  void SetMode(CameraProjection mode) const { Cam().orthographic = mode == CameraProjection::Orthographic; }
  void SetRenderer(int index) const { Cam().rendererIndex = index; }
  // A screen that covers the whole view switches the world off while it is up, so that the world behind it costs no
  // frame time. Says whether the world was drawn before.
  bool SetWorldDrawn(bool drawn) const {
    const bool wasDrawn = Cam().IsEnabled();
    Cam().SetEnabled(drawn);
    return wasDrawn;
  }

  virtual CameraBlend GetCameraBlend() const = 0;
  virtual void SetCameraBlend(CameraBlend blend) = 0;
  void SetCameraBlend(BlendStyle style, float time) { SetCameraBlend({style, time}); }

  // Makes the camera live. Behind a blink that takes 0.6 s, and only then is `onComplete` called.
  virtual void SwitchVirtualCamera(VirtualCamera* camera, Callback onComplete = {}, bool blink = false) = 0;
  virtual void ToggleBlur(bool on) = 0;

  // A new fade cancels the one that is running, callbacks and all. "In" is to black.
  virtual void FadeInOut(float duration, Callback fadedIn = {}, Callback fadedOut = {}) = 0;
  virtual void FadeIn(float duration, Callback onComplete = {}) = 0;
  virtual void FadeOut(float duration, Callback onComplete = {}) = 0;
};

// The root of the template "CameraManager".
class CameraManager final : public Component, public ICameraManager, public IManager {
 public:
  static void Describe(Type<CameraManager>& type);

  void Initialize() override;

  Camera& Cam() const override { return *GetComponent<Camera>(); }
  Handle<VirtualCamera> CurrentVCam() const override { return _brain->LiveCamera(); }
  CameraBlend GetCameraBlend() const override { return _brain->defaultBlend; }
  using ICameraManager::SetCameraBlend;
  void SetCameraBlend(CameraBlend blend) override { _brain->defaultBlend = blend; }
  void SwitchVirtualCamera(VirtualCamera* camera, Callback onComplete = {}, bool blink = false) override;
  void ToggleBlur(bool on) override { _blurCanvas->SetActive(on); }
  void FadeInOut(float duration, Callback fadedIn = {}, Callback fadedOut = {}) override;
  void FadeIn(float duration, Callback onComplete = {}) override;
  void FadeOut(float duration, Callback onComplete = {}) override;

 private:
  void MakeLive(VirtualCamera* camera);
  // From 0, open, to 1, shut.
  Tween MoveLids(float from, float to);
  void BeginFade();
  void EndFadeClear(float duration, Callback onComplete);

  Handle<CameraBrain> _brain;
  Handle<RectTransform> _blinkTop;
  Handle<RectTransform> _blinkBottom;
  Handle<GameObject> _blurCanvas;
  Handle<CanvasGroup> _fadeCanvas;
  Handle<VirtualCamera> _currentActiveCamera;
  Sequence _fadeSeq;
};

// The registered camera manager; an Error when there is none.
ICameraManager& MainCamera();

}  // namespace hg
