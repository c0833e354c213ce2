#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/data/records.h"
#include "game/core/time/game_clock.h"

namespace hg {

class TimeManagerData final : public BaseAbstractData {
 public:
  static void Describe(Type<TimeManagerData>& type);
  std::string RootID() const override { return RootIDs::kInGameGeneralData; }

  DateTime Time;
};

// Counts fixed steps into game minutes, at most one a step.
class Clock final : public Component {
 public:
  // Forgets the pause requests and begins a fresh minute.
  void Restart(bool on);
  void Force(bool on);
  void PauseTime();
  void ResumeTime();
  bool IsTimePaused() const { return !_isOn; }

  float timeSpeed = 1;
  Event<> MinutePassed;

 private:
  static constexpr float kSecondsPerMinute = 0.5f;

  void OnFixedUpdate() override;

  int _pauseRequests = 0;
  bool _isOn = false;
  float _remainClockHitTime = kSecondsPerMinute;
};

// The units that differ between two times, finest first. A week changes on reaching a Sunday from another weekday.
std::vector<TimeChangeTypes> ChangesBetween(DateTime before, DateTime after);

// Tells subscribers of changes a few at a time, so that a new hour does not land on one frame, and saves the career
// once a new day has been delivered.
class TimeManager final : public Object, public ITimeManager, public IInGameManager {
 public:
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void Dispose() override { DisposeOnGameExit(); }

  DateTime GetTime() const override;
  float GetTimeSpeed() const override { return _clock ? _clock->timeSpeed : 0; }
  void StartTime() override;
  void StopTime() override;
  bool IsDelivering() const override { return !_notificationQueue.empty(); }

  void PassTime(int minutes, int hours, int days, int months, int years) override;
  void PassTime(int amount, TimeChangeTypes timeChangeType) override;
  void SetTime(DateTime time) override;
  void PauseTime() override;
  void ResumeTime() override;
  bool IsTimePaused() const override { return !_clock || _clock->IsTimePaused(); }
  void PauseTimeForce() override;
  void ResumeTimeForce() override;
  void SetTimeSpeed(float speed) override;

  void Subscribe(ITimeSubscriber* sub, TimeChangeTypes listen, bool listenAbove = false) override;
  void Unsubscribe(ITimeSubscriber* sub) override;

  void SetNotificationPerformanceSettings(int maxPerFrame, float frameDelay);

 private:
  struct Subscription {
    Handle<ITimeSubscriber> sub;
    TimeChangeTypes listen;
    bool listenAbove;
  };

  struct TimeNotificationBatch {
    std::deque<Handle<ITimeSubscriber>> subscribers;
    bool savesAfterwards = false;
  };

  DateTime StoredTime() const { return _data ? _data->Time : GameStartTime(); }
  std::vector<Handle<ITimeSubscriber>> ListenersOf(const std::vector<TimeChangeTypes>& changes);
  void TimeChanged(const std::vector<TimeChangeTypes>& changes);
  Task<> ProcessNotificationQueueAsync();
  void Notify(ITimeSubscriber& subscriber);

  std::shared_ptr<TimeManagerData> _data;
  Handle<Clock> _clock;
  bool _clockStarted = false;
  std::vector<Subscription> _subscriptions;
  // The front batch stays queued while it is being delivered.
  std::deque<std::shared_ptr<TimeNotificationBatch>> _notificationQueue;
  Scope _delivery;
  int _maxNotificationsPerFrame = 7;
  float _notificationFrameDelay = 0.016f;
};

}  // namespace hg
