/*
 * Holds the player's goal count and the two classes around it: the manager obtains the record, and
 * the controller reads and changes it. Both share ownership of the same record.
 */
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "game/core/data/records.h"

namespace hg {

// The career's running totals.
class PlayerData final : public BaseAbstractData {
 public:
  static void Describe(Type<PlayerData>& type);
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  int TotalGoalCount = 0;
};

class PlayerDataController {
 public:
  // The record must not be null, as the methods use it without a test.
  explicit PlayerDataController(std::shared_ptr<PlayerData> data) : _playerData(std::move(data)) {}

  void AddGoal();
  int GetGoalCount() const { return _playerData->TotalGoalCount; }

  Event<> OnDataUpdated;

 private:
  std::shared_ptr<PlayerData> _playerData;
};

class PlayerDataManager final : public Object {
 public:
  PlayerDataManager();

  PlayerDataController& DataController() { return _dataController; }

 private:
  // Must stay declared before the controller: members are initialised in this order, and the
  // controller is built from this pointer.
  std::shared_ptr<PlayerData> _playerData;
  PlayerDataController _dataController;
};

}  // namespace hg
