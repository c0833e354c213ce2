/*
 * Turns the player's moment in a scenario into a result, by a shot, a mini-game or a choice of
 * branches. Initialize hands over the manager and the scenario data, StartSequence or a timeline
 * signal opens the moment, and a shared countdown calls OnSlowMoTimerStopped if the player does
 * nothing. Shooting and mini-game results go out through the success and fail events, while the
 * filler handler calls the manager itself. Clear undoes what a moment set up and has to cope with
 * being called at any stage of it.
 */
#include "game/scenarios/sequences/sequence_handlers.h"

#include "engine/base/time.h"
#include "game/core/runtime/cursor_service.h"
#include "game/player/player_data.h"
#include "game/player/player_system.h"
#include "game/scenarios/actors/football_timeline_controller.h"
#include "game/scenarios/actors/track_actors.h"
#include "game/scenarios/minigames/scenario_minigame.h"
#include "game/scenarios/scenario_manager.h"
#include "game/scenarios/sequences/sequence_ui.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/world/audio/audio_manager.h"

namespace hg {
namespace {

constexpr float kReactionSeconds = 1;
// A line begun in time may take this long to be finished once the time is up; holding still is no shot.
constexpr float kStrokeGraceSeconds = 1;
constexpr std::string_view kFillerSignalTrack = "FillerSequenceHandlerSignalTrack";

}  // namespace

HG_REGISTER(SequenceHandlerBase, Component)

void SequenceHandlerBase::Initialize(FootballScenarioManager& manager,
                                     std::shared_ptr<FootballScenarioData> scenarioData) {
  _footballScenarioManager = &manager;
  _scenarioData = std::move(scenarioData);
  _slowMoTimer.Reset(_scenarioData->SlowMotionDuration);
}

void SequenceHandlerBase::Clear() {
  // A handler whose countdown is not running leaves the time scale alone, since slow motion is
  // shared and may not be its own.
  if (_slowMoTimer.IsRunning()) {
    EndSlowMotion();
  }
}

void SequenceHandlerBase::RemoveCallbacksOf(const Object& listener) {
  OnSequenceSuccess.Unsubscribe(&listener);
  OnSequenceFail.Unsubscribe(&listener);
}

void SequenceHandlerBase::OnCreate() {
  _slowMoTimer.OnTimerStop.Subscribe(this, &SequenceHandlerBase::OnSlowMoTimerStopped);
  RegisterToPauseService();
}

void SequenceHandlerBase::EndSlowMotion() {
  _slowMoTimer.Cancel();
  SlowMotionService::ResetTime();
}

void SequenceHandlerBase::OnUpdate() {
  // A started timer loses no time until slow motion is active, so StartSequence may start it
  // before the slowdown begins.
  if (!_isPaused && SlowMotionService::IsActive()) {
    _slowMoTimer.Tick(Time::Delta());
  }
}

void ShootingSequenceHandler::Describe(Type<ShootingSequenceHandler>& type) {
  type.Field("shootingController", &ShootingSequenceHandler::_shootingController);
  type.Field("goalReactionAudio", &ShootingSequenceHandler::_goalReactionAudio);
  type.Field("missReactionAudio", &ShootingSequenceHandler::_missReactionAudio);
}
HG_REGISTER(ShootingSequenceHandler, SequenceHandlerBase)

void ShootingSequenceHandler::Initialize(FootballScenarioManager& manager,
                                         std::shared_ptr<FootballScenarioData> scenarioData) {
  SequenceHandlerBase::Initialize(manager, std::move(scenarioData));
  // Needs the manager that the base call has just stored. The next line dereferences ball and
  // goal, so a shooting scenario must have both.
  SubscribeToShotResults();
  _shootingController->Initialize(*manager.GetFootball(), *manager.GetGoal(), true);
}

void ShootingSequenceHandler::StartSequence() {
  // A replay repeats the stored shot and starts no countdown, so it cannot run out of time.
  if (_footballScenarioManager->ReplayActive) {
    _shootingController->ShootWithLatestTrajectory();
  } else {
    _slowMoTimer.Start();
    _shootingController->StartShootingSequence();
  }
}

void ShootingSequenceHandler::CancelSequence() {
  _shootingController->ResetSequence();
}

void ShootingSequenceHandler::Clear() {
  SequenceHandlerBase::Clear();
  // During the grace the countdown has already ended, so the base Clear does not see it running
  // and leaves time slowed; it is put back here.
  if (std::exchange(_strokeGrace, 0.0f) > 0) {
    SlowMotionService::ResetTime();
  }
  // A report still waiting out the reaction would otherwise raise a result after the clean-up.
  _waitTween.Kill();
  CancelSequence();
  UnsubscribeToShotResults();
}

ShootTrajectoryData ShootingSequenceHandler::GetLatestTrajectory() const {
  return _shootingController->PreviousTrajectory();
}

void ShootingSequenceHandler::Pause() {
  SequenceHandlerBase::Pause();
  _waitTween.Pause();
}

void ShootingSequenceHandler::Resume() {
  SequenceHandlerBase::Resume();
  _waitTween.Play();
}

void ShootingSequenceHandler::OnCreate() {
  SequenceHandlerBase::OnCreate();
  _shootingController->OnShotPerformed.Subscribe(this, &ShootingSequenceHandler::OnShoot);
}

// The time is up, but a shot already under way (a line being drawn) is let finish: the slow motion holds a moment
// longer, and only a line that ends in no shot, or is not finished in that moment, misses the chance.
void ShootingSequenceHandler::OnSlowMoTimerStopped() {
  if (_shootingController->IsStrokeUnderWay()) {
    _strokeGrace = kStrokeGraceSeconds;
  } else {
    MissTheChance();
  }
}

void ShootingSequenceHandler::OnUpdate() {
  SequenceHandlerBase::OnUpdate();
  if (_strokeGrace <= 0 || IsPaused()) {
    return;
  }
  _strokeGrace -= Time::Delta();
  // The grace ends when its second is used up or when the stroke stops, whichever comes first. A
  // stroke that became a shot does not get here, because OnShoot sets the grace to 0.
  if (_strokeGrace <= 0 || !_shootingController->IsStrokeUnderWay()) {
    // Zeroed before the miss goes out: if the stroke stopped with 0.6 s left, the next frame would
    // otherwise report the miss again.
    _strokeGrace = 0;
    MissTheChance();
  }
}

void ShootingSequenceHandler::MissTheChance() {
  EndSlowMotion();
  CancelSequence();
  _footballScenarioManager->GetGoal()->RegisterResult(-1);
  // Raised at once, without the sound and the one-second wait that follow an actual shot.
  OnSequenceFail.Raise(ScenarioResult::MissedOffTarget);
}

void ShootingSequenceHandler::OnShoot(const ShootTrajectoryData& trajectory) {
  const FootballScenarioManager& manager = *_footballScenarioManager;
  if (const Handle<GoalKeeper> keeper = manager.GetGoalKeeper()) {
    keeper->OnShoot(trajectory);
  }
  // From here the shot decides where keeper and ball go, so both are taken off the timeline; the
  // ball's spline follower, if it has one, is switched off as well.
  manager.TimeLineInitializer->UnbindGoalKeeper();
  if (const auto follower = manager.GetFootball()->GetComponent<SplineFollowWithTimeline>()) {
    follower->Toggle(false);
  }
  manager.TimeLineInitializer->UnbindFootball();
  // Without this OnUpdate would take the finished stroke for a missed chance, although the ball is
  // on its way.
  _strokeGrace = 0;
  EndSlowMotion();
}

void ShootingSequenceHandler::OnScored() {
  ReportAfterReaction(_goalReactionAudio, [this] {
    CancelSequence();
    OnSequenceSuccess.Raise(ScenarioResult::Goal);
  });
  // Counted right away, not in the delayed report, so the goal stands even if Clear kills that
  // report during the reaction.
  PlayerSystem().PlayerDataManager().DataController().AddGoal();
}

void ShootingSequenceHandler::OnFailedToScore(ScenarioResult result) {
  ReportAfterReaction(_missReactionAudio, [this, result] {
    // A kinematic body is not moved by forces, so the missed ball stops here instead of rolling on
    // into what follows.
    _footballScenarioManager->GetFootball()->SetKinematic(true);
    CancelSequence();
    OnSequenceFail.Raise(result);
  });
}

void ShootingSequenceHandler::ReportAfterReaction(const std::string& reactionAudio, Tween::Callback report) {
  if (!reactionAudio.empty()) {
    PlaySound(reactionAudio);
  }
  // The ball may touch something else during the wait; unsubscribing first keeps one shot to one
  // report.
  UnsubscribeToShotResults();
  _waitTween.Kill();
  // The delay runs on scaled time, so a changed time scale stretches or shortens it.
  _waitTween = DelayedCall(this, kReactionSeconds, std::move(report)).SetUnscaled(false);
}

void ShootingSequenceHandler::SubscribeToShotResults() {
  if (const Handle<Football> ball = _footballScenarioManager->GetFootball()) {
    LogInfo("Subscribed to shot results");
    ball->OnScored.Subscribe(this, &ShootingSequenceHandler::OnScored);
    ball->OnFailedToScore.Subscribe(this, &ShootingSequenceHandler::OnFailedToScore);
  }
}

void ShootingSequenceHandler::UnsubscribeToShotResults() {
  // Clear can come before Initialize has ever run, when there is no manager to ask for the ball.
  if (const Handle<Football> ball = _footballScenarioManager ? _footballScenarioManager->GetFootball() : nullptr) {
    LogInfo("Unsubscribed to shot results");
    ball->OnScored.Unsubscribe(this);
    ball->OnFailedToScore.Unsubscribe(this);
  }
}

HG_REGISTER(MinigameSequenceHandler, SequenceHandlerBase)

void MinigameSequenceHandler::StartSequence() {
  // A replay counts the mini-game as won and does not create it, so the timeline takes the success
  // branch.
  if (_footballScenarioManager->ReplayActive) {
    Finish(true);
    return;
  }
  // A scenario can hold several mini-games, so the one before is destroyed and its listeners
  // dropped first.
  Clear();
  _minigame = Instantiate(CurrentEntry().Prefab)->GetComponent<ScenarioMinigameBase>();
  _minigame->Initialize();
  _minigame->OnSuccess.Subscribe(&_listening, [this] { Finish(true); });
  _minigame->OnFail.Subscribe(&_listening, [this] { Finish(false); });
  // Started before Activate, so that a mini-game which reports at once finds a running timer to
  // cancel; the other way round the countdown would start after the result.
  _slowMoTimer.Start();
  _minigame->Activate();
}

void MinigameSequenceHandler::CancelSequence() {
  // A mini-game may report as it is stopped, and that would be a second result.
  _listening.Reset();
  if (_minigame) {
    _minigame->Deactivate();
  }
}

void MinigameSequenceHandler::Clear() {
  SequenceHandlerBase::Clear();
  _listening.Reset();
  // The handle is emptied before the object is destroyed, so a second Clear finds nothing to do.
  if (const Handle<ScenarioMinigameBase> minigame = std::exchange(_minigame, nullptr)) {
    Destroy(&minigame->Owner());
  }
}

void MinigameSequenceHandler::OnSlowMoTimerStopped() {
  CancelSequence();
  Finish(false);
}

void MinigameSequenceHandler::Finish(bool success) {
  _listening.Reset();
  EndSlowMotion();
  const MinigameScenarioData& entry = CurrentEntry();
  // Win, loss, timeout and replay all come through here. The option's tracks are set before the
  // event, so listeners find the timeline already on the earned branch; if no option matches, the
  // tracks stay as they are and the result is None.
  const OptionData* option = _scenarioData->FindOption(success ? entry.SuccessTrackId : entry.FailureTrackId);
  if (option) {
    _footballScenarioManager->TimeLineInitializer->SetUnmutedTracks(option->TrackNames);
  }
  (success ? OnSequenceSuccess : OnSequenceFail).Raise(option ? option->OptionResult : ScenarioResult::None);
}

const MinigameScenarioData& MinigameSequenceHandler::CurrentEntry() const {
  const std::vector<MinigameScenarioData>& entries = _scenarioData->MinigameDatas;
  // Checked first because size() - 1 on an empty list would wrap round to a huge unsigned index.
  if (entries.empty()) {
    Fail("The scenario {} has no mini-game.", _scenarioData->AssetName());
  }
  // With two entries, counts 0 and 1 pick the first and the second, and a count of 5 gives min(5,
  // 1), the second again.
  return entries[std::min(static_cast<std::size_t>(_footballScenarioManager->MinigameCount()), entries.size() - 1)];
}

void FillerSequenceHandler::Describe(Type<FillerSequenceHandler>& type) {
  type.Field("uiHandler", &FillerSequenceHandler::_uiHandler);
  type.Method("ShowSelectionUI", &FillerSequenceHandler::ShowSelectionUI);
}
HG_REGISTER(FillerSequenceHandler, SequenceHandlerBase)

void FillerSequenceHandler::Initialize(FootballScenarioManager& manager,
                                       std::shared_ptr<FootballScenarioData> scenarioData) {
  SequenceHandlerBase::Initialize(manager, std::move(scenarioData));
  manager.TimeLineInitializer->BindAssetToTrack(kFillerSignalTrack, &Owner());
  if (!_scenarioData->FillerScenarioUIID.empty()) {
    _sequenceUI = _uiHandler->ShowUI(_scenarioData->FillerScenarioUIID);
    // Has to come before Initialize. CelebrationSelectionUI drops its wheel when it is disabled,
    // so switching it off afterwards would leave ShowSelectionUI with nothing to show.
    _sequenceUI->Owner().SetActive(false);
    _sequenceUI->Initialize(*_scenarioData);
    _sequenceUI->OnSelectionMade.Subscribe(this, &FillerSequenceHandler::OnSelectionMade);
  }
  SlowMotionService::SetDuration(_scenarioData->SlowMotionDuration);
  SlowMotionService::SetSlowAmount(_scenarioData->SlowMotionAmount);
}

void FillerSequenceHandler::Clear() {
  SequenceHandlerBase::Clear();
  if (const Handle<SequenceOptionsUI> ui = std::exchange(_sequenceUI, nullptr)) {
    ui->OnSelectionMade.Unsubscribe(this);
    _uiHandler->HideUI(*ui);
  }
}

void FillerSequenceHandler::ShowSelectionUI() {
  // A plain cut-scene has no choice screen, so the signal passes without effect.
  if (!_sequenceUI) {
    return;
  }
  // Only a screen with slowDown gets a time limit; on others the countdown is never started and
  // the choice stays open.
  if (_sequenceUI->slowDown) {
    _slowMoTimer.Start();
    SlowMotionService::SlowDown();
  }
  CursorService::ShowCursorRequest(this);
  _sequenceUI->Owner().SetActive(true);
}

void FillerSequenceHandler::OnSlowMoTimerStopped() {
  // When time runs out, the timeline's current position picks the option; if none is found, Take
  // ends the scenario.
  Take(_scenarioData->FindOptionStartingFrom(_footballScenarioManager->TimeLine->CurrentTime()));
}

void FillerSequenceHandler::OnSelectionMade(int index) {
  Take(index == SequenceOptionsUI::kSkip ? nullptr : _scenarioData->FindOption(index));
}

void FillerSequenceHandler::Take(const OptionData* option) {
  EndSlowMotion();
  // The screen is put away before the manager hears of the choice, since that call may move the
  // chain on. Clear keeps _scenarioData, so an option found in it can still be read below.
  Clear();
  CursorService::RemoveVisibilityCursorRequest(this);
  if (option) {
    _footballScenarioManager->TimeLineInitializer->SetUnmutedTracks(option->TrackNames);
    _footballScenarioManager->SetResult(option->OptionResult);
  } else {
    _footballScenarioManager->OnSequenceEnded();
  }
}

}  // namespace hg
