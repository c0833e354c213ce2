/*
 * Gives an NPC a body that can be animated, dressed, looked at and knocked down, the prompts the
 * player chooses from, and an icon over the head. The body and the station each receive the
 * NPCController in Initialize, which has to run before Construct and the other calls that rely on
 * it. A hit travels from NPCHittable on a bone to NPCModelController, then to the controller,
 * which is asked to switch to its ragdoll state before the impulse is applied. The station builds
 * its prompts afresh at each detection, while the icon is recomputed from controller events and
 * stays hidden during a talk.
 */
#include "game/people/npc_model.h"

#include "engine/animation/ik.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/core/quest_signals.h"
#include "game/core/services.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/ai/npc_ai_dialog.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_dialog.h"
#include "game/world/animation/anim_runner.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/interaction/interactable.h"
#include "game/world/player/player_camera.h"
#include "game/world/setup/world_setup.h"
#include "game/world/utilities/ragdoll_handler.h"

namespace hg {

namespace {

// The head bone sits where the neck meets the skull; her eyes are a little above it.
constexpr float kFaceAboveHeadBone = 0.08f;
// Her face stands in the upper part of the screen, clear of the conversation's panel below the middle.
constexpr float kFaceOnScreen = 0.45f;

}  // namespace

void RagdollBone::Describe(Type<RagdollBone>& type) {
  type.Field("bone", &RagdollBone::Bone).Field("parent", &RagdollBone::Parent).Field("radius", &RagdollBone::Radius);
  type.Field("length", &RagdollBone::Length).Field("mass", &RagdollBone::Mass).Field("center", &RagdollBone::Center);
}
HG_REGISTER(RagdollBone)

void ClothCombination::Describe(Type<ClothCombination>& type) {
  type.Field("combinationName", &ClothCombination::combinationName);
  type.Field("activeClothSet", &ClothCombination::activeClothSet);
}
HG_REGISTER(ClothCombination)

void NPCModelController::Describe(Type<NPCModelController>& type) {
  // The quoted strings are the keys of the fields and are independent of the member names:
  // "rigType" fills Rig and "lookAt" fills _lookAt. Renaming a member therefore leaves its key as
  // it is.
  type.Field("rigType", &NPCModelController::Rig).Field("headBone", &NPCModelController::HeadBone);
  type.Field("interacable", &NPCModelController::Interacable);
  type.Field("leftHandSocket", &NPCModelController::_leftHandSocket);
  type.Field("rightHandSocket", &NPCModelController::_rightHandSocket);
  type.Field("lookAt", &NPCModelController::_lookAt).Field("ragdoll", &NPCModelController::_ragdoll);
  type.Field("clothes", &NPCModelController::_clothes);
  type.Field("hitReactionSound", &NPCModelController::HitReactionSound);
  type.Field("hitForceTreshold", &NPCModelController::HitForceThreshold);
  type.Field("lookAtSpeed", &NPCModelController::LookAtSpeed);
  type.Field("returnToDefaultSpeed", &NPCModelController::ReturnToDefaultSpeed);
}
HG_REGISTER(NPCModelController, Component)

void NPCModelController::Initialize(NPCController& controller) {
  // Call this once per body, because BuildRagdoll adds new colliders, rigidbodies and rest poses
  // each time it runs. PlayAnim and PlayAnimPrecise use _runner without a check, so they depend on
  // this call.
  _npc = &controller;
  _runner = Owner().GetOrAddComponent<PoolAnimRunner>();
  _runner->Init();
  // Covers the hittable parts that already exist in the hierarchy; those BuildRagdoll adds
  // afterwards are given their ModelController there.
  for (const Handle<NPCHittable>& part : Owner().GetComponentsInChildren<NPCHittable>()) {
    part->ModelController = this;
  }
  BuildRagdoll();
}

void NPCModelController::Construct() {
  // Puts a body that was left lying back on its feet. For one that never fell, the rest poses are
  // not touched, because SetRagdollActive restores them only on the change from fallen to
  // standing.
  SetRagdollActive(false);
  if (const auto setups = FindService<IWorldSetupManager>()) {
    DressForWorld(setups->CurrMainWorldId());
  }
}

// Only the clothes of this world show; a world without its own takes the first set.
void NPCModelController::DressForWorld(const std::string& worldId) {
  if (_clothes.empty()) {
    return;
  }
  const auto chosen = std::ranges::find(_clothes, worldId, &ClothCombination::combinationName);
  // The choice is kept as an object, not as a list entry. If two combinations share one cloth set,
  // both compare equal to it below, so the later entry can't switch off what the earlier one
  // switched on.
  const Handle<GameObject> shown = chosen == _clothes.end() ? _clothes.front().activeClothSet : chosen->activeClothSet;
  for (const ClothCombination& combination : _clothes) {
    if (combination.activeClothSet) {
      combination.activeClothSet->SetActive(combination.activeClothSet == shown);
    }
  }
}

void NPCModelController::PlayAnim(const std::string& animId, std::function<void()> callback) {
  _runner->PlayAnimTransition(animId, std::move(callback));
}

void NPCModelController::PlayAnimPrecise(const std::string& animId, std::function<void()> callback) {
  _runner->PlayAnimTransitionPrecise(animId, std::move(callback));
}

void NPCModelController::SetAnimatorActive(bool active) {
  for (const Handle<LayeredAnimation>& animation : Owner().GetComponents<LayeredAnimation>()) {
    animation->SetEnabled(active);
  }
}

// The body's parts hang from their bones, kinematic while animated; the fall lets physics take them.
void NPCModelController::BuildRagdoll() {
  for (const RagdollBone& part : _ragdoll) {
    // A part whose bone is missing is logged and skipped, and the rest of the ragdoll is still
    // built. Parts that name the missing bone as their parent then get no joint.
    const Handle<GameObject> bone = Owner().FindDescendant(part.Bone);
    if (!bone) {
      LogError("The ragdoll of \"{}\" names the bone \"{}\", which the body lacks.", Owner().Path(), part.Bone);
      continue;
    }
    const Handle<CapsuleCollider> shape = bone->AddComponent<CapsuleCollider>();
    shape->SetRadius(part.Radius);
    shape->SetHeight(part.Length);
    shape->SetCenter(part.Center);
    const Handle<Rigidbody> body = bone->AddComponent<Rigidbody>();
    body->SetMass(part.Mass);
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // A joint needs the parent to be in the list and to have its Rigidbody already, so a parent
    // must be listed before its children. A part whose parent isn't in the list gets no joint,
    // which suits the root of the body.
    if (const auto parent = std::ranges::find(_ragdoll, part.Parent, &RagdollBone::Bone); parent != _ragdoll.end()) {
      const Handle<GameObject> parentBone = Owner().FindDescendant(part.Parent);
      const Handle<Rigidbody> parentBody = parentBone ? parentBone->GetComponent<Rigidbody>() : nullptr;
      if (parentBody) {
        bone->AddComponent<CharacterJoint>()->connectedBody = parentBody;
      }
    }
    bone->AddComponent<NPCHittable>()->ModelController = this;
    if (Interacable) {
      // Lets the player's interaction reach the NPC's one interactable through any of the bones
      // that carry a collider.
      bone->AddComponent<InteractionBridge>()->SetInteractionBase(*Interacable);
    }
    // Records the local pose as the bone stands at build time. SetRagdollActive puts these values
    // back, so they must be taken before physics has moved anything.
    _restPoses.push_back({bone, bone->LocalPosition(), bone->LocalRotation()});
  }
  _ragdollHandler = Owner().GetOrAddComponent<RagdollHandler>();
  // Has to follow the loop above, so that the handler can find the components just added; its
  // Colliders are read straight after.
  _ragdollHandler->GetReferences();
  // The parts of one body overlap at every joint.
  const std::vector<Handle<Collider>>& parts = _ragdollHandler->Colliders;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Starting at i + 1 visits each pair once and never pairs a part with itself: 4 colliders give
    // 3 + 2 + 1 = 6 pairs.
    for (size_t j = i + 1; j < parts.size(); ++j) {
      Physics::IgnoreCollision(*parts[i], *parts[j]);
    }
  }
}

