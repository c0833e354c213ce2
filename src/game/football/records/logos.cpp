#include "game/football/records/logos.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "game/core/scenes/addressable_sprites.h"

namespace hg {

void DefaultSprites::Initialize() {
  TeamLogoSprite = Load<Sprite>(kTeamLogoSpritePath);
  LeagueLogoSprite = Load<Sprite>(kLeagueLogoSpritePath);
  PlayerUniformSprite = Load<Sprite>(kPlayerUniformSpritePath);
  GaolkeeperUniformSprite = Load<Sprite>(kGoalkeeperUniformSpritePath);
}

void CachedLogo::Get(const std::optional<std::string>& path, const std::shared_ptr<Sprite>& fallback,
                     const LogoCallback& onGet) const {
  if (!path) {
    onGet(fallback);
    return;
  }
  if (!_sprite) {
    _sprite = std::make_shared<std::shared_ptr<Sprite>>();
  }
  // A null or the NullSprite left in the cache by an earlier callback does not count as a logo, so
  // the next request loads again.
  if (*_sprite && *_sprite != AddressableManagement::NullSprite()) {
    onGet(*_sprite);
    return;
  }
  AddressableManagement::LoadSprite(*path, [cache = _sprite, onGet](std::shared_ptr<Sprite> sprite) {
    *cache = sprite;
    onGet(std::move(sprite));
  });
}

}  // namespace hg
