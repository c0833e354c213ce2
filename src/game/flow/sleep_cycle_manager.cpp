#include "game/flow/sleep_cycle_manager.h"

#include <optional>

#include "game/core/notifications.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr int kMorningHour = 6;
constexpr float kEnergyPerHour = 10;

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
  Service<INotificationManager>()->Send({.Title = refusal.title,
                                         .Description = refusal.description,
                                         .Date = GameTime(),
                                         .Type = NotificationType::Warning,
                                         .IsSave = true});
}

}  // namespace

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
  // Energy does not drain in sleep. The clock would report the night only frames later, when the gain has already met
  // its limit: the longer he slept, the more tired he would wake.
  const auto drain = PlayerSystem().StatManager().GetStatChangeOvertimeHandler<EnergyStat>();
  drain->Pause();
  GameClock()->SetTime(wakeUp);
  drain->Resume(/*restartTimer=*/true);
  PlayerStat<EnergyStat>().AddValue(static_cast<float>((wakeUp - now).TotalHours()) * kEnergyPerHour);
  if (completeAction) {
    completeAction();
  }
}

}  // namespace hg
