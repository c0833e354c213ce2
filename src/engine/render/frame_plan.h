#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace hg {

// One draw call: a stretch of a renderer's triangles, or else a canvas in the world.
struct DrawItem {
  const Renderer* renderer = nullptr;
  const Material* material = nullptr;
  Drawing drawing;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  const CanvasDraw* canvas = nullptr;
  int order = 0;
  float distance = 0;
};

struct Illumination {
  static constexpr std::size_t kMaxLamps = 4;

  Vec3 toSun{0, 1, 0};
  Vec3 sunColor{0};
  Vec3 ambientSky{1};
  Vec3 ambientGround{1};
  // Position and 1 / range squared.
  std::vector<Vec4> lampPlaces;
  std::vector<Vec3> lampColors;
  // Ground, horizon and zenith.
  glm::mat3 skyColors{1};
  // Start and 1 / length.
  Vec2 hazeRange{0};
  Vec3 filter{1};
};

struct ShadowPlan {
  View view;
  int mapSize = 0;
  float texelMetres = 0;
  std::vector<DrawItem> casters;
};

// The side of the shadow map that the graphics settings ask for, in texels.
int ShadowMapSize();

// What one camera shows, culled and in drawing order. Making it needs no graphics device.
struct FramePlan {
  static FramePlan For(const Camera& camera, std::span<const CanvasDraw> canvases);

  View view;
  Illumination light;
  std::optional<ShadowPlan> shadows;
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  // Out of focus: drawn on their own after the rest, and cast no shadow.
  std::vector<DrawItem> soft;
};

}  // namespace hg
