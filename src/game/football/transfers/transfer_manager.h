/*
 * Declares the transfer manager, which joins the football database, the contract managers and the
 * offer tables behind the ITransferManager interface. The offer tables and contract terms are
 * loaded on construction and then only read. What changes over a window is kept on the board.
 */
#pragma once

#include <memory>

#include "game/football/transfers/transfers.h"

namespace hg {

// Forward declarations are enough here, because the members hold these types by reference or
// shared pointer.
class IContractManager;
class TeamContractHolder;
class TransferContractHolder;
class TransferDataContainer;
class TransferOverallRangeHolder;
class TransferRequestCountHolder;
struct WorldFootballDatabase;

class TransferManager final : public ITransferManager {
 public:
  TransferManager(WorldFootballDatabase& database, IContractManager& contractManager);

  void Transfer(const std::string& leagueId, const std::string& teamId, float salary, float goalBonus, float matchBonus,
                float signOnBonus, int length) override;
  void Transfer(const std::string& leagueId, const std::string& teamId, int length) override;
  std::vector<Offer> GetTeamsToBeTransferred(const std::string& leagueId) const override;
  void CancelTransfer(const std::string& teamId) override;
  void ClearTransferBoard() override;
  float Negotiate(float& value, int usedRequestCount, int maxRequestCount) const override;
  // Nobody has a price tag yet.
  float CalculateMarketValue(const std::string& /*playerId*/) const override { return 0; }
  TransferCheckResponse CanTransfer(const std::string& leagueId, const std::string& teamId) const override;

 private:
  // To be called after every change to the board. It can be const because the board is reached
  // through a pointer.
  void SaveData() const;

  // Held by reference, so the database and the contract manager must outlive this object.
  WorldFootballDatabase& _database;
  IContractManager& _contractManager;
  std::shared_ptr<TransferContractHolder> _transferContracts;
  std::shared_ptr<TeamContractHolder> _teamContracts;
  std::shared_ptr<TransferOverallRangeHolder> _overallRanges;
  std::shared_ptr<TransferRequestCountHolder> _requestCounts;
  std::shared_ptr<TransferDataContainer> _board;
};

}  // namespace hg
