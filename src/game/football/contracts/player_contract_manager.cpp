/*
 * Keeps the player's contracts by reference id in one record, which the data manager finds or
 * creates when a career starts. Access goes through Record, which fails until Initialize has run.
 * Old saves are converted as raw JSON just before their fields are read.
 */
#include "game/football/contracts/player_contract_manager.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"
#include "game/football/contracts/contract.h"
#include "game/football/contracts/contract_migration.h"

namespace hg {

class PlayerContracts final : public BaseAbstractData {
 public:
  static void Describe(Type<PlayerContracts>& type) {
    type.Field("Id", &PlayerContracts::Id).Field("Contracts", &PlayerContracts::Contracts);
    type.BeforeRead(&PlayerContracts::CheckVersionOnBeforeDeserialize);
  }

  PlayerContracts() { Version = CurrVersion(); }

  std::string RootID() const override { return RootIDs::kInGameGeneralData; }
  int CurrVersion() const override { return 1; }

  std::string Id = "PlayerContracts";
  OrderedMap<std::string, std::shared_ptr<IContract>> Contracts;

 private:
  void CheckVersionOnBeforeDeserialize(Value& json) {
    LogInfo("WS::Version1");
    const Value* version = json.Find("Version");
    // Records without a version number count as old, just like version 0.
    if (!version || version->AsInteger() < 1) {
      MigrateContractsToVersion1(json);
    }
  }
};
HG_REGISTER(PlayerContracts, BaseAbstractData)

void PlayerContractManager::Initialize() {
  _playerContracts = Service<IDataManager>()->GetOrCreateData<PlayerContracts>();
}

void PlayerContractManager::AddContract(std::shared_ptr<IContract> contract) {
  // The contract must not be null, since its id is read straight away.
  const std::string id = contract->ReferenceId;
  Record().Contracts[id] = std::move(contract);
  UpdateData();
}

std::shared_ptr<IContract> PlayerContractManager::GetContract(const std::string& contractId) const {
  // Find is used because a lookup with [] would add an empty entry. The caller shares the stored
  // contract, so its changes reach the record directly but still need UpdateData.
  const std::shared_ptr<IContract>* contract = Record().Contracts.Find(contractId);
  return contract ? *contract : nullptr;
}

void PlayerContractManager::RemoveContract(const std::string& contractId) {
  Record().Contracts.erase(contractId);
  UpdateData();
}

void PlayerContractManager::UpdateData() {
  Record().UpdateSelf();
}

PlayerContracts& PlayerContractManager::Record() const {
  if (!_playerContracts) {
    Fail("There are no contracts before a career has started.");
  }
  return *_playerContracts;
}

}  // namespace hg
