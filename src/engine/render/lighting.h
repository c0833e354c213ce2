#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace hg {

enum class LightType {
  // Shines along its object's forward axis. The one enabled last is the sun.
  Directional,
  // The four nearest to the camera are drawn.
  Point,
  // Colours everything lit in a flat scene.
  Global,
};
HG_ENUM(LightType, Directional, Point, Global)

class Light final : public Component {
 public:
  static void Describe(Type<Light>& type);

  LightType type = LightType::Directional;
  Color color = Color::White();
  // Light adds up: ambient and sun that come to 1 show a surface in its own colour.
  float intensity = 0.45f;
  float range = 5;
  bool shadows = true;
  // Above zero, the sun's shadows cover this far round its object instead of following the camera.
  float shadowRadius = 0;
  // It lights only cameras that see one of these layers.
  LayerMask cullingMask = LayerMask::All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A scene's sky, ambient light and haze. The one enabled last holds.
class Environment final : public Component {
 public:
  static void Describe(Type<Environment>& type);
  // Null when there is none; the defaults below then apply.
  static Handle<Environment> Current();

  std::shared_ptr<Material> sky;
  Color ambientSky{0.66f, 0.7f, 0.78f};
  Color ambientGround{0.5f, 0.48f, 0.46f};
  // Things fade into the colour of the horizon between these distances.
  float hazeStart = 60;
  float hazeEnd = 600;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A grade of the picture. It is folded into the lighting, so it costs nothing.
class PostProcessProfile final : public Asset {
 public:
  static void Describe(Type<PostProcessProfile>& type);

  Color colorFilter = Color::White();
  Color ambientFilter = Color::White();
};

// The profiles of all enabled volumes multiply.
class PostProcessVolume final : public Component {
 public:
  static void Describe(Type<PostProcessVolume>& type);

  std::shared_ptr<PostProcessProfile> profile;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hg
