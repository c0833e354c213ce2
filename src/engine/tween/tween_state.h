#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace hg {

// The playback behind a Tween. Private to this folder.
class TweenState {
 public:
  bool IsActive() const { return !_ended && !IsOrphaned(); }
  bool IsTiedTo(const Lifeline& owner) const;
  float Elapsed() const { return static_cast<float>(std::max(_elapsed, 0.0)); }
  // With the delay and all loops; infinite for an endless tween.
  float TotalDuration() const;

  void Advance(float seconds) { Seek(Elapsed() + static_cast<double>(seconds * timeScale)); }
  void Complete();
  void Kill();
  Task<> Done();
  // Takes a tween over as a step of this sequence.
  void AddStep(float start, std::shared_ptr<TweenState> tween);
  // Lets go of everything the callbacks hold. Never from inside one of them.
  void Release();

  std::vector<Lifeline> owners;
  TweenTrack track;
  std::function<float(float)> ease;
  Tween::Callback onStart;
  Tween::Callback onUpdate;
  Tween::Callback onStepComplete;
  Tween::Callback onComplete;
  Tween::Callback onKill;
  // Of one loop.
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  // Where a sequence puts a tween that is joined.
  float lastAppendTime = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool speedBased = false;
  bool unscaled = false;
  bool paused = false;
  // Played by a sequence instead of the main loop.
  bool isStep = false;

 private:
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
  };
  struct Position {
    int loop;
    float progress;
  };

  // Before the start, where a sequence winds its steps back to.
  static constexpr double kRewound = -1;

  bool IsOrphaned() const;
  Position PositionAt(double time) const;
  void Seek(double time);
  void Begin();
  void FinishLoopsBefore(int loop);
  void WindBack(double time);
  void Show(Position position);
  void ShowSteps(double time);
  // False when the tween did not survive the callback.
  bool Notify(const Tween::Callback& callback);

  std::vector<Step> _steps;
  std::optional<CompletionSource<>> _done;
  double _elapsed = 0;
  double _stepsShownAt = kRewound;
  int _loop = 0;
  bool _begun = false;
  bool _completing = false;
  bool _completed = false;
  bool _ended = false;
};

}  // namespace hg
