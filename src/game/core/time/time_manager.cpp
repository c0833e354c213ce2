/*
 * Turns fixed engine steps into game minutes and tells subscribers which calendar units changed.
 * The clock's minute event leads through PassTime to SetTime, which stores the new time, compares
 * it with the old one and queues the matching listeners in batches. One task empties that queue
 * over several frames. StartTime has to run before SetTime, since it provides the data that
 * SetTime writes.
 */
#include "game/core/time/time_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {
namespace {

bool Includes(const std::vector<TimeChangeTypes>& changes, TimeChangeTypes unit) {
  return std::ranges::find(changes, unit) != changes.end();
}

int PriorityOf(const Handle<ITimeSubscriber>& subscriber) {
  const Handle<ITimeSubscriberPriority> ranked = subscriber.As<ITimeSubscriberPriority>();
  return ranked ? ranked->Priority() : 0;
}

// A failed save is logged and goes no further, so the delivery task carries on with the next
// batch.
void SaveTheDay() {
  try {
    Service<IDataManager>()->SaveAllData();
  } catch (const std::exception& failure) {
    LogError("Error saving data on day change: {}", failure.what());
  }
}

}  // namespace

void TimeManagerData::Describe(Type<TimeManagerData>& type) {
  type.Field("Time", &TimeManagerData::Time).AfterRead([](const TimeManagerData& data) {
    // A career starts in this century, and its leagues would have to play every season to a date far beyond it.
    constexpr int kFirstYear = 2000;
    constexpr int kLastYear = 2200;
    if (data.Time.Year() < kFirstYear || data.Time.Year() > kLastYear) {
      Fail("The career's date {} lies outside the years {} to {}.", data.Time.ToIso(), kFirstYear, kLastYear);
    }
  });
}
HG_REGISTER(TimeManagerData, BaseAbstractData)
HG_REGISTER(Clock, Component)

void Clock::Restart(bool on) {
  Force(on);
  _remainClockHitTime = kSecondsPerMinute;
}

void Clock::Force(bool on) {
  _pauseRequests = 0;
  _isOn = on;
}

void Clock::PauseTime() {
  ++_pauseRequests;
  _isOn = false;
}

void Clock::ResumeTime() {
  // After two pauses the first resume leaves a count of 1 and the second starts the clock. A
  // resume without a pause gives -1, which Force sets back to 0, so it cannot cancel a later
  // pause.
  if (--_pauseRequests <= 0) {
    Force(true);
  }
}

void Clock::OnFixedUpdate() {
  if (!_isOn) {
    return;
  }
  // Without the margin, rounding would leave a crumb after the last step and stretch every minute by one more.
  constexpr float kMargin = 1e-5f;
  _remainClockHitTime -= Time::FixedDelta() * timeSpeed;
  if (_remainClockHitTime <= kMargin) {
    // The next minute starts in full and any overshoot is dropped: a step of 0.02 at speed 30
    // takes 0.6 from 0.5 and still passes one minute.
    _remainClockHitTime = kSecondsPerMinute;
    MinutePassed.Raise();
  }
}

std::vector<TimeChangeTypes> ChangesBetween(DateTime before, DateTime after) {
  using enum TimeChangeTypes;
  std::vector<TimeChangeTypes> changes;
  const auto note = [&changes](bool changed, TimeChangeTypes unit) {
    if (changed) {
      changes.push_back(unit);
    }
  };
  // These calls must keep the enum's order, because ListenersOf takes the last entry as the
  // coarsest change. Saturday 23:59 to Sunday 00:00 in mid-month gives Minute, Hour, Day, Week.
  note(after.Minute() != before.Minute(), Minute);
  note(after.Hour() != before.Hour(), Hour);
  note(after.Date() != before.Date(), Day);
  note(after.DayOfWeek() == DayOfWeek::Sunday && before.DayOfWeek() != DayOfWeek::Sunday, Week);
  note(after.Month() != before.Month(), Month);
  note(after.Year() != before.Year(), Year);
  return changes;
}

