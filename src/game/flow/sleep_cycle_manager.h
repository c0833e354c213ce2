#pragma once

#include "game/core/time/sleep_cycle.h"

namespace hg {

class SleepCycleManager final : public Object, public ISleepCycleManager, public IInGameManager {
 public:
  void EnableSystem() override { _isOn = true; }
  void DisableSystem() override { _isOn = false; }
  bool IsOn() const { return _isOn; }

  bool CanSleep(bool sendNotification) override;
  void Sleep(std::function<void()> completeAction = {}) override;

 private:
  bool _isOn = false;
};

}  // namespace hg
