// State workers that play a timeline as one step of an interaction.

#include "engine/assets/assets.h"
#include "engine/timeline/director.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_interface.h"
#include "game/world/timeline/timeline_controller.h"
#include "game/world/timeline/timeline_signals.h"

namespace hg {
namespace {

// Goes before a timeline whose signals move NPCs.
class InitializeNPCSignalHandlerWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<InitializeNPCSignalHandlerWorker>& type) {
    type.Field("npcSignalHandler", &InitializeNPCSignalHandlerWorker::_npcSignalHandler);
  }

  void Work(IPlayerController* /*player*/, IInteractionToWorker* /*state*/) override {
    // The worker has to stand before the one that plays the timeline, so that the handler is ready
    // when the first signal comes.
    _npcSignalHandler->Initialize();
  }

 private:
  Handle<NpcSignalHandler> _npcSignalHandler;
};
HG_REGISTER(InitializeNPCSignalHandlerWorker, Component, IStateWorker)

class StartTimelineWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<StartTimelineWorker>& type) {
    type.Field("playableDirector", &StartTimelineWorker::_playableDirector);
    type.Field("currentTimeline", &StartTimelineWorker::_currentTimeline);
    type.Field("trackBinders", &StartTimelineWorker::_trackBinders);
    type.Field("endInteractionOnFinish", &StartTimelineWorker::_endInteractionOnFinish);
    type.Method("PauseTimeline", &StartTimelineWorker::PauseTimeline);
    type.Method("ResumeTimeline", &StartTimelineWorker::ResumeTimeline);
  }

  void Work(IPlayerController* player, IInteractionToWorker* state) override {
    if (state) {
      _state = state;
      // No menu choice is taken while the timeline plays; OnTimelineStopped may lift this again.
      state->StopTakingInteraction();
    }
    _player = player;
    _player->StartInteraction();
    _playableDirector->SetTimeline(_currentTimeline);
    // Needs the timeline set above, whose tracks it binds, and has to be done before playing
    // starts.
    BindTracks();
    // Subscribed before Play, so that even a timeline that stops at once is noticed.
    _playableDirector->Stopped.Subscribe(this, &StartTimelineWorker::OnTimelineStopped);
    _playableDirector->Play();
  }

  void PauseTimeline() { _playableDirector->Pause(); }
  void ResumeTimeline() { _playableDirector->Resume(); }

 private:
  void BindTracks() const {
    for (const std::shared_ptr<ITimelineTrackBinder>& binder : _trackBinders) {
      // Runs before the name and object are read, so a binder can still settle them here. A binder
      // left without either is skipped.
      binder->OnTrackBinding();
      if (!binder->TrackName().empty() && binder->TrackObject()) {
        TimelineController(_playableDirector).BindAssetToTrack(binder->TrackName(), binder->TrackObject());
      }
    }
  }

  void OnTimelineStopped() {
    // Work subscribes afresh on each run, so without this a second run would handle one stop
    // twice.
    _playableDirector->Stopped.Unsubscribe(this);
    // Without the flag this worker undoes neither StopTakingInteraction nor StartInteraction. The
    // player stays in the interaction until something else ends it, which suits a timeline in the
    // middle of a sequence.
    if (!_endInteractionOnFinish) {
      return;
    }
    if (_state) {
      // The state leaves first, while the player is still in the interaction. When the state is a
      // menu graph, this leaves the whole station, not just one menu.
      _state->CallExitWorkers(_player);
      _state->StartTakingInteraction();
    }
    _player->EndInteraction();
  }

  Handle<TimelineDirector> _playableDirector;
  std::shared_ptr<TimelineAsset> _currentTimeline;
  std::vector<std::shared_ptr<ITimelineTrackBinder>> _trackBinders;
  bool _endInteractionOnFinish = false;
  Handle<IPlayerController> _player;
  Handle<IInteractionToWorker> _state;
};
HG_REGISTER(StartTimelineWorker, Component, IStateWorker)

}  // namespace
}  // namespace hg
