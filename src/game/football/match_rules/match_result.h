#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "game/core/data/data_container.h"

namespace hg {

class MatchStats;

// Signals of a league match: at full time, and once the town map has loaded afterwards.
struct OnMatchFinished {
  std::shared_ptr<const hg::MatchStats> MatchStats;
};
struct OnExitMatch {
  std::shared_ptr<const hg::MatchStats> MatchStats;
};
// At kick-off, as his match takes him to the stadium and before it loads: what he was doing in town ends first.
struct OnLeavingForMatch {};

// Only requirement rules use Any.
enum class MatchResultType { Won, Draw, Lost, Any };
HG_ENUM(MatchResultType, Won, Draw, Lost, Any)

// How the score stands for the player's side.
MatchResultType ResultOf(const MatchStats& stats);

// What is remembered of a finished match.
struct MatchResultRecord {
  static void Describe(Type<MatchResultRecord>& type);
  static MatchResultRecord Of(const MatchStats& stats);

  std::vector<std::string> PlayedScenarios;
  int PlayerGoals = 0;
  int PlayerMisses = 0;
  MatchResultType Result = MatchResultType::Won;
  // 0 to 1.
  float ScenarioSuccessRate = 0;
  float PlayerRating = 0;
};

class PreviousMatchResultContainer final : public CustomDataContainer {
 public:
  static constexpr const char* kName = "PreviousMatchData";
  static void Describe(Type<PreviousMatchResultContainer>& type);

  MatchResultRecord Data;
};

}  // namespace hg
