#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/scene/wired_event.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/scenarios/scenario_data.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/world/setup/game_world.h"

namespace hg {

class FadeHandler;
class FillerSequenceHandler;
class Football;
class FootballTimelineController;
class Goal;
class GoalKeeper;
class ITrackActor;
class IUIElement;
class MinigameSequenceHandler;
class SequenceHandlerBase;
class ShootingSequenceHandler;
class TimelineDirector;

// Whoever starts chains, and can start the last one again when the player takes a replay.
class IScenarioReplayer {
 public:
  virtual ~IScenarioReplayer() = default;
  virtual void ReplayScenario() = 0;
};

// Plays one moment of a match as a chain of scenarios (lead-in, the moment itself, its aftermath) and reports one
// result for the whole chain.
class FootballScenarioManager final : public Component,
                                      public IWorldSystemToGameWorld,
                                      public IPausable,
                                      public ISlowable {
 public:
  static void Describe(Type<FootballScenarioManager>& type);

  // Starts a chain. When OnMainScenarioFinished has come, the caller ends it with ClearScenario.
  void Initialize(MatchScenarioData matchData);
  void ClearScenario();

  // The two answers to the replay offer.
  void OnScenarioReplayRequested();
  void OnScenarioFail();

  // Freeze and release the timeline and the waits between scenarios.
  void Wait();
  void Continue();

  void Register(ITrackActor& actor);
  void UnRegister(const ITrackActor& actor);
  // Null when the scenario has none.
  Handle<Football> GetFootball() const;
  Handle<GoalKeeper> GetGoalKeeper() const;
  Handle<Goal> GetGoal() const { return _goal; }
  const std::shared_ptr<FootballScenarioData>& CurrentScenario() const { return _currentScenario; }
  int MinigameCount() const { return _minigameCount; }

  // Also queues the follow-up that fits. None changes nothing.
  void SetResult(ScenarioResult result);
  void OnSequenceEnded();

  // Timeline signals.
  void OnShootingSequenceStarted();
  void OnMinigameSequenceStarted();
  void OnFillerSequenceStarted();
  void OnFadeSignal();
  void OnInjuredSignal() { OnInjured.Raise(); }

  void Init() override {}
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void Pause() override;
  void Resume() override;
  void SlowDown(float timeScale) override { SetTimelineSpeed(timeScale); }
  void ResetSlowMotion() override { SetTimelineSpeed(1); }

  Handle<TimelineDirector> TimeLine;
  Handle<FootballTimelineController> TimeLineInitializer;
  bool ReplayEnabled = false;
  // Replays the latest shot without input.
  bool ReplayActive = false;
  // Whether the game's pause freezes the scenario.
  bool CanPause = true;

  Event<const std::shared_ptr<FootballScenarioData>&> OnAScenarioFinished;
  Event<> OnInitialScenarioStarted;
  Event<> OnInjured;
  Event<ScenarioResult> OnMainScenarioFinished;

  WiredEvent<> OnShootingStartedEvent;
  WiredEvent<> OnShootingEndedEvent;
  WiredEvent<> OnMinigameFinishedSuccessfully;
  WiredEvent<> OnMinigameFinishedFailed;
  WiredEvent<> OnShootingFinishedSuccessfully;
  WiredEvent<> OnShootingFinishedFailed;
  WiredEvent<> OnEnterGoalPosition;
  WiredEvent<> OnTackleSuccessfully;
  WiredEvent<> OnTackleFailed;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void StartAnimation();
  void ConnectActors();
  void PrepareHandlers();
  void StartSequence(SequenceHandlerBase& handler);
  void RemoveAllCallbacks();
  void ClearHandlers();
  void EnqueueOnce(const std::shared_ptr<FootballScenarioData>& scenario);
  void SetTimelineSpeed(float speed);
  // Fades out, clears the stage and waits a moment; then runs `next` and fades in.
  void ChangeScene(std::function<void()> next);
  void BroadcastResult(ScenarioResult result);

  void OnShootingSuccess(ScenarioResult result);
  void OnShootingFail(ScenarioResult result);
  void OnMinigameSuccess(ScenarioResult result);
  void OnMinigameFail(ScenarioResult result);
  void OnFillerSuccess(ScenarioResult result) { Conclude(result); }
  void OnFillerFail(ScenarioResult result);
  void Conclude(ScenarioResult result);
  // `announcement` is raised if the failure comes to stand.
  void OfferReplayOrFail(ScenarioResult result, const WiredEvent<>* announcement, bool canOffer);

  Handle<FadeHandler> _fadeHandler;
  Handle<ShootingSequenceHandler> _shootingHandler;
  Handle<MinigameSequenceHandler> _minigameHandler;
  Handle<FillerSequenceHandler> _fillerHandler;
  Handle<IUIElement> _matchScenarioReplayCanvas;
  Handle<IScenarioReplayer> _matchEngineManager;
  Handle<Goal> _goal;

  MatchScenarioData _matchData;
  std::deque<std::shared_ptr<FootballScenarioData>> _scenarioQueue;
  std::shared_ptr<FootballScenarioData> _currentScenario;
  std::vector<Handle<ITrackActor>> _actorsInScene;
  Handle<SequenceHandlerBase> _currentSequenceHandler;
  Scope _playerListening;
  ScenarioResult _result = ScenarioResult::None;
  int _minigameCount = 0;
  bool _isEndSequenceActive = false;

  // Set while a failure waits for the answer to the replay offer.
  std::function<void()> _scenarioFailDelegate;
  int _replayLimit = 0;
  int _currentReplayCounter = 0;

  // Set between Wait and Continue.
  std::optional<float> _speedBeforeWait;
  Tween _waitTween;
  Tween _fadeTween;
  CameraBlend _cameraDefaultBlend;
};

}  // namespace hg
