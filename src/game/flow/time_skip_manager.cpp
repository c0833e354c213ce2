#include "game/flow/time_skip_manager.h"

#include "game/core/signals.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/core/time/sleep_cycle.h"
#include "game/ui/ui_manager.h"
#include "game/world/setup/game_world.h"
#include "game/world/setup/world_setup.h"

namespace hg {

Task<> TimeSkipManager::InitializeOnGameStartAsync() {
  _timeSkipPanel = UI().GetElement<ITimeSkipEntry>(UIIDs::kTimeSkipPanel);
  Signals().SubscribeTo<Signal::World::Constructed>(
      &CareerScope(), [this](const Signal::World::Constructed& signal) { OnWorldConstructed(signal.WorldName); });
  return {};
}

void TimeSkipManager::OnWorldConstructed(const std::string& worldName) {
  const SetupData* setup = Service<IWorldSetupManager>()->GetSetupData(worldName);
  if (_timeSkipPanel) {
    _timeSkipPanel->SetOffered(setup && setup->canTimeSkip);
  }
}

void TimeSkipManager::DisposeOnGameExit() {
  if (_timeSkipPanel) {
    _timeSkipPanel->SetLocked(false);
    _timeSkipPanel->SetOffered(false);
  }
}

CanTimeSkipResult TimeSkipManager::CanTimeSkip(DateTime startTime, DateTime endTime) const {
  const ReservedCheckResult event = Service<ICalendarManager>()->CheckReserved(startTime, endTime);
  const DateTime wakeUp = ISleepCycleManager::NextWakeUpHour(startTime);
  if (!event.IsReserved || event.StartDateTime > wakeUp) {
    return {wakeUp, true, "UI/Calendar/EventName/Sleep Cycle"};
  }
  return {event.StartDateTime < startTime ? startTime : StartOfHour(event.StartDateTime), true, event.EventName};
}

void TimeSkipManager::TimeSkip(DateTime endTime) {
  if (_timeSkipPanel) {
    Run(CareerScope(), LockForAMoment());
  }
  GameClock()->SetTime(endTime);
}

Task<> TimeSkipManager::LockForAMoment() {
  _timeSkipPanel->SetLocked(true);
  co_await Delay(3s);
  if (_timeSkipPanel) {
    _timeSkipPanel->SetLocked(false);
  }
}

}  // namespace hg
