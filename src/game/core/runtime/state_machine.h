#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/object.h"

namespace hg {

class StateMachine;

// A way out of a state. It is open while `Condition` holds; when `OverrideCondition` holds too, the state is
// cancelled instead of exited.
struct Transition {
  std::type_index To;
  std::function<bool()> Condition;
  std::function<bool()> OverrideCondition;
};

class StateBase : public Object {
 public:
  explicit StateBase(StateMachine& stateMachine) : _stateMachine(stateMachine) {}

  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Cancel() {}
  // Tries every transition of the current state in the order they were added.
  virtual void Update();
  virtual void OnPause() {}
  virtual void OnUnpause() {}

  template <class State>
  void AddTransition(std::function<bool()> condition, std::function<bool()> overrideCondition = {}) {
    AddTransition({typeid(State), std::move(condition), std::move(overrideCondition)});
  }
  // Throws when the state already has a transition to that type.
  void AddTransition(Transition transition);
  void RemoveTransition(std::type_index to);
  const Transition* TryGetTransition(std::type_index to) const;
  const std::vector<Transition>& Transitions() const { return _transitions; }

 protected:
  StateMachine& _stateMachine;

 private:
  std::vector<Transition> _transitions;
};

// Holds one state per exact type and moves between them only along their declared transitions.
class StateMachine {
 public:
  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  virtual ~StateMachine() = default;

  // Starts over with no states.
  virtual void Initialize();

  // A default state becomes current without being entered.
  void AddState(std::shared_ptr<StateBase> state, bool isDefault = false);
  void RemoveState(std::type_index stateType);
  StateBase* GetState(std::type_index stateType) const { return Find(stateType).get(); }
  StateBase* CurrentState() const { return _currentState.get(); }

  // Does nothing unless the current state has an open transition to `to`.
  void ChangeState(std::type_index to);
  void Update();

  template <class State>
  void ChangeState() {
    ChangeState(typeid(State));
  }
  template <class State>
  State* GetState() const {
    return static_cast<State*>(GetState(typeid(State)));
  }
  template <class State>
  bool IsIn() const {
    return IsIn(typeid(State));
  }
  bool IsIn(std::type_index stateType) const;

 private:
  std::shared_ptr<StateBase> Find(std::type_index stateType) const;

  std::vector<std::shared_ptr<StateBase>> _states;
  std::shared_ptr<StateBase> _currentState;
};

}  // namespace hg
