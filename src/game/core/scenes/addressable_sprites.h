#pragma once

#include <functional>
#include <memory>
#include <string>

namespace hg {

class Sprite;

// Loads single sprites in the background. They are let go whenever a scene is unloaded.
class AddressableManagement {
 public:
  using Callback = std::function<void(std::shared_ptr<Sprite>)>;

  // The placeholder.
  static const std::shared_ptr<Sprite>& NullSprite();
  // Calls back at once with the placeholder, and again with the sprite if it loads.
  static void LoadSprite(std::string key, Callback onComplete);
};

}  // namespace hg
