/*
 * Decides what one camera draws in a frame and in what order. The camera's layers pick the lights
 * and renderers; the lights give the illumination and, for the sun, a shadow view fitted to the
 * scene. Each renderer's mesh parts are culled run by run and become items in the opaque,
 * transparent, soft or shadow-casting list, and world canvases join the transparent ones. The
 * items point to renderers, materials and canvases without owning them, so those must outlive the
 * plan.
 */
#include "engine/render/frame_plan.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/context.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"

namespace hg {
namespace {

// How far a limb may reach from where the mesh's first bone has taken the figure.
constexpr float kLimbReach = 2;

Vec3 Rgb(Color color) {
  return color.ToVec4();
}

std::vector<const Light*> LightsFor(const Camera& camera, LightType type) {
  std::vector<const Light*> found;
  for (const Light* light : Use<RenderScene>().lights) {
    if (light->type == type && (light->cullingMask & camera.cullingMask).bits != 0) {
      found.push_back(light);
    }
  }
  return found;
}

// Keeps the lamps nearest to the camera when there are more than kMaxLamps. The inverse square of
// the range is stored, 0.01 for a range of 10, and the floor avoids dividing by zero for a range
// of 0.
void AddLamps(const Camera& camera, Illumination& light) {
  std::vector<const Light*> lamps = LightsFor(camera, LightType::Point);
  std::ranges::sort(lamps, {}, [eye = camera.Owner().Position()](const Light* lamp) {
    return glm::distance(lamp->Owner().Position(), eye);
  });
  lamps.resize(std::min(lamps.size(), Illumination::kMaxLamps));
  for (const Light* lamp : lamps) {
    light.lampPlaces.emplace_back(lamp->Owner().Position(), 1 / std::max(lamp->range * lamp->range, 1e-4f));
    light.lampColors.push_back(Rgb(lamp->color) * lamp->intensity);
  }
}

glm::mat3 SkyColors(const Material& sky) {
  const Color tint = sky.GetColor("_Tint");
  return {Rgb(sky.GetColor("_Ground", {0.72f, 0.83f, 0.87f}) * tint),
          Rgb(sky.GetColor("_Horizon", {0.81f, 0.91f, 0.97f}) * tint),
          Rgb(sky.GetColor("_Zenith", {0.25f, 0.56f, 0.88f}) * tint)};
}

Illumination IlluminationFor(const Camera& camera, const Light* sun) {
  const RenderScene& scene = Use<RenderScene>();
  const Environment defaults;
  // The environment added last is the one in force.
  const Environment& environment = scene.environments.empty() ? defaults : *scene.environments.back();
  Illumination light;
  light.skyColors = SkyColors(environment.sky ? *environment.sky : scene.plainMaterial);
  Vec3 everything(1);
  if (camera.rendererIndex == 0) {
    // Stored as the start and the inverse of the width: haze from 20 to 120 gives {20, 0.01}. A
    // width below 1 counts as 1.
    light.hazeRange = {environment.hazeStart, 1 / std::max(environment.hazeEnd - environment.hazeStart, 1.0f)};
  } else {
    for (const Light* global : LightsFor(camera, LightType::Global)) {
      everything *= Rgb(global->color) * global->intensity;
    }
  }
  // A camera with a target texture shows a portrait for some screen, which the night must not darken.
  Vec3 ambient = everything;
  for (const PostProcessVolume* volume : scene.volumes) {
    if (volume->profile && !(camera.targetTexture && camera.clear != CameraClear::Sky)) {
      light.filter *= Rgb(volume->profile->colorFilter);
      ambient *= Rgb(volume->profile->ambientFilter);
    }
  }
  light.ambientSky = Rgb(environment.ambientSky) * ambient;
  light.ambientGround = Rgb(environment.ambientGround) * ambient;
  if (sun) {
    light.toSun = -sun->Owner().Forward();
    // The volumes' ambient filter does not touch the sun, while global lights dim it along with
    // the ambient light.
    light.sunColor = Rgb(sun->color) * sun->intensity * everything;
  }
  AddLamps(camera, light);
  return light;
}

}  // namespace

// Settings 0, 1 and 2 give 1024, 2048 and 4096; 3 would give 8192 and is held to 4096.
int ShadowMapSize() {
  return std::min(1024 << Clamp(Use<GraphicsSettings>().shadowResolution, 0, 3), 4096);
}

namespace {

std::optional<ShadowPlan> FitShadows(const View& view, const Light* sun) {
  const GraphicsSettings& settings = Use<GraphicsSettings>();
  if (!sun || !sun->shadows || sun->intensity <= 0 || settings.shadows == ShadowQuality::Off) {
    return std::nullopt;
  }
  ShadowPlan plan;
  plan.mapSize = ShadowMapSize();
  const bool isFixed = sun->shadowRadius > 0;
  // Without a fixed radius the shadowed area lies ahead of the camera: a shadow distance of 50
  // gives a radius of 30 centred 21 metres ahead, so it reaches from 9 metres behind the eye to 51
  // in front.
  const float radius = isFixed ? sun->shadowRadius : std::max(settings.shadowDistance * 0.6f, 1.0f);
  plan.texelMetres = 2 * radius / float(plan.mapSize);
  const Quat rotation = sun->Owner().Rotation();
  Vec3 centre = isFixed ? sun->Owner().Position() : view.position + view.rotation * kForward * (radius * 0.7f);
  if (settings.shadowProjection != 0) {
    // Moving by whole texels keeps the edges of shadows from crawling.
    centre = rotation * (glm::round(glm::inverse(rotation) * centre / plan.texelMetres) * plan.texelMetres);
  }
  // The depth range reaches four radii back towards the sun, so that tall or distant things
  // outside the area can still cast shadows into it.
  plan.view = View::From(centre, rotation, glm::orthoLH_NO(-radius, radius, -radius, radius, -4 * radius, 2 * radius));
  return plan;
}

// Adds the runs of a part that the view sees, joining neighbours into one item.
void AddVisible(const View& view, DrawItem item, const MeshGeometry::Part& part, std::vector<DrawItem>& items) {
  const Drawing& drawing = item.drawing;
  const bool isSkinned = !drawing.bones.empty();
  // A skinned mesh is placed by one bone, so it needs at least two entries in `bones`. Its boxes
  // are widened by kLimbReach on every side, because the other bones may carry vertices outside
  // them.
  const Mat4& toWorld = isSkinned ? drawing.bones[1] : drawing.toWorld;
  const Vec3 reach(isSkinned ? kLimbReach : 0);
  const Vec3 centre = toWorld * Vec4(drawing.geometry->bounds.Center(), 1);
  item.distance = glm::dot(centre - view.position, view.rotation * kForward);
  bool continues = false;
  for (const MeshGeometry::Run& run : part.runs) {
    const bool seen = view.Sees({run.bounds.min - reach, run.bounds.max + reach}, toWorld);
    if (seen && continues) {
      // Joining relies on a part's runs following each other in the index buffer. With runs of 30
      // indices at 0, 30, 60 and 90 and only the third out of sight, the items are 60 indices from
      // 0 and 30 from 90.
      items.back().indexCount += run.indexCount;
    } else if (seen) {
      item.firstIndex = run.firstIndex;
      item.indexCount = run.indexCount;
      items.push_back(item);
    }
    continues = seen;
  }
}

void AddRenderer(Renderer& renderer, FramePlan& plan) {
  DrawItem item;
  item.renderer = &renderer;
  item.drawing = renderer.Draw(plan.view);
  if (!item.drawing.geometry) {
    return;
  }
  const Material* own = renderer.GetMaterial() ? renderer.GetMaterial().get() : &renderer.DefaultMaterial();
  for (const MeshGeometry::Part& part : item.drawing.geometry->parts) {
    item.material = part.material ? part.material.get() : own;
    item.order = renderer.sortingOrder + item.material->sortingOrder;
    // A renderer faded below full alpha moves to the transparent list whatever its material, and
    // so stops casting shadows.
    const bool isTransparent = item.material->IsTransparent() || renderer.GetColor().a < 1;
    if (renderer.shadowCasting != ShadowCasting::ShadowsOnly) {
      AddVisible(plan.view, item, part, isTransparent ? plan.transparent : plan.opaque);
    }
    const bool isSolid = !isTransparent && item.material->blend == BlendMode::Opaque;
    if (plan.shadows && isSolid && renderer.shadowCasting != ShadowCasting::Off) {
      // Culled by the sun's view and not the camera's, since a thing out of sight may throw its
      // shadow into the picture.
      AddVisible(plan.shadows->view, item, part, plan.shadows->casters);
    }
  }
}

// Through a plan of its own, which has no shadows.
void AddSoft(Renderer& renderer, FramePlan& plan) {
  FramePlan own;
  own.view = plan.view;
  AddRenderer(renderer, own);
  plan.soft.insert(plan.soft.end(), own.opaque.begin(), own.opaque.end());
  plan.soft.insert(plan.soft.end(), own.transparent.begin(), own.transparent.end());
}

}  // namespace

FramePlan FramePlan::For(const Camera& camera, std::span<const CanvasDraw> canvases) {
  const std::vector<const Light*> suns = LightsFor(camera, LightType::Directional);
  // Of several directional lights only the last lights the scene.
  const Light* sun = suns.empty() ? nullptr : suns.back();
  FramePlan plan;
  plan.view = camera.GetView();
  plan.light = IlluminationFor(camera, sun);
  if (camera.clear != CameraClear::Depth) {
    plan.shadows = FitShadows(plan.view, sun);
  }
  for (Renderer* renderer : Use<RenderScene>().renderers) {
    const int layer = renderer->Owner().Layer();
    // A wholly transparent renderer is dropped here, so it casts no shadow either.
    if (!camera.cullingMask.Contains(layer) || renderer->GetColor().a <= 0) {
      continue;
    }
    if (camera.softLayers.Contains(layer)) {
      AddSoft(*renderer, plan);
    } else {
      AddRenderer(*renderer, plan);
    }
  }
  for (const CanvasDraw& canvas : canvases) {
    if (canvas.space == CanvasSpace::World && camera.cullingMask.Contains(canvas.layer)) {
      DrawItem& item = plan.transparent.emplace_back();
      item.canvas = &canvas;
      item.order = canvas.sortOrder;
      item.distance = glm::dot(Vec3(canvas.transform[3]) - plan.view.position, plan.view.rotation * kForward);
    }
  }
  // Near things go first so that what they hide is never shaded; scenery, which surrounds them, goes last.
  std::ranges::stable_sort(plan.opaque, {}, [](const DrawItem& item) {
    return std::pair(item.order, item.distance + glm::length(item.drawing.geometry->bounds.Size()) / 2);
  });
  // Far things go first, as blending needs, but the sorting order outranks distance. On a full tie
  // renderers stay before canvases, which were added after them.
  std::ranges::stable_sort(plan.transparent, {},
                           [](const DrawItem& item) { return std::pair(item.order, -item.distance); });
  return plan;
}

}  // namespace hg
