#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"

namespace hg {

// A file below content/templates, so that LoadAll can find every template of a folder.
class TemplateAsset final : public Asset {
 public:
  // Read at the first call.
  Handle<GameObject> Root() const { return LoadTemplate(AssetPath()); }
};

}  // namespace hg
