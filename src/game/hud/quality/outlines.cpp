/*
 * Moves objects to the layer set in an asset and back again, remembering each one's former layer
 * in between.
 */
#include "game/hud/quality/outlines.h"

#include <bit>

#include "engine/assets/assets.h"

namespace hg {

void OutlineSettingsPersistentData::Describe(Type<OutlineSettingsPersistentData>& type) {
  type.Field("featureName", &OutlineSettingsPersistentData::featureName);
  type.Field("layerMask", &OutlineSettingsPersistentData::layerMask);
}
HG_REGISTER(OutlineSettingsPersistentData, Asset)
HG_REGISTER(OutlineComponent, Component)

OutlineSettings::OutlineSettings() {
  if (const auto data = Load<OutlineSettingsPersistentData>("OutlineSettingsPersistentData")) {
    // Takes the lowest set bit: a mask of 64 gives layer 6, and higher bits are ignored. An empty
    // mask gives layer 0. Without the asset the layer stays unset and Enqueue does nothing.
    _outlineLayer = data->layerMask.bits == 0 ? 0 : std::countr_zero(data->layerMask.bits);
  } else {
    LogError("OutlineSettingsPersistentData is not found in Resources. Outline effect will not work.");
  }
}

void OutlineSettings::Enqueue(const OutlineComponent& component) {
  if (!_outlineLayer) {
    return;
  }
  // An object queued twice must first return to its own layer, or the outline layer would be
  // stored as its default.
  Dequeue(component);
  _outlined.push_back({&component.Owner(), component.Owner().Layer()});
  component.Owner().SetLayer(*_outlineLayer);
}

void OutlineSettings::Dequeue(const OutlineComponent& component) {
  GameObject& object = component.Owner();
  const auto entry = std::ranges::find_if(_outlined, [&object](const auto& held) { return held.object == &object; });
  if (entry != _outlined.end()) {
    object.SetLayer(entry->defaultLayer);
    _outlined.erase(entry);
  }
  // Drops entries whose object is gone, which would otherwise keep IsEffectActive true.
  std::erase_if(_outlined, [](const RuntimeOutlineData& held) { return !held.object; });
}

}  // namespace hg
