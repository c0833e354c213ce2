#pragma once

#include <memory>
#include <string>

#include "game/player/career_store.h"

namespace hg {

class IContract;
class PlayerContracts;

// The store of the player's contracts in the loaded career. The football manager keeps it, and the player system
// starts it with each career. Before the first one, using it is an Error.
class PlayerContractManager final : public IPlayerCareerStore {
 public:
  void Initialize() override;

  // Replaces a contract with the same reference id.
  void AddContract(std::shared_ptr<IContract> contract);
  // Null when there is none.
  std::shared_ptr<IContract> GetContract(const std::string& contractId) const;
  void RemoveContract(const std::string& contractId);
  // After a contract was changed in place.
  void UpdateData();

 private:
  PlayerContracts& Record() const;

  std::shared_ptr<PlayerContracts> _playerContracts;
};

}  // namespace hg
