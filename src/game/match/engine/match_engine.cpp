/*
 * Runs a match as a clock that works through a planned sequence of actions. The constructor gives
 * the actions their first content, and each update moves the clock and starts what is due. A
 * running action sets the busy flag, which stops the clock until PositionFinished or
 * ScenarioFinished records the outcome and moves on to the next action. When a half has no actions
 * left, its event is raised, and after the first half the engine waits for StartSecondHalf. The
 * action index counts within the current half.
 */
#include "game/match/engine/match_engine.h"

#include <algorithm>

#include "engine/base/text.h"

namespace hg {
namespace {

constexpr char kAmbienceAudioID[] = "Match_Ambience";
constexpr char kSFXAudioID[] = "Match_SFX";
constexpr char kWhistleSoundID[] = "FootballStart";
constexpr char kScenarioPositionID[] = "scenario";
constexpr float kMinAudioDelay = 0.5f;
constexpr float kHalfTimeMinute = 45;

float ChangeOf(MatchRatingPosition position) {
  switch (position) {
    case MatchRatingPosition::Goal:
      return 1;
    case MatchRatingPosition::EnterGoalPosition:
      return 0.2f;
    case MatchRatingPosition::SuccessfulMinigame:
    case MatchRatingPosition::SuccessfulTackle:
      return 0.5f;
    case MatchRatingPosition::FailedTackle:
    case MatchRatingPosition::FailedMinigame:
      return -0.5f;
    case MatchRatingPosition::MissedGoal:
      return -1;
  }
  return 0;
}

// Scenario actions of difficulty None do not need the player on the pitch and do not enter his
// statistics.
bool IsPlayable(const MatchAction& action) {
  return action.ActionType == MatchActionType::Scenario && action.ScenarioDifficulty != MatchScenarioDifficulty::None;
}

// Scenarios share one fixed ID. A position action without content reports an empty one.
MatchActionArgs ReportOf(const MatchAction& action, float time, bool success) {
  MatchActionArgs args{time, kScenarioPositionID, action.LeadingTeam, action.ActionType, action.PositionType, success};
  if (action.ActionType == MatchActionType::Position) {
    args.PositionID = action.MatchPosition ? action.MatchPosition->PositionID : std::string();
  }
  return args;
}

}  // namespace

MatchRatingController::MatchRatingController(float playerRating, float minRating, float maxRating)
    : _minRating(minRating), _maxRating(maxRating) {
  Set(playerRating);
}

void MatchRatingController::AddRating(MatchRatingPosition position) {
  Set(_playerRating + ChangeOf(position));
}

void MatchRatingController::Set(float rating) {
  // Limits first, then rounds to one decimal: 6.27 becomes 62.7, then 63, then 6.3. With a maximum
  // of 10, 9.7 plus 0.5 stays at 10.
  _playerRating = Round(Clamp(rating, _minRating, _maxRating) * 10) / 10;
}

MatchEngine::MatchEngine(IMatchHost& host, std::shared_ptr<Match> match, const MatchData& matchData,
                         std::unique_ptr<MatchStrategy> strategy, MatchActionSelector& firstSelector)
    : _host(host),
      _match(std::move(match)),
      _strategy(std::move(strategy)),
      _sequence(*_match, matchData.MatchRules, *_strategy),
      _ambienceAudioChannel(kAmbienceAudioID, kMinAudioDelay),
      _sfxAudioChannel(kSFXAudioID, kMinAudioDelay),
      _isPlayerInMatch(host.PlayerMatchCondition() >= kStartingCondition) {
  _match->MatchStats.UpdatePlayerRating(MatchRatingController.PlayerRating());
  // The given selector serves only this first pass. ChooseNextAction selects again with the
  // engine's own selector when an action's turn comes.
  for (const MatchPeriod period : {MatchPeriod::FirstHalf, MatchPeriod::SecondHalf}) {
    for (MatchAction& action : _sequence.Actions(period)) {
      firstSelector.SelectActionContent(*this, action, _sequence.SelectedScenarios);
    }
  }
  const std::vector<MatchAction>& secondHalf = _sequence.Actions(MatchPeriod::SecondHalf);
  // Remembers where in the second half the substitution stands, so that TakePart can tell whether
  // a benched player may come on.
  const auto substitution = std::ranges::find(secondHalf, PlayerScenarioMarker::kSubstitute, &MatchAction::ScenarioId);
  if (substitution != secondHalf.end()) {
    _substituteScenarioIndex = static_cast<int>(substitution - secondHalf.begin());
  }
  ChooseNextAction();
  PlayWhistleSound();
}

void MatchEngine::UpdateMatchEngine(float deltaTime) {
  ProgressTime(deltaTime * TimeMultiplier);
}

void MatchEngine::ProgressTime(float minutes) {
  // Time passes only between actions, and not after a half has ended.
  if (!_isBusy && !_isPeriodOver) {
    _match->ProgressTime(minutes);
    CheckAndStartNextAction();
  }
}

void MatchEngine::StartSecondHalf() {
  if (_currentState.MatchPeriod == MatchPeriod::SecondHalf) {
    return;
  }
  PlayWhistleSound();
  _currentState.MatchPeriod = MatchPeriod::SecondHalf;
  _isPeriodOver = false;
  // The clock and the start of the possession count both return to 45, so a first action at minute
  // 50 adds 5 minutes of possession.
  _match->MatchStats.CurrentTime = kHalfTimeMinute;
  _currentActionTime = kHalfTimeMinute;
  // The period and the index must both be set before the next action is looked up.
  _nextActionIndex = 0;
  ChooseNextAction();
}

void MatchEngine::ChooseNextAction() {
  // Null means that the half has no more actions, and CheckAndStartNextAction ends the period on
  // it.
  _nextAction = _sequence.GetAction(_nextActionIndex, _currentState.MatchPeriod);
  if (_nextAction) {
    _actionSelector->SelectActionContent(*this, *_nextAction, _sequence.SelectedScenarios);
  }
}

void MatchEngine::CheckAndStartNextAction() {
  // A position that finishes at once comes back here; the loop below carries on for it.
  if (std::exchange(_isChecking, true)) {
    return;
  }
  const ScopeExit done(this, [this] { _isChecking = false; });
  // One large step can cover several actions. If the clock jumps from 10 to 20, positions at 12
  // and 18 run in order, as long as the first finishes at once.
  while (!_isBusy && _nextAction && _match->MatchStats.CurrentTime >= _nextAction->Time) {
    // The time since the last action belongs to the team that led it. This must run before
    // StartAction overwrites the state and the time.
    _match->MatchStats.AddBallPossesion(_currentState.LeadingTeam, _nextAction->Time - _currentActionTime);
    StartAction(*_nextAction);
  }
  // A running action is still the next action, so the half cannot end under it. The exchange makes
  // the end of a half happen once.
  if (_nextAction || std::exchange(_isPeriodOver, true)) {
    return;
  }
  if (_currentState.MatchPeriod == MatchPeriod::FirstHalf) {
    FinishFirstPeriod();
  } else {
    FinishMatch();
  }
}

void MatchEngine::StartAction(MatchAction& action) {
  _currentState = {action.LeadingTeam, action.ActionType, action.PositionType, action.BallLocation,
                   _currentState.MatchPeriod};
  _currentAction = &action;
  _currentActionTime = action.Time;
  // A skipped action raises no event and costs no energy.
  if (!TakePart(action)) {
    ++_nextActionIndex;
    ChooseNextAction();
    return;
  }
  // The flag and the event come before the start, because a position may finish inside
  // StartPosition. Set afterwards, the flag would stay on and stop the match.
  _isBusy = true;
  MatchActionStarted.Raise(ReportOf(action, action.Time, action.IsSuccess));
  if (action.ActionType == MatchActionType::Position) {
    StartPosition(action);
  } else {
    // Takes back the overshoot: a scenario due at 30 is played at 30 even if the clock had reached
    // 30.4.
    _match->MatchStats.CurrentTime = action.Time;
    _lastPlayedScenario = &action;
    StartScenario(action);
  }
}

bool MatchEngine::TakePart(const MatchAction& action) {
  if (!_isPlayerInMatch && IsPlayable(action)) {
    // With the substitution at index 4, a playable scenario at index 2 is skipped for a benched
    // player, while one at index 5 brings him on.
    if (_currentState.MatchPeriod == MatchPeriod::FirstHalf || _nextActionIndex < _substituteScenarioIndex) {
      return false;
    }
    _isPlayerInMatch = true;
    _host.PlayerCameOn();
  }
  // Once he is on the pitch, positions cost him energy as well as scenarios.
  if (_isPlayerInMatch) {
    _host.DecreaseEnergy();
  }
  return true;
}

void MatchEngine::StartPosition(const MatchAction& action) {
  if (!action.MatchPosition) {
    // With nothing to evaluate, the planned outcome stands.
    PositionFinished(action.IsSuccess);
    return;
  }
  _host.PositionStart(action);
  action.MatchPosition->EvaluatePosition(*this, action, Bind(this, &MatchEngine::PositionFinished));
}

void MatchEngine::PositionFinished(bool success) {
  const MatchAction& action = *_currentAction;
  MatchActionArgs report = ReportOf(action, _match->MatchStats.CurrentTime, success);
  if (const MatchPosition* position = action.MatchPosition.get()) {
    // The position may be of another type than the action asked for, and its own type decides
    // whether a success is a goal.
    report.MatchPositionType = position->PositionType();
    if (success) {
      position->HandleSuccess(*this, action.LeadingTeam);
    } else {
      position->HandleFail(*this, action.LeadingTeam);
    }
    if (action.IsImportantAction && success) {
      position->PlaySuccessAudio(*this);
    } else if (action.IsImportantAction) {
      position->PlayFailAudio(*this);
    }
  }
  if (success && report.MatchPositionType == MatchPositionType::GoalAttemp) {
    ScoredGoal(action.LeadingTeam, false);
  }
  // Comes last, as it chooses the next action and may start it before returning.
  OnMatchActionFinished(report);
}

void MatchEngine::StartScenario(const MatchAction& action) {
  // The player's team comes first in the event. The scenario must be set, which the base selector
  // ensures by turning actions without one into positions.
  MatchScenarioStart.Raise({_match->GetTeamStats(_match->PlayersTeam()).TeamData,
                            _match->GetTeamStats(_match->OpponentTeam()).TeamData,
                            action.MatchScenario->GetScenarioData()});
}

// Only raises the start event again. The clock, the index and the statistics stay as they are.
void MatchEngine::ReplayScenario() {
  if (_lastPlayedScenario) {
    StartScenario(*_lastPlayedScenario);
  }
}

void MatchEngine::ScenarioFinished(ScenarioResult result) {
  // Drops a result that arrives when no action is running or the half is over.
  if (!_isBusy || _isPeriodOver) {
    return;
  }
  const MatchAction& action = *_currentAction;
  _host.ScenarioEnded(action, result);
  if (IsPlayable(action)) {
    CountScenario(result);
  } else if (action.ScenarioId == PlayerScenarioMarker::kSubstitute) {
    _host.PlayerCameOn();
  }
  MatchActionArgs report = ReportOf(action, _match->MatchStats.CurrentTime, result == ScenarioResult::Goal);
  report.MatchPositionType = MatchPositionType::GoalAttemp;
  OnMatchActionFinished(report);
}

void MatchEngine::CountScenario(ScenarioResult result) {
  MatchStats& stats = _match->MatchStats;
  const TeamType own = _match->PlayersTeam();
  // AddRating changes only the controller, so the rating is carried to the statistics here.
  stats.UpdatePlayerRating(MatchRatingController.PlayerRating());
  // Tested before the exact comparisons, so a result with the Goal flag counts as the player's own
  // goal and skips them.
  if (HasFlag(result, ScenarioResult::Goal)) {
    ScoredGoal(own, true);
    stats.AddPlayerGoalCount(1);
    stats.AddPlayerShootOnTarget(1);
  } else if (result == ScenarioResult::AssistAndGoal) {
    ScoredGoal(own, true);
  } else if (result == ScenarioResult::TackleFailedWithGoal) {
    // The second argument marks a goal from a played scenario, even when the opponent scores it.
    ScoredGoal(_match->OpponentTeam(), true);
  } else if (result == ScenarioResult::MissedOffTarget) {
    stats.AddTotalAttemps(own, 1);
    stats.AddPlayerShootOffTarget(1);
  } else if (result == ScenarioResult::MissedOnTarget) {
    AddShotOnTarget(own);
    stats.AddPlayerShootOnTarget(1);
  }
  stats.AddPlayerScenarioCount(1, IsSuccessful(result));
}

void MatchEngine::AddShotOnTarget(TeamType team) {
  _match->MatchStats.AddShootOnTarget(team, 1);
  _match->MatchStats.AddTotalAttemps(team, 1);
}

void MatchEngine::ScoredGoal(TeamType team, bool playerGoal) {
  // A goal is also a shot on target and an attempt, so callers must not add those for the team
  // again.
  AddShotOnTarget(team);
  _match->MatchStats.AddScore(team, 1);
  GoalScored.Raise(team, playerGoal);
}

void MatchEngine::OnMatchActionFinished(const MatchActionArgs& args) {
  _isBusy = false;
  ++_nextActionIndex;
  // The next action is ready before listeners hear of the finished one. It can start only after
  // they have returned, through the check below.
  ChooseNextAction();
  MatchActionFinished.Raise(args);
  CheckAndStartNextAction();
}

void MatchEngine::FinishFirstPeriod() {
  PlayWhistleSound();
  FirstPeriodFinished.Raise();
}

void MatchEngine::FinishMatch() {
  PlayWhistleSound();
  // Nothing should run after the final whistle, so the engine stays busy.
  _isBusy = true;
  MatchFinished.Raise();
}

void MatchEngine::RequestPlayAudio(MatchAudioChannelType audioChannel, std::string_view clipID) {
  // Blank IDs are ignored, which lets content leave a sound out.
  if (!Trim(clipID).empty()) {
    (audioChannel == MatchAudioChannelType::SFX ? _sfxAudioChannel : _ambienceAudioChannel).RequestPlay(clipID);
  }
}

void MatchEngine::PlayWhistleSound() {
  // Shares the effects channel and its minimum delay, so a whistle right after another effect is
  // dropped.
  RequestPlayAudio(MatchAudioChannelType::SFX, kWhistleSoundID);
}

}  // namespace hg
