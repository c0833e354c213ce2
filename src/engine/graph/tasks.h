#pragma once

#include <memory>
#include <vector>

#include "engine/graph/graph.h"

namespace hg {

// Something that works inside a graph and reads its variables.
class GraphPart : public Object {
 protected:
  // Set from the moment the part first runs.
  Graph& GetGraph() const { return *_graph; }
  Blackboard& Variables() const { return _graph->variables; }
  template <class T>
  T Get(const Param<T>& param) const {
    return param.Get(Variables());
  }
  template <class T>
  void Set(Param<T>& param, std::type_identity_t<T> value) const {
    param.Set(Variables(), std::move(value));
  }
  // The agent's component of that type; null when it has none.
  template <class T>
  Handle<T> AgentAs() const {
    return _graph->Agent() ? _graph->Agent()->GetComponent<T>() : Handle<T>();
  }

  void Join(Graph& graph) { _graph = &graph; }

 private:
  Handle<Graph> _graph;
};

// Work in a state or a dialogue. It runs until it calls End, or until its state is left.
//
//   class GreetTask final : public ActionTask {
//    public:
//     static void Describe(Type<GreetTask>& type) { type.Field("name", &GreetTask::_name); }
//
//    private:
//     void OnExecute() override {
//       LogInfo("Hello, {}", Get(_name));
//       End();
//     }
//
//     Param<std::string> _name;
//   };
//   HG_REGISTER(GreetTask, ActionTask)
class ActionTask : public GraphPart, public std::enable_shared_from_this<ActionTask> {
 public:
  // One tick. It starts a task that is at rest, and gives an ended task's result once. A task that throws fails.
  TaskStatus Execute(Graph& graph);
  void End(bool success = true);
  // Stops a running task without a result.
  void Interrupt();
  // The next tick resumes it.
  void Pause();
  bool IsRunning() const { return _status == TaskStatus::Running; }

 protected:
  virtual void OnExecute() {}
  // Every tick, the first included.
  virtual void OnUpdate() {}
  // However it ended.
  virtual void OnStop() {}
  virtual void OnPause() {}
  virtual void OnResume() {}

 private:
  TaskStatus _status = TaskStatus::Resting;
  bool _paused = false;
};

// A question that a transition or a dialogue asks. It is enabled for as long as it may be asked.
class ConditionTask : public GraphPart {
 public:
  static void Describe(Type<ConditionTask>& type);

  void Enable(Graph& graph);
  void Disable();
  bool Check();
  bool CheckOnce(Graph& graph);

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual bool OnCheck() = 0;

 private:
  bool _invert = false;
  bool _enabled = false;
};

// Runs its actions side by side, or one after another. It fails when one of them does.
// In content a plain list is the actions of a parallel list.
class ActionList final : public ActionTask {
 public:
  static void Describe(Type<ActionList>& type);

  std::vector<std::shared_ptr<ActionTask>> actions;
  bool inSequence = false;

 private:
  void OnExecute() override { _finished.assign(actions.size(), false); }
  void OnUpdate() override;
  void OnStop() override;
  void OnPause() override;

  std::vector<bool> _finished;
};

enum class CompareMode { Equals, NotEquals, GreaterThan, LessThan, GreaterThanOrEqualTo, LessThanOrEqualTo };
HG_ENUM(CompareMode, Equals, NotEquals, GreaterThan, LessThan, GreaterThanOrEqualTo, LessThanOrEqualTo)

bool Compare(double value, CompareMode mode, double other);

}  // namespace hg
