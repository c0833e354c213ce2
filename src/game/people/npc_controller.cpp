/*
 * Binds an NPC's record, body and station together and runs the parts that make him act.
 * Initialize finds the body and hands every part what it needs, Construct then starts them, and
 * Deconstruct saves and stops them, so the calls belong in that order. State changes asked for
 * from outside go through SwitchToState to the brain controller. The record is shared: the
 * dialogue writes to it, the indicator reads it, and its DataUpdated event is passed on while the
 * NPC is constructed.
 */
#include "game/people/npc_controller.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "game/dialogue/ui/bark_ui.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/ai/npc_ai_dialog.h"
#include "game/people/npc_agents.h"
#include "game/people/npc_animation.h"
#include "game/people/npc_brain.h"
#include "game/people/npc_data.h"
#include "game/people/npc_dialog.h"
#include "game/people/npc_model.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/interaction/interaction.h"

namespace hg {

void NPCEventController::Describe(Type<NPCEventController>& type) {
  type.Field("canSign", &NPCEventController::_canSign).Field("signPlayerAnim", &NPCEventController::_signPlayerAnim);
  type.Field("signDelay", &NPCEventController::_signDelay);
}
HG_REGISTER(NPCEventController, Component)

// The NPC turns to his signing state; the player signs, and the NPC moves on to "After Sign".
std::shared_ptr<IInteraction> NPCEventController::GetInteraction() {
  // The NPC changes state as soon as the interaction is asked for, not when the player carries it
  // out. _canSign drops at the same moment.
  NpcController->SwitchToState("Sign Me", "Sign Me");
  _canSign = false;
  auto interaction = std::make_shared<InteractionExternal>();
  interaction->SetAction([this](IPlayerController* player, StationExit exit) {
    // Without a player there is nobody to animate, so the interaction ends at once and the NPC
    // does not move on.
    if (!player) {
      exit();
      return;
    }
    player->StartInteraction();
    // Runs when the animation is over, by which time player or NPC may be gone. Both are therefore
    // held as handles and tested, while exit is called in either case.
    player->GetAnimator().PlayAnim(_signPlayerAnim, [this, player = Handle<IPlayerController>(player), exit] {
      if (player) {
        player->EndInteraction();
      }
      exit();
      if (!NpcController) {
        return;
      }
      NpcController->SwitchToState("After Sign", "After Sign");
      if (const auto branch = NpcController->GetNPCData().NpcDialogData.PoolDialogContainer->GetBranch("Sign Me")) {
        // Closes the dialogue branch for signing. The update follows last, so that listeners see
        // it already closed.
        branch->SetAvailable(false);
      }
      NpcController->GetNPCData().InvokeDataUpdated();
    });
  });
  return interaction;
}

void NPCController::Describe(Type<NPCController>& type) {
  type.Field("DialogController", &NPCController::_dialogController);
  type.Field("NpcBrainController", &NPCController::_brainController);
  type.Field("NpcActionController", &NPCController::_actionController);
  type.Field("NpcEventController", &NPCController::_eventController);
  type.Field("NpcAiDialogController", &NPCController::_aiDialogController);
  type.Field("NpcAnimationController", &NPCController::_animationController);
  type.Field("NpcTimelineController", &NPCController::_timelineController);
  type.Field("NpcAgentInteractionController", &NPCController::_agentInteractionController);
  type.Field("NpcStationFreeData", &NPCController::_npcStationFreeData);
  type.Field("BarkDialogUI", &NPCController::_barkDialogUI);
  type.Field("OneLinerLookDuration", &NPCController::OneLinerLookDuration);
}
HG_REGISTER(NPCController, Component, INpcController)

void NPCController::Initialize(std::shared_ptr<NPCData> npcData, NPCStation& station, NPCWorldGenerator& generator,
                               Handle<NPCModelController> model) {
  _npcData = std::move(npcData);
  _generator = &generator;
  _station = &station;
  station.Register();
  // The body is looked up once. A later Initialize keeps it and leaves the bark display where it
  // hangs. A model passed in is preferred to one found among the children.
  if (!_model) {
    _model = model ? model : Owner().GetComponentInChildren<NPCModelController>();
    if (!_model) {
      Fail("No NPCModelController for {}", _npcData->Id);
    }
    if (_barkDialogUI) {
      // Hung on the head bone so that it follows the head. The offset is in the bone's own space
      // and replaces the local position it had.
      _barkDialogUI->Owner().SetParent(_model->HeadBone.Get(), Keep::LocalPose);
      _barkDialogUI->Owner().SetLocalPosition({0, 0.227281f, 0});
    } else {
      LogWarning("BarkDialogUI is null");
    }
  }
  // Needs _model, since the interaction station is searched for beneath the body.
  InteractionStation()->Initialize(*this);
  if (!_dialogController) {
    _dialogController = Owner().GetComponentInChildren<NPCDialogController>();
  }
  if (_npcData->IsPersistent()) {
    // Saved data is brought in before the dialogue controller receives the dialogue fields below,
    // or it would start from unsynced ones.
    _npcData->SyncDataWithContainer();
  }
  _dialogController->Initialize(*this, _npcData->NpcDialogData, _npcData->DialogUserData,
                                _npcData->DialogUserVariables);
  _dialogController->DialogUser->Name = _npcData->Name;
  _model->Initialize(*this);
  // Agents, animation, timeline and AI dialogue are optional and tested. The brain, action and
  // event controllers are used untested, so an NPC must have them.
  if (_agentInteractionController) {
    _agentInteractionController->Initialize(*this, _npcStationFreeData.NpcStationAgents,
                                            station.Data().Content.NpcStationAgents);
  }
  if (_animationController) {
    _animationController->Initialize(*this, station, *_model);
  }
  if (_timelineController) {
    _timelineController->Initialize(*this, station);
  }
  _brainController->Initialize(*this, _npcStationFreeData, station.Data().Content);
  _actionController->Initialize(*this);
  _eventController->NpcController = this;
  if (_aiDialogController) {
    _aiDialogController->Initialize(*this);
  }
}

void NPCController::Construct() {
  _dialogController->Construct();
  _model->Construct();
  if (_animationController) {
    // The default animation starts before the brain does. The other way round it would replace
    // whatever animation the first state had begun.
    _animationController->Construct();
  }
  _brainController->Construct();
  InteractionStation()->Construct();
  _actionController->Construct();
  // Subscribed only after the parts have started, so updates raised during their start are not
  // passed on from here.
  _npcData->DataUpdated.Subscribe(this, &NPCController::InvokeDataUpdated);
  // Set before the event, so that a listener already finds the NPC initialized.
  _isInitialized = true;
  Initialized.Raise();
}

void NPCController::Deconstruct() {
  _npcData->DataUpdated.Unsubscribe(this);
  // Saved after unsubscribing, so that no update comes back through this controller, and before
  // the dialogue is taken down, because its user data is read here.
  UpdateData();
  _dialogController->Deconstruct();
  InteractionStation()->Deconstruct();
  _actionController->Deconstruct();
  _isInitialized = false;
}

void NPCController::UpdateData() {
  // The counterpart of the sync in Initialize: an NPC who is not persistent neither reads a
  // container nor writes one.
  if (_npcData->IsPersistent()) {
    _npcData->DialogUserData = _dialogController->DialogUser->GetData();
    _npcData->UpdateNPCDataContainer();
  }
}

// Searched anew on each call, and null until a body is known. Initialize, Construct and
// Deconstruct use the result untested, so the body must carry such a station.
NPCInteractionStation* NPCController::InteractionStation() const {
  const Handle<NPCInteractionStation> station =
      _model ? _model->Owner().GetComponentInChildren<NPCInteractionStation>() : nullptr;
  return station ? station.Get() : nullptr;
}

// The first match wins, so the order is the ranking. With an active quest and an open AI dialogue
// the answer is Quest, and during a date it is Date whatever else holds.
NPCIndicatorType NPCController::GetIndicatorType() const {
  if (_isInDate) {
    return NPCIndicatorType::Date;
  }
  if (_actionController && _actionController->IsActionActive()) {
    return NPCIndicatorType::NPCAction;
  }
  if (_npcData->QuestIsActive) {
    return NPCIndicatorType::Quest;
  }
  if (_eventController && _eventController->IsEventAvailable()) {
    return NPCIndicatorType::QuestAction;
  }
  if (_npcData->NpcDialogData.QuestDialogContainer->IsAvailable()) {
    return NPCIndicatorType::QuestDialog;
  }
  if (_npcData->NpcDialogData.AIDialogContainer->IsAvailable()) {
    return NPCIndicatorType::Conversation;
  }
  return NPCIndicatorType::Empty;
}

void NPCController::MoveNpcToPoint(const GameObject& target) {
  // Moves the NPC's own object, whereas NPCAnimationController places only the body.
  Owner().SetPosition(target.Position());
  Owner().SetRotation(target.Rotation());
}

void NPCController::MoveNpcToStation() {
  if (_station) {
    MoveNpcToPoint(_station->Owner());
  }
}

void NPCController::SwitchToActionState() {
  SwitchToState("Action", "Action");
}

void NPCController::SwitchToRagdollState() {
  SwitchToState("Ragdoll", "Ragdoll");
}

void NPCController::SwitchToDefaultState() {
  SwitchToState("EnterState", "Default");
}

void NPCController::SwitchToState(const std::string& stateName, const std::string& brainName) {
  // The brain comes first, because EnterState is checked against the current brain's list.
  // Activating a brain may already enter a state of its choice, which the next line then replaces.
  // If the brain is unknown, the old one stays and enters the state only if it lists it.
  _brainController->SwitchBrain(brainName);
  _brainController->EnterState(stateName);
}

void NPCController::PrintSocialData() const {
  const SocialData& social = _npcData->SocialData;
  std::string tags;
  for (const std::string& tag : social.CurrentTags) {
    tags += tag + ", ";
  }
  LogInfo("Score = {}\nTitle = {}\nTags: {}\nHasMet {}", social.SocialScore, EnumName(social.CurrentSocialTitle), tags,
          social.HasMet);
}

const std::string& NPCController::NpcId() const {
  return _npcData->Id;
}

const std::string& NPCController::StationId() const {
  // Static, because a reference is returned and has to outlive the call when there is no station.
  static const std::string kNowhere;
  return _station ? _station->Data().Id : kNowhere;
}

GameObject* NPCController::GetModel() const {
  return _model ? &_model->Owner() : nullptr;
}

float NPCController::SocialScore() const {
  return _npcData->SocialData.SocialScore;
}

}  // namespace hg
