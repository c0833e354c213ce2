#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type_info.h"
#include "game/football/records/team_type.h"

namespace hg {

class MatchPosition;
class MatchScenario;
class TeamData;

using MatchPositions = std::vector<std::shared_ptr<MatchPosition>>;

enum class MatchScenarioDifficulty { None = -1, Easy, Normal };
HG_ENUM(MatchScenarioDifficulty, None, Easy, Normal)

// A moment at which the player takes part.
struct PlayerScenarioMarker {
  // The scenario in which he comes off the bench.
  static constexpr const char* kSubstitute = "Substitute";

  static void Describe(Type<PlayerScenarioMarker>& type);

  // A match minute; 0 or less leaves it to the generator.
  float Time = 0;
  MatchScenarioDifficulty Difficulty = MatchScenarioDifficulty::Easy;
  // Empty allows any scenario of the difficulty.
  std::string ScenarioId;
};

// The course of a match, decided before kick-off. Times are match minutes.
struct MatchRules {
  float MatchDuration = 90;
  // The shortest and the longest step from one action to the next.
  Vec2 DurationBetweenActions{1, 3};
  int ImportantPositionCount = 15;
  // The ally is the player's side, or the home side when he does not play.
  std::vector<float> AllyScoreTimes;
  std::vector<float> OpponentScoreTimes;
  std::vector<PlayerScenarioMarker> PlayerScenarioMarkers;
  // The positioning his scenarios were planned for, when his stats planned them rather than content.
  std::optional<float> PlannedPositioning;
};

// What the stadium is asked to play. The player's own club comes from his team stat.
struct MatchData {
  TeamType PlayerTeam = TeamType::Home;
  std::shared_ptr<TeamData> OpponentTeam;
  // Both are offered beside the library's.
  MatchPositions OpponentTeamPositions;
  std::vector<std::shared_ptr<MatchScenario>> MatchScenarios;
  hg::MatchRules MatchRules;
};

// The request for the next stadium visit: Use<MatchSchedule>().MatchData. Null until somebody makes one.
struct MatchSchedule {
  std::shared_ptr<hg::MatchData> MatchData;
};

struct MatchSpeedPreset {
  static void Describe(Type<MatchSpeedPreset>& type);

  std::string PresetName = "1x";
  float Speed = 1;
};

}  // namespace hg
