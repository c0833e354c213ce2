#pragma once

#include <memory>
#include <string>

#include "game/core/services.h"
#include "game/football/records/tables.h"

namespace hg {

class FootballSystemModelGenerator;
class IContractManager;
class ILeagueManager;
class ITransferManager;
class PlayerContractManager;
class PlayerModelManager;

// The way into the career's football world. Every career load replaces what it hands out, so fetch it at use.
// Asking before the first career has loaded is an Error.
class IFootballSystemManager : public virtual IService {
 public:
  virtual WorldFootballDatabase& Database() const = 0;
  virtual FootballSystemModelGenerator& ModelGenerator() const = 0;
  virtual ILeagueManager& LeagueManager() const = 0;
  virtual IContractManager& ContractManager() const = 0;
  virtual ITransferManager& TransferManager() const = 0;
  // The player's own contracts, which outlast a career's football world until the next career starts.
  virtual PlayerContractManager& PlayerContracts() const = 0;
  virtual const hg::PlayerModelManager& PlayerModelManager() const = 0;
};

IFootballSystemManager& FootballSystem();
WorldFootballDatabase& FootballDatabase();

// Blank, or null, until the player has picked a club.
std::string PlayerTeamId();
std::shared_ptr<TeamData> PlayerTeam();
std::shared_ptr<LeagueData> PlayerLeague();

}  // namespace hg
