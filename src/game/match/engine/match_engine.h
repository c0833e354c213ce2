#pragma once

#include <memory>

#include "engine/base/event.h"
#include "game/match/engine/action_selectors.h"
#include "game/match/engine/match_sequence.h"
#include "game/scenarios/scenario_data.h"

namespace hg {

enum class MatchRatingPosition {
  Goal,
  EnterGoalPosition,
  SuccessfulMinigame,
  SuccessfulTackle,
  FailedTackle,
  FailedMinigame,
  MissedGoal,
};

// The player's mark for the match, in tenths.
class MatchRatingController {
 public:
  explicit MatchRatingController(float playerRating = 0, float minRating = 0, float maxRating = 10);

  void AddRating(MatchRatingPosition position);
  float PlayerRating() const { return _playerRating; }

 private:
  void Set(float rating);

  float _playerRating = 0;
  float _minRating;
  float _maxRating;
};

// What a match needs to know of the player, and whom it tells what to narrate.
class IMatchHost {
 public:
  virtual ~IMatchHost() = default;
  virtual float PlayerMatchCondition() const = 0;
  virtual bool HasMatchEnergy() const = 0;
  // The chance that an ordinary action becomes the player's; negative without energy.
  virtual float GetPlayerPositionRate() const = 0;
  virtual void DecreaseEnergy() = 0;
  virtual void PositionStart(const MatchAction& action) = 0;
  virtual void ScenarioEnded(const MatchAction& action, ScenarioResult result) = 0;
  virtual void PlayerCameOn() = 0;
};

// Plays one match along its time line. Positions are settled at once; for a scenario it stands still until it is told
// the result. Destroying it returns its audio sources.
class MatchEngine final : public Object {
 public:
  // A player in worse condition starts on the bench.
  static constexpr float kStartingCondition = 60;

  // `firstSelector` fills the time line in advance; each action is chosen anew when its turn comes.
  MatchEngine(IMatchHost& host, std::shared_ptr<Match> match, const MatchData& matchData,
              std::unique_ptr<MatchStrategy> strategy, MatchActionSelector& firstSelector);

  // Advances by the frame's seconds, unless an action is running.
  void UpdateMatchEngine(float deltaTime);
  void ProgressTime(float minutes);
  void StartSecondHalf();
  void ScenarioFinished(ScenarioResult result);
  void ReplayScenario();
  // A blank id is silence.
  void RequestPlayAudio(MatchAudioChannelType audioChannel, std::string_view clipID);
  // Nothing calls these two. The time line is planned at kick-off, so a later strategy does not change it.
  void SetMatchStrategy(std::unique_ptr<MatchStrategy> strategy) { _strategy = std::move(strategy); }
  void SetActionSelector(std::unique_ptr<MatchActionSelector> selector) { _actionSelector = std::move(selector); }

  IMatchHost& Host() const { return _host; }
  Match& GetMatch() const { return *_match; }
  MatchSequence& Sequence() { return _sequence; }
  const MatchState& CurrentState() const { return _currentState; }
  // The actions are null, and the next one's index and time -1, while there is none.
  const MatchAction* CurrentAction() const { return _currentAction; }
  const MatchAction* LastPlayedScenario() const { return _lastPlayedScenario; }
  const MatchAction* NextAction() const { return _nextAction; }
  int NextActionIndex() const { return _nextAction ? _nextActionIndex : -1; }
  float NextActionTime() const { return _nextAction ? _nextAction->Time : -1; }
  float CurrentActionTime() const { return _currentActionTime; }
  // While a scenario runs, and for good after full time.
  bool IsBusy() const { return _isBusy; }
  bool IsPlayerInMatch() const { return _isPlayerInMatch; }

  // Match minutes per second.
  float TimeMultiplier = 1;
  hg::MatchRatingController MatchRatingController{5};

  Event<const MatchActionArgs&> MatchActionStarted;
  Event<const MatchActionArgs&> MatchActionFinished;
  Event<const MatchScenarioData&> MatchScenarioStart;
  // With the scoring side, and whether a scenario of the player's decided it.
  Event<TeamType, bool> GoalScored;
  Event<> FirstPeriodFinished;
  Event<> MatchFinished;

 private:
  void ChooseNextAction();
  void CheckAndStartNextAction();
  void StartAction(MatchAction& action);
  // False when the player is on the bench and the action is not for him yet.
  bool TakePart(const MatchAction& action);
  void StartPosition(const MatchAction& action);
  void PositionFinished(bool success);
  void StartScenario(const MatchAction& action);
  void CountScenario(ScenarioResult result);
  void AddShotOnTarget(TeamType team);
  void ScoredGoal(TeamType team, bool playerGoal);
  void OnMatchActionFinished(const MatchActionArgs& args);
  void FinishFirstPeriod();
  void FinishMatch();
  void PlayWhistleSound();

  IMatchHost& _host;
  std::shared_ptr<Match> _match;
  std::unique_ptr<MatchStrategy> _strategy;
  MatchSequence _sequence;
  std::unique_ptr<MatchActionSelector> _actionSelector = std::make_unique<EnergyAdaptorActionSelector>();
  MatchAudioChannel _ambienceAudioChannel;
  MatchAudioChannel _sfxAudioChannel;
  MatchState _currentState;
  MatchAction* _currentAction = nullptr;
  MatchAction* _nextAction = nullptr;
  const MatchAction* _lastPlayedScenario = nullptr;
  int _nextActionIndex = 0;
  float _currentActionTime = 0;
  // Of the second half; -1 when no substitution is planned there.
  int _substituteScenarioIndex = -1;
  bool _isPlayerInMatch;
  bool _isBusy = false;
  bool _isChecking = false;
  bool _isPeriodOver = false;
};

}  // namespace hg