void NPCModelController::SetRagdollActive(bool active) {
  // Stores the new state and keeps the old one, which is needed below to tell getting up from a
  // repeated call with false.
  const bool wasRagdoll = std::exchange(_isRagdoll, active);
  if (_ragdollHandler) {
    _ragdollHandler->SetRagdollActive(active);
  }
  // The column he stands in stays behind while he lies on the floor.
  if (const Handle<GameObject> column = Owner().FindDescendant("Column")) {
    column->SetActive(!active);
  }
  // Getting up starts from the pose the body was built in, wherever it fell.
  if (wasRagdoll && !active) {
    for (const RestPose& rest : _restPoses) {
      if (rest.bone) {
        rest.bone->SetLocalPosition(rest.position);
        rest.bone->SetLocalRotation(rest.rotation);
      }
    }
  }
  // Comes last, so that the animations resume on bones already back in their rest pose. During a
  // fall they stay off, since they would otherwise write to the same bones as physics.
  SetAnimatorActive(!active);
}

GameObject& NPCModelController::GetTargetHandSocket(int hand) const {
  const Handle<GameObject> socket = hand == -1 ? _leftHandSocket : _rightHandSocket;
  // Without a socket the body itself stands in, so callers always get a valid object.
  // ClearTargetHandSocket recognises this case by comparing the result with Owner().
  return socket ? *socket : Owner();
}

