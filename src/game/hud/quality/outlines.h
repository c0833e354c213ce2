#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

// Moves objects to a layer of their own for an outline pass. Nothing is outlined yet, and the renderer has no such
// pass.
namespace hg {

class OutlineSettingsPersistentData final : public Asset {
 public:
  static void Describe(Type<OutlineSettingsPersistentData>& type);

  std::string featureName = "Outline";
  LayerMask layerMask;
};

// Marks an object that may be outlined.
class OutlineComponent final : public Component {};

// Use<OutlineSettings>().
class OutlineSettings {
 public:
  OutlineSettings();

  void Enqueue(const OutlineComponent& component);
  // Puts the object back on its layer. Harmless for one that is not outlined.
  void Dequeue(const OutlineComponent& component);
  // Whether the pass has anything to draw.
  bool IsEffectActive() const { return !_outlined.empty(); }

 private:
  struct RuntimeOutlineData {
    Handle<GameObject> object;
    int defaultLayer = 0;
  };

  std::optional<int> _outlineLayer;
  std::vector<RuntimeOutlineData> _outlined;
};

}  // namespace hg