Task<> TimeManager::InitializeOnGameStartAsync() {
  const Handle<GameObject> object = GameObject::Create("Time Clock");
  KeepAcrossScenes(*object);
  _clock = object->AddComponent<Clock>();
  _clock->MinutePassed.Subscribe(this, [this] { PassTime(1, TimeChangeTypes::Minute); });
  StartTime();
  return {};
}

void TimeManager::DisposeOnGameExit() {
  StopTime();
  if (_clock) {
    Destroy(&_clock->Owner());
  }
  _clock = nullptr;
}

void TimeManager::StartTime() {
  _data = Service<IDataManager>()->GetData<TimeManagerData>(RootIDs::kInGameGeneralData);
  if (!_data) {
    _data = std::make_shared<TimeManagerData>();
    _data->Time = GameStartTime();
    _data->RegisterSelf();
  }
  _clockStarted = true;
  _clock->Restart(true);
  // This also drops anyone who subscribed before the call, so subscribers have to come after it.
  _subscriptions.clear();
}

void TimeManager::StopTime() {
  if (_clock) {
    _clock->Restart(false);
  }
  _clockStarted = false;
  _delivery.Reset();
  // If a subscriber stops the clock, the delivery task still holds the front batch; emptying it
  // ends that task's inner loop.
  for (const auto& batch : std::exchange(_notificationQueue, {})) {
    batch->subscribers.clear();
  }
}

DateTime TimeManager::GetTime() const {
  const DateTime time = StoredTime();
  return time - TimeSpan(time.Ticks() % TimeSpan::kTicksPerSecond);
}

void TimeManager::PassTime(int minutes, int hours, int days, int months, int years) {
  // The order matters: 28 February 2026 plus a day, then a month, is 1 April, while the month
  // first would give 29 March. A single SetTime lets listeners see one change.
  SetTime(StoredTime().AddMinutes(minutes).AddHours(hours).AddDays(days).AddMonths(months).AddYears(years));
}

void TimeManager::PassTime(int amount, TimeChangeTypes timeChangeType) {
  SetTime(AddTime(StoredTime(), static_cast<float>(amount), timeChangeType));
}

void TimeManager::SetTime(DateTime time) {
  if (!_data) {
    Fail("The clock needs a loaded career.");
  }
  // The time is stored before anyone is told, because delivery may begin at once and reads it
  // through GetTime.
  const DateTime before = std::exchange(_data->Time, time.AsUtc(false));
  _data->UpdateSelf();
  if (_clockStarted) {
    TimeChanged(ChangesBetween(before, time));
  }
}

void TimeManager::PauseTime() {
  if (_clockStarted) {
    _clock->PauseTime();
  }
}

void TimeManager::ResumeTime() {
  if (_clockStarted) {
    _clock->ResumeTime();
  }
}

void TimeManager::PauseTimeForce() {
  if (_clock) {
    _clock->Force(false);
  }
}

void TimeManager::ResumeTimeForce() {
  if (_clock) {
    _clock->Force(true);
  }
}

void TimeManager::SetTimeSpeed(float speed) {
  if (_clock) {
    _clock->timeSpeed = speed;
  }
}

void TimeManager::Subscribe(ITimeSubscriber* sub, TimeChangeTypes listen, bool listenAbove) {
  if (sub) {
    _subscriptions.push_back({sub, listen, listenAbove});
  }
}

void TimeManager::Unsubscribe(ITimeSubscriber* sub) {
  const auto isIt = [sub](const Handle<ITimeSubscriber>& other) { return other.Get() == sub; };
  const auto latest = std::ranges::find_if(_subscriptions.rbegin(), _subscriptions.rend(), isIt, &Subscription::sub);
  if (latest != _subscriptions.rend()) {
    // The base of a reverse iterator is one past its element, hence the step back. Only the newest
    // subscription goes, but all queued notices to the subscriber are dropped below.
    _subscriptions.erase(std::prev(latest.base()));
  }
  for (const auto& batch : _notificationQueue) {
    std::erase_if(batch->subscribers, isIt);
  }
}