void NPCModelController::TakeObject(GameObject& object, int hand) {
  SetObjectParent(object, &GetTargetHandSocket(hand), true);
}

void NPCModelController::SetObjectParent(GameObject& object, GameObject* parent, bool setLocalValuesToZero) {
  // Keeps the local numbers and not the place in the world, so without the reset below the object
  // sits at its old offset from the new parent. With the reset it takes the parent's own position
  // and rotation; Quat(1, 0, 0, 0) is the identity, w first.
  object.SetParent(parent, Keep::LocalPose);
  if (setLocalValuesToZero) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
  }
}

void NPCModelController::ClearTargetHandSocket(int hand) {
  GameObject& socket = GetTargetHandSocket(hand);
  // A body without that socket holds nothing in it.
  if (&socket == &Owner()) {
    return;
  }
  // Runs from the last child to the first, because each step removes a child from the socket.
  // Counting upwards would shift the remaining indices and skip every second object.
  for (int child = socket.ChildCount() - 1; child >= 0; --child) {
    SetObjectParent(socket.Child(child), nullptr, true);
  }
}

void NPCModelController::ClearHandSockets() {
  ClearTargetHandSocket(-1);
  ClearTargetHandSocket(1);
}

void NPCModelController::LookAtPlayer() {
  _lookGoal = 1;
  // A negative value means no time limit; OnUpdate counts down only from zero upwards.
  _lookSeconds = -1;
}

void NPCModelController::LookAtPlayer(float duration) {
  LookAtPlayer();
  // Must follow the call above, which resets the time to unlimited.
  _lookSeconds = duration;
}

void NPCModelController::StopLooking() {
  _lookGoal = 0;
  _lookSeconds = -1;
}

// The head follows the player's view; the weight blends in and out at the two speeds.
void NPCModelController::OnUpdate() {
  if (_lookSeconds >= 0) {
    // The time runs out only once it drops below zero. A duration of 0 therefore ends at the first
    // update with a positive delta.
    _lookSeconds -= Time::Delta();
    if (_lookSeconds < 0) {
      StopLooking();
    }
  }
  if (!_lookAt) {
    return;
  }
  const float speed = _lookGoal > _lookWeight ? LookAtSpeed : ReturnToDefaultSpeed;
  // The weight moves by speed times delta and is clamped at the goal, so it can't overshoot. With
  // the default speeds and a delta of 0.1, it rises from 0 to 0.2 in one step but falls from 1 to
  // 0.9, so turning takes half a second and returning a full one.
  _lookWeight = _lookGoal > _lookWeight ? std::min(_lookGoal, _lookWeight + speed * Time::Delta())
                                        : std::max(_lookGoal, _lookWeight - speed * Time::Delta());
  // While he lies on the floor the head turning is suppressed, but _lookWeight keeps blending, so
  // the look resumes from the current value when he gets up.
  _lookAt->SetWeight(_isRagdoll ? 0 : _lookWeight);
  if (const Handle<Camera> camera = Camera::Main(); camera && _lookAt->target && _lookWeight > 0) {
    _lookAt->target->SetPosition(camera->Owner().Position());
  }
}

