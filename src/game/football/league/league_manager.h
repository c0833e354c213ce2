#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/time/game_clock.h"
#include "game/football/league/fixtures.h"
#include "game/football/records/nations.h"

namespace hg {

class IFootballSystemManager;
class LeagueRunner;
class LeagueTable;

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

// The next fixture of the player's club in his league that has no result yet; none before he has a club, and after
// his season's last.
std::optional<LeagueMatchSchedule> PlayerNextFixture();

class LeagueManager final : public Object, public ILeagueManager, public ITimeSubscriber {
 public:
  LeagueManager();
  ~LeagueManager() override;

  void Initialize(IFootballSystemManager& footballManager) override;
  void Dispose() override;
  LeagueRunner* GetLeagueRunner(const std::string& leagueId) const override;
  LeagueRunner* GetLeagueRunner(CountryCode country, int order) const override;

  void UpdateTime(DateTime time) override;

  // Whether the player has a club yet.
  static bool WaitTeamSelectFunc();
  // Makes the league that holds this club the player's.
  static void CheckPlayerLeague(const std::string& teamId);

 private:
  static void RequireSeasonsWithinReach(const LeagueTable& table);
  Task<> StartOnceTeamIsChosen(std::shared_ptr<LeagueTable> table);

  // Lower divisions first: within one tick, the division above must see what the one below has just done.
  std::vector<std::unique_ptr<LeagueRunner>> _leagueRunners;
  Scope _startUp;
};

}  // namespace hg
