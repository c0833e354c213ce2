/*
 * Decides what an NPC does by moving him between states, each with its own graph and agent
 * actions. A brain picks a state id and passes it through its own EnterState to the controller's
 * HandleEnterState, which leaves the old state, starts the new graph and runs the enter actions.
 * The controller owns the brains and states, and both current pointers point into its maps.
 * Initialize has to fill those maps before SwitchBrain activates a brain.
 */
#include "game/people/npc_brain.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "game/people/npc_agents.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_stations.h"
#include "game/people/people_chance.h"

namespace hg {

void AgentActionID::Describe(Type<AgentActionID>& type) {
  type.Field("AgentId", &AgentActionID::AgentId).Field("ActionIds", &AgentActionID::ActionIds);
}
HG_REGISTER(AgentActionID)

void NPCState::Describe(Type<NPCState>& type) {
  type.Field("Id", &NPCState::Id).Field("Fsm", &NPCState::Fsm).Field("Blackboard", &NPCState::Blackboard);
  type.Field("EnterActions", &NPCState::EnterActions).Field("ExitActions", &NPCState::ExitActions);
}
HG_REGISTER(NPCState)

NPCBrain::NPCBrain(std::string id, std::vector<std::string> states) : Id(std::move(id)), NpcStates(std::move(states)) {
  // Keeps the list from being empty, so RandomBrain has something to pick. A list that already
  // names "EnterState" holds it twice, which doubles its share of the random picks.
  NpcStates.emplace_back("EnterState");
}

void NPCBrain::Activate() {
  IsActive = true;
  ChooseNextState();
}

bool NPCBrain::Lists(const std::string& stateId) const {
  return std::ranges::find(NpcStates, stateId) != NpcStates.end();
}

void NPCBrain::EnterState(const std::string& stateId) {
  // The id must pass two tests: this list, then the controller's states. Failing either leaves the
  // present state running.
  if (Lists(stateId)) {
    Controller().HandleEnterState(stateId);
  }
}

void RandomBrain::ChooseNextState() {
  EnterState(NpcStates[PeopleChance().Range(0, static_cast<int>(NpcStates.size()))]);
}

void SequentialBrain::ChooseNextState() {
  // With states A and B the list has three entries, so the index runs 0, 1, 2. On the fourth call
  // it is 3: without looping nothing happens, with looping it returns to 0 and A is entered again.
  if (_index >= std::ssize(NpcStates)) {
    if (!_loopFromStart) {
      return;
    }
    _index = 0;
  }
  // The index moves on before the state is entered, so a graph that asks for the next state at
  // once gets the following entry.
  EnterState(NpcStates[_index++]);
}

void ManuelBrain::Activate() {
  IsActive = true;
  EnterState("EnterState");
}

void NpcBrainGenerator::Describe(Type<NpcBrainGenerator>& type) {
  type.Field("Id", &NpcBrainGenerator::Id).Field("NPCStates", &NpcBrainGenerator::NPCStates);
}
HG_REGISTER(NpcBrainGenerator)
HG_REGISTER(RandomBrainGenerator, NpcBrainGenerator)
HG_REGISTER(ManuelBrainGenerator, NpcBrainGenerator)

void SequentialBrainGenerator::Describe(Type<SequentialBrainGenerator>& type) {
  type.Field("LoopFromStart", &SequentialBrainGenerator::LoopFromStart);
}
HG_REGISTER(SequentialBrainGenerator, NpcBrainGenerator)

void NPCBrainController::Describe(Type<NPCBrainController>& type) {
  type.Field("fsmOwner", &NPCBrainController::_fsmOwner);
}
HG_REGISTER(NPCBrainController, Component)

void NPCBrainController::Initialize(NPCController& npc, const NPCStationFreeData& own,
                                    const NPCStationFreeData& station) {
  _npc = &npc;
  if (!_fsmOwner) {
    _fsmOwner = Owner().GetOrAddComponent<GraphRunner>();
  }
  for (const NPCStationFreeData* content : {&own, &station}) {
    for (const std::shared_ptr<NpcBrainGenerator>& generator : content->NpcBrainGenerators) {
      if (generator) {
        std::unique_ptr<NPCBrain> brain = generator->GetBrain();
        // Copied out first, because the brain pointer is empty after the move.
        const std::string id = brain->Id;
        _npcBrains.emplace(id, std::move(brain));
      }
    }
  }
  if (!_npcBrains.contains("Default")) {
    _npcBrains.emplace("Default", std::make_unique<RandomBrain>("Default", std::vector<std::string>()));
  }
  for (const auto& [id, brain] : _npcBrains) {
    brain->Initialize(*this);
  }
  for (const NPCStationFreeData* content : {&own, &station}) {
    for (const NPCState& state : content->NpcStates) {
      // The first entry of an id stays, so the NPC's own state wins over the station's. The same
      // holds for the brains above.
      _npcStates.emplace(state.Id, state);
    }
  }
}

// A switch leaves the present state alone: the state changes only when the new brain enters one.
void NPCBrainController::SwitchBrain(const std::string& brainId) {
  const auto found = _npcBrains.find(brainId);
  // Asking for the current brain again does not activate it anew, so no new state is chosen.
  if (found == _npcBrains.end() || found->second.get() == _currentBrain) {
    return;
  }
  if (_currentBrain) {
    _currentBrain->Deactivate();
  }
  _currentBrain = found->second.get();
  _currentBrain->Activate();
}

void NPCBrainController::EnterState(const std::string& stateId) {
  if (_currentBrain) {
    _currentBrain->EnterState(stateId);
  }
}

// Entering the present state again restarts it.
void NPCBrainController::HandleEnterState(const std::string& stateId) {
  const auto found = _npcStates.find(stateId);
  if (found == _npcStates.end()) {
    return;
  }
  // The old state is left before the new one is recorded, so its exit actions run and its graph
  // stops first.
  if (_currentState) {
    HandleExitState();
  }
  _currentState = &found->second;
  _fsmOwner->SetGraph(_currentState->Fsm);
  if (const std::shared_ptr<Graph> graph = _fsmOwner->Instance()) {
    // Variables are written before the start, so that the graph's first step already sees them.
    // Without an instance no graph runs, but the state still becomes current.
    graph->variables.OverwriteFrom(_currentState->Blackboard);
    _fsmOwner->StartGraph();
  }
  // The graph may have left the state already, for another.
  if (_currentState == &found->second) {
    ExecuteActions(found->second.EnterActions);
  }
}

void NPCBrainController::HandleExitState() {
  // Cleared before the exit actions run, so that code they reach finds no current state and cannot
  // leave it a second time. Callers make sure there is one.
  const NPCState* leaving = std::exchange(_currentState, nullptr);
  ExecuteActions(leaving->ExitActions);
  if (_fsmOwner->Instance()) {
    _fsmOwner->StopGraph(true);
  }
}

void NPCBrainController::ExecuteActions(const std::vector<AgentActionID>& actions) const {
  const NPCAgentInteractionController* agents = _npc ? _npc->NpcAgentInteractionController() : nullptr;
  if (!agents) {
    return;
  }
  for (const AgentActionID& agentActions : actions) {
    for (const std::string& actionId : agentActions.ActionIds) {
      agents->ExecuteAction(agentActions.AgentId, actionId);
    }
  }
}

void NPCBrainController::ExitCurrentState() {
  if (_currentState) {
    HandleExitState();
  }
  // May leave the NPC in no state: a ManuelBrain chooses nothing, and neither does a
  // SequentialBrain that has finished its list.
  ChooseNextState();
}

void NPCBrainController::LeaveState() {
  if (_currentState) {
    HandleExitState();
  }
}

void NPCBrainController::ChooseNextState() {
  if (_currentBrain) {
    _currentBrain->ChooseNextState();
  }
}

}  // namespace hg
