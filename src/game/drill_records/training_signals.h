// What a drill announces on the signal bus.

#pragma once

namespace hg {

struct TrainingStartPressed {};
struct TrainingStartCountdownEnded {};
struct TrainingStarted {};
struct TrainingEnded {};
struct MinigameEnded {};

// Raised for every tap on a dot.
struct TrainingScoreGainedSignal {
  float GainedScore = 0;
};

}  // namespace hg
