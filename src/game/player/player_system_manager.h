/*
 * Declares the service that owns the current career's managers and keeps beside them the contract
 * store and the scene's player controller. The career hooks rebuild or wind down the managers,
 * while those two change only through their own setters.
 */
#pragma once

#include <memory>

#include "game/player/player_system.h"

namespace hg {

class PlayerSystemManager final : public Object, public IPlayerSystemManager, public IInGameManager {
 public:
  PlayerSystemManager();
  ~PlayerSystemManager() override;

  PlayerStatManager& StatManager() const override;
  PlayerEffectManager& EffectManager() const override;
  PlayerExchangeManager& ExchangeManager() const override;
  PlayerHighScoreManager& HighScoreManager() const override;
  PlayerEquipmentManager& EquipmentManager() const override;
  // Qualified because the member function hides the class of the same name in this scope.
  hg::PlayerDataManager& PlayerDataManager() const override;

  void SetContractStore(IPlayerCareerStore& store) override { _contractStore = &store; }

  void SetPlayerController(Handle<IPlayerController> controller) override { _playerController = controller; }
  void ClearPlayerController() override { _playerController = nullptr; }
  Handle<IPlayerController> GetPlayerController() const override { return _playerController; }

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void Dispose() override;

 private:
  struct Managers;

  std::unique_ptr<Managers> _managers;
  Handle<IPlayerController> _playerController;
  // Not owned, and kept across careers; it must outlive every career start.
  IPlayerCareerStore* _contractStore = nullptr;
};

}  // namespace hg
