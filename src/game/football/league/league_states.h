#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "game/football/league/league_runner.h"

namespace hg {

// One phase of a league's year. A load enters the stored state again, so OnEnter makes only what is missing.
class BaseLeagueState : public Object {
 public:
  explicit BaseLeagueState(LeagueRunner& runner) : _runner(runner), _league(runner.LeagueData()) {}

  virtual const char* NextState() const = 0;
  virtual void OnEnter() {}
  virtual void OnExit() {}
  // Does the hour's work and answers whether the state is over. Most are when the next one's date has come.
  virtual bool Update(DateTime time) { return time >= _league.ImportantDate(NextState()); }

 protected:
  // Null when there is none; -1 is the division above.
  std::shared_ptr<LeagueData> Neighbour(int step) const;

  LeagueRunner& _runner;
  LeagueData& _league;
};

struct LeagueStateFactory {
  // An unknown name is an Error.
  static std::unique_ptr<BaseLeagueState> CreateState(const std::string& stateName, LeagueRunner& runner);
};

}  // namespace hg
