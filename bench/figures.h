#pragma once

#include <benchmark/benchmark.h>

// A figure that the game must hold to is a counter whose name says its bound, "p99_ms<=2" or "fps>=30", set where it
// is measured and nowhere else. The bench ends with one table of them all (bench_main.cpp).
namespace hg {

// The milliseconds of one iteration: of CPU, or of real or manual time where the benchmark measures that.
inline benchmark::Counter MillisecondsAnIteration() {
  return benchmark::Counter(1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace hg
