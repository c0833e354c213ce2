#pragma once

#include "engine/scene/component.h"
#include "game/core/runtime/pause_service.h"

namespace hg {

// A short test of skill that takes the place of a shot. An instance serves one run.
class ScenarioMinigameBase : public Component, public IPausable {
 public:
  virtual void Initialize() {}
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

  Event<> OnSuccess;
  Event<> OnFail;

 protected:
  void OnCreate() override { RegisterToPauseService(); }
  bool IsRunning() const { return _isActive && !_isPaused; }
  void Report(bool success) const { (success ? OnSuccess : OnFail).Raise(); }
  static void PlayTapSound(bool good);
  // The primary button went down in this frame.
  static bool WasTapped();

  bool _isActive = false;

 private:
  bool _isPaused = false;
};

}  // namespace hg
