#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hg {

class Texture;

// Where a camera stands and what it can see from there.
struct View {
  static View From(Vec3 position, Quat rotation, const Mat4& projection);

  // Whether any of a box may be in sight.
  bool Sees(const Bounds& local, const Mat4& toWorld) const;
  // The direction in which the camera sees a point.
  Vec3 DirectionTo(Vec3 point) const { return orthographic ? rotation * kForward : Normalized(point - position); }

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 projection{1};
  Mat4 toClip{1};
  bool orthographic = false;
};

enum class CameraClear {
  Sky,
  SolidColor,
  // An overlay camera: it is drawn, over the picture, only as part of another camera's stack.
  Depth,
};
HG_ENUM(CameraClear, Sky, SolidColor, Depth)

// Screen points are pixels from the bottom-left corner, with z in metres ahead of the camera.
class Camera final : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The camera that draws the screen: of the enabled ones without a target texture, the one of greatest `depth`.
  static Handle<Camera> Main();

  Vec2 PixelSize() const;
  float Aspect() const;
  View GetView() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  bool orthographic = false;
  float fieldOfView = 60;      // vertical
  float orthographicSize = 5;  // half the height
  float nearClip = 0.1f;
  float farClip = 600;
  float depth = 0;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = Color::Black();
  LayerMask cullingMask = LayerMask::All();
  // What stands on these layers is drawn out of focus, behind whatever hides it.
  LayerMask softLayers{};
  // 0 draws a 3D scene; 1 draws a flat one, which the global light colours and haze leaves alone.
  int rendererIndex = 0;
  // Made by Texture::RenderTarget, or from the content field `targetSize`.
  std::shared_ptr<Texture> targetTexture;
  std::vector<Handle<Camera>> stack;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2i _targetSize{0};
};

}  // namespace hg
