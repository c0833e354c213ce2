// Workers that steer the interaction itself.
#include "engine/reflect/type.h"
#include "game/town/workers/worker.h"
#include "game/ui/ui_manager.h"

namespace hg {

// Hands a step its player and its state, then runs its work, and gives the steps three helpers to
// steer that state. Work stores both pointers before DoWork and does not clear them, so a callback
// that comes later can still use them. The helpers do nothing without a state, whereas the steps
// that need the player use him unchecked. The workers below are thin: they raise wired events,
// return to the root node, open a screen or leave the state.
HG_REGISTER(Worker, Component, IStateWorker)

void Worker::Work(IPlayerController* player, IInteractionToWorker* interactionState) {
  _player = player;
  _state = interactionState;
  DoWork();
}

void Worker::ReportComplete(const std::string& name) const {
  if (_state) {
    _state->WorkerComplete(name);
  }
}

void Worker::OpenRootNode() const {
  if (_state) {
    _state->OpenRootNode();
  }
}

void Worker::LeaveState() const {
  if (_state) {
    _state->CallExitWorkers(_player);
  }
}

class ActionLinkerWorker final : public Worker {
 public:
  static void Describe(Type<ActionLinkerWorker>& type) {
    type.Field("callEvent", &ActionLinkerWorker::_callEvent);
    type.Field("callOpenRootNode", &ActionLinkerWorker::_callOpenRootNode);
    // Registered by name so that the event can also be raised from outside DoWork; that way the
    // root node is not opened.
    type.Method("CallWorkerEvent", &ActionLinkerWorker::CallWorkerEvent);
  }

  void CallWorkerEvent() { _callEvent.Raise(); }

 private:
  void DoWork() override {
    CallWorkerEvent();
    if (_callOpenRootNode) {
      OpenRootNode();
    }
  }

  WiredEvent<> _callEvent;
  bool _callOpenRootNode = true;
};
HG_REGISTER(ActionLinkerWorker, Worker)

class ReturnRootWorker final : public Worker {
  void DoWork() override {
    // A missing root is logged but does not end the step: the state is still asked for its root
    // node and completion is still reported.
    if (_state && !_state->HasRoot()) {
      LogError("this node has no root!!!!!");
    }
    OpenRootNode();
    ReportComplete("ReturnRootWorker");
  }
};
HG_REGISTER(ReturnRootWorker, Worker)

class StartTakingInteractionWorker final : public Worker {
  void DoWork() override {
    if (_state) {
      _state->StartTakingInteraction();
    }
  }
};
HG_REGISTER(StartTakingInteractionWorker, Worker)

class EndInteractionWOrker final : public Worker {
  void DoWork() override {
    // The state's exit workers are called before the player may interact again. The second call is
    // made with or without a state.
    LeaveState();
    _player->EnableInteraction();
  }
};
HG_REGISTER(EndInteractionWOrker, Worker)

class SceneEventWorker final : public Worker {
 public:
  static void Describe(Type<SceneEventWorker>& type) {
    type.Field("workerEvent", &SceneEventWorker::_workerEvent).Shorthand();
  }

 private:
  void DoWork() override { _workerEvent.Raise(); }

  WiredEvent<> _workerEvent;
};
HG_REGISTER(SceneEventWorker, Worker)

class DebugStateWorker final : public Worker {
 public:
  static void Describe(Type<DebugStateWorker>& type) { type.Field("msg", &DebugStateWorker::_msg).Shorthand(); }

 private:
  void DoWork() override { LogInfo("{}", _msg); }

  std::string _msg;
};
HG_REGISTER(DebugStateWorker, Worker)

// Marks the step in a date's scene; the date itself switches the player's input.
class SwitchPlayerDateGroupWorker final : public Worker {
  void DoWork() override {}
};
HG_REGISTER(SwitchPlayerDateGroupWorker, Worker)

// Opens a screen by its id. With `leaveWhenClosed`, the station's state is left once the screen is hidden again:
//   - {name: Menu, OpenScreenWorker: {screen: GymMenu, leaveWhenClosed: true}}
class OpenScreenWorker final : public Worker {
 public:
  static void Describe(Type<OpenScreenWorker>& type) {
    type.Field("screen", &OpenScreenWorker::_screen).Field("leaveWhenClosed", &OpenScreenWorker::_leaveWhenClosed);
  }

 private:
  void DoWork() override {
    // An unknown id ends the step quietly: nothing opens and, even with `leaveWhenClosed`, the
    // state is not left.
    const Handle<IUIElement> screen = UI().GetElement(_screen);
    if (!screen) {
      return;
    }
    if (_leaveWhenClosed) {
      // Drops the subscription of an earlier run, so that running the step twice does not leave
      // the state twice. Subscribing before OpenUI means that a screen hidden straight away is
      // noticed too.
      _opened.Reset();
      screen->Hidden.Subscribe(&_opened, [this](IUIElement& /*screen*/) {
        // One closing counts: if the same screen is opened again from elsewhere, hiding it no
        // longer touches this state.
        _opened.Reset();
        LeaveState();
      });
    }
    UI().OpenUI(_screen);
  }

  std::string _screen;
  bool _leaveWhenClosed = false;
  Scope _opened;
};
HG_REGISTER(OpenScreenWorker, Worker)

class SetCinematicCamWorker final : public Worker {
  void DoWork() override { _player->SetPlayerCinematicCam(); }
};
HG_REGISTER(SetCinematicCamWorker, Worker)

}  // namespace hg
