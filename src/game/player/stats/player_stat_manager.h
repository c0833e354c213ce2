#pragma once

#include <memory>
#include <vector>

#include "game/player/stats/needs.h"
#include "game/player/stats/stat_controller.h"

namespace hg {

// The stats of a new career.
class BaseStatHolderSO final : public Asset {
 public:
  static void Describe(Type<BaseStatHolderSO>& type);

  StatList Stats;
};

// Builds a career's stats from its save, keeps them saved, and runs their needs and experience.
class PlayerStatManager final : public Object {
 public:
  PlayerStatManager();

  hg::StatController& StatController() const { return *_statController; }

  // Null for a stat that does not change by itself.
  Handle<StatChangeOvertimeHandler> GetStatChangeOvertimeHandler(const SerializableType& type) const;
  template <class T>
  Handle<StatChangeOvertimeHandler> GetStatChangeOvertimeHandler() const {
    return GetStatChangeOvertimeHandler(&TypeOf<T>());
  }
  void PauseAllStatChanges();
  void ResumeAllStatChanges(bool restartTimers);

  int GetOverall() const;
  // 0..100.
  int GetFameLevel() const;
  float GetEnergy() const;

  // Multiplies training rewards. An offer can raise it until the career is left.
  int statMultiplierValue = 1;

 private:
  void InitializeXpStats();

  std::unique_ptr<hg::StatController> _statController;
  std::vector<std::unique_ptr<StatChangeOvertimeHandler>> _statChangeOvertimeHandlers;
};

}  // namespace hg
