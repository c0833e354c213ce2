#pragma once

#include <map>
#include <memory>

#include "engine/base/guid.h"
#include "engine/graph/graph.h"
#include "game/core/services.h"

namespace hg {

// Runs one state-machine graph on an object of its own.
class FsmRunner final : public Component {
 public:
  static void Describe(Type<FsmRunner>& type);

  const Guid& GetGuid() const { return _guid; }
  std::shared_ptr<Graph> FsmInstance() const { return _fsmOwner->Instance(); }

  void SetFsm(const std::shared_ptr<Graph>& graph);
  void SetBlackboardData(const Blackboard& blackboard) { FsmInstance()->variables.OverwriteFrom(blackboard); }
  void SetBlackboardVariable(const Variable& variable) { FsmInstance()->variables.Set(variable); }

  void StartFsm();
  void PauseFsm() { _fsmOwner->PauseGraph(); }
  void ResumeFsm() { _fsmOwner->ResumeGraph(); }
  // Counts as success.
  void StopFsm() { _fsmOwner->StopGraph(true); }

  Event<FsmRunner&> Started;
  // The runner can still be used in a handler, but is no longer found by its id.
  Event<FsmRunner&, bool> Finished;

 private:
  void OnCreate() override { _guid = Guid::New(); }

  Guid _guid;
  Handle<GraphRunner> _fsmOwner;
};

// Runs graphs that belong to no scene object. A runner outlives scenes and careers, ignores the pause service, and is
// destroyed when its graph ends. Operations on an unknown id do nothing.
class FsmRunnerManager final : public Object, public IManager {
 public:
  void Initialize() override;
  void Dispose() override;

  // It is not started yet.
  Handle<FsmRunner> CreateRunner(const std::shared_ptr<Graph>& graph);
  Guid CreateAndRunFsm(const std::shared_ptr<Graph>& graph, const Blackboard& blackboard = {});
  // Null when there is none.
  Handle<FsmRunner> TryGetRunner(const Guid& guid) const;

  void AddBlackboardData(const Guid& guid, const Blackboard& blackboard);
  void RunFsm(const Guid& guid) { Tell(guid, &FsmRunner::StartFsm); }
  void PauseFsm(const Guid& guid) { Tell(guid, &FsmRunner::PauseFsm); }
  void ResumeFsm(const Guid& guid) { Tell(guid, &FsmRunner::ResumeFsm); }
  void StopFsm(const Guid& guid) { Tell(guid, &FsmRunner::StopFsm); }

 private:
  void Tell(const Guid& guid, void (FsmRunner::*operation)()) const;
  void DestroyRunner(FsmRunner& runner);

  Handle<GameObject> _fsmParent;
  std::map<Guid, Handle<FsmRunner>> _runners;
};

}  // namespace hg
