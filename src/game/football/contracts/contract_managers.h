#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/football/contracts/contract.h"

namespace hg {

// The standing clauses and rewards that a new contract starts from.
struct FootballContractData {
  static void Describe(Type<FootballContractData>& type);

  std::vector<std::shared_ptr<IContractClause>> GetClonedContractClausesList() const;

  std::vector<std::shared_ptr<IContractClause>> ContractClauses;
  std::vector<std::string> ContractRewards;
};

class FootballContractHolder : public Asset {
 public:
  static void Describe(Type<FootballContractHolder>& type);

  // The first entry; null, with an error logged, when there is none.
  const FootballContractData* GetContractBySomething() const;

  std::vector<FootballContractData> Contracts;
};

class TeamContractHolder final : public FootballContractHolder {};
class TransferContractHolder final : public FootballContractHolder {};

// Looks after one contract in the player's store.
class FootballContractManagerBase {
 public:
  explicit FootballContractManagerBase(std::string contractId) : _contractId(std::move(contractId)) {}
  virtual ~FootballContractManagerBase() = default;

  const std::string& ContractId() const { return _contractId; }
  // Null until the player has signed with a club.
  std::shared_ptr<IContract> Contract() const;

  // Whether every quest is met.
  bool CheckAll() const;
  void GiveRewards() const;
  // Adds progress to quests, by clause name.
  void Update(const std::map<std::string, int>& data);
  virtual void Renew(bool isSuccess) = 0;

 private:
  std::string _contractId;
};

// The contract with the player's club, and the weekly payments that come of it.
class TeamContractManager final : public FootballContractManagerBase {
 public:
  static constexpr const char* kId = "TeamContract";

  static std::shared_ptr<IContract> NewContract(std::vector<std::shared_ptr<IContractClause>> clauses,
                                                std::vector<std::string> rewards, int length);

  TeamContractManager() : FootballContractManagerBase(kId) {}

  void Agree(float salary, float goalBonus, float matchBonus, float signBonus,
             const FootballContractData& footballContractData, int length);
  // A successful season raises the pay.
  void Renew(bool isSuccess) override;
};

// Quests that begin anew at every transfer; meeting them brings better offers.
class TransferContractManager final : public FootballContractManagerBase {
 public:
  static constexpr const char* kId = "TransferContract";

  static std::shared_ptr<IContract> NewContract(std::vector<std::shared_ptr<IContractClause>> clauses,
                                                std::vector<std::string> rewards);

  TransferContractManager() : FootballContractManagerBase(kId) {}

  void Start(const FootballContractData& footballContractData);
  void Renew(bool isSuccess) override;
};

class IContractManager {
 public:
  virtual ~IContractManager() = default;

  virtual hg::TeamContractManager& TeamContractManager() = 0;
  virtual hg::TransferContractManager& TransferContractManager() = 0;
  // Adds progress to the quest of that name in both contracts.
  virtual void Feet(const std::string& name, int value) = 0;
};

class ContractManager final : public IContractManager {
 public:
  hg::TeamContractManager& TeamContractManager() override { return _team; }
  hg::TransferContractManager& TransferContractManager() override { return _transfer; }
  void Feet(const std::string& name, int value) override;

 private:
  hg::TeamContractManager _team;
  hg::TransferContractManager _transfer;
};

}  // namespace hg
