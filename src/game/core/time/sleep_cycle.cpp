/*
 * Finds the next 08:00: from 07:59 it is today's, from 08:00 exactly it is tomorrow's.
 */
#include "game/core/time/sleep_cycle.h"

#include "game/core/time/time_utilities.h"

namespace hg {

DateTime ISleepCycleManager::NextWakeUpHour(DateTime time) {
  return time.Hour() < kWakeUpHour ? time.Date().AddHours(kWakeUpHour) : NextDayAtHour(time, kWakeUpHour);
}

}  // namespace hg
