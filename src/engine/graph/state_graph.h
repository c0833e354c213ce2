#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/graph/tasks.h"

namespace hg {

struct GraphTransition {
  static void Describe(Type<GraphTransition>& type);

  std::string to;
  // Asked every tick. Without a condition the transition is taken when its state has finished.
  std::shared_ptr<ConditionTask> when;
};

// A node of a StateGraph.
class GraphState : public GraphPart {
 public:
  static void Describe(Type<GraphState>& type);

  std::vector<GraphTransition> transitions;

 protected:
  virtual void OnEnter() {}
  // Every tick until the state finishes, beginning with the tick after it was entered.
  virtual void OnUpdate() {}
  // Also when the graph stops.
  virtual void OnExit() {}
  virtual void OnPause() {}

  void Finish(bool success);
  // Finishes unless the status is Running.
  void FinishWith(TaskStatus status);
  bool IsActive() const { return _status != TaskStatus::Resting; }

 private:
  friend class StateGraph;

  TaskStatus _status = TaskStatus::Resting;
};

// The state that a node without a type is: it finishes with its actions.
class ActionState final : public GraphState {
 public:
  static void Describe(Type<ActionState>& type);

 private:
  void OnEnter() override { OnUpdate(); }
  void OnUpdate() override { FinishWith(_actions.Execute(GetGraph())); }
  void OnExit() override { _actions.Interrupt(); }
  void OnPause() override { _actions.Pause(); }

  ActionList _actions;
};

// A state machine. It ends when a state without transitions finishes.
class StateGraph final : public Graph {
 public:
  static void Describe(Type<StateGraph>& type);

  // Empty while the graph is not running.
  const std::string& CurrentState() const { return _currentId; }
  // The first state, unless another was named.
  std::string StartState() const;
  // False, changing nothing, for an unknown id.
  bool SetStartState(const std::string& id);
  // Leaves the present state for another, whatever the transitions say.
  void EnterState(const std::string& id);

  // With the state's id, before its actions run.
  Event<std::string> StateEntered;

 private:
  static void CheckAndComplete(Value& written);

  void OnStart() override;
  void OnTick() override;
  void OnPause() override;
  void OnStop() override { LeaveState(); }
  void LeaveState();
  void FollowTransitions();

  std::string _start;
  OrderedMap<std::string, std::shared_ptr<GraphState>> _states;
  std::string _currentId;
  std::shared_ptr<GraphState> _current;
};

}  // namespace hg
