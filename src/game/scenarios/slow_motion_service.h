#pragma once

namespace hg {

class ISlowable {
 public:
  virtual ~ISlowable() = default;
  // 1 is normal speed.
  virtual void SlowDown(float timeScale) = 0;
  virtual void ResetSlowMotion() = 0;

  void RegisterToSlowMotionService();
  void UnregisterFromSlowMotionService();
};

// The slow moment before a shot, a pass or a choice. It slows the registered objects, not the engine's time, and
// shows the countdown bar. The phase lasts until somebody calls ResetTime, also after the bar has run out.
class SlowMotionService {
 public:
  static bool IsActive();
  static float SlowMotionAmount();
  static float SlowMotionDuration();
  static void SetSlowAmount(float amount);
  static void SetDuration(float duration);

  static void Register(ISlowable* slowable);
  static void Unregister(ISlowable* slowable);

  static void SlowDown();
  static void ResetTime();
};

}  // namespace hg
