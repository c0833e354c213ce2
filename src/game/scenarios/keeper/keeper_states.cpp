/*
 * Defines the keeper's states and the changes allowed between them: idle and animation lead to
 * guarding, and guarding leads to animation. Guarding is the one that does work in each update: it
 * finds a point between the goal and what he follows, walks him there and feeds the direction to
 * the animator's blend.
 */
#include "game/scenarios/keeper/keeper_states.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "game/scenarios/keeper/goal_keeper.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_target.h"

namespace hg {
namespace {

using namespace KeeperParameters;

constexpr float kGuardShare = 0.8f;
// Within this distance he counts as in place, which keeps him from shuffling after tiny changes.
constexpr float kCloseEnough = 0.2f;
constexpr float kTurnRate = 40;
constexpr float kSmoothTime = 0.2f;

bool Always() {
  return true;
}

}  // namespace

GoalKeeperIdleState::GoalKeeperIdleState(GoalKeeper& goalKeeper, StateMachine& machine)
    : GoalKeeperBaseState(goalKeeper, machine) {
  AddTransition<GoalKeeperGuardMovementState>(Always);
}

GoalKeeperAnimationState::GoalKeeperAnimationState(GoalKeeper& goalKeeper, StateMachine& machine)
    : GoalKeeperBaseState(goalKeeper, machine) {
  AddTransition<GoalKeeperGuardMovementState>(Always);
}

GoalKeeperGuardMovementState::GoalKeeperGuardMovementState(GoalKeeper& goalKeeper, StateMachine& machine)
    : GoalKeeperBaseState(goalKeeper, machine) {
  AddTransition<GoalKeeperAnimationState>(Always);
}

void GoalKeeperGuardMovementState::Enter() {
  _goalKeeper.GetAnimator()->SetFloat(kMoveSpeed, _goalKeeper.MoveSpeed / 2);
}

void GoalKeeperGuardMovementState::Update() {
  const Handle<Football> ball = _goalKeeper.GetFootball();
  if (!ball) {
    return;
  }
  const Handle<Goal> goal = _goalKeeper.GetGoal();
  // Stays zero without a goal or with the ball too far off, so the blend below eases back to
  // standing.
  Vec3 move(0);
  if (goal && glm::distance(goal->Owner().Position(), ball->Owner().Position()) <= _goalKeeper.MaxTrackingDistance) {
    move = Track(goal->Owner(), ball->Owner());
  }
  Animator& animator = *_goalKeeper.GetAnimator();
  // The animator holds the current value and _smoothing the rate of change, so both carry over
  // between frames. The ground's z axis feeds the second blend parameter.
  animator.SetFloat(kMoveX, SmoothDamp(animator.GetFloat(kMoveX), move.x, _smoothing.x, kSmoothTime, Time::Delta()));
  animator.SetFloat(kMoveY, SmoothDamp(animator.GetFloat(kMoveY), move.z, _smoothing.y, kSmoothTime, Time::Delta()));
}

void GoalKeeperGuardMovementState::Exit() {
  // Clears the walk, so that the next state does not inherit it.
  for (const char* parameter : {kMoveX, kMoveY, kMoveSpeed}) {
    _goalKeeper.GetAnimator()->SetFloat(parameter, 0);
  }
}

Vec3 GoalKeeperGuardMovementState::Track(const GameObject& goal, const GameObject& ball) {
  // A ball behind the goal's front is ignored in favour of the player, if there is one.
  const bool watchesBall = goal.InverseTransformPoint(ball.Position()).z > 0 || !_goalKeeper.PlayerTransform;
  const Vec3 followed = watchesBall ? ball.Position() : _goalKeeper.PlayerTransform->Position();
  const Vec3 guardPoint = GuardPoint(goal, followed);
  GameObject& keeper = _goalKeeper.Owner();
  const bool moves = glm::distance(keeper.Position(), guardPoint) > kCloseEnough;
  _goalKeeper.GetAnimator()->SetFloat(kMoveSpeed, moves ? _goalKeeper.MoveSpeed : 0);
  if (!moves) {
    return Vec3(0);
  }
  keeper.SetPosition(MoveTowards(keeper.Position(), guardPoint, _goalKeeper.MoveSpeed * Time::Delta()));
  // Flattened, so that he turns without tilting up or down.
  const Vec3 way = ProjectOnPlane(followed - keeper.Position(), kUp);
  // At 60 frames a second he makes two thirds of the remaining turn; at 40 or fewer, all of it.
  keeper.SetRotation(Slerp(keeper.Rotation(), LookRotation(way), Clamp01(Time::Delta() * kTurnRate)));
  return way;
}

Vec3 GoalKeeperGuardMovementState::GuardPoint(const GameObject& goal, Vec3 followed) const {
  // With a limit of 5, something 10 away puts him 4 from the goal, and something 3 away puts him
  // at 2.4.
  Vec3 point =
      goal.Position() + ClampMagnitude(followed - goal.Position(), _goalKeeper.MaxDistanceFromGoal) * kGuardShare;
  point.y = 0;
  const float depth = glm::dot(goal.Forward(), point - goal.Position());
  // A negative depth is behind the goal line; taking it away moves him forward onto the line.
  return depth < 0 ? point - goal.Forward() * depth : point;
}

}  // namespace hg
