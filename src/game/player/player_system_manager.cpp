/*
 * Builds, hands out and drops the set of managers that belong to one career. Starting a career
 * empties the set and refills it in order, and the accessors return references into it, failing
 * while a slot is empty. The free functions at the end reach the same objects through the
 * registered service, so a reference kept from them goes stale when the next career starts.
 */
#include "game/player/player_system_manager.h"

#include "engine/base/log.h"
#include "game/drill_records/high_scores.h"
#include "game/player/career_store.h"
#include "game/player/equipment.h"
#include "game/player/player_data.h"

namespace hg {
namespace {

template <class Manager>
Manager& Started(const std::unique_ptr<Manager>& manager) {
  if (!manager) {
    Fail("There is no {} before a career has started.", SimpleName(typeid(Manager)));
  }
  return *manager;
}

}  // namespace

// Later ones refer to earlier ones, so they go in the opposite order.
struct PlayerSystemManager::Managers {
  std::unique_ptr<PlayerStatManager> stats;
  std::unique_ptr<PlayerEffectManager> effects;
  std::unique_ptr<PlayerExchangeManager> exchange;
  std::unique_ptr<PlayerHighScoreManager> highScores;
  std::unique_ptr<PlayerEquipmentManager> equipment;
  std::unique_ptr<hg::PlayerDataManager> data;
};

PlayerSystemManager::PlayerSystemManager() : _managers(std::make_unique<Managers>()) {}

// Defaulted here because Managers is complete only in this file, and unique_ptr needs the full
// type to delete it.
PlayerSystemManager::~PlayerSystemManager() = default;

// Each may use those before it through this service as it starts.
Task<> PlayerSystemManager::InitializeOnGameStartAsync() {
  // Starts from empty slots, so a manager that asks too early for a later one gets an Error
  // instead of the previous career's object.
  Dispose();
  _managers->stats = std::make_unique<PlayerStatManager>();
  _managers->effects = std::make_unique<PlayerEffectManager>(StatManager());
  _managers->exchange = std::make_unique<PlayerExchangeManager>(StatManager().StatController());
  _managers->highScores = std::make_unique<PlayerHighScoreManager>();
  // A missing store is only logged, so the career still starts.
  if (_contractStore) {
    _contractStore->Initialize();
  } else {
    LogError("Nothing keeps the player's contracts.");
  }
  _managers->equipment = std::make_unique<PlayerEquipmentManager>();
  _managers->equipment->Initialize();
  _managers->data = std::make_unique<hg::PlayerDataManager>();
  co_return;
}

// The rest stay until the next career, since the managers that leave after this one may still read them.
void PlayerSystemManager::DisposeOnGameExit() {
  // The slot is empty if no career has started or Dispose has already run.
  if (_managers->effects) {
    _managers->effects->Dispose();
  }
}

void PlayerSystemManager::Dispose() {
  // An empty set rather than null, because the accessors dereference _managers without a test. The
  // old set is deleted after the swap, so a destructor that asks this service for a manager gets
  // an Error.
  _managers = std::make_unique<Managers>();
}

PlayerStatManager& PlayerSystemManager::StatManager() const {
  return Started(_managers->stats);
}

PlayerEffectManager& PlayerSystemManager::EffectManager() const {
  return Started(_managers->effects);
}

PlayerExchangeManager& PlayerSystemManager::ExchangeManager() const {
  return Started(_managers->exchange);
}

PlayerHighScoreManager& PlayerSystemManager::HighScoreManager() const {
  return Started(_managers->highScores);
}

PlayerEquipmentManager& PlayerSystemManager::EquipmentManager() const {
  return Started(_managers->equipment);
}

PlayerDataManager& PlayerSystemManager::PlayerDataManager() const {
  return Started(_managers->data);
}

IPlayerSystemManager& PlayerSystem() {
  return *Service<IPlayerSystemManager>();
}

StatController& PlayerStatController() {
  return PlayerSystem().StatManager().StatController();
}

EffectController& PlayerEffectController() {
  return PlayerSystem().EffectManager().EffectController();
}

PlayerExchangeManager& PlayerExchange() {
  return PlayerSystem().ExchangeManager();
}

}  // namespace hg
