/*
 * Runs graphs on runner objects that live under one parent kept across scenes. FsmRunnerManager
 * creates a runner, gives it its graph and blackboard, starts it and hands out its guid, by which
 * later calls find it. When the graph finishes, the event passes through the runner to the
 * manager, which drops and destroys that runner.
 */
#include "game/core/runtime/fsm_runner.h"

#include "engine/assets/assets.h"

namespace hg {
namespace {

// Lets a designer try a graph from a test scene's buttons.
class FsmServiceTester final : public Component {
 public:
  static void Describe(Type<FsmServiceTester>& type) {
    type.Field("fsm", &FsmServiceTester::_fsm).Field("blackboard", &FsmServiceTester::_blackboard);
    type.Method("PlayFsm", &FsmServiceTester::PlayFsm).Method("PauseFsm", &FsmServiceTester::PauseFsm);
    type.Method("ResumeFsm", &FsmServiceTester::ResumeFsm).Method("StopFsm", &FsmServiceTester::StopFsm);
  }

  // Playing again replaces the guid, so the other buttons then reach only the newest runner.
  void PlayFsm() { _guid = Service<FsmRunnerManager>()->CreateAndRunFsm(_fsm, _blackboard); }
  void PauseFsm() { Service<FsmRunnerManager>()->PauseFsm(_guid); }
  void ResumeFsm() { Service<FsmRunnerManager>()->ResumeFsm(_guid); }
  void StopFsm() { Service<FsmRunnerManager>()->StopFsm(_guid); }

 private:
  std::shared_ptr<Graph> _fsm;
  Blackboard _blackboard;
  Guid _guid;
};
HG_REGISTER(FsmServiceTester, Component)

}  // namespace

void FsmRunner::Describe(Type<FsmRunner>& type) {
  type.Field("fsmOwner", &FsmRunner::_fsmOwner);
}
HG_REGISTER(FsmRunner, Component)

void FsmRunner::SetFsm(const std::shared_ptr<Graph>& graph) {
  _fsmOwner->SetGraph(graph);
  // Passes the graph's end on as the runner's own event and adds the runner, so that the manager
  // knows which one to destroy.
  FsmInstance()->Finished.Subscribe(this, [this](bool success) { Finished.Raise(*this, success); });
}

void FsmRunner::StartFsm() {
  // Raised before the graph starts, so that subscribers hear of the start first even if the graph
  // finishes at once.
  Started.Raise(*this);
  _fsmOwner->StartGraph();
}

void FsmRunnerManager::Initialize() {
  _fsmParent = GameObject::Create("FSM PARENT");
  KeepAcrossScenes(*_fsmParent);
}

void FsmRunnerManager::Dispose() {
  _runners.clear();
  Destroy(_fsmParent.Get());
}

Handle<FsmRunner> FsmRunnerManager::CreateRunner(const std::shared_ptr<Graph>& graph) {
  // Checked before anything is instantiated, so a failure leaves no runner object behind.
  if (!graph) {
    Fail("A runner needs a graph.");
  }
  const Handle<FsmRunner> runner = Instantiate("Fsm Service/FsmRunner", _fsmParent)->GetComponent<FsmRunner>();
  runner->SetFsm(graph);
  // Subscribed before the runner can be started, so that even a graph that ends immediately is
  // cleaned up.
  runner->Finished.Subscribe(this, [this](FsmRunner& finished, bool) { DestroyRunner(finished); });
  _runners[runner->GetGuid()] = runner;
  return runner;
}

Guid FsmRunnerManager::CreateAndRunFsm(const std::shared_ptr<Graph>& graph, const Blackboard& blackboard) {
  const Handle<FsmRunner> runner = CreateRunner(graph);
  // Set before the start, so that the values are there when the graph begins.
  runner->SetBlackboardData(blackboard);
  runner->StartFsm();
  return runner->GetGuid();
}

Handle<FsmRunner> FsmRunnerManager::TryGetRunner(const Guid& guid) const {
  const auto found = _runners.find(guid);
  // An unknown guid, or that of a finished runner, gives an empty handle; callers such as Tell
  // then do nothing.
  return found == _runners.end() ? Handle<FsmRunner>() : found->second;
}

void FsmRunnerManager::AddBlackboardData(const Guid& guid, const Blackboard& blackboard) {
  if (const Handle<FsmRunner> runner = TryGetRunner(guid)) {
    runner->SetBlackboardData(blackboard);
  }
}

void FsmRunnerManager::Tell(const Guid& guid, void (FsmRunner::*operation)()) const {
  if (FsmRunner* runner = TryGetRunner(guid)) {
    (runner->*operation)();
  }
}

void FsmRunnerManager::DestroyRunner(FsmRunner& runner) {
  // The guid is read from the runner, so the entry goes before the object is destroyed.
  _runners.erase(runner.GetGuid());
  // Destroys the whole game object, not just the component.
  Destroy(&runner.Owner());
}

}  // namespace hg
