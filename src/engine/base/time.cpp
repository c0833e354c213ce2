/*
 * Keeps the game's clocks and works out the wall clock. BeginFrame moves the scaled and unscaled
 * clocks on once a frame; NextFixedStep is then called until it returns false, letting fixed time
 * catch up with scaled time. The getters read the same Clocks, so what Delta returns depends on
 * whether a fixed step is under way. UtcNow reads the system clock, or builds on UnscaledNow when
 * a virtual start is set.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/base/context.h"

namespace hg {
namespace {

// After a long stall the game slows down instead of running a burst of fixed steps.
constexpr float kLongestFrame = 1.0f / 3;
// A step of zero would leave fixedNow standing still, and NextFixedStep would report a due step
// without end.
constexpr float kShortestFixedStep = 0.0001f;

struct Clocks {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDelta = Time::kFixedStep;
  double now = 0;
  double unscaledNow = 0;
  double fixedNow = 0;
  std::int64_t frames = 0;
  bool inFixedStep = false;
  TimeSpan wallClockOffset;
};

Clocks& State() {
  return Use<Clocks>();
}

}  // namespace

float Time::Delta() {
  return State().inFixedStep ? State().fixedDelta : State().delta;
}
float Time::UnscaledDelta() {
  return State().unscaledDelta;
}
double Time::Now() {
  return State().now;
}
double Time::UnscaledNow() {
  return State().unscaledNow;
}
double Time::FixedNow() {
  return State().fixedNow;
}
std::int64_t Time::FrameCount() {
  return State().frames;
}
bool Time::InFixedStep() {
  return State().inFixedStep;
}
float Time::Scale() {
  return State().scale;
}
void Time::SetScale(float scale) {
  // A negative scale would run Now backwards; zero stops it while UnscaledNow goes on.
  State().scale = std::max(scale, 0.0f);
}
float Time::FixedDelta() {
  return State().fixedDelta;
}
void Time::SetFixedDelta(float seconds) {
  State().fixedDelta = std::max(seconds, kShortestFixedStep);
}

DateTime Time::UtcNow() {
  DateTime now;
  if (const auto start = App().Options().virtualStartTicks) {
    // The virtual clock moves with BeginFrame alone, so equal frames give equal times.
    now = DateTime::FromTicks(*start).AddSeconds(UnscaledNow());
  } else {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds are divided by 100 because a TimeSpan is built from ticks of 100 nanoseconds.
    now = DateTime::FromUnixSeconds(0) + TimeSpan(std::chrono::nanoseconds(sinceEpoch).count() / 100);
  }
  return (now + State().wallClockOffset).AsUtc();
}

DateTime Time::LocalNow() {
  return ToLocal(UtcNow());
}

DateTime Time::ToLocal(DateTime utc) {
  utc = utc.AsUtc(false);
  if (App().Options().virtualStartTicks) {
    return utc;
  }
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the offset in force at that very moment, summer time included, in seconds east of
  // UTC.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Time::ShiftWallClock(TimeSpan offset) {
  State().wallClockOffset += offset;
}

void Time::BeginFrame(float seconds) {
  Clocks& clocks = State();
  ++clocks.frames;
  clocks.unscaledDelta = seconds;
  clocks.unscaledNow += seconds;
  // The cap comes before the scale: a stall of 2 seconds counts as a third of a second at scale 1
  // and two thirds at scale 2. The unscaled clock takes the full 2.
  clocks.delta = std::min(seconds, kLongestFrame) * clocks.scale;
  clocks.now += clocks.delta;
}

// What is left over waits for a later frame: with Now at 0.05 and steps of 0.02, two steps run and
// the third is not yet due. The call that returns false also makes Delta return the frame's length
// again.
bool Time::NextFixedStep() {
  Clocks& clocks = State();
  clocks.inFixedStep = clocks.fixedNow + clocks.fixedDelta <= clocks.now;
  if (clocks.inFixedStep) {
    clocks.fixedNow += clocks.fixedDelta;
  }
  return clocks.inFixedStep;
}

}  // namespace hg
