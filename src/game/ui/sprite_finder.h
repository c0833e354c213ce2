#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace hg {

class Sprite;

// Gathers the pictures that the images under its object show, inactive ones included, each once in the order first
// met, for those who pack the game's pictures. tools/sprite_collector runs it over templates; the game never does.
class SpriteFinderOnObject final : public Component {
 public:
  static void Describe(Type<SpriteFinderOnObject>& type);

  void CollectUniqueSprites();

  std::vector<std::shared_ptr<Sprite>> collectedSprites;
};

}  // namespace hg
