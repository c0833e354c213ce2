#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/helpers/left_or_right.h"

// Station agents: named things of a station or of an NPC (a glass on the counter, a television, the body itself) with
// small steps that states and timeline moments ask of them by id.
namespace hg {

class GameObject;
class NPCController;
class NPCStationAgent;
class TVStation;

// One step an agent can take for the NPC who stands at the station.
class NPCAgentAction {
 public:
  static void Describe(Type<NPCAgentAction>& type);
  virtual ~NPCAgentAction() = default;

  virtual void Execute(NPCController& npcController, NPCStationAgent& agent) = 0;

  // Unique within its agent.
  std::string Id;
};

class SetAnimationSystemActiveAction final : public NPCAgentAction {
 public:
  static void Describe(Type<SetAnimationSystemActiveAction>& type);
  void Execute(NPCController& npcController, NPCStationAgent& agent) override;

  bool Active = true;
};

// Puts the agent's own object under another.
class SetParentAction final : public NPCAgentAction {
 public:
  static void Describe(Type<SetParentAction>& type);
  void Execute(NPCController& npcController, NPCStationAgent& agent) override;

  Handle<GameObject> TargetParent;
  bool ResetPosition = true;
  bool ResetRotation = true;
};

class SetRagdollActiveAction final : public NPCAgentAction {
 public:
  static void Describe(Type<SetRagdollActiveAction>& type);
  void Execute(NPCController& npcController, NPCStationAgent& agent) override;

  bool Active = true;
};

class SetTimelineActiveAction final : public NPCAgentAction {
 public:
  static void Describe(Type<SetTimelineActiveAction>& type);
  void Execute(NPCController& npcController, NPCStationAgent& agent) override;

  bool Active = true;
};

// Puts an object into one of the NPC's hands.
class TakeItemToHandAction final : public NPCAgentAction {
 public:
  static void Describe(Type<TakeItemToHandAction>& type);
  void Execute(NPCController& npcController, NPCStationAgent& agent) override;

  Handle<GameObject> Item;
  LeftOrRight TargetHand = LeftOrRight::Right;
};

class TVOpenAction final : public NPCAgentAction {
 public:
  static void Describe(Type<TVOpenAction>& type);
  void Execute(NPCController& npcController, NPCStationAgent& agent) override;

  Handle<TVStation> tvOn;
};

class NPCStationAgent final : public Component {
 public:
  static void Describe(Type<NPCStationAgent>& type);

  void Initialize(NPCController& npcController);
  // An id the agent lacks does nothing.
  void Execute(const std::string& actionId);

  std::string Id;
  std::vector<std::shared_ptr<NPCAgentAction>> Actions;

 private:
  Handle<NPCController> _npcController;
  std::map<std::string, std::shared_ptr<NPCAgentAction>> _agentActions;
};

// The agents that an NPC's states and timelines address by id: his own first, then his station's.
class NPCAgentInteractionController final : public Component {
 public:
  static void Describe(Type<NPCAgentInteractionController>& type);

  void Initialize(NPCController& npcController, const std::vector<Handle<NPCStationAgent>>& own,
                  const std::vector<Handle<NPCStationAgent>>& station);
  // Unknown agents and actions do nothing.
  void ExecuteAction(const std::string& agentId, const std::string& actionId) const;
  void ExecuteAction(NPCStationAgent& agent, NPCAgentAction& action) const;

  NPCStationAgent* FindAgent(const std::string& agentId) const;

 private:
  Handle<NPCController> _npcController;
  std::map<std::string, Handle<NPCStationAgent>> _npcStationAgents;
};

// A timeline's moment that asks an agent for one of its actions.
struct NPCAgentMarker {
  static void Describe(Type<NPCAgentMarker>& type);

  std::string AgentId = "A";
  std::string ActionId = "B";
};

// Hands the agent moments of a timeline track bound to its object to the NPC's agents:
// `signals: [{time: 1, call: Notify, argument: {AgentId: Glass, ActionId: Take}}]`.
class NPCAgentReceiver final : public Component {
 public:
  static void Describe(Type<NPCAgentReceiver>& type);

  void Notify(NPCAgentMarker marker);

 private:
  void OnCreate() override;

  Handle<NPCAgentInteractionController> _interactionController;
};

}  // namespace hg
