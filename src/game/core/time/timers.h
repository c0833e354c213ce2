#pragma once

#include "engine/base/event.h"

namespace hg {

// A timer in seconds that its owner advances, usually by Time::Delta() each frame.
class Timer {
 public:
  virtual ~Timer() = default;

  // Begins again from the initial time.
  void Start() {
    _time = _initialTime;
    if (!std::exchange(_isRunning, true)) {
      OnTimerStart.Raise();
    }
  }
  void Stop() {
    if (std::exchange(_isRunning, false)) {
      OnTimerStop.Raise();
    }
  }
  // These two raise no event.
  void Resume() { _isRunning = true; }
  void Pause() { _isRunning = false; }

  virtual void Tick(float deltaTime) = 0;
  void Reset() { _time = _initialTime; }

  bool IsRunning() const { return _isRunning; }
  float GetTime() const { return _time; }
  float Progress() const { return _initialTime == 0 ? 0 : _time / _initialTime; }

  Event<> OnTimerStart;
  Event<> OnTimerStop;

 protected:
  explicit Timer(float value) : _initialTime(value) {}

  float _initialTime;
  float _time = 0;
  bool _isRunning = false;
};

// Runs down and stops at or below zero.
class CountdownTimer final : public Timer {
 public:
  using Timer::Reset;

  explicit CountdownTimer(float value = 0) : Timer(value) {}

  void Tick(float deltaTime) override {
    if (!_isRunning) {
      return;
    }
    if (_time > 0) {
      _time -= deltaTime;
    }
    if (IsFinished()) {
      Stop();
    }
  }
  bool IsFinished() const { return _time <= 0; }

  // Stops without the event.
  void Cancel() {
    if (std::exchange(_isRunning, false)) {
      Reset();
    }
  }
  void Reset(float newTime) { _initialTime = _time = newTime; }
  // Takes effect with the next Start or Reset.
  void SetTime(float newTime) { _initialTime = newTime; }
};

class StopwatchTimer final : public Timer {
 public:
  StopwatchTimer() : Timer(0) {}

  void Tick(float deltaTime) override {
    if (_isRunning) {
      _time += deltaTime;
    }
  }
};

}  // namespace hg
