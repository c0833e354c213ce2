/*
 * Declares the manager that owns the football world of the loaded career. What is replaced with
 * each career sits behind one pointer, while the contract store and the player models belong to
 * the manager itself.
 */
#pragma once

#include <memory>

#include "game/football/football_system.h"
#include "game/football/player_model_manager.h"

namespace hg {

// Loads or seeds a career's football world and makes the services that work on it.
class FootbalManager final : public Object, public IFootballSystemManager, public IManager, public IInGameManager {
 public:
  FootbalManager();
  ~FootbalManager() override;

  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  WorldFootballDatabase& Database() const override;
  FootballSystemModelGenerator& ModelGenerator() const override;
  ILeagueManager& LeagueManager() const override;
  IContractManager& ContractManager() const override;
  ITransferManager& TransferManager() const override;
  // Needs no loaded career, unlike the accessors above.
  PlayerContractManager& PlayerContracts() const override { return *_playerContracts; }
  const hg::PlayerModelManager& PlayerModelManager() const override { return _playerModels; }

 private:
  struct Career;

  Career& Loaded() const;

  // Null until InitializeOnGameStartAsync has finished its loads for the first time.
  std::unique_ptr<Career> _career;
  std::unique_ptr<PlayerContractManager> _playerContracts;
  hg::PlayerModelManager _playerModels;
};

}  // namespace hg
