#pragma once

#include "engine/base/math.h"
#include "game/core/runtime/state_machine.h"

namespace hg {

class GameObject;
class GoalKeeper;

// No state changes by itself: the keeper asks for every change.
class GoalKeeperBaseState : public StateBase {
 public:
  GoalKeeperBaseState(GoalKeeper& goalKeeper, StateMachine& machine) : StateBase(machine), _goalKeeper(goalKeeper) {}

  void Update() override {}

 protected:
  GoalKeeper& _goalKeeper;
};

class GoalKeeperIdleState final : public GoalKeeperBaseState {
 public:
  GoalKeeperIdleState(GoalKeeper& goalKeeper, StateMachine& machine);
};

// Keeps between the ball and the goal.
class GoalKeeperGuardMovementState final : public GoalKeeperBaseState {
 public:
  GoalKeeperGuardMovementState(GoalKeeper& goalKeeper, StateMachine& machine);

  void Enter() override;
  void Update() override;
  void Exit() override;

 private:
  // Gives the way to what he is watching, or zero once he is in place.
  Vec3 Track(const GameObject& goal, const GameObject& ball);
  Vec3 GuardPoint(const GameObject& goal, Vec3 followed) const;

  Vec2 _smoothing{0};
};

// From a shot until the next reset the animator has him.
class GoalKeeperAnimationState final : public GoalKeeperBaseState {
 public:
  GoalKeeperAnimationState(GoalKeeper& goalKeeper, StateMachine& machine);
};

// Nothing leads into these two yet: the animator shows how a save ends.
class GoalKeeperCatchState final : public GoalKeeperBaseState {
 public:
  using GoalKeeperBaseState::GoalKeeperBaseState;
};

class GoalKeeperFailState final : public GoalKeeperBaseState {
 public:
  using GoalKeeperBaseState::GoalKeeperBaseState;
};

}  // namespace hg
