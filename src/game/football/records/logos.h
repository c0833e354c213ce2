#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hg {

class Sprite;

// The pictures that stand in where a record has none: Use<DefaultSprites>().
struct DefaultSprites {
  static constexpr const char* kTeamLogoSpritePath = "Football/DefaultAssets/logo_team_default";
  static constexpr const char* kLeagueLogoSpritePath = kTeamLogoSpritePath;
  static constexpr const char* kPlayerUniformSpritePath = "Football/DefaultAssets/uniform_default_player";
  static constexpr const char* kGoalkeeperUniformSpritePath = kPlayerUniformSpritePath;

  void Initialize();

  std::shared_ptr<Sprite> TeamLogoSprite;
  std::shared_ptr<Sprite> LeagueLogoSprite;
  std::shared_ptr<Sprite> PlayerUniformSprite;
  std::shared_ptr<Sprite> GaolkeeperUniformSprite;
};

// Called at once, and again in a later frame if the first picture was only the loading placeholder.
using LogoCallback = std::function<void(std::shared_ptr<Sprite>)>;

// A record's logo, loaded at first use.
class CachedLogo {
 public:
  void Get(const std::optional<std::string>& path, const std::shared_ptr<Sprite>& fallback,
           const LogoCallback& onGet) const;

 private:
  // Shared with the load in progress, which may outlive the record.
  mutable std::shared_ptr<std::shared_ptr<Sprite>> _sprite;
};

}  // namespace hg
