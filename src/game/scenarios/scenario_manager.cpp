/*
 * Plays a match moment as a queue of scenarios on one timeline and reports one result when the
 * queue runs out. Initialize queues the scenarios, and StartAnimation takes the front one,
 * connects the registered actors and prepares the handlers its type calls for. Outcomes go through
 * SetResult, which queues the matching follow-up, and OnSequenceEnded then moves on behind a fade
 * or broadcasts the result. A failure waits in _scenarioFailDelegate until it is replayed or left
 * to stand. Pausing keeps the timeline's speed in _speedBeforeWait.
 */
#include "game/scenarios/scenario_manager.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "game/core/runtime/cursor_service.h"
#include "game/scenarios/actors/football_timeline_controller.h"
#include "game/scenarios/actors/track_actors.h"
#include "game/scenarios/fade_handler.h"
#include "game/scenarios/sequences/sequence_handlers.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/services/ads/ads.h"
#include "game/services/remote_config/remote_config.h"
#include "game/ui/ui_element.h"
#include "game/world/camera/camera_manager.h"

namespace hg {
namespace {

// A scene change takes half a second to darken, one second in the dark and half a second to
// reveal.
constexpr float kFadeSeconds = 0.5f;
constexpr float kDarkSeconds = 1;

// Gives the first registered actor of the wanted type, or null. With two of a kind on stage,
// registration order decides.
template <class T>
Handle<T> FirstActor(const std::vector<Handle<ITrackActor>>& actors) {
  for (const Handle<ITrackActor>& actor : actors) {
    if (const Handle<T> found = actor.As<T>()) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

HG_REGISTER(IScenarioReplayer)

void FootballScenarioManager::Describe(Type<FootballScenarioManager>& type) {
  using Self = FootballScenarioManager;
  type.Field("timeLine", &Self::TimeLine).Field("timeLineInitializer", &Self::TimeLineInitializer);
  type.Field("fadeHandler", &Self::_fadeHandler).Field("shootingHandler", &Self::_shootingHandler);
  type.Field("minigameHandler", &Self::_minigameHandler).Field("fillerHandler", &Self::_fillerHandler);
  type.Field("matchScenarioReplayCanvas", &Self::_matchScenarioReplayCanvas);
  type.Field("matchEngineManager", &Self::_matchEngineManager).Field("goal", &Self::_goal);
  type.Field("replayEnabled", &Self::ReplayEnabled).Field("replayActive", &Self::ReplayActive);
  type.Field("canPause", &Self::CanPause);

  type.Field("onShootingStartedEvent", &Self::OnShootingStartedEvent);
  type.Field("onShootingEndedEvent", &Self::OnShootingEndedEvent);
  type.Field("onMinigameFinishedSuccessfully", &Self::OnMinigameFinishedSuccessfully);
  type.Field("onMinigameFinishedFailed", &Self::OnMinigameFinishedFailed);
  type.Field("onShootingFinishedSuccessfully", &Self::OnShootingFinishedSuccessfully);
  type.Field("onShootingFinishedFailed", &Self::OnShootingFinishedFailed);
  type.Field("onEnterGoalPosition", &Self::OnEnterGoalPosition);
  type.Field("onTackleSuccessfully", &Self::OnTackleSuccessfully).Field("onTackleFailed", &Self::OnTackleFailed);

  type.Method("OnShootingSequenceStarted", &Self::OnShootingSequenceStarted);
  type.Method("OnMinigameSequenceStarted", &Self::OnMinigameSequenceStarted);
  type.Method("OnFillerSequenceStarted", &Self::OnFillerSequenceStarted);
  type.Method("OnSequenceEnded", &Self::OnSequenceEnded).Method("OnFadeSignal", &Self::OnFadeSignal);
  type.Method("OnInjuredSignal", &Self::OnInjuredSignal);
}
HG_REGISTER(FootballScenarioManager, Component, IWorldSystemToGameWorld)

void FootballScenarioManager::Initialize(MatchScenarioData matchData) {
  // Checked before any state is touched, since the rest reads the scenario's settings and puts it
  // in the queue.
  if (!matchData.ScenarioData) {
    Fail("There is no scenario to play.");
  }
  _matchData = std::move(matchData);
  const std::shared_ptr<FootballScenarioData>& main = _matchData.ScenarioData;
  SlowMotionService::SetDuration(main->SlowMotionDuration);
  SlowMotionService::SetSlowAmount(main->SlowMotionAmount);
  _result = ScenarioResult::None;
  _scenarioQueue.clear();
  // The lead-in is left out of a replay. Otherwise a lead-in P and main scenario M give the queue
  // P, M; if M is won and has a follow-up S, S joins the queue and the result is broadcast after
  // it.
  if (main->PreScenario && !ReplayActive) {
    _scenarioQueue.push_back(main->PreScenario);
  }
  _scenarioQueue.push_back(main);
  OnInitialScenarioStarted.Raise();
  _minigameCount = 0;
  _replayLimit = RemoteConfig<AdConfig>().ScenarioReplayCount;
  StartAnimation();
}

void FootballScenarioManager::ClearScenario() {
  ClearHandlers();
  // The ball is found through _actorsInScene, so it has to be reset before that list is cleared
  // below.
  if (const Handle<Football> ball = GetFootball()) {
    ball->ResetSelf();
  }
  // Lets OnSequenceEnded work again for the next scenario.
  _isEndSequenceActive = false;
  _currentSequenceHandler = nullptr;
  _playerListening.Reset();
  TimeLineInitializer->ClearAssets();
  _actorsInScene.clear();
}

void FootballScenarioManager::OnScenarioReplayRequested() {
  // Taking the delegate out drops the failure without recording it. It also makes a second
  // request, or one with no failure pending, do nothing.
  if (!std::exchange(_scenarioFailDelegate, nullptr)) {
    return;
  }
  // Replays of plain filler and dialog scenarios do not use up the limit.
  if (_currentScenario->ScenarioType != ScenarioType::Filler && !_currentScenario->IsDialogScenario()) {
    ++_currentReplayCounter;
  }
  ChangeScene([this] { _matchEngineManager->ReplayScenario(); });
}

void FootballScenarioManager::OnScenarioFail() {
  // The delegate is emptied before it runs, so the same failure cannot be concluded twice. Once
  // the failure stands, the replay count starts again from zero.
  if (const std::function<void()> letStand = std::exchange(_scenarioFailDelegate, nullptr)) {
    letStand();
  }
  _currentReplayCounter = 0;
}

void FootballScenarioManager::Wait() {
  // A second Wait must not save the speed again: it would store the 0 set by the first, and
  // Continue would leave the timeline frozen.
  if (TimeLine->IsPlaying() && !_speedBeforeWait) {
    _speedBeforeWait = TimeLine->Speed();
    TimeLine->SetSpeed(0);
  }
  _waitTween.Pause();
  _fadeTween.Pause();
}

void FootballScenarioManager::Continue() {
  // The saved speed is taken out even if the timeline has stopped, so it cannot be applied to a
  // later one.
  if (const std::optional<float> speed = std::exchange(_speedBeforeWait, std::nullopt);
      speed && TimeLine->IsPlaying()) {
    TimeLine->SetSpeed(*speed);
  }
  _waitTween.Play();
  _fadeTween.Play();
}

void FootballScenarioManager::Register(ITrackActor& actor) {
  _actorsInScene.emplace_back(&actor);
}

void FootballScenarioManager::UnRegister(const ITrackActor& actor) {
  std::erase_if(_actorsInScene, [&actor](const Handle<ITrackActor>& other) { return other.Get() == &actor; });
}

Handle<Football> FootballScenarioManager::GetFootball() const {
  return FirstActor<Football>(_actorsInScene);
}

Handle<GoalKeeper> FootballScenarioManager::GetGoalKeeper() const {
  return FirstActor<GoalKeeper>(_actorsInScene);
}

void FootballScenarioManager::SetResult(ScenarioResult result) {
  // None means that nothing was decided, so an earlier result stays. Otherwise the latest result
  // replaces the one before.
  if (result == ScenarioResult::None) {
    return;
  }
  _result = result;
  const FootballScenarioData& main = *_matchData.ScenarioData;
  if (IsSuccessful(result)) {
    std::erase(_scenarioQueue, main.PostFailScenario);
    // A follow-up that reports success itself would otherwise queue itself again and never finish.
    if (main.PostSuccessScenario != _currentScenario) {
      EnqueueOnce(main.PostSuccessScenario);
    }
  }
  if (IsFailed(result)) {
    std::erase(_scenarioQueue, main.PostSuccessScenario);
    // Once the moment is lost, no handler may report another outcome for it.
    RemoveAllCallbacks();
    EnqueueOnce(main.PostFailScenario);
  }
}

void FootballScenarioManager::OnSequenceEnded() {
  // The end can be announced both by Conclude and by the player's animation, and the first one
  // wins. The flag stays set until ClearScenario.
  if (std::exchange(_isEndSequenceActive, true)) {
    return;
  }
  OnShootingEndedEvent.Raise();
  // The handler is taken out and tested in one step. Only a sequence begun through StartSequence
  // with the minigame handler adds to the count.
  if (std::exchange(_currentSequenceHandler, nullptr).As<MinigameSequenceHandler>()) {
    ++_minigameCount;
  }
  _playerListening.Reset();
  ClearHandlers();
  OnAScenarioFinished.Raise(_currentScenario);
  // SetResult has to run before this point, because a follow-up it adds decides whether the chain
  // goes on. When nothing is left, the stage is not cleared here.
  if (_scenarioQueue.empty()) {
    BroadcastResult(_result);
  } else {
    ChangeScene([this] { StartAnimation(); });
  }
}

void FootballScenarioManager::OnShootingSequenceStarted() {
  if (!ReplayActive) {
    SlowMotionService::SlowDown();
  }
  OnShootingStartedEvent.Raise();
  OnEnterGoalPosition.Raise();
  StartSequence(*_shootingHandler);
}

void FootballScenarioManager::OnMinigameSequenceStarted() {
  SlowMotionService::SlowDown();
  StartSequence(*_minigameHandler);
}

void FootballScenarioManager::OnFillerSequenceStarted() {
  SlowMotionService::SlowDown();
  StartSequence(*_fillerHandler);
}

void FootballScenarioManager::OnFadeSignal() {
  // Darkens and reveals the picture without changing scenario, so the timeline is not stopped
  // meanwhile. The wait in the dark has its own tween, which Wait and Continue hold and release.
  const auto fadeIn = [this] { _fadeHandler->FadeIn({}, kFadeSeconds); };
  _fadeHandler->FadeOut(Bind(this, [this, fadeIn] { _fadeTween = DelayedCall(this, kDarkSeconds, fadeIn); }),
                        kFadeSeconds);
}

void FootballScenarioManager::ConstructSystem() {
  // The old blend is kept so that DeconstructSystem can put it back. Between the two calls the
  // camera cuts with no blend time.
  _cameraDefaultBlend = MainCamera().GetCameraBlend();
  MainCamera().SetCameraBlend(BlendStyle::Cut, 0);
}

void FootballScenarioManager::DeconstructSystem() {
  MainCamera().SetCameraBlend(_cameraDefaultBlend);
}

void FootballScenarioManager::Pause() {
  if (CanPause) {
    Wait();
  }
}

void FootballScenarioManager::Resume() {
  if (CanPause) {
    Continue();
  }
}

void FootballScenarioManager::OnCreate() {
  RegisterToSlowMotionService();
  RegisterToPauseService();
}

void FootballScenarioManager::OnDestroy() {
  UnregisterFromSlowMotionService();
  // The stadium can be left from the pause menu in the middle of a slow moment.
  if (SlowMotionService::IsActive() && !App().IsShuttingDown()) {
    SlowMotionService::ResetTime();
  }
}

void FootballScenarioManager::StartAnimation() {
  CursorService::HideCursorRequest(this);
  // The queue must not be empty here. It holds only the scenarios still to come, as the one being
  // played is removed at once.
  _currentScenario = _scenarioQueue.front();
  _scenarioQueue.pop_front();
  TimeLineInitializer->Initialize(_matchData, _currentScenario);
  // The actors must have registered by now, because the ball, the keeper and the player are all
  // looked up in _actorsInScene.
  ConnectActors();
  PrepareHandlers();
  TimeLineInitializer->ResetAsset();
  // A speed saved for the previous scenario has to go first. If it stayed, Wait would take the new
  // timeline for one already halted and let it run.
  _speedBeforeWait.reset();
  TimeLine->Play();
  // A scenario can start while the game is paused, for example when a fade ends. Play has just set
  // it going, so it is halted again.
  if (PauseService::IsPaused()) {
    Pause();
  }
}

void FootballScenarioManager::ConnectActors() {
  if (const Handle<GoalKeeper> keeper = GetGoalKeeper()) {
    keeper->Initialize(*_goal, GetFootball());
  }
  for (const Handle<ITrackActor>& actor : _actorsInScene) {
    if (const Handle<FootballerTrackActor> footballer = actor.As<FootballerTrackActor>()) {
      footballer->SetFootball(GetFootball());
    } else if (const Handle<PlayerFootballerTrackActor> player = actor.As<PlayerFootballerTrackActor>()) {
      // The player's object needs a SequenceEndListener on itself or below it. Both subscriptions
      // hang on _playerListening, so resetting that ends them together.
      SequenceEndListener& listener = *player->Owner().GetComponentInChildren<SequenceEndListener>();
      listener.OnShootingStarted.Subscribe(&_playerListening, [this] { OnShootingSequenceStarted(); });
      listener.OnSequenceEnded.Subscribe(&_playerListening, [this] { OnSequenceEnded(); });
    }
  }
}

void FootballScenarioManager::PrepareHandlers() {
  using Self = FootballScenarioManager;
  const auto prepare = [this](SequenceHandlerBase& handler, auto onSuccess, auto onFail) {
    handler.Initialize(*this, _currentScenario);
    handler.OnSequenceSuccess.Subscribe(this, onSuccess);
    handler.OnSequenceFail.Subscribe(this, onFail);
  };
  const ScenarioType type = _currentScenario->ScenarioType;
  // The flags are tested one by one, so a scenario with both Minigame and Shooting has both
  // handlers ready. Handlers it does not use get no callbacks.
  if (HasFlag(type, ScenarioType::Shooting)) {
    prepare(*_shootingHandler, &Self::OnShootingSuccess, &Self::OnShootingFail);
  }
  if (HasFlag(type, ScenarioType::Minigame)) {
    prepare(*_minigameHandler, &Self::OnMinigameSuccess, &Self::OnMinigameFail);
  }
  if (HasFlag(type, ScenarioType::Filler) || HasFlag(type, ScenarioType::Dialog)) {
    prepare(*_fillerHandler, &Self::OnFillerSuccess, &Self::OnFillerFail);
  }
}

void FootballScenarioManager::StartSequence(SequenceHandlerBase& handler) {
  _currentSequenceHandler = &handler;
  handler.StartSequence();
}

void FootballScenarioManager::RemoveAllCallbacks() {
  _shootingHandler->RemoveCallbacksOf(*this);
  _minigameHandler->RemoveCallbacksOf(*this);
  _fillerHandler->RemoveCallbacksOf(*this);
}

void FootballScenarioManager::ClearHandlers() {
  RemoveAllCallbacks();
  _shootingHandler->Clear();
  _minigameHandler->Clear();
  _fillerHandler->Clear();
}

void FootballScenarioManager::EnqueueOnce(const std::shared_ptr<FootballScenarioData>& scenario) {
  if (scenario && std::ranges::count(_scenarioQueue, scenario) == 0) {
    _scenarioQueue.push_back(scenario);
  }
}

void FootballScenarioManager::SetTimelineSpeed(float speed) {
  // While halted, the new speed is only noted and takes effect in Continue. A failure that arrives
  // during a pause thus stores 0, and resuming does not set the lost moment moving.
  if (_speedBeforeWait) {
    _speedBeforeWait = speed;
  } else {
    TimeLine->SetSpeed(speed);
  }
}

void FootballScenarioManager::ChangeScene(std::function<void()> next) {
  // The next step runs while the screen is still dark, so the new scene is in place before it is
  // revealed.
  const auto reveal = [this, next = std::move(next)] {
    Guarded(next);
    _fadeHandler->FadeIn({}, kFadeSeconds);
  };
  const auto clearStage = [this, reveal] {
    // The timeline stops before the actors and assets it plays are cleared away. This waits for
    // the fade-out, so the old scene stays visible until it is covered.
    TimeLine->Stop();
    ClearScenario();
    _waitTween.Kill();
    _waitTween = DelayedCall(this, kDarkSeconds, reveal).SetUnscaled(false);
  };
  _fadeHandler->FadeOut(Bind(this, clearStage), kFadeSeconds);
}

void FootballScenarioManager::BroadcastResult(ScenarioResult result) {
  CursorService::RemoveVisibilityCursorRequest(this);
  LogInfo("Scenario {} ended: {}", _matchData.ScenarioData->AssetName(), EnumName(result));
  OnMainScenarioFinished.Raise(result);
}

void FootballScenarioManager::OnShootingSuccess(ScenarioResult result) {
  Conclude(result);
  OnShootingFinishedSuccessfully.Raise();
}

void FootballScenarioManager::OnShootingFail(ScenarioResult result) {
  // A replay after a missed shot is offered only if a rewarded ad is ready. Without an ad service
  // the failure stands at once.
  const Handle<IAdManager> ads = FindService<IAdManager>();
  OfferReplayOrFail(result, &OnShootingFinishedFailed, ads && ads->IsRewardedAdReady());
}

void FootballScenarioManager::OnMinigameSuccess(ScenarioResult result) {
  ++_minigameCount;
  SetResult(result);
  (result == ScenarioResult::DefenseSuccessful ? OnTackleSuccessfully : OnMinigameFinishedSuccessfully).Raise();
  const std::vector<MinigameScenarioData>& minigames = _currentScenario->MinigameDatas;
  // With two entries, the first success leaves the count at 1 and returns with the callbacks in
  // place; the second makes it 2 and goes on. An empty list counts as finished after one success.
  if (!minigames.empty() && std::ssize(minigames) != _minigameCount) {
    return;
  }
  _minigameHandler->RemoveCallbacksOf(*this);
  // If the scenario also has a shot, the shooting callbacks must survive, since the shot still has
  // to report its outcome.
  if (!HasFlag(_currentScenario->ScenarioType, ScenarioType::Shooting)) {
    RemoveAllCallbacks();
  }
}

void FootballScenarioManager::OnMinigameFail(ScenarioResult result) {
  OfferReplayOrFail(result, result == ScenarioResult::DefenseFailed ? &OnTackleFailed : &OnMinigameFinishedFailed,
                    true);
}

void FootballScenarioManager::OnFillerFail(ScenarioResult result) {
  OfferReplayOrFail(result, nullptr, true);
}

void FootballScenarioManager::Conclude(ScenarioResult result) {
  SetResult(result);
  OnSequenceEnded();
}

void FootballScenarioManager::OfferReplayOrFail(ScenarioResult result, const WiredEvent<>* announcement,
                                                bool canOffer) {
  // Nothing is announced or recorded until the failure stands, so a replay leaves no trace of it.
  // The delegate must be stored before the branch below, because OnScenarioFail runs it.
  _scenarioFailDelegate = [this, result, announcement] {
    if (announcement) {
      announcement->Raise();
    }
    Conclude(result);
  };
  // A lost moment must not play on as if it had been won, neither behind the offer nor during the fade.
  SetTimelineSpeed(0);
  // With a limit of 2, the offer appears at counts 0 and 1. At 2 the failure goes through directly
  // and the count returns to 0.
  if (canOffer && ReplayEnabled && _currentReplayCounter < _replayLimit && _matchScenarioReplayCanvas) {
    _matchScenarioReplayCanvas->Show();
  } else {
    OnScenarioFail();
  }
}

}  // namespace hg
