/*
 * Declares the component at the root of a townsperson, the smaller component that offers his
 * signature event, and the kinds of indicator that can be shown for him. Initialize takes in the
 * shared record, the station, the generator and a body, and the accessors hand out the parts he
 * was wired to. Accessors that return a pointer give null for a part he lacks, while GetNPCData
 * and Brain dereference at once and need their target to be there. Two events tell listeners about
 * his setup and about later changes to his data.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/people/npc_stations.h"
#include "game/people_lookup/npc_world.h"

namespace hg {

class BarkDialogUI;
class IInteraction;
class IPlayerController;
class NPCAIDialogController;
class NPCActionController;
class NPCAgentInteractionController;
class NPCAnimationController;
class NPCBrainController;
// Has to stay a forward declaration: npc_data.h includes this header, so including it here would
// make the two depend on each other.
class NPCData;
class NPCDialogController;
class NPCInteractionStation;
class NPCModelController;
class NPCTimelineController;

// Empty is zero, so a value-initialized indicator shows nothing. The numbers are explicit, which
// keeps them fixed when an enumerator is inserted between others.
enum class NPCIndicatorType {
  Empty = 0,
  Conversation = 1,
  QuestDialog = 2,
  QuestAction = 3,
  Quest = 4,
  NPCAction = 5,
  Date = 6
};
// Names the enumerators a second time, so a new kind has to be added both here and in the enum.
HG_ENUM(NPCIndicatorType, Empty, Conversation, QuestDialog, QuestAction, Quest, NPCAction, Date)

// The "Custom Event": a townsperson who asks the player for his signature.
class NPCEventController final : public Component {
 public:
  static void Describe(Type<NPCEventController>& type);

  // Reads the flag alone. It starts false, so no signature is on offer until the flag has been
  // set.
  bool IsEventAvailable() const { return _canSign; }
  std::shared_ptr<IInteraction> GetInteraction();

  Handle<NPCController> NpcController;

 private:
  void Sign(IPlayerController* player);

  bool _canSign = false;
  std::string _signPlayerAnim = "Talk";
  float _signDelay = 3;
};

// The root of every townsperson in a world: it wires his parts together at his station, and tells the rest of the
// game about him.
class NPCController final : public Component, public INpcController {
 public:
  static void Describe(Type<NPCController>& type);

  // Fails when neither the template nor the caller brings a body.
  void Initialize(std::shared_ptr<NPCData> npcData, NPCStation& station, NPCWorldGenerator& generator,
                  Handle<NPCModelController> model);
  void Construct();
  void Deconstruct();
  // Writes a persistent NPC's record, dialogue state included, into his container.
  void UpdateData();

  NPCIndicatorType GetIndicatorType() const;
  // A plain flag, not a counter: after two starts a single OnDateFinished already clears it.
  void OnDateStarted() { _isInDate = true; }
  void OnDateFinished() { _isInDate = false; }
  void MoveNpcToPoint(const GameObject& target);
  void MoveNpcToStation();
  void SwitchToActionState() override;
  void SwitchToRagdollState();
  void SwitchToDefaultState();
  void SwitchToState(const std::string& stateName, const std::string& brainName);
  void PrintSocialData() const;

  // Needs a record to be set. Where that is uncertain, NpcData below returns the pointer itself,
  // which can be tested for null.
  NPCData& GetNPCData() const { return *_npcData; }
  const std::shared_ptr<NPCData>& NpcData() const { return _npcData; }
  // The handle is tested before Get, so a townsperson without a body yields a plain null pointer,
  // and callers have to check for it. The pointer accessors below follow the same pattern.
  NPCModelController* Model() const { return _model ? _model.Get() : nullptr; }
  NPCInteractionStation* InteractionStation() const;
  NPCDialogController* DialogController() const { return _dialogController ? _dialogController.Get() : nullptr; }
  NPCActionController* ActionController() const { return _actionController ? _actionController.Get() : nullptr; }
  NPCEventController* EventController() const { return _eventController ? _eventController.Get() : nullptr; }
  NPCAIDialogController* AiDialogController() const {
    return _aiDialogController ? _aiDialogController.Get() : nullptr;
  }
  NPCAnimationController* NpcAnimationController() const {
    return _animationController ? _animationController.Get() : nullptr;
  }
  NPCTimelineController* NpcTimelineController() const {
    return _timelineController ? _timelineController.Get() : nullptr;
  }
  NPCAgentInteractionController* NpcAgentInteractionController() const {
    return _agentInteractionController ? _agentInteractionController.Get() : nullptr;
  }
  // What he brings to any station.
  const NPCStationFreeData& StationFreeData() const { return _npcStationFreeData; }
  // Unlike its neighbours this returns a reference without a test, so it may be called only on a
  // townsperson who has a brain.
  NPCBrainController& Brain() const { return *_brainController; }
  NPCStation* Station() const { return _station ? _station.Get() : nullptr; }
  NPCWorldGenerator* Generator() const { return _generator ? _generator.Get() : nullptr; }
  bool IsInitialized() const { return _isInitialized; }

  const std::string& NpcId() const override;
  const std::string& StationId() const override;
  GameObject& GetSceneObject() const override { return Owner(); }
  GameObject* GetModel() const override;
  float SocialScore() const override;

  float OneLinerLookDuration = 2;
  Event<> Initialized;
  Event<> DataUpdated;

 private:
  // Raises the controller's own event, which is separate from the one of the same name in NPCData.
  void InvokeDataUpdated() { DataUpdated.Raise(); }

  Handle<NPCDialogController> _dialogController;
  Handle<NPCBrainController> _brainController;
  Handle<NPCActionController> _actionController;
  Handle<NPCEventController> _eventController;
  Handle<NPCAIDialogController> _aiDialogController;
  Handle<NPCAnimationController> _animationController;
  Handle<NPCTimelineController> _timelineController;
  Handle<NPCAgentInteractionController> _agentInteractionController;
  Handle<BarkDialogUI> _barkDialogUI;
  NPCStationFreeData _npcStationFreeData;
  Handle<NPCModelController> _model;
  Handle<NPCStation> _station;
  Handle<NPCWorldGenerator> _generator;
  // Shared, not owned alone: a persistent townsperson's record is the library's, so a change made
  // through this pointer is seen by everyone who holds it.
  std::shared_ptr<NPCData> _npcData;
  bool _isInDate = false;
  bool _isInitialized = false;
};

}  // namespace hg
