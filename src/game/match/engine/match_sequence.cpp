/*
 * Builds the two action lists of a match while the object is constructed. The rules' scenarios and
 * goals first become one list sorted by time. Each half is then walked from its kick-off, taking
 * the next scripted moment when it is near and asking the strategy for a move when it is not. The
 * index into the scripted list carries over from the first half to the second, so the halves must
 * be generated in that order. A last pass over both lists picks the invented moves that are
 * narrated.
 */
#include "game/match/engine/match_sequence.h"

#include <algorithm>

#include "game/core/helpers/random_picks.h"
#include "game/football/records/team.h"

namespace hg {
namespace {

constexpr float kFirstHalfStart = 1;
constexpr float kSecondHalfStart = 46;
// Keeps the walk moving under rules whose gaps are zero.
constexpr float kShortestStep = 0.1f;

// True with the chance that the side's share of both sides' power gives.
bool Prevails(const Match& match, TeamType team) {
  // With powers of 60 and 40 the draw runs from 0 to 100, and the stronger side prevails on
  // anything up to 60, so about 60 times in 100.
  const float own = match.MatchStats.GetTeamStats(team).TeamData->StatData.OverallPower;
  const float other = match.MatchStats.GetOpponentTeamStats(team).TeamData->StatData.OverallPower;
  return own >= Rng().Range(0.0f, own + other);
}

// Leaves IsSuccess alone: the loops for goals set it, while a player's scenario gets its result
// when it is played. Being important from the start keeps it out of the choice in
// DecideImportantActions.
MatchAction ScriptedAttempt(TeamType team, float time) {
  MatchAction action;
  action.Time = time;
  action.IsImportantAction = true;
  action.LeadingTeam = team;
  action.PositionType = MatchPositionType::GoalAttemp;
  action.BallLocation = Match::GetOpponentTeamBaseLocation(team);
  return action;
}

}  // namespace

MatchAction RandomMatchStrategy::SelectNextAction(const Match& match, const MatchAction& previousAction) const {
  MatchAction action;
  action.LeadingTeam = Prevails(match, TeamType::Home) ? TeamType::Home : TeamType::Away;
  // A shot needs a build-up: the same side must have led the move before, and that move must have
  // been a successful offensive one.
  if (action.LeadingTeam == previousAction.LeadingTeam && previousAction.IsSuccess &&
      previousAction.PositionType == MatchPositionType::Offensive) {
    action.PositionType = MatchPositionType::GoalAttemp;
    action.BallLocation = Match::GetOpponentTeamBaseLocation(action.LeadingTeam);
  } else {
    action.BallLocation = GetRandomEnumValue<FieldLocation>();
    // The leading side is drawn against its opponent a second time. With powers of 60 and 40, the
    // weaker side succeeds in about 40 of 100 such moves that it leads.
    action.IsSuccess = Prevails(match, action.LeadingTeam);
  }
  return action;
}

MatchSequence::MatchSequence(const Match& match, const MatchRules& rules, const MatchStrategy& strategy) {
  GenerateScriptedActions(match, rules);
  // Must be drawn before either half is generated, since both kick-offs depend on it: the other
  // side opens the second half.
  _startingTeam = Rng().Value() > 0.5f ? TeamType::Away : TeamType::Home;
  GenerateMatchActions(MatchPeriod::FirstHalf, match, rules, strategy);
  GenerateMatchActions(MatchPeriod::SecondHalf, match, rules, strategy);
  DecideImportantActions(rules);
}

std::vector<MatchAction>& MatchSequence::Actions(MatchPeriod period) {
  return period == MatchPeriod::FirstHalf ? _firstHalfActions : _secondHalfActions;
}

MatchAction* MatchSequence::GetAction(int index, MatchPeriod period) {
  return IsActionExist(index, period) ? &Actions(period)[index] : nullptr;
}

MatchAction& MatchSequence::GetRandomAction() {
  // Each half holds at least its kick-off once the constructor is done, so neither list is empty
  // here.
  std::vector<MatchAction>& actions = Rng().Value() <= 0.5f ? _firstHalfActions : _secondHalfActions;
  return actions[Rng().Range(0, static_cast<int>(actions.size()))];
}

void MatchSequence::GenerateScriptedActions(const Match& match, const MatchRules& rules) {
  for (const PlayerScenarioMarker& marker : rules.PlayerScenarioMarkers) {
    MatchAction& action = _scriptedActions.emplace_back(ScriptedAttempt(match.PlayersTeam(), marker.Time));
    action.ActionType = MatchActionType::Scenario;
    action.ScenarioDifficulty = marker.Difficulty;
    action.ScenarioId = marker.ScenarioId;
  }
  for (const float time : rules.AllyScoreTimes) {
    _scriptedActions.emplace_back(ScriptedAttempt(match.PlayersTeam(), time)).IsSuccess = true;
  }
  for (const float time : rules.OpponentScoreTimes) {
    _scriptedActions.emplace_back(ScriptedAttempt(match.OpponentTeam(), time)).IsSuccess = true;
  }
  // A stable sort keeps the order of the loops above for equal times: the player's scenario, then
  // his side's goal, then the opponent's.
  std::ranges::stable_sort(_scriptedActions, {}, &MatchAction::Time);
}

void MatchSequence::GenerateMatchActions(MatchPeriod period, const Match& match, const MatchRules& rules,
                                         const MatchStrategy& strategy) {
  const bool isFirstHalf = period == MatchPeriod::FirstHalf;
  const float endTime = isFirstHalf ? rules.MatchDuration / 2 : rules.MatchDuration;
  const Vec2 gap = rules.DurationBetweenActions;
  std::vector<MatchAction>& actions = Actions(period);

  MatchAction kickOff;
  kickOff.Time = isFirstHalf ? kFirstHalfStart : kSecondHalfStart;
  kickOff.LeadingTeam = isFirstHalf ? _startingTeam : GetOpponentTeamType(_startingTeam);
  kickOff.BallLocation = FieldLocation::Midfied;
  kickOff.IsSuccess = Rng().Value() <= 0.5f;
  actions.push_back(kickOff);

  const auto hasScripted = [this] { return _scriptedActionIndex < _scriptedActions.size(); };
  // One whose time has passed already happens now.
  const auto placeScripted = [&] {
    MatchAction action = _scriptedActions[_scriptedActionIndex++];
    // Keeps the times of a half ascending: a marker at minute 0.5 moves to the kick-off's minute
    // 1.
    action.Time = std::max(action.Time, actions.back().Time);
    actions.push_back(std::move(action));
  };
  while (actions.back().Time < endTime) {
    const float time = actions.back().Time;
    // Looking ahead by the longest gap keeps an ordinary step from jumping over a scripted moment.
    // With gaps of 2 to 5 and the last action at 20, a goal at 24 is placed now; one at 26 waits
    // while a move between 22 and 25 is invented.
    if (hasScripted() && _scriptedActions[_scriptedActionIndex].Time <= time + gap.y) {
      placeScripted();
    } else {
      const float step = std::max(Rng().Range(gap.x, gap.y), kShortestStep);
      actions.push_back(strategy.SelectNextAction(match, actions.back()));
      actions.back().Time = time + step;
    }
  }
  // Moments left over after the last half are still appended, so that no goal or scenario of the
  // rules is lost.
  while (!isFirstHalf && hasScripted()) {
    placeScripted();
  }
}

// The spacing is that of the whole count, of which the scripted moments take their share. The ordinary moves that are
// narrated therefore run out before the end, and the closing stages belong to the goals and the player's chances.
void MatchSequence::DecideImportantActions(const MatchRules& rules) {
  const auto scripted = static_cast<int>(rules.PlayerScenarioMarkers.size() + rules.AllyScoreTimes.size()) + 1;
  int remaining = rules.ImportantPositionCount - scripted;
  if (remaining < 0) {
    return;
  }
  // The count cannot be zero here: `scripted` is at least 1, so a count of zero has already
  // returned above.
  const float step = rules.MatchDuration / static_cast<float>(rules.ImportantPositionCount);
  const auto spacing = [step] { return Rng().Range(std::max(step - 1, 0.0f), step + 1); };
  float time = spacing();
  std::vector<MatchAction*> plain;
  for (const MatchPeriod period : {MatchPeriod::FirstHalf, MatchPeriod::SecondHalf}) {
    for (MatchAction& action : Actions(period)) {
      if (action.IsImportantAction) {
        continue;
      }
      // Zero still passes, which makes up for the extra one in `scripted`. With a count of 12,
      // three scenarios and two goals, `remaining` starts at 6 and up to seven moves are marked,
      // 12 in all. The step is then 7.5 minutes and each spacing 6.5 to 8.5.
      if (remaining >= 0 && action.Time >= time) {
        action.IsImportantAction = true;
        time += spacing();
        --remaining;
      } else {
        plain.push_back(&action);
      }
    }
  }
  // When the walk ends with some of the count unused, the rest is drawn from the moves it passed
  // over. The pointers hold because neither list grows any more.
  for (MatchAction* action : GenerateRandom(plain, remaining)) {
    action->IsImportantAction = true;
  }
}

}  // namespace hg
