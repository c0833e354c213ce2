/*
 * Keeps track of whether a graph is running or paused and passes each change to the derived class
 * through its On methods, while GraphRunner drives a clone from a component. A tick serves the
 * lone tasks first and the graph's own nodes after them. Tasks and listeners may call back into
 * the graph, so the flags change before the hooks run, and Start, Tick and Stop hold a shared
 * pointer to the graph, which must therefore be owned by one.
 */
#include "engine/graph/graph.h"

#include "engine/assets/assets.h"
#include "engine/graph/tasks.h"

namespace hg {

void Graph::Describe(Type<Graph>& type) {
  type.Field("variables", &Graph::variables);
}
HG_REGISTER(Graph, Asset)

void Graph::Start(GameObject* agent) {
  if (_running) {
    Resume();
    return;
  }
  const std::shared_ptr<Graph> keepAlive = shared_from_this();
  _agent = agent;
  _running = true;
  OnStart();
}

void Graph::Tick() {
  if (!_running || _paused) {
    return;
  }
  const std::shared_ptr<Graph> keepAlive = shared_from_this();
  // The loop goes over a copy because a task may add or remove lone tasks as it runs.
  for (const std::shared_ptr<LoneTask>& lone : std::vector(_loneTasks)) {
    if (_running) {
      TickLoneTask(lone);
    }
  }
  if (_running && !_paused) {
    OnTick();
  }
}

void Graph::Pause() {
  if (_running && !std::exchange(_paused, true)) {
    OnPause();
  }
}

void Graph::Resume() {
  if (std::exchange(_paused, false)) {
    const std::shared_ptr<Graph> keepAlive = shared_from_this();
    OnResume();
  }
}

void Graph::Stop(bool success) {
  if (!std::exchange(_running, false)) {
    return;
  }
  const std::shared_ptr<Graph> keepAlive = shared_from_this();
  _paused = false;
  OnStop();
  // The list is emptied before the tasks are interrupted, so TickLoneTask finds nothing to erase
  // and the onEnded of a stopped task is not called.
  for (const std::shared_ptr<LoneTask>& lone : std::exchange(_loneTasks, {})) {
    lone->task->Interrupt();
  }
  Finished.Raise(success);
  // A listener may have started the graph again, and the subscribers of that new run must stay.
  if (!_running) {
    Finished.Clear();
  }
}

void Graph::RunAlone(std::shared_ptr<ActionTask> task, std::function<void(TaskStatus)> onEnded) {
  // When the graph is not running, the task is dropped and onEnded is never called.
  if (_running) {
    const std::shared_ptr<Graph> keepAlive = shared_from_this();
    const auto lone = std::make_shared<LoneTask>(std::move(task), std::move(onEnded));
    _loneTasks.push_back(lone);
    TickLoneTask(lone);
  }
}

void Graph::TickLoneTask(const std::shared_ptr<LoneTask>& lone) {
  const TaskStatus status = lone->task->Execute(*this);
  if (status != TaskStatus::Running && std::erase(_loneTasks, lone) > 0 && lone->onEnded) {
    lone->onEnded(status);
  }
}

void GraphRunner::Describe(Type<GraphRunner>& type) {
  type.Field("graph", &GraphRunner::_graph).Field("ticks", &GraphRunner::_ticks);
  type.Method("StartGraph", &GraphRunner::StartGraph).Method("StopGraph", &GraphRunner::StopGraph);
}
HG_REGISTER(GraphRunner, Component)

void GraphRunner::SetGraph(const std::shared_ptr<Graph>& graph) {
  StopGraph(false);
  _instance = graph ? Clone(*graph) : nullptr;
  if (_instance) {
    _instance->SetAssetName(graph->AssetName());
  }
}

void GraphRunner::StartGraph() {
  if (!_instance) {
    Fail("\"{}\" has no graph to run.", Owner().Path());
  }
  _instance->Start(&Owner());
}

void GraphRunner::PauseGraph() {
  if (_instance) {
    _instance->Pause();
  }
}

void GraphRunner::ResumeGraph() {
  if (_instance) {
    _instance->Resume();
  }
}

void GraphRunner::StopGraph(bool success) {
  if (_instance) {
    _instance->Stop(success);
  }
}

void GraphRunner::OnStart() {
  // An instance that code has set before the start takes precedence over the graph given in
  // content.
  if (_graph && !_instance) {
    SetGraph(_graph);
    StartGraph();
  }
}

void GraphRunner::OnUpdate() {
  if (_ticks && _instance) {
    _instance->Tick();
  }
}

void LocalVariables::Describe(Type<LocalVariables>& type) {
  type.Field("variables", &LocalVariables::variables);
}
HG_REGISTER(LocalVariables, Component)

}  // namespace hg
