#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/component.h"

namespace hg {

class ActionTask;

enum class TaskStatus { Resting, Running, Success, Failure };

// What state machines and dialogue trees share. The asset itself never runs: a runner runs its own Clone of it.
// Everything is re-entrant: a task or a listener may stop the graph or destroy its runner.
class Graph : public Asset, public std::enable_shared_from_this<Graph> {
 public:
  static void Describe(Type<Graph>& type);

  bool IsRunning() const { return _running; }
  bool IsPaused() const { return _paused; }
  // The object that the graph acts for.
  const Handle<GameObject>& Agent() const { return _agent; }

  // Enters the start node. A paused graph is resumed instead, and a running one is left alone.
  void Start(GameObject* agent);
  void Tick();
  void Pause();
  void Resume();
  // Interrupts what runs and raises Finished, whose subscribers are then dropped.
  void Stop(bool success);

  // Runs a task outside any node, until it ends or the graph stops.
  void RunAlone(std::shared_ptr<ActionTask> task, std::function<void(TaskStatus)> onEnded = {});

  Blackboard variables;
  Event<bool> Finished;

 protected:
  virtual void OnStart() = 0;
  virtual void OnTick() = 0;
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnStop() {}

 private:
  struct LoneTask {
    std::shared_ptr<ActionTask> task;
    std::function<void(TaskStatus)> onEnded;
  };

  void TickLoneTask(const std::shared_ptr<LoneTask>& lone);

  Handle<GameObject> _agent;
  std::vector<std::shared_ptr<LoneTask>> _loneTasks;
  bool _running = false;
  bool _paused = false;
};

// Runs its own instance of a graph for the object it is on. Destroying it stops the graph with failure.
class GraphRunner final : public Component {
 public:
  static void Describe(Type<GraphRunner>& type);

  // Stops the present graph and takes a fresh instance of this one; null leaves it without a graph.
  void SetGraph(const std::shared_ptr<Graph>& graph);
  // Null without a graph, or when it is of another kind.
  template <class Kind = Graph>
  std::shared_ptr<Kind> Instance() const {
    return std::dynamic_pointer_cast<Kind>(_instance);
  }

  void StartGraph();
  void PauseGraph();
  void ResumeGraph();
  void StopGraph(bool success);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { StopGraph(false); }

  // A graph given in content starts by itself.
  std::shared_ptr<Graph> _graph;
  // Off for a graph whose owner calls Tick.
  bool _ticks = true;
  std::shared_ptr<Graph> _instance;
};

// Variables that belong to an object rather than to one run of a graph.
class LocalVariables final : public Component {
 public:
  static void Describe(Type<LocalVariables>& type);

  Blackboard variables;
};

}  // namespace hg
