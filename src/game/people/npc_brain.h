#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/blackboard.h"
#include "engine/graph/graph.h"
#include "engine/scene/component.h"

// An NPC's behaviour: states that each run a state-machine graph, and brains that choose the next state.
namespace hg {

class NPCBrainController;
class NPCController;
class NPCStation;

// Actions of one station agent, in order.
struct AgentActionID {
  static void Describe(Type<AgentActionID>& type);

  std::string AgentId;
  std::vector<std::string> ActionIds;
};

// A state lasts until its graph, or other code, leaves it or enters another.
struct NPCState {
  static void Describe(Type<NPCState>& type);

  std::string Id = "Default";
  std::shared_ptr<Graph> Fsm;
  // Copied by name into the graph's variables when it starts.
  Blackboard Blackboard;
  // Asked of the station's agents once the graph has started, and as the state is left.
  std::vector<AgentActionID> EnterActions;
  std::vector<AgentActionID> ExitActions;
};

// Chooses among its own state ids. Every brain's list ends with "EnterState", also when it holds it already.
class NPCBrain {
 public:
  NPCBrain(std::string id, std::vector<std::string> states);
  virtual ~NPCBrain() = default;

  void Initialize(NPCBrainController& controller) { _controller = &controller; }
  virtual void Activate();
  void Deactivate() { IsActive = false; }
  // Ignored unless the brain lists the id.
  void EnterState(const std::string& stateId);
  virtual void ChooseNextState() = 0;
  bool Lists(const std::string& stateId) const;

  const std::string Id;
  std::vector<std::string> NpcStates;
  bool IsActive = false;

 protected:
  NPCBrainController& Controller() const { return *_controller; }

 private:
  NPCBrainController* _controller = nullptr;
};

class RandomBrain final : public NPCBrain {
 public:
  using NPCBrain::NPCBrain;
  void ChooseNextState() override;
};

// Goes through its list once, or round and round. Its place survives a switch of brains.
class SequentialBrain final : public NPCBrain {
 public:
  SequentialBrain(std::string id, std::vector<std::string> states, bool loopFromStart)
      : NPCBrain(std::move(id), std::move(states)), _loopFromStart(loopFromStart) {}
  void ChooseNextState() override;

 private:
  bool _loopFromStart;
  int _index = 0;
};

// Changes state only when told; starts in "EnterState".
class ManuelBrain final : public NPCBrain {
 public:
  using NPCBrain::NPCBrain;
  void Activate() override;
  void ChooseNextState() override {}
};

// What content writes: a brain's kind, id and states.
class NpcBrainGenerator {
 public:
  static void Describe(Type<NpcBrainGenerator>& type);
  virtual ~NpcBrainGenerator() = default;
  virtual std::unique_ptr<NPCBrain> GetBrain() const = 0;

  std::string Id;
  std::vector<std::string> NPCStates;
};

class RandomBrainGenerator final : public NpcBrainGenerator {
 public:
  std::unique_ptr<NPCBrain> GetBrain() const override { return std::make_unique<RandomBrain>(Id, NPCStates); }
};

class ManuelBrainGenerator final : public NpcBrainGenerator {
 public:
  std::unique_ptr<NPCBrain> GetBrain() const override { return std::make_unique<ManuelBrain>(Id, NPCStates); }
};

class SequentialBrainGenerator final : public NpcBrainGenerator {
 public:
  static void Describe(Type<SequentialBrainGenerator>& type);
  std::unique_ptr<NPCBrain> GetBrain() const override {
    return std::make_unique<SequentialBrain>(Id, NPCStates, LoopFromStart);
  }

  bool LoopFromStart = false;
};

struct NPCStationFreeData;

// Holds an NPC's brains and states by id, and runs the current state's graph on its own object.
class NPCBrainController final : public Component {
 public:
  static void Describe(Type<NPCBrainController>& type);

  // The NPC's own content first, then the station's.
  void Initialize(NPCController& npc, const NPCStationFreeData& own, const NPCStationFreeData& station);
  void Construct() { SwitchBrain("Default"); }

  // An unknown id, or the brain already current, changes nothing.
  void SwitchBrain(const std::string& brainId);
  void EnterState(const std::string& stateId);
  void HandleEnterState(const std::string& stateId);
  void ExitCurrentState();
  // Leaves the present state, its exit actions included, without entering another.
  void LeaveState();
  void ChooseNextState();

  NPCBrain* CurrentBrain() const { return _currentBrain; }
  const NPCState* CurrentState() const { return _currentState; }
  NPCController* Npc() const { return _npc ? _npc.Get() : nullptr; }

 private:
  void HandleExitState();
  // Unknown agents and actions are skipped.
  void ExecuteActions(const std::vector<AgentActionID>& actions) const;

  Handle<GraphRunner> _fsmOwner;
  Handle<NPCController> _npc;
  std::map<std::string, NPCState> _npcStates;
  std::map<std::string, std::unique_ptr<NPCBrain>> _npcBrains;
  NPCBrain* _currentBrain = nullptr;
  const NPCState* _currentState = nullptr;
};

}  // namespace hg
