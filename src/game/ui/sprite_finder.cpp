/*
 * Fills a reflected list with the distinct sprites on an object's images, so a run leaves its
 * result in the component itself.
 */
#include "game/ui/sprite_finder.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace hg {

void SpriteFinderOnObject::Describe(Type<SpriteFinderOnObject>& type) {
  type.Field("collectedSprites", &SpriteFinderOnObject::collectedSprites);
  type.Method("CollectUniqueSprites", &SpriteFinderOnObject::CollectUniqueSprites);
}
HG_REGISTER(SpriteFinderOnObject, Component)

void SpriteFinderOnObject::CollectUniqueSprites() {
  // Clearing first makes a second run replace the earlier result.
  collectedSprites.clear();
  for (const Handle<Image>& image : Owner().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
    const std::shared_ptr<Sprite>& sprite = image->GetSprite();
    // Sprites are compared by pointer, and images without one are skipped: A, null, B, A leaves A,
    // B.
    if (sprite && std::ranges::find(collectedSprites, sprite) == collectedSprites.end()) {
      collectedSprites.push_back(sprite);
    }
  }
  LogInfo("Collected {} unique sprites.", collectedSprites.size());
}

}  // namespace hg
