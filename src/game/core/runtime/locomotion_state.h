#pragma once

#include "game/core/runtime/state_machine.h"

namespace hg {

class Animator;

class IAnimatingState {
 public:
  virtual ~IAnimatingState() = default;
  // That of the animator's state.
  virtual int HashCode() const = 0;
  virtual Animator* GetAnimator() const = 0;
  virtual void PlayAnimation() = 0;
  virtual void StopAnimation() = 0;
};

// A base for states that move a figure. None derives from it yet.
class LocomotionState : public StateBase, public IAnimatingState {
 public:
  using StateBase::StateBase;

  int HashCode() const override { return 0; }
  Animator* GetAnimator() const override { return nullptr; }
  void PlayAnimation() override {}
  void StopAnimation() override {}
};

}  // namespace hg
