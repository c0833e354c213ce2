#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "game/core/services.h"

namespace hg {

// Sleep lasts until a minute past eight and gives ten points of energy an hour. It is refused in the morning, and
// when the calendar reserves a part of the night.
class ISleepCycleManager : public IManager {
 public:
  static constexpr int kWakeUpHour = 8;
  static constexpr int kCanSleepHour = 13;

  // The first 08:00 after the hour of `time`.
  static DateTime NextWakeUpHour(DateTime time);

  virtual void EnableSystem() = 0;
  virtual void DisableSystem() = 0;
  virtual bool CanSleep(bool sendNotification) = 0;
  // A refusal sends its notification and does not call `completeAction`.
  virtual void Sleep(std::function<void()> completeAction = {}) = 0;
};

}  // namespace hg
