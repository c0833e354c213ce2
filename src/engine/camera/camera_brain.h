#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/reflect/enum.h"

namespace hg {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };
HG_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, Linear)

struct CameraBlend {
  static void Describe(Type<CameraBlend>& type);

  BlendStyle style = BlendStyle::EaseInOut;
  float time = 0;
};

// Drives the camera on its object from the virtual cameras, after the late updates.
class CameraBrain final : public Component {
 public:
  static void Describe(Type<CameraBrain>& type);

  // The one being shown or blended to; null when there is none.
  Handle<VirtualCamera> LiveCamera() const;
  bool IsBlending() const { return _blendFrom.has_value(); }

  // For timelines: shows `to`, mixed in over `from` by `weight`, whatever the priorities say and even when they are
  // disabled. A null `from` is the camera that priority picks. Releasing cuts back to that one.
  void SetOverride(Handle<VirtualCamera> from, Handle<VirtualCamera> to, float weight = 1);
  void ReleaseOverride() { SetOverride(nullptr, nullptr); }

  CameraBlend defaultBlend;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Drive();
  std::optional<CameraState> ByPriority();
  void Show(CameraState state);

  Handle<VirtualCamera> _live;
  std::optional<CameraState> _lastState;
  std::optional<CameraState> _blendFrom;
  CameraBlend _blend;
  float _blendElapsed = 0;
  Handle<VirtualCamera> _overrideFrom;
  Handle<VirtualCamera> _overrideTo;
  float _overrideWeight = 1;
};

}  // namespace hg
