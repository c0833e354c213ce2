/*
 * Lets an NPC's animation or a station trigger prepared actions by name. A marker carries an agent
 * id and an action id; the receiver passes them to the interaction controller, which finds the
 * agent, and the agent finds the action and runs it on the current NPC. Both lookups use tables
 * built by Initialize, so nothing happens before that call, and a new NPC or station needs it
 * again. An id that isn't found is ignored without a message.
 */
#include "game/people/npc_agents.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "game/people/npc_animation.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_model.h"
#include "game/town/tv/television.h"

namespace hg {

// The id is the key under which an agent files the action, so it has to be unique within that
// agent.
void NPCAgentAction::Describe(Type<NPCAgentAction>& type) {
  type.Field("Id", &NPCAgentAction::Id);
}
HG_REGISTER(NPCAgentAction)

void SetAnimationSystemActiveAction::Describe(Type<SetAnimationSystemActiveAction>& type) {
  type.Field("Active", &SetAnimationSystemActiveAction::Active);
}
HG_REGISTER(SetAnimationSystemActiveAction, NPCAgentAction)

void SetAnimationSystemActiveAction::Execute(NPCController& npcController, NPCStationAgent& /*agent*/) {
  // An NPC without an animation controller is left as it is; the ragdoll and timeline actions
  // treat their own missing parts the same way.
  if (NPCAnimationController* animation = npcController.NpcAnimationController()) {
    animation->SetAnimatorActive(Active);
  }
}

void SetParentAction::Describe(Type<SetParentAction>& type) {
  type.Field("TargetParent", &SetParentAction::TargetParent);
  type.Field("ResetPosition", &SetParentAction::ResetPosition).Field("ResetRotation", &SetParentAction::ResetRotation);
}
HG_REGISTER(SetParentAction, NPCAgentAction)

void SetParentAction::Execute(NPCController& /*npcController*/, NPCStationAgent& agent) {
  // It is the agent's own object that moves to the new parent, not the NPC.
  GameObject& object = agent.Owner();
  // Keeping the world pose means that the object doesn't jump when its parent changes. The resets
  // must come afterwards, because a local pose counts from the new parent: with ResetPosition the
  // object lands on that parent's origin.
  object.SetParent(TargetParent.Get(), Keep::WorldPose);
  if (ResetPosition) {
    object.SetLocalPosition(Vec3(0));
  }
  if (ResetRotation) {
    object.SetLocalRotation(Quat(1, 0, 0, 0));
  }
}

void SetRagdollActiveAction::Describe(Type<SetRagdollActiveAction>& type) {
  type.Field("Active", &SetRagdollActiveAction::Active);
}
HG_REGISTER(SetRagdollActiveAction, NPCAgentAction)

void SetRagdollActiveAction::Execute(NPCController& npcController, NPCStationAgent& /*agent*/) {
  if (NPCModelController* model = npcController.Model()) {
    model->SetRagdollActive(Active);
  }
}

void SetTimelineActiveAction::Describe(Type<SetTimelineActiveAction>& type) {
  type.Field("Active", &SetTimelineActiveAction::Active);
}
HG_REGISTER(SetTimelineActiveAction, NPCAgentAction)

void SetTimelineActiveAction::Execute(NPCController& npcController, NPCStationAgent& /*agent*/) {
  if (NPCTimelineController* timeline = npcController.NpcTimelineController()) {
    timeline->SetTimelineActive(Active);
  }
}

void TakeItemToHandAction::Describe(Type<TakeItemToHandAction>& type) {
  type.Field("Item", &TakeItemToHandAction::Item).Field("TargetHand", &TakeItemToHandAction::TargetHand);
}
HG_REGISTER(TakeItemToHandAction, NPCAgentAction)

void TakeItemToHandAction::Execute(NPCController& npcController, NPCStationAgent& /*agent*/) {
  if (Item && npcController.Model()) {
    // The model receives the hand as a plain number, so the order of the enum's values matters to
    // it.
    npcController.Model()->TakeObject(*Item, static_cast<int>(TargetHand));
  }
}

void TVOpenAction::Describe(Type<TVOpenAction>& type) {
  type.Field("tvOn", &TVOpenAction::tvOn);
}
HG_REGISTER(TVOpenAction, NPCAgentAction)

void TVOpenAction::Execute(NPCController& /*npcController*/, NPCStationAgent& /*agent*/) {
  // This acts on the television alone, so it has the same effect whichever NPC or agent runs it.
  if (tvOn) {
    tvOn->ForceOpenTVWorker();
  }
}

void NPCStationAgent::Describe(Type<NPCStationAgent>& type) {
  type.Field("Id", &NPCStationAgent::Id).Field("Actions", &NPCStationAgent::Actions);
}
HG_REGISTER(NPCStationAgent, Component)

void NPCStationAgent::Initialize(NPCController& npcController) {
  _npcController = &npcController;
  // Clearing first lets the agent be set up again for another NPC without keeping actions from the
  // earlier setup.
  _agentActions.clear();
  for (const std::shared_ptr<NPCAgentAction>& action : Actions) {
    // emplace leaves an existing entry alone, so of two actions with the id "sit" the first stays
    // and the second is only logged. Empty slots in the list are skipped.
    if (action && !_agentActions.emplace(action->Id, action).second) {
      LogWarning("The agent \"{}\" of \"{}\" has two actions \"{}\"; the first counts.", Id, Owner().Path(),
                 action->Id);
    }
  }
}

void NPCStationAgent::Execute(const std::string& actionId) {
  const auto found = _agentActions.find(actionId);
  // The NPC is tested too, as it is known only after Initialize.
  if (found != _agentActions.end() && _npcController) {
    found->second->Execute(*_npcController, *this);
  }
}

void NPCAgentInteractionController::Describe(Type<NPCAgentInteractionController>& /*type*/) {}
HG_REGISTER(NPCAgentInteractionController, Component)

void NPCAgentInteractionController::Initialize(NPCController& npcController,
                                               const std::vector<Handle<NPCStationAgent>>& own,
                                               const std::vector<Handle<NPCStationAgent>>& station) {
  _npcController = &npcController;
  _npcStationAgents.clear();
  // The NPC's own agents go in before the station's, and emplace keeps the first, so on a shared
  // id the NPC's own agent answers. Unlike doubled actions, this isn't logged.
  for (const std::vector<Handle<NPCStationAgent>>* agents : {&own, &station}) {
    for (const Handle<NPCStationAgent>& agent : *agents) {
      if (agent) {
        // Each agent is initialized even if its id is already taken, so it can still be used
        // through the overload that takes the agent itself.
        agent->Initialize(npcController);
        _npcStationAgents.emplace(agent->Id, agent);
      }
    }
  }
}

NPCStationAgent* NPCAgentInteractionController::FindAgent(const std::string& agentId) const {
  const auto found = _npcStationAgents.find(agentId);
  // The table holds handles, so an agent may have been destroyed since it was entered. That case
  // gives null, just like an unknown id.
  return found != _npcStationAgents.end() && found->second ? found->second.Get() : nullptr;
}

void NPCAgentInteractionController::ExecuteAction(const std::string& agentId, const std::string& actionId) const {
  if (NPCStationAgent* agent = FindAgent(agentId)) {
    agent->Execute(actionId);
  }
}

// This overload goes past both id tables: neither the agent nor the action has to be registered.
// Only the NPC from Initialize is needed.
void NPCAgentInteractionController::ExecuteAction(NPCStationAgent& agent, NPCAgentAction& action) const {
  if (_npcController) {
    action.Execute(*_npcController, agent);
  }
}

void NPCAgentMarker::Describe(Type<NPCAgentMarker>& type) {
  type.Field("AgentId", &NPCAgentMarker::AgentId).Field("ActionId", &NPCAgentMarker::ActionId);
}
HG_REGISTER(NPCAgentMarker)

void NPCAgentReceiver::Describe(Type<NPCAgentReceiver>& type) {
  type.Method("Notify", &NPCAgentReceiver::Notify);
}
HG_REGISTER(NPCAgentReceiver, Component)

void NPCAgentReceiver::OnCreate() {
  // The controller is looked up once, on the same object. One added there later isn't noticed, and
  // Notify then does nothing.
  _interactionController = Owner().GetComponent<NPCAgentInteractionController>();
}

void NPCAgentReceiver::Notify(NPCAgentMarker marker) {
  if (_interactionController) {
    _interactionController->ExecuteAction(marker.AgentId, marker.ActionId);
  }
}

}  // namespace hg
