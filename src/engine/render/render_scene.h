#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace hg {

class Camera;
class Environment;
class Light;
class PostProcessVolume;
class Renderer;

// Everything enabled that takes part in a picture, in the order of enabling: Use<RenderScene>().
class RenderScene final : public Object {
 public:
  RenderScene() { spriteMaterial.twoSided = true; }

  // Raised only for a frame that is really drawn.
  Event<std::vector<CanvasDraw>&> CollectingCanvases;

  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Environment*> environments;
  std::vector<PostProcessVolume*> volumes;

  Material plainMaterial;
  Material spriteMaterial{Shader::Unlit, BlendMode::Transparent};
};

}  // namespace hg
