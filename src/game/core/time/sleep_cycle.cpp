#include "game/core/time/sleep_cycle.h"

#include <optional>

#include "engine/base/log.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"

namespace hg {
namespace {

constexpr int kMorningHour = 6;

struct Refusal {
  const char* title;
  const char* description;
};

DateTime WakeUpTime(DateTime now) {
  return ISleepCycleManager::NextWakeUpHour(now).AddMinutes(1);
}

std::optional<Refusal> RefusalAt(DateTime now) {
  if (now.Hour() >= kMorningHour && now.Hour() < ISleepCycleManager::kCanSleepHour) {
    return Refusal{"Too Early", "Too Early To Sleep."};
  }
  if (Service<ICalendarManager>()->CheckReserved(now, WakeUpTime(now)).IsReserved) {
    return Refusal{"Check Your calendar!!", "You have event today, check your calendar."};
  }
  return std::nullopt;
}

void Notify(const Refusal& refusal) {
  LogInfo("{}: {}", refusal.title, refusal.description);
}

}  // namespace

DateTime ISleepCycleManager::NextWakeUpHour(DateTime time) {
  return time.Hour() < kWakeUpHour ? time.Date().AddHours(kWakeUpHour) : NextDayAtHour(time, kWakeUpHour);
}

bool SleepCycleManager::CanSleep(bool sendNotification) {
  const std::optional<Refusal> refusal = RefusalAt(GameTime());
  if (refusal && sendNotification) {
    Notify(*refusal);
  }
  return !refusal;
}

void SleepCycleManager::Sleep(std::function<void()> completeAction) {
  if (!CanSleep(true)) {
    return;
  }
  const DateTime now = GameTime();
  const DateTime wakeUp = WakeUpTime(now);
  GameClock()->SetTime(wakeUp);
  if (completeAction) {
    completeAction();
  }
}

}  // namespace hg
