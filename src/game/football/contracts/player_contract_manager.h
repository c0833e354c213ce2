#pragma once

#include <memory>
#include <string>

namespace hg {

class IContract;
class PlayerContracts;

// The store of the player's contracts in the loaded career. The player system owns it.
class PlayerContractManager {
 public:
  // Finds the career's record, or starts one.
  void Initialize();

  // Replaces a contract with the same reference id.
  void AddContract(std::shared_ptr<IContract> contract);
  // Null when there is none.
  std::shared_ptr<IContract> GetContract(const std::string& contractId) const;
  void RemoveContract(const std::string& contractId);
  // After a contract was changed in place.
  void UpdateData();

 private:
  std::shared_ptr<PlayerContracts> _playerContracts;
};

}  // namespace hg
