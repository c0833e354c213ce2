/*
 * Hands an interaction over to a state graph and takes it back when the graph ends. Work creates a
 * runner, gives it the content's blackboard, the player and the current date, stops the station
 * from taking input and starts the graph. OnRunnerFinished later leaves the station or reopens its
 * menu, using the player and state kept from Work.
 */
#include "engine/assets/assets.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/people_lookup/npc_world.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

// Runs a state graph as one step of an interaction. When it ends, the menu comes back or the interaction is over.
class FSMRunnerStartWorker final : public Component, public IStateWorker {
 public:
  static void Describe(Type<FSMRunnerStartWorker>& type) {
    type.Field("fsmToRun", &FSMRunnerStartWorker::_fsmToRun).Field("blackboard", &FSMRunnerStartWorker::_blackboard);
    type.Field("endWorkers", &FSMRunnerStartWorker::_endWorkers);
    type.Field("endInteractionOnFinish", &FSMRunnerStartWorker::_endInteractionOnFinish);
    type.Field("shouldStartPlayerInteraction", &FSMRunnerStartWorker::_shouldStartPlayerInteraction);
  }

  void Work(IPlayerController* player, IInteractionToWorker* state) override {
    _player = player;
    _state = state;
    _runner = Service<FsmRunnerManager>()->CreateRunner(_fsmToRun);
    _runner->SetBlackboardData(_blackboard);
    _runner->SetBlackboardVariable(Variable::Of("Player Controller", _player));
    DescribeDate();

    _state->StopTakingInteraction();
    if (_shouldStartPlayerInteraction) {
      _player->StartInteraction();
    }
    // Subscribed before the start, because a graph that finishes within StartFsm would otherwise
    // end unheard.
    _runner->Finished.Subscribe(this, &FSMRunnerStartWorker::OnRunnerFinished);
    _runner->StartFsm();
  }

 private:
  // Runners outlive scenes, and this graph has nothing to act on without its station.
  void OnDestroy() override {
    // The handle is empty once the graph has ended, so only an unfinished run is stopped.
    // Unsubscribing comes first, so that a Finished raised by the stop cannot call into an object
    // that is being destroyed.
    if (_runner && !App().IsShuttingDown()) {
      _runner->Finished.Unsubscribe(this);
      _runner->StopFsm();
    }
  }

  void DescribeDate() const {
    const Handle<INPCDateManager> date = FindService<INPCDateManager>();
    if (!date) {
      return;
    }
    // An empty ID leaves its variables off the blackboard instead of setting them to empty text.
    if (const std::string npcId = date->GetDatedNpcID(); !npcId.empty()) {
      _runner->SetBlackboardVariable(Variable::Of("NpcID", npcId));
      _runner->SetBlackboardVariable(Variable::Of("NPC Controller", FindNpc(npcId)));
    }
    if (const std::string stationId = date->GetDateStationID(); !stationId.empty()) {
      _runner->SetBlackboardVariable(Variable::Of("OldStationID", stationId));
    }
  }

  void OnRunnerFinished(FsmRunner& runner, bool /*succeeded*/) {
    // Dropped before anything else, so that OnDestroy does not stop a finished runner if a step
    // below destroys this object.
    _runner = nullptr;
    _state->WorkerComplete(runner.GetGuid().ToString());
    if (_endInteractionOnFinish) {
      _player->EndInteraction();
      _state->CallExitWorkers(_player);
    } else {
      _state->StartTakingInteraction();
      _state->OpenUI();
    }
    // Last in both cases, so the end workers find the station already left or its menu already
    // open.
    RunWorkers(_endWorkers, _player, _state);
  }

  std::shared_ptr<Graph> _fsmToRun;
  Blackboard _blackboard;
  StateWorkers _endWorkers;
  bool _endInteractionOnFinish = false;
  bool _shouldStartPlayerInteraction = false;

  Handle<FsmRunner> _runner;
  Handle<IPlayerController> _player;
  Handle<IInteractionToWorker> _state;
};
HG_REGISTER(FSMRunnerStartWorker, Component, IStateWorker)

}  // namespace
}  // namespace hg
