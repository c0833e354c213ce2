/*
 * Turns passing game time into whole ticks and applies them as changes to a stat. UpdateTime
 * counts the intervals since the last update, stores what is left over and then raises
 * OnTicksCalculated, to which StatChangeOvertimeHandler responds by adding its modified amount
 * times the ticks. The simulations share the same count but store nothing, so a forecast leaves
 * the progress alone. Value modifiers are read when ticks arrive, while time modifiers work by
 * setting a new interval.
 */
#include "game/player/stats/needs.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "game/core/data/data_container.h"
#include "game/player/stats/stat_controller.h"

namespace hg {
namespace {

constexpr const char* kProgressContainer = "ChangeOverTimeContainer";
// Saves file each need's progress under this and the stat's class name.
constexpr const char* kProgressKeyPrefix = "PlayerSystem.StatSystem.";

// Months and years are counted on the calendar, whatever the day.
float UnitsBetween(DateTime from, DateTime to, TimeChangeTypes unit) {
  switch (unit) {
    case TimeChangeTypes::Minute:
      return static_cast<float>((to - from).TotalMinutes());
    case TimeChangeTypes::Hour:
      return static_cast<float>((to - from).TotalHours());
    case TimeChangeTypes::Day:
      return static_cast<float>((to - from).TotalDays());
    case TimeChangeTypes::Week:
      return static_cast<float>((to - from).TotalDays() / 7);
    case TimeChangeTypes::Month:
      // From 31 January to 1 February is 1, and from 1 to 31 January is 0.
      return static_cast<float>((to.Year() - from.Year()) * 12 + to.Month() - from.Month());
    case TimeChangeTypes::Year:
      return static_cast<float>(to.Year() - from.Year());
  }
  return 0;
}

}  // namespace

void ChangeOvertimeInfo::Describe(Type<ChangeOvertimeInfo>& type) {
  type.Field("amount", &ChangeOvertimeInfo::Amount).Field("timeChangeType", &ChangeOvertimeInfo::TimeChangeType);
  type.Field("intervalDuration", &ChangeOvertimeInfo::IntervalDuration);
}

void StatChangeOvertimeInfo::Describe(Type<StatChangeOvertimeInfo>& type) {
  type.Base<ChangeOvertimeInfo>().Field("statType", &StatChangeOvertimeInfo::StatType);
}

void PlayerStatChangeOvertimeData::Describe(Type<PlayerStatChangeOvertimeData>& type) {
  type.Field("statChangeOvertimeInfos", &PlayerStatChangeOvertimeData::StatChangeOvertimeInfos);
}
HG_REGISTER(PlayerStatChangeOvertimeData, Asset)

UnsavedChangeOvertimeHandler::UnsavedChangeOvertimeHandler(const ChangeOvertimeInfo& info)
    : _previousTime(GameTime()), _unit(info.TimeChangeType) {
  SetInterval(info.IntervalDuration);
  GameClock()->Subscribe(this, _unit, true);
}

void UnsavedChangeOvertimeHandler::SetInterval(int interval) {
  // CountUpTo divides by the interval, and time modifiers can bring it down to nothing: 30 with
  // -100% is 0.
  _interval = std::max(interval, 1);
}

UnsavedChangeOvertimeHandler::Count UnsavedChangeOvertimeHandler::CountUpTo(DateTime time) const {
  const float elapsed = UnitsBetween(_previousTime, time, _unit);
  const auto interval = static_cast<float>(_interval);
  // With an interval of 60, a remainder of 50 and 130 units elapsed, this gives 2 ticks and a
  // remainder of 50 + 10 = 60, which the next step turns into a third tick with 0 left.
  Count count{FloorToInt(elapsed / interval), _remainderTicks + FloorToInt(std::fmod(elapsed, interval))};
  // The remainder can hold more than one tick if the interval has shrunk since it was stored. 50
  // units carried from an interval of 60 make 2 ticks of 20 and leave 10, hence the division
  // instead of a single extra tick.
  if (count.remainder >= _interval) {
    count.ticks += count.remainder / _interval;
    count.remainder %= _interval;
  }
  return count;
}

void UnsavedChangeOvertimeHandler::UpdateTime(DateTime now) {
  const Count count = CountUpTo(now);
  // Progress is moved on and stored before the event goes out. A subscriber that restarts the
  // timer or changes the interval then works from the new state, and nothing here overwrites what
  // it did.
  _remainderTicks = count.remainder;
  _previousTime = now;
  StoreProgress();
  if (count.ticks >= 1) {
    OnTicksCalculated.Raise(count.ticks);
  }
}

int UnsavedChangeOvertimeHandler::SimulateTicks(DateTime endTime) const {
  return CountUpTo(endTime).ticks;
}

void UnsavedChangeOvertimeHandler::RestartTimer() {
  // The carried units go as well as the start time; otherwise the first tick after a restart could
  // come early. Storing at once keeps a saved timer from coming back with its old progress.
  _remainderTicks = 0;
  _previousTime = GameTime();
  StoreProgress();
}

ChangeOverTimeHandler::ChangeOverTimeHandler(const ChangeOvertimeInfo& info, std::string containerId)
    : UnsavedChangeOvertimeHandler(info), _containerId(std::move(containerId)) {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  // The base constructor has already set a remainder of 0 and the present game time, and these
  // stay in force for a need with no saved progress. Number and time share one key and are read
  // back by getters of different types.
  _remainderTicks = containers->GetIntData(kProgressContainer, _containerId, 0);
  _previousTime = containers->GetDateTimeData(kProgressContainer, _containerId, _previousTime);
}

void ChangeOverTimeHandler::StoreProgress() const {
  const Handle<IDataContainerManager> containers = Service<IDataContainerManager>();
  containers->SetData(kProgressContainer, _containerId, _remainderTicks);
  containers->SetData(kProgressContainer, _containerId, _previousTime);
}

StatChangeOvertimeHandler::StatChangeOvertimeHandler(const StatController& stats, const StatChangeOvertimeInfo& info)
    : _info(info),
      _stat(stats.GetStat(info.StatType).As<FloatStat>()),
      _changeOverTimeHandler(info, kProgressKeyPrefix + info.StatType.Name()) {
  _changeOverTimeHandler.OnTicksCalculated.Subscribe(this, &StatChangeOvertimeHandler::AdjustStat);
}

void StatChangeOvertimeHandler::AdjustStat(int ticks) {
  // The timer runs on during a pause and uses up its ticks; only their effect is dropped here.
  if (!_isPaused && _stat) {
    // All ticks of one update go in as a single change: -2 per tick over 3 ticks is one AddValue
    // of -6, which the stat then scales by its own effectiveness.
    _stat->AddValue(Value() * static_cast<float>(ticks));
  }
}

void StatChangeOvertimeHandler::AddValueModifier(const std::shared_ptr<IModifier>& modifier) {
  if (auto plain = std::dynamic_pointer_cast<FloatStatModifier>(modifier)) {
    _valueModifiers.Add(std::move(plain));
  }
}

void StatChangeOvertimeHandler::AddTimeModifier(const std::shared_ptr<IModifier>& modifier) {
  if (auto plain = std::dynamic_pointer_cast<FloatStatModifier>(modifier)) {
    _timeModifiers.Add(std::move(plain));
    UpdateInterval();
  }
}

void StatChangeOvertimeHandler::RemoveTimeModifier(const std::string& sourceId) {
  _timeModifiers.RemoveSource(sourceId);
  UpdateInterval();
}

void StatChangeOvertimeHandler::ClearModifiers() {
  _valueModifiers.Clear();
  _timeModifiers.Clear();
  UpdateInterval();
}

void StatChangeOvertimeHandler::UpdateInterval() {
  // Starts from the configured interval each time, so changes do not pile up on an interval that
  // was already modified. An interval of 60 with +50% becomes 90; fractions are rounded down.
  _changeOverTimeHandler.SetInterval(FloorToInt(_timeModifiers.ApplyTo(static_cast<float>(_info.IntervalDuration))));
}

void StatChangeOvertimeHandler::Resume(bool restartTimer) {
  // The exchange clears the pause and tells whether there was one. Resuming a handler that was not
  // paused keeps its progress, even when a restart is asked for.
  if (std::exchange(_isPaused, false) && restartTimer) {
    _changeOverTimeHandler.RestartTimer();
  }
}

float StatChangeOvertimeHandler::SimulateValue(DateTime endTime) const {
  const auto change = static_cast<float>(_changeOverTimeHandler.SimulateTicks(endTime) * _info.Amount);
  const Handle<LimitedFloatStat> limited = _stat.As<LimitedFloatStat>();
  if (!limited || change == 0) {
    return change;
  }
  const float current = limited->ModifiedValue();
  // Cuts the change to the room that is left. At 95 of 100 a gain of 10 counts as 5; at 3 a loss
  // of 10 counts as -3, as the way down is measured to zero.
  return change > 0 ? std::min(change, limited->MaxValue() - current) : std::max(change, -current);
}

}  // namespace hg
