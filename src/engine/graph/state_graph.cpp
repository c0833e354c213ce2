/*
 * Runs one state at a time and moves along its transitions. A tick updates the current state while
 * it is unfinished, then FollowTransitions looks for a way out and EnterState makes the change,
 * leaving the old state first. _current is the state in force and its _status tells whether it has
 * finished. Exit actions, listeners and entry actions may all change the state themselves, so
 * EnterState looks at _current again after such calls.
 */
#include "engine/graph/state_graph.h"

namespace hg {

void GraphTransition::Describe(Type<GraphTransition>& type) {
  type.Field("to", &GraphTransition::to).Shorthand().Field("when", &GraphTransition::when);
}

void GraphState::Describe(Type<GraphState>& type) {
  type.Field("transitions", &GraphState::transitions);
}
HG_REGISTER(GraphState)

void GraphState::Finish(bool success) {
  // The first result stands, and a late call from a state that has been left, and so is at rest,
  // changes nothing.
  if (_status == TaskStatus::Running) {
    _status = success ? TaskStatus::Success : TaskStatus::Failure;
  }
}

void GraphState::FinishWith(TaskStatus status) {
  if (status != TaskStatus::Running) {
    Finish(status == TaskStatus::Success);
  }
}

void ActionState::Describe(Type<ActionState>& type) {
  type.Field("actions", &ActionState::_actions);
}
HG_REGISTER(ActionState, GraphState)

void StateGraph::Describe(Type<StateGraph>& type) {
  type.Field("start", &StateGraph::_start).Field("states", &StateGraph::_states);
  type.BeforeRead([](StateGraph&, Value& written) { CheckAndComplete(written); });
}
HG_REGISTER(StateGraph, Graph)

void StateGraph::CheckAndComplete(Value& written) {
  const Value& states = written.At("states");
  const auto requireState = [&states](const Value& id) {
    if (!states.Find(id.AsText())) {
      id.Fail(fmt::format("there is no state \"{}\"", id.AsText()));
    }
  };
  if (const Value* start = written.Find("start")) {
    requireState(*start);
  }
  for (auto& [id, state] : written["states"].Members()) {
    // The type is filled in before reading, while the content can still be changed.
    if (!state.Find("$type")) {
      state["$type"] = "ActionState";
    }
    if (const Value* transitions = state.Find("transitions")) {
      for (const Value& transition : transitions->Items()) {
        // A transition is either a map with "to" or just the id of its target.
        requireState(transition.IsMap() ? transition.At("to") : transition);
      }
    }
  }
}

std::string StateGraph::StartState() const {
  return _start.empty() && !_states.empty() ? _states.begin()->first : _start;
}

bool StateGraph::SetStartState(const std::string& id) {
  if (!_states.contains(id)) {
    return false;
  }
  _start = id;
  return true;
}

void StateGraph::OnStart() {
  if (_states.empty()) {
    Stop(false);
  } else {
    EnterState(StartState());
    FollowTransitions();
  }
}

void StateGraph::EnterState(const std::string& id) {
  const std::shared_ptr<Graph> keepAlive = shared_from_this();
  const std::shared_ptr<GraphState> state = _states.at(id);
  LeaveState();
  // An exit action may have stopped the graph or moved it on.
  if (!IsRunning() || _current) {
    return;
  }
  _current = state;
  _currentId = id;
  state->Join(*this);
  // Set before OnEnter, so that a state can finish while it is being entered.
  state->_status = TaskStatus::Running;
  for (const GraphTransition& transition : state->transitions) {
    if (transition.when) {
      transition.when->Enable(*this);
    }
  }
  StateEntered.Raise(id);
  // A listener of StateEntered may have stopped the graph or entered another state, and then this
  // one's actions must not run.
  if (_current == state) {
    Guarded([&] { state->OnEnter(); });
  }
}

void StateGraph::LeaveState() {
  // Cleared first, so that an OnExit that stops the graph does not leave the same state twice.
  const std::shared_ptr<GraphState> state = std::exchange(_current, nullptr);
  if (!state) {
    return;
  }
  _currentId.clear();
  state->_status = TaskStatus::Resting;
  for (const GraphTransition& transition : state->transitions) {
    if (transition.when) {
      transition.when->Disable();
    }
  }
  Guarded([&] { state->OnExit(); });
}

void StateGraph::OnTick() {
  if (const std::shared_ptr<GraphState> state = _current; state && state->_status == TaskStatus::Running) {
    Guarded([&] { state->OnUpdate(); });
  }
  FollowTransitions();
}

// States that finish as they are entered are passed at once, so that no save can catch the graph in one of them and
// run its actions again on loading. The bound leaves the rest of an endless loop to later ticks.
void StateGraph::FollowTransitions() {
  // With three states, at most four transitions are taken in one call.
  for (std::size_t hops = 0; hops <= _states.size() && _current && !IsPaused(); ++hops) {
    const std::shared_ptr<GraphState> state = _current;
    const bool finished = state->_status != TaskStatus::Running;
    const auto taken = std::ranges::find_if(state->transitions, [finished](const GraphTransition& transition) {
      // The first transition that applies wins, so their order matters. One with a condition can
      // be taken before the state has finished; when none applies to a finished state, they are
      // asked again next tick.
      return transition.when ? transition.when->Check() : finished;
    });
    if (taken == state->transitions.end()) {
      if (finished && state->transitions.empty()) {
        Stop(state->_status == TaskStatus::Success);
      }
      return;
    }
    EnterState(taken->to);
    // The conditions of a state that is still running are first asked on the next tick.
    if (_current && _current->_status == TaskStatus::Running) {
      return;
    }
  }
}

void StateGraph::OnPause() {
  if (_current) {
    _current->OnPause();
  }
}

}  // namespace hg
