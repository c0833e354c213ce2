/*
 * Counts the player's goals in a saved record: the controller changes the count and raises an
 * event, which the manager connects to the record's own update.
 */
#include "game/player/player_data.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {

void PlayerData::Describe(Type<PlayerData>& type) {
  type.Field("TotalGoalCount", &PlayerData::TotalGoalCount);
  type.Property("Id", [](const PlayerData&) { return std::string("PlayerData"); });
}
HG_REGISTER(PlayerData, BaseAbstractData)

void PlayerDataController::AddGoal() {
  ++_playerData->TotalGoalCount;
  OnDataUpdated.Raise();
}

PlayerDataManager::PlayerDataManager()
    : _playerData(Service<IDataManager>()->GetOrCreateData<PlayerData>()), _dataController(_playerData) {
  // Without this subscription, AddGoal would raise the count but UpdateSelf would not be called
  // for it.
  _dataController.OnDataUpdated.Subscribe(_playerData.get(), &PlayerData::UpdateSelf);
}

}  // namespace hg
