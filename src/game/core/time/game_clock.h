#pragma once

#include "engine/base/date_time.h"
#include "game/core/services.h"
#include "game/core/time/time_utilities.h"

namespace hg {

class ITimeSubscriber {
 public:
  virtual ~ITimeSubscriber() = default;
  // `time` is the clock's time at delivery, which may be some frames after the change.
  virtual void UpdateTime(DateTime time) = 0;
};

// Optional on a subscriber: when several units change at once, higher priorities are told first.
class ITimeSubscriberPriority {
 public:
  virtual ~ITimeSubscriberPriority() = default;
  virtual int Priority() const = 0;
};

class ITimePublisher {
 public:
  virtual ~ITimePublisher() = default;
  // Units are compared field by field, so a jump of whole hours changes no minute; `listenAbove` also asks for
  // every coarser unit. Subscriptions last until the next career starts, or the subscriber is destroyed.
  virtual void Subscribe(ITimeSubscriber* sub, TimeChangeTypes listen, bool listenAbove = false) = 0;
  virtual void Unsubscribe(ITimeSubscriber* sub) = 0;
};

class ITimeController {
 public:
  virtual ~ITimeController() = default;

  // These work on a paused clock too.
  virtual void PassTime(int minutes, int hours, int days, int months, int years) = 0;
  virtual void PassTime(int amount, TimeChangeTypes timeChangeType) = 0;
  virtual void SetTime(DateTime time) = 0;

  // Counted: the clock runs again after as many resumes as pauses.
  virtual void PauseTime() = 0;
  virtual void ResumeTime() = 0;
  virtual bool IsTimePaused() const = 0;
  // These forget the count.
  virtual void PauseTimeForce() = 0;
  virtual void ResumeTimeForce() = 0;

  virtual void SetTimeSpeed(float speed) = 0;
  void RestartTimeSpeed() { SetTimeSpeed(1); }
};

// The date and time of the loaded career. At speed 1 a game minute takes half a second.
class ITimeManager : public IManager, public ITimeController, public ITimePublisher {
 public:
  static DateTime GameStartTime() { return {2025, 7, 31, 15}; }
  static DateTime PrologueEndTime() { return {2025, 8, 3, 15}; }

  // In whole seconds.
  virtual DateTime GetTime() const = 0;
  virtual float GetTimeSpeed() const = 0;
  bool IsPrologueTime() const { return IsPrologueTimeWithOffset({}); }
  bool IsPrologueTimeWithOffset(TimeSpan offsetTime) const { return GetTime() <= PrologueEndTime() + offsetTime; }

  virtual void StartTime() = 0;
  virtual void StopTime() = 0;
  // While the subscribers are still being told of a change, some frames after it.
  virtual bool IsDelivering() const = 0;
};

inline Handle<ITimeManager> GameClock() {
  return Service<ITimeManager>();
}
inline DateTime GameTime() {
  return GameClock()->GetTime();
}

}  // namespace hg
