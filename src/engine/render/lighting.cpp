/*
 * Keeps the render scene's lists of lights, environments and volumes in step with what is enabled:
 * a component adds its own pointer in OnEnable and erases it in OnDisable. New entries go to the
 * back, so a list stands in the order of enabling, and Environment::Current relies on that. The
 * Describe functions register the fields by name for reflection.
 */
#include "engine/render/lighting.h"

#include "engine/assets/assets.h"
#include "engine/render/render_scene.h"

namespace hg {

void Light::Describe(Type<Light>& type) {
  type.Field("type", &Light::type).Field("color", &Light::color).Field("intensity", &Light::intensity);
  type.Field("range", &Light::range).Field("shadows", &Light::shadows).Field("shadowRadius", &Light::shadowRadius);
  type.Field("cullingMask", &Light::cullingMask);
}
HG_REGISTER(Light, Component)

void Light::OnEnable() {
  Use<RenderScene>().lights.push_back(this);
}

void Light::OnDisable() {
  // Erasing closes the gap and keeps the others in their order, so the light enabled last stays at
  // the back.
  std::erase(Use<RenderScene>().lights, this);
}

void Environment::Describe(Type<Environment>& type) {
  type.Field("sky", &Environment::sky);
  type.Field("ambientSky", &Environment::ambientSky).Field("ambientGround", &Environment::ambientGround);
  type.Field("hazeStart", &Environment::hazeStart).Field("hazeEnd", &Environment::hazeEnd);
}
HG_REGISTER(Environment, Component)

Handle<Environment> Environment::Current() {
  const std::vector<Environment*>& all = Use<RenderScene>().environments;
  // With A enabled before B the list is {A, B} and B holds; once B is disabled, A holds again
  // without being enabled anew.
  return all.empty() ? nullptr : all.back();
}

void Environment::OnEnable() {
  Use<RenderScene>().environments.push_back(this);
}

void Environment::OnDisable() {
  std::erase(Use<RenderScene>().environments, this);
}

void PostProcessProfile::Describe(Type<PostProcessProfile>& type) {
  type.Field("colorFilter", &PostProcessProfile::colorFilter)
      .Field("ambientFilter", &PostProcessProfile::ambientFilter);
}
HG_REGISTER(PostProcessProfile, Asset)

void PostProcessVolume::Describe(Type<PostProcessVolume>& type) {
  type.Field("profile", &PostProcessVolume::profile);
}
HG_REGISTER(PostProcessVolume, Component)

void PostProcessVolume::OnEnable() {
  Use<RenderScene>().volumes.push_back(this);
}

void PostProcessVolume::OnDisable() {
  std::erase(Use<RenderScene>().volumes, this);
}

}  // namespace hg
