// What a drill announces on the signal bus. The game has no drills yet, so nothing raises these.

#pragma once

namespace hg {

struct TrainingStartPressed {};
struct TrainingStartCountdownEnded {};
struct TrainingStarted {};
struct TrainingEnded {};
struct MinigameEnded {};

struct TrainingScoreGainedSignal {
  float GainedScore = 0;
};

}  // namespace hg