void TimeManager::SetNotificationPerformanceSettings(int maxPerFrame, float frameDelay) {
  // Batch sizes are tested for equality, so a limit below 1 would never close a batch that has
  // subscribers.
  _maxNotificationsPerFrame = std::max(maxPerFrame, 1);
  _notificationFrameDelay = std::max(frameDelay, 0.001f);
}

std::vector<Handle<ITimeSubscriber>> TimeManager::ListenersOf(const std::vector<TimeChangeTypes>& changes) {
  std::erase_if(_subscriptions, [](const Subscription& subscription) { return !subscription.sub; });
  std::vector<Handle<ITimeSubscriber>> listeners;
  for (auto entry = _subscriptions.rbegin(); entry != _subscriptions.rend(); ++entry) {
    // A jump of 24 hours changes no hour, yet an Hour subscriber with `listenAbove` is told, since
    // Day is coarser. `changes` must not be empty here; TimeChanged returns early if it is.
    if (Includes(changes, entry->listen) || (entry->listenAbove && changes.back() > entry->listen)) {
      listeners.push_back(entry->sub);
    }
  }
  if (changes.size() > 1) {
    // The sort is stable, so equal priorities keep the newest subscription first.
    std::ranges::stable_sort(listeners, std::greater(), PriorityOf);
  }
  return listeners;
}

void TimeManager::TimeChanged(const std::vector<TimeChangeTypes>& changes) {
  if (changes.empty()) {
    return;
  }
  const std::vector<Handle<ITimeSubscriber>> listeners = ListenersOf(changes);
  const bool isNewDay = Includes(changes, TimeChangeTypes::Day);
  if (listeners.empty() && !isNewDay) {
    return;
  }
  const bool wasIdle = _notificationQueue.empty();
  _notificationQueue.push_back(std::make_shared<TimeNotificationBatch>());
  for (const Handle<ITimeSubscriber>& listener : listeners) {
    // With a limit of 7, 16 listeners fill batches of 7, 7 and 2. A new day without listeners
    // still leaves one empty batch, which carries the save.
    if (std::ssize(_notificationQueue.back()->subscribers) == _maxNotificationsPerFrame) {
      _notificationQueue.push_back(std::make_shared<TimeNotificationBatch>());
    }
    _notificationQueue.back()->subscribers.push_back(listener);
  }
  _notificationQueue.back()->savesAfterwards = isNewDay;
  if (wasIdle) {
    Run(_delivery, ProcessNotificationQueueAsync());
  }
}

Task<> TimeManager::ProcessNotificationQueueAsync() {
  // A subscriber of the first batch may stop the clock before this task is bound to its scope.
  const Lifeline delivery = _delivery.Life();
  while (!_notificationQueue.empty()) {
    const std::shared_ptr<TimeNotificationBatch> batch = _notificationQueue.front();
    while (!batch->subscribers.empty()) {
      ITimeSubscriber* subscriber = batch->subscribers.front();
      batch->subscribers.pop_front();
      if (subscriber) {
        Notify(*subscriber);
      }
    }
    // After a stop the queue no longer holds this batch, so the task must leave before it pops
    // anything.
    if (delivery.HasEnded()) {
      co_return;
    }
    co_await NextFrame();
    if (batch->savesAfterwards) {
      SaveTheDay();
    }
    co_await Delay(_notificationFrameDelay);
    // Popped only after both waits: until then TimeChanged finds the queue busy and appends to it
    // instead of starting a second task.
    _notificationQueue.pop_front();
  }
}

void TimeManager::Notify(ITimeSubscriber& subscriber) {
  const std::type_info& type = typeid(subscriber);
  try {
    subscriber.UpdateTime(GetTime());
  } catch (const std::exception& failure) {
    Unsubscribe(&subscriber);
    LogWarning("Error notifying time subscriber {}: {}", SimpleName(type), failure.what());
  }
}

}  // namespace hg
