#pragma once

#include <string>

#include "game/football/records/nations.h"

namespace hg {

class IFootballSystemManager;
class LeagueRunner;

// Runs every league's season on the game clock. There are no runners until the player has a club.
class ILeagueManager {
 public:
  virtual ~ILeagueManager() = default;

  virtual void Initialize(IFootballSystemManager& footballManager) = 0;
  virtual void Dispose() = 0;
  // Null when the league is unknown or has no runner.
  virtual LeagueRunner* GetLeagueRunner(const std::string& leagueId) const = 0;
  virtual LeagueRunner* GetLeagueRunner(CountryCode country, int order) const = 0;
};

}  // namespace hg