void NPCModelController::DrawPlayersEyes(IPlayerController& player) const {
  if (HeadBone) {
    // With the head bone at a height of 1.60, the aim point is 1.68. A body without a head bone
    // leaves the player's view alone.
    player.GetCameraSystem().TurnEyesTo(HeadBone->Position() + kUp * kFaceAboveHeadBone, kFaceOnScreen);
  }
}

void NPCModelController::Hit(Rigidbody* part, Vec3 force) {
  // The length of the force counts, not its direction. At the default threshold of 10, a force of
  // (3, 4, 0) has length 5 and is ignored, while (6, 8, 0) has length 10 and gets the reaction.
  if (glm::length(force) < HitForceThreshold || !_npc) {
    return;
  }
  SendQuestSignal("NPC", "Hit", _npc->GetNPCData().Id);
  if (const auto audio = FindService<IAudioManager>()) {
    const Vec3 at = HeadBone ? HeadBone->Position() : Owner().Position();
    // The sound's id is the prefix followed by the name of the rig type, so every rig in use needs
    // a sound under its own combined id.
    audio->SpawnAudioSource(HitReactionSound + EnumName(Rig), at);
  }
  // Has to come before the impulse: the parts are kinematic while animated, and a kinematic body
  // doesn't respond to forces. The check below skips the push if the part is still kinematic.
  _npc->SwitchToRagdollState();
  if (part && !part->IsKinematic()) {
    part->AddForce(force, ForceMode::Impulse);
  }
}

void NPCHittable::Describe(Type<NPCHittable>& type) {
  type.Field("modelController", &NPCHittable::ModelController);
}
HG_REGISTER(NPCHittable, Component, IHittable)

void NPCHittable::Hit(Vec3 force) {
  if (ModelController) {
    const Handle<Rigidbody> body = GetComponent<Rigidbody>();
    ModelController->Hit(body ? body.Get() : nullptr, force);
  }
}

void NPCInteractionStation::Describe(Type<NPCInteractionStation>& type) {
  type.Field("endInteractionDelay", &NPCInteractionStation::EndInteractionDelay);
  type.Field("interacableBase", &NPCInteractionStation::_interactable);
}
HG_REGISTER(NPCInteractionStation, Component)

void NPCInteractionStation::Initialize(NPCController& controller) {
  _npc = &controller;
  if (!_interactable) {
    // Makes sure there is an interactable even when none was assigned, because Construct
    // dereferences it without a check.
    _interactable = Owner().GetOrAddComponent<InteracableBase>();
  }
}

void NPCInteractionStation::Construct() {
  // These subscriptions, and those made for each prompt in MakeEvent, are all tied to
  // _construction, so resetting it in Deconstruct ends them together.
  _interactable->onDetectObject.Subscribe(
      &_construction,
      [this](InteracableBase& interactable, InteractionEvents& events) { OnDetectObject(interactable, events); });
  _interactable->onInteractObject.Subscribe(
      &_construction,
      [this](InteracableBase& interactable, InteractionEvent& /*event*/) { OnInteractObject(interactable); });
  if (const auto dates = FindService<INPCDateManager>()) {
    dates->DateEnded().Subscribe(&_construction, [this](const std::string& npcId) { UnlockStation(npcId); });
  }
}

void NPCInteractionStation::Deconstruct() {
  _construction.Reset();
}

void NPCInteractionStation::OnInteractObject(InteracableBase& interactable) {
  // Remembered for LockPlayer and the unlock calls, which do nothing until a player has interacted
  // once.
  _player = interactable.GetPlayer();
}

void NPCInteractionStation::OnDetectObject(InteracableBase& /*interactable*/,
                                           std::vector<std::shared_ptr<InteractionEvent>>& events) {
  if (HasConversationService()) {
    AIDialogSettings::HandleRemainingDialogCount();
  }
  // Replaces whatever the list held. While the station is locked the result is empty, so no prompt
  // is offered.
  events = GetAvailableEvent();
  for (const std::shared_ptr<InteractionEvent>& event : events) {
    event->Init({Bind(_interactable.Get(), &InteracableBase::ExitAction)});
  }
}

