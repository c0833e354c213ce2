#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace hg {

// The clocks of the main loop, in seconds.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  // The scaled length of this frame; inside a fixed step, the step's length.
  static float Delta();
  static float UnscaledDelta();
  static double Now();
  static double UnscaledNow();
  // Scaled time as the fixed steps have counted it.
  static double FixedNow();
  static std::int64_t FrameCount();
  static bool InFixedStep();

  static float Scale();
  static void SetScale(float scale);
  static float FixedDelta();
  static void SetFixedDelta(float seconds);

  // The wall clock: the machine's, or a virtual one under tests and the driver.
  static DateTime UtcNow();
  static DateTime LocalNow();
  // A moment of the wall clock as the machine's zone shows it; the virtual clock has no zone.
  static DateTime ToLocal(DateTime utc);
  // Moves the wall clock, as if the device's clock had been set.
  static void ShiftWallClock(TimeSpan offset);

 private:
  friend class Context;

  static void BeginFrame(float seconds);
  // Enters the next fixed step when one is due.
  static bool NextFixedStep();
};

}  // namespace hg
