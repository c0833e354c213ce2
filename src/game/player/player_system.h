#pragma once

#include "game/core/services.h"
#include "game/player/effects/player_effect_manager.h"
#include "game/player/exchange_manager.h"
#include "game/player/stats/player_stat_manager.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {

class IPlayerCareerStore;
class IPlayerController;
class PlayerDataManager;
class PlayerEquipmentManager;
class PlayerHighScoreManager;

// The way to everything about the player. Each career has managers of its own, so fetch them at use; asking for one
// before the first career is an Error.
class IPlayerSystemManager : public IManager {
 public:
  virtual PlayerStatManager& StatManager() const = 0;
  virtual PlayerEffectManager& EffectManager() const = 0;
  virtual PlayerExchangeManager& ExchangeManager() const = 0;
  virtual PlayerHighScoreManager& HighScoreManager() const = 0;
  virtual PlayerEquipmentManager& EquipmentManager() const = 0;
  virtual hg::PlayerDataManager& PlayerDataManager() const = 0;

  // Before the first career; the store stays its keeper's.
  virtual void SetContractStore(IPlayerCareerStore& store) = 0;

  // The player of the world scene that is loaded; null between scenes.
  virtual void SetPlayerController(Handle<IPlayerController> controller) = 0;
  virtual void ClearPlayerController() = 0;
  virtual Handle<IPlayerController> GetPlayerController() const = 0;
};

// Shortcuts to the current career's player.
IPlayerSystemManager& PlayerSystem();
StatController& PlayerStatController();
EffectController& PlayerEffectController();
PlayerExchangeManager& PlayerExchange();

// PlayerStat<EnergyStat>().AddValue(10). A stat that he does not have is an Error.
template <class T>
T& PlayerStat() {
  return *PlayerStatController().GetStat<T>();
}

}  // namespace hg