std::shared_ptr<InteractionEvent> NPCInteractionStation::MakeEvent(
    const std::string& info, std::function<std::shared_ptr<IInteraction>()> source) {
  auto event = std::make_shared<InteractionEvent>();
  event->info = info;
  event->actionType = InteractionActionType::External;
  // The source runs when the prompt is chosen and not when it is shown. The chosen event receives
  // only a raw pointer, so _interactions holds the owning reference until another choice clears
  // it. If the source returns null, no interaction is set.
  event->onEventActivate.Subscribe(&_construction,
                                   [this, source](InteractionEvent& chosen, IInteraction* /*previous*/) {
                                     _interactions.clear();
                                     if (std::shared_ptr<IInteraction> interaction = source()) {
                                       _interactions.push_back(interaction);
                                       chosen.SetInteraction(interaction.get());
                                     }
                                   });
  return event;
}

// Talk first, then the actions, then the signature.
std::vector<std::shared_ptr<InteractionEvent>> NPCInteractionStation::GetAvailableEvent() {
  std::vector<std::shared_ptr<InteractionEvent>> events;
  if (!_isStationAvailable || !_npc) {
    return events;
  }
  NPCController& npc = *_npc;
  // The dialogue and action controllers must exist once the station has its NPC; only the event
  // controller is optional. The lambdas refer to the NPC itself, so it has to outlive the events.
  if (npc.DialogController()->IsDialogAvailable()) {
    events.push_back(MakeEvent("Talk", [&npc] { return npc.DialogController()->GetInteraction(); }));
  }
  if (npc.ActionController()->IsActionAvailable()) {
    events.push_back(MakeEvent("Actions", [&npc] { return npc.ActionController()->GetInteraction(); }));
  }
  if (npc.EventController() && npc.EventController()->IsEventAvailable()) {
    events.push_back(MakeEvent("Custom Event", [&npc] { return npc.EventController()->GetInteraction(); }));
  }
  return events;
}

// He turns to her face as the talk begins, wherever the prompt caught her.
void NPCInteractionStation::LockPlayer() {
  if (IPlayerController* player = Player()) {
    player->StartInteraction();
    if (const NPCModelController* model = _npc ? _npc->Model() : nullptr) {
      model->DrawPlayersEyes(*player);
    }
  }
}

void NPCInteractionStation::UnlockPlayer() {
  if (IPlayerController* player = Player()) {
    player->EndInteraction();
  }
}

void NPCInteractionStation::UnlockPlayerDelayed() {
  if (IPlayerController* player = Player()) {
    player->EndInteraction(EndInteractionDelay);
  }
}

void NPCInteractionStation::UnlockStation(const std::string& npcId) {
  // DateEnded reports the end of anyone's date, so the id is compared and only the station of that
  // NPC opens again. An empty id opens none.
  if (_npc && !npcId.empty() && npcId == _npc->GetNPCData().Id) {
    _isStationAvailable = true;
  }
}

void NPCIndicatorUI::Describe(Type<NPCIndicatorUI>& type) {
  type.Field("npcController", &NPCIndicatorUI::_npcController).Field("offset", &NPCIndicatorUI::_offset);
  type.Field("icons", &NPCIndicatorUI::_icons);
  type.Field("questActionIndicator", &NPCIndicatorUI::_questActionIndicator);
  type.Field("questDialogIndicator", &NPCIndicatorUI::_questDialogIndicator);
  type.Field("conversationIndicator", &NPCIndicatorUI::_conversationIndicator);
  type.Field("questIndicator", &NPCIndicatorUI::_questIndicator);
}
HG_REGISTER(NPCIndicatorUI, Component)

void NPCIndicatorUI::OnStart() {
  Hide();
  if (!_npcController) {
    return;
  }
  _npcController->DataUpdated.Subscribe(this, &NPCIndicatorUI::CheckIndicatorState);
  _npcController->Initialized.Subscribe(this, &NPCIndicatorUI::CheckIndicatorState);
  // The controller may have been initialized before this component started, in which case the
  // Initialized event would not bring the first update.
  if (_npcController->IsInitialized()) {
    CheckIndicatorState();
  }
}

