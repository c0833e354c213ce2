#pragma once

#include "engine/reflect/enum.h"

namespace hg {

// What a scenario asks of the player.
enum class ScenarioType { Shooting = 1, Minigame = 2, Both = 3, Filler = 4, All = 7, Dialog = 8 };
HG_ENUM(ScenarioType, Shooting, Minigame, Both, Filler, All, Dialog)
HG_FLAGS(ScenarioType)

// How a scenario ended: single outcomes, then masks.
enum class ScenarioResult {
  None = 0,
  Goal = 1,
  MissedOnTarget = 2,
  MissedOffTarget = 4,
  TackleSuccessful = 8,
  TackleFailed = 16,
  TackleFailedWithGoal = 32,
  AssistAndGoal = 64,
  DefenseSuccessful = 128,
  DefenseFailed = 256,
  Successful = Goal | TackleSuccessful | AssistAndGoal | DefenseSuccessful,
  Failed = MissedOnTarget | MissedOffTarget | TackleFailed | TackleFailedWithGoal | DefenseFailed,
  PlayerTeamGoal = Goal | AssistAndGoal,
  OpponentTeamGoal = TackleFailedWithGoal,
  AnyGoalMade = PlayerTeamGoal | OpponentTeamGoal,
};
HG_ENUM(ScenarioResult, None, Goal, MissedOnTarget, MissedOffTarget, TackleSuccessful, TackleFailed,
        TackleFailedWithGoal, AssistAndGoal, DefenseSuccessful, DefenseFailed, Successful, Failed, PlayerTeamGoal,
        OpponentTeamGoal, AnyGoalMade)
HG_FLAGS(ScenarioResult)

constexpr bool SharesAny(ScenarioResult result, ScenarioResult mask) {
  return (result & mask) != ScenarioResult::None;
}

// The two are independent: a value with bits of both masks is both.
constexpr bool IsSuccessful(ScenarioResult result) {
  return SharesAny(result, ScenarioResult::Successful);
}
constexpr bool IsFailed(ScenarioResult result) {
  return SharesAny(result, ScenarioResult::Failed);
}

}  // namespace hg
