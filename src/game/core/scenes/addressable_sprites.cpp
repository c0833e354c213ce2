/*
 * Gives the caller a placeholder while a sprite loads in the background. LoadSprite starts Fetch,
 * which calls back a second time on success; on failure it logs a warning and makes no second
 * call. Finished loads are kept in one shared SpriteLoads until a scene unloads, which releases
 * them together.
 */
#include "game/core/scenes/addressable_sprites.h"

#include <algorithm>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/core/scenes/scene_loading.h"

namespace hg {
namespace {

class SpriteLoads final : public Object {
 public:
  SpriteLoads() { SceneEvents().SceneUnloaded.Subscribe(this, &SpriteLoads::ReleaseAll); }

  // Both arguments are taken by value because the coroutine uses them after the wait, when the
  // caller's own may be gone.
  Task<> Fetch(std::string key, AddressableManagement::Callback onComplete) {
    const AssetLoad load = AssetLoad::ByAddress(key, TypeOf<Sprite>());
    co_await load.Done();
    const std::shared_ptr<Sprite> sprite = load.Result<Sprite>();
    if (!sprite) {
      LogWarning("Failed to load sprite with key: {}", key);
      co_return;
    }
    _loadedAssets.push_back(load);
    if (onComplete) {
      onComplete(sprite);
    }
  }

  const std::shared_ptr<Sprite> placeholder = Load<Sprite>("Sprites/loading");

 private:
  void ReleaseAll() {
    std::ranges::for_each(_loadedAssets, &AssetLoad::Release);
    _loadedAssets.clear();
  }

  std::vector<AssetLoad> _loadedAssets;
};

}  // namespace

const std::shared_ptr<Sprite>& AddressableManagement::NullSprite() {
  return Use<SpriteLoads>().placeholder;
}

void AddressableManagement::LoadSprite(std::string key, Callback onComplete) {
  if (onComplete) {
    // This must come before the callback is moved into Fetch, and it keeps the placeholder from
    // replacing a sprite that is ready at once.
    onComplete(NullSprite());
  }
  Use<SpriteLoads>().Fetch(std::move(key), std::move(onComplete)).Forget();
}

}  // namespace hg