void NPCIndicatorUI::CheckIndicatorState() {
  if (!_npcController || !_npcController->IsInitialized()) {
    Hide();
    return;
  }
  NPCDialogController* dialogue = _npcController->DialogController();
  // This method runs again on every data change, so the old subscriptions are dropped before new
  // ones are made. Otherwise each handler would pile up and run several times per event.
  dialogue->DialogStarted.Unsubscribe(this);
  dialogue->DialogEnded.Unsubscribe(this);
  dialogue->DialogStarted.Subscribe(this, &NPCIndicatorUI::StartTalk);
  dialogue->DialogEnded.Subscribe(this, &NPCIndicatorUI::EndTalk);
  if (NPCAIDialogController* talk = _npcController->AiDialogController()) {
    talk->DialogStarted.Unsubscribe(this);
    talk->DialogEnded.Unsubscribe(this);
    talk->DialogStarted.Subscribe(this, &NPCIndicatorUI::StartTalk);
    talk->DialogEnded.Subscribe(this, &NPCIndicatorUI::EndTalk);
  }
  NPCActionController* actions = _npcController->ActionController();
  actions->OnActionSequenceStarted.Unsubscribe(this);
  actions->OnActionSequenceEnded.Unsubscribe(this);
  actions->OnActionSequenceStarted.Subscribe(this, &NPCIndicatorUI::Hide);
  actions->OnActionSequenceEnded.Subscribe(this, &NPCIndicatorUI::Show);
  // Also runs during a talk: the right icon is then selected, but Show keeps the group hidden
  // until EndTalk.
  ChangeState(static_cast<int>(_npcController->GetIndicatorType()));
}

void NPCIndicatorUI::ChangeState(int indicatorType) {
  // All four icons go off first, so at most one is on afterwards. Types without an icon, such as
  // Date, leave the choice empty and hide the whole group.
  for (const Handle<GameObject>& icon :
       {_questActionIndicator, _questDialogIndicator, _conversationIndicator, _questIndicator}) {
    if (icon) {
      icon->SetActive(false);
    }
  }
  Handle<GameObject> shown;
  switch (static_cast<NPCIndicatorType>(indicatorType)) {
    case NPCIndicatorType::Empty:
    case NPCIndicatorType::NPCAction:
    case NPCIndicatorType::Date:
      break;
    case NPCIndicatorType::Conversation:
      shown = _conversationIndicator;
      break;
    case NPCIndicatorType::QuestDialog:
      shown = _questDialogIndicator;
      break;
    case NPCIndicatorType::QuestAction:
      shown = _questActionIndicator;
      break;
    case NPCIndicatorType::Quest:
      shown = _questIndicator;
      break;
    default:
      Fail("indicatorType {} is out of range", indicatorType);
  }
  if (shown) {
    shown->SetActive(true);
    Show();
  } else {
    Hide();
  }
}

void NPCIndicatorUI::StartTalk() {
  _isTalking = true;
  Hide();
}

void NPCIndicatorUI::EndTalk() {
  // Must be cleared before the state is recomputed, or Show would return early and the icon would
  // stay off after the talk.
  _isTalking = false;
  CheckIndicatorState();
}

void NPCIndicatorUI::Show() {
  if (_isTalking) {
    return;
  }
  _shown = true;
  if (_icons) {
    _icons->SetActive(true);
  }
}

void NPCIndicatorUI::Hide() {
  _shown = false;
  if (_icons) {
    _icons->SetActive(false);
  }
}

void NPCIndicatorUI::OnLateUpdate() {
  if (!_shown || !_npcController || !_npcController->DialogController() || !_icons) {
    return;
  }
  const Handle<DialogUser> speaker = _npcController->DialogController()->DialogUser;
  if (speaker) {
    // With the default offset, a dialogue position at a height of 1.70 puts the icons at 2.05.
    // Without a speaker they keep their last position.
    _icons->SetPosition(speaker->DialoguePosition() + _offset);
  }
  if (const Handle<Camera> camera = Camera::Main()) {
    // Copies the camera's rotation, which keeps the icons parallel to the screen from wherever
    // they are seen.
    _icons->SetRotation(camera->Owner().Rotation());
  }
}

}  // namespace hg
