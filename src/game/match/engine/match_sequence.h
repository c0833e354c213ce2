#pragma once

#include <vector>

#include "game/match/engine/action_content.h"

namespace hg {

// Invents what happens between the scripted moments.
class MatchStrategy {
 public:
  virtual ~MatchStrategy() = default;
  // The caller gives the new action its time.
  virtual MatchAction SelectNextAction(const Match& match, const MatchAction& previousAction) const = 0;
};

// The stronger side has more of the play. Its shots never go in, since every goal is scripted.
class RandomMatchStrategy final : public MatchStrategy {
 public:
  MatchAction SelectNextAction(const Match& match, const MatchAction& previousAction) const override;
};

// The time line of one match: every goal and scenario of the rules, with invented play in between.
class MatchSequence {
 public:
  // The actions have no content yet.
  MatchSequence(const Match& match, const MatchRules& rules, const MatchStrategy& strategy);

  // In the order of play.
  std::vector<MatchAction>& Actions(MatchPeriod period);
  bool IsActionExist(int index, MatchPeriod period) { return index >= 0 && index < std::ssize(Actions(period)); }
  // Null past the end of the half.
  MatchAction* GetAction(int index, MatchPeriod period);
  // Nothing calls these two.
  float GetActionTime(int index, MatchPeriod period) { return Actions(period).at(index).Time; }
  MatchAction& GetRandomAction();
  TeamType StartingTeam() const { return _startingTeam; }

  MatchScenarioList SelectedScenarios;

 private:
  void GenerateScriptedActions(const Match& match, const MatchRules& rules);
  void GenerateMatchActions(MatchPeriod period, const Match& match, const MatchRules& rules,
                            const MatchStrategy& strategy);
  void DecideImportantActions(const MatchRules& rules);

  std::vector<MatchAction> _firstHalfActions;
  std::vector<MatchAction> _secondHalfActions;
  std::vector<MatchAction> _scriptedActions;
  std::size_t _scriptedActionIndex = 0;
  TeamType _startingTeam = TeamType::Home;
};

}  // namespace hg
