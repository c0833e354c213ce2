#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/football/match_rules/match_data.h"

namespace hg {

class DialogBundle;

// A position is a narrated move; a scenario is played by the player.
enum class MatchActionType { Position, Scenario };
HG_ENUM(MatchActionType, Position, Scenario)

enum class MatchPositionType { Offensive, GoalAttemp };
HG_ENUM(MatchPositionType, Offensive, GoalAttemp)

enum class FieldLocation { HomeTeamBase, Midfied, AwayTeamBase };
HG_ENUM(FieldLocation, HomeTeamBase, Midfied, AwayTeamBase)

enum class MatchPeriod { FirstHalf, SecondHalf };
HG_ENUM(MatchPeriod, FirstHalf, SecondHalf)

// The picture beside a line of narration.
enum class MatchActionImageType { NONE = -1, Goal, YellowCard };
HG_ENUM(MatchActionImageType, NONE, Goal, YellowCard)

// One entry of a match's time line.
struct MatchAction {
  float Time = 0;
  bool IsSuccess = false;
  // Narrated and sounded.
  bool IsImportantAction = false;
  TeamType LeadingTeam = TeamType::Home;
  MatchActionType ActionType = MatchActionType::Position;
  MatchPositionType PositionType = MatchPositionType::Offensive;
  FieldLocation BallLocation = FieldLocation::HomeTeamBase;
  std::shared_ptr<hg::MatchPosition> MatchPosition;
  std::shared_ptr<hg::MatchScenario> MatchScenario;
  MatchScenarioDifficulty ScenarioDifficulty = MatchScenarioDifficulty::Easy;
  std::string ScenarioId;
};

// The engine's present situation.
struct MatchState {
  TeamType LeadingTeam = TeamType::Home;
  MatchActionType ActionType = MatchActionType::Position;
  MatchPositionType PositionType = MatchPositionType::Offensive;
  FieldLocation BallLocation = FieldLocation::HomeTeamBase;
  hg::MatchPeriod MatchPeriod = hg::MatchPeriod::FirstHalf;
};

// What the engine reports about an action.
struct MatchActionArgs {
  float Time = 0;
  std::string PositionID;
  hg::TeamType TeamType = hg::TeamType::Home;
  hg::MatchActionType MatchActionType = hg::MatchActionType::Position;
  hg::MatchPositionType MatchPositionType = hg::MatchPositionType::Offensive;
  bool IsSuccess = false;
};

// A line queued for the narrator.
struct MatchActionDialogue {
  std::shared_ptr<DialogBundle> DialogueBundle;
  TeamType LeadingTeam = TeamType::Home;
  hg::MatchPeriod MatchPeriod = hg::MatchPeriod::FirstHalf;
  MatchActionImageType ActionImageType = MatchActionImageType::NONE;
  float Time = 0;
  // Who the line names already, so that it names nobody twice.
  std::vector<std::string> CharacterNames = {};
};

}  // namespace hg
