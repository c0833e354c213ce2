/*
 * Moves a machine from state to state along transitions that each state declares for itself.
 * StateMachine::Update hands over to the current state, whose base Update offers its targets one
 * by one to ChangeState, which checks the transition and swaps the state. A default state is
 * needed first, because ChangeState does nothing without a current one.
 */
#include "game/core/runtime/state_machine.h"

#include <algorithm>

#include "engine/base/error.h"

namespace hg {
namespace {

bool IsExactly(const StateBase& state, std::type_index type) {
  return type == typeid(state);
}

}  // namespace

void StateBase::Update() {
  const StateBase* first = _stateMachine.CurrentState();
  // Indexed, because entering a state may add transitions.
  for (size_t i = 0; first && i < first->_transitions.size(); ++i) {
    // The target is looked up in whatever state is current by now. If A lists B and C and the way
    // to B opens, C is then tried from B, so one update can pass through several states.
    _stateMachine.ChangeState(first->_transitions[i].To);
  }
}

void StateBase::AddTransition(Transition transition) {
  if (TryGetTransition(transition.To)) {
    Fail("The state already has a transition to that type.");
  }
  _transitions.push_back(std::move(transition));
}

void StateBase::RemoveTransition(std::type_index to) {
  std::erase_if(_transitions, [to](const Transition& transition) { return transition.To == to; });
}

const Transition* StateBase::TryGetTransition(std::type_index to) const {
  const auto found = std::ranges::find(_transitions, to, &Transition::To);
  return found == _transitions.end() ? nullptr : &*found;
}

void StateMachine::Initialize() {
  _states.clear();
  _currentState.reset();
}

void StateMachine::AddState(std::shared_ptr<StateBase> state, bool isDefault) {
  if (isDefault) {
    _currentState = state;
  }
  _states.push_back(std::move(state));
}

void StateMachine::RemoveState(std::type_index stateType) {
  // A removed state that is current stays current, as _currentState holds its own reference.
  std::erase(_states, Find(stateType));
}

bool StateMachine::IsIn(std::type_index stateType) const {
  return _currentState && IsExactly(*_currentState, stateType);
}

void StateMachine::ChangeState(std::type_index to) {
  if (!_currentState || IsIn(to)) {
    return;
  }
  const std::shared_ptr<StateBase> next = Find(to);
  const Transition* transition = _currentState->TryGetTransition(to);
  if (!next || !transition || !transition->Condition()) {
    return;
  }
  if (transition->OverrideCondition && transition->OverrideCondition()) {
    _currentState->Cancel();
  } else {
    _currentState->Exit();
  }
  // Exit and Cancel run while the old state is still current; Enter sees the new one and may
  // change state again.
  _currentState = next;
  next->Enter();
}

void StateMachine::Update() {
  // The copy keeps the state alive if its own update replaces or removes it.
  if (const std::shared_ptr<StateBase> state = _currentState) {
    state->Update();
  }
}

std::shared_ptr<StateBase> StateMachine::Find(std::type_index stateType) const {
  const auto found = std::ranges::find_if(_states, [&](const auto& state) { return IsExactly(*state, stateType); });
  return found == _states.end() ? nullptr : *found;
}

}  // namespace hg
