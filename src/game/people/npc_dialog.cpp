/*
 * Chooses what an NPC says and carries the talk through. NPCDialogController asks its containers
 * in a fixed order and takes the branch or interaction of the first one available; the
 * interaction, once run, starts the talk and calls exit when the player may go. The controller has
 * to be initialised with its NPC first, since containers, branches and speaker reach him through
 * handles set there. Quest and free conversations share one pattern: subscribe to the end, lock
 * the player, start, and unlock from the end's callback.
 */
#include "game/people/npc_dialog.h"

#include "engine/base/text.h"
#include "engine/graph/graph.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/people/ai/ai_dialog_data.h"
#include "game/people/ai/npc_ai_dialog.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/people/npc_model.h"
#include "game/world/interaction/interaction.h"

namespace hg {

void NPCDialogContainer::Describe(Type<NPCDialogContainer>& /*type*/) {}
HG_REGISTER(NPCDialogContainer)

void NPCDialogContainer::SetController(NPCDialogController* controller) {
  _controller = controller;
}

void NPCDialogContainer::Init(NPCDialogController* controller) {
  SetController(controller);
  // SetController alone leaves the branches without a controller, and an AIDialogBranch without
  // one counts as unavailable.
  for (const std::shared_ptr<DialogBranch>& branch : Branches()) {
    branch->SetController(controller);
  }
}

NPCDialogController* NPCDialogContainer::Owner() const {
  return _controller ? _controller.Get() : nullptr;
}

void QuestDialogContainer::Describe(Type<QuestDialogContainer>& type) {
  type.Field("DialogBranches", &QuestDialogContainer::DialogBranches);
}
HG_REGISTER(QuestDialogContainer, NPCDialogContainer)

bool QuestDialogContainer::IsAvailable() const {
  // Uses the same test as GetBranch, so a true answer means GetBranch finds a branch as long as
  // nothing changes in between.
  return std::ranges::any_of(DialogBranches, [](const auto& branch) { return branch && branch->IsAvailable(); });
}

// The exchange sort fixes the order of equal priorities, and content relies on it: keep it.
std::shared_ptr<DialogBranch> QuestDialogContainer::GetBranch() {
  // Sorts a copy, so the list that quests fill and that is reflected as "DialogBranches" keeps its
  // own order.
  std::vector<std::shared_ptr<SimpleDialogBranch>> ordered = DialogBranches;
  std::erase(ordered, nullptr);
  for (size_t i = 0; i + 1 < ordered.size(); ++i) {
    for (size_t j = i + 1; j < ordered.size(); ++j) {
      // Strictly greater, so equal priorities are not swapped with each other, yet a swap with a
      // third can still turn them round. With A and B at 1 and C at 2, the list A, B, C becomes C,
      // B, A: C changes places with A, and then B and A stay as they are. A stable sort would give
      // C, A, B and let A speak before B.
      if (ordered[j]->GetPriority() > ordered[i]->GetPriority()) {
        std::swap(ordered[i], ordered[j]);
      }
    }
  }
  // Availability is tested after sorting, so a blocked branch of high priority gives way to the
  // next one in order.
  const auto available = std::ranges::find_if(ordered, [](const auto& branch) { return branch->IsAvailable(); });
  return available == ordered.end() ? nullptr : *available;
}

void QuestDialogContainer::AddBranch(std::shared_ptr<SimpleDialogBranch> branch) {
  // Without an owner the branch is stored all the same and gets its controller later, when Init
  // runs over the list.
  if (NPCDialogController* controller = Owner()) {
    branch->SetController(controller);
  }
  DialogBranches.push_back(std::move(branch));
}

// Holds the player from the first line until the dialogue's UI has closed.
std::shared_ptr<IInteraction> QuestDialogContainer::GetInteractionData() {
  auto interaction = std::make_shared<InteractionExternal>();
  interaction->SetAction([this, controller = _controller](IPlayerController* /*player*/, StationExit exit) {
    if (!controller) {
      exit();
      return;
    }
    NPCController& npc = *controller->NpcController;
    // The branch is picked when the player talks, not when the interaction was built, so it may
    // have become unavailable by now. Leaving here happens before the lock, and so needs no
    // unlock.
    const std::shared_ptr<DialogBranch> branch = GetBranch();
    if (!branch || Service<IDialogBridge>()->IsActive()) {
      exit();
      return;
    }
    // Drops the wait of an earlier conversation, so that one end cannot run two exits.
    _conversation.Reset();
    // Subscribed before StartDialogue, so that a dialogue that ends at once still unlocks the
    // player.
    controller->DialogEnded.Subscribe(&_conversation, [this, controller, exit] {
      _conversation.Reset();
      if (controller) {
        controller->NpcController->InteractionStation()->UnlockPlayerDelayed();
        controller->NpcController->Model()->StopLooking();
      }
      exit();
    });
    npc.InteractionStation()->LockPlayer();
    npc.Model()->LookAtPlayer();
    // Set before the dialogue starts, so whatever the dialogue reads from this record already
    // counts the NPC as met.
    npc.GetNPCData().SocialData.HasMet = true;
    controller->StartDialogue(branch);
  });
  return interaction;
}

void PoolDialogContainer::Describe(Type<PoolDialogContainer>& type) {
  type.Field("DialogBranches", &PoolDialogContainer::DialogBranches);
}
HG_REGISTER(PoolDialogContainer, NPCDialogContainer)

bool PoolDialogContainer::IsAvailable() const {
  return std::ranges::any_of(DialogBranches, [](const auto& branch) { return branch && branch->IsAvailable(); });
}

std::shared_ptr<DialogBranch> PoolDialogContainer::GetBranch() {
  // No priorities here: the first available entry in list order speaks, and null entries are
  // passed over.
  const auto available =
      std::ranges::find_if(DialogBranches, [](const auto& branch) { return branch && branch->IsAvailable(); });
  return available == DialogBranches.end() ? nullptr : *available;
}

// A bark: the player is free again at once.
std::shared_ptr<IInteraction> PoolDialogContainer::GetInteractionData() {
  auto interaction = std::make_shared<InteractionExternal>();
  interaction->SetAction([this, controller = _controller](IPlayerController* /*player*/, StationExit exit) {
    // Nothing is locked and no end is awaited, so exit runs on every path. The NPC looks at the
    // player even if no line is left to say, and the look is limited by OneLinerLookDuration
    // because no callback stops it.
    if (controller) {
      if (std::shared_ptr<DialogBranch> branch = GetBranch()) {
        controller->StartDialogue(std::move(branch));
      }
      NPCController& npc = *controller->NpcController;
      npc.Model()->LookAtPlayer(npc.OneLinerLookDuration);
    }
    exit();
  });
  return interaction;
}

void AIDialogContainer::Describe(Type<AIDialogContainer>& /*type*/) {}
HG_REGISTER(AIDialogContainer, NPCDialogContainer)

// Reads the quota as stored: the refill runs when the player looks at the NPC.
bool AIDialogContainer::IsAvailable() const {
  const NPCDialogController* owner = Owner();
  if (!owner || !owner->NpcController || !owner->NpcController->AiDialogController() || !HasConversationService()) {
    return false;
  }
  const NPCData& npc = owner->NpcController->GetNPCData();
  // At least one whole unit must be left: with 1 the conversation is offered, with 0 the
  // controller's search goes on to the pool.
  return npc.AIDialogAvailable && npc.IsPersistent() && AIDialogSettings::GetNpcAIDialogData().RemainingCount >= 1;
}

std::shared_ptr<IInteraction> AIDialogContainer::GetInteractionData() {
  auto interaction = std::make_shared<InteractionExternal>();
  interaction->SetAction([this, controller = _controller](IPlayerController* /*player*/, StationExit exit) {
    if (!controller) {
      exit();
      return;
    }
    NPCController& npc = *controller->NpcController;
    npc.InteractionStation()->LockPlayer();
    npc.Model()->LookAtPlayer();
    // Dereferenced without a test here, so the interaction has to come from a container whose
    // IsAvailable has passed; GetInteraction sees to that.
    NPCAIDialogController& conversation = *npc.AiDialogController();
    _conversation.Reset();
    // The wait is in place before StartConversation, so an end raised during the start is not
    // missed.
    conversation.DialogEnded.Subscribe(&_conversation, [this, controller, exit] {
      _conversation.Reset();
      if (controller) {
        controller->NpcController->InteractionStation()->UnlockPlayerDelayed();
        controller->NpcController->Model()->StopLooking();
      }
      exit();
    });
    conversation.StartConversation();
  });
  return interaction;
}

void AIDialogBranch::Describe(Type<AIDialogBranch>& type) {
  type.Field("LastDialogID", &AIDialogBranch::LastDialogID);
  type.Field("StartDialogBundle", &AIDialogBranch::StartDialogBundle);
  type.Field("ContinueDialogBundle", &AIDialogBranch::ContinueDialogBundle);
  type.Field("RequirementController", &AIDialogBranch::Requirements);
  type.Field("MinScoreRequired", &AIDialogBranch::MinScoreRequired);
}
HG_REGISTER(AIDialogBranch, DialogBranch)

AIDialogBranch::AIDialogBranch(std::string category, std::shared_ptr<DialogBundle> startBundle,
                               std::shared_ptr<DialogBundle> continueBundle, RequirementController requirements,
                               float minScore, std::string lastDialogId)
    : LastDialogID(std::move(lastDialogId)),
      StartDialogBundle(std::move(startBundle)),
      ContinueDialogBundle(std::move(continueBundle)),
      Requirements(std::move(requirements)),
      MinScoreRequired(minScore) {
  // The category doubles as the branch's id, which BeforeDialogStart later hands to the dialogue
  // as "Category".
  DialogBranchID = std::move(category);
  DontSaveThisBranch = true;
}

bool AIDialogBranch::IsAvailable() const {
  if (!DialogBranch::IsAvailable() || !Requirements.CheckRequirements()) {
    return false;
  }
  // A controller that is not an NPC's has no standing to compare, so the branch is then
  // unavailable, even with a minimum of 0. The minimum itself is enough: with 20 required, a score
  // of 20 passes and 19 does not.
  const auto* owner = dynamic_cast<const NPCDialogController*>(_controller ? _controller.Get() : nullptr);
  return owner && owner->NpcController && owner->NpcController->SocialScore() >= MinScoreRequired;
}

std::shared_ptr<DialogBundle> AIDialogBranch::ChooseBundle() {
  // An id of nothing but whitespace counts as no earlier talk, so it selects the start bundle.
  ChosenBundle = Trim(LastDialogID).empty() ? StartDialogBundle : ContinueDialogBundle;
  return ChosenBundle;
}

void AIDialogBranch::BeforeDialogStart(DialogController& controller) {
  if (controller.LocalBlackboard) {
    controller.LocalBlackboard->variables.Set("Category", DialogBranchID);
  }
}

void AIDialogBranch::SetController(DialogController* controller) {
  DialogBranch::SetController(controller);
  // The requirements hold rules of their own, which need the controller as much as the branch
  // does.
  SetSpeakerOfRules(Requirements, controller);
}

void NPCDialogData::Describe(Type<NPCDialogData>& type) {
  type.Field("QuestDialogContainer", &NPCDialogData::QuestDialogContainer);
  type.Field("AIDialogContainer", &NPCDialogData::AIDialogContainer);
  type.Field("PoolDialogContainer", &NPCDialogData::PoolDialogContainer);
}
HG_REGISTER(NPCDialogData)

void NPCDialogData::SetController(NPCDialogController* controller) const {
  QuestDialogContainer->SetController(controller);
  AIDialogContainer->SetController(controller);
  PoolDialogContainer->SetController(controller);
}

std::shared_ptr<DialogBranch> NPCDialogData::GetBranch(std::string_view id) const {
  const std::vector<const NPCDialogContainer*> containers = {QuestDialogContainer.get(), AIDialogContainer.get(),
                                                             PoolDialogContainer.get()};
  // The first match wins: if a quest branch and a pool branch share an id, the quest's is
  // returned.
  for (const NPCDialogContainer* container : containers) {
    if (std::shared_ptr<DialogBranch> branch = container->GetBranch(id)) {
      return branch;
    }
  }
  return nullptr;
}

void NPCDialogUser::Describe(Type<NPCDialogUser>& type) {
  type.Base<DialogUser>();
}
HG_REGISTER(NPCDialogUser, DialogUser)

// A townsperson with an id speaks under his library name; a stranger under the name his record gives him.
std::string NPCDialogUser::ActorName() const {
  if (!NpcController || NpcController->GetNPCData().Id.empty()) {
    return Name;
  }
  // The manager may be absent, and the speaker then keeps the name he has.
  const auto manager = FindService<INPCManager>();
  return manager ? manager->GetNPCName(Name) : Name;
}

Vec3 NPCDialogUser::DialoguePosition() const {
  if (!NpcController || !NpcController->Model() || !NpcController->Model()->HeadBone) {
    return DialogUser::DialoguePosition();
  }
  return NpcController->Model()->HeadBone->Position() + Offset;
}

std::optional<float> NPCDialogUser::SocialScore() const {
  // No NPC gives no score at all, which callers can tell apart from a score of 0.
  if (!NpcController) {
    return std::nullopt;
  }
  return NpcController->GetNPCData().SocialData.SocialScore;
}

void NPCDialogController::Describe(Type<NPCDialogController>& type) {
  type.Base<DialogController>();
}
HG_REGISTER(NPCDialogController, DialogController)

void NPCDialogController::Initialize(hg::DialogData /*dialogData*/,
                                     std::shared_ptr<DialogUserDataContainer> /*dialogUserData*/,
                                     const DialogUserVariables* /*dialogUserVariables*/) {
  LogError("This method should never be called in the NPCDialogController ({})", Owner().Path());
}

void NPCDialogController::Initialize(NPCController& npcController, NPCDialogData npcDialogData,
                                     std::shared_ptr<DialogUserDataContainer> dialogUserData,
                                     const DialogUserVariables& dialogUserVariables) {
  // The NPC and his data are set before the base class starts up, because InitializeBranches reads
  // NpcDialogData and would otherwise gather branches from the default, empty containers.
  NpcController = &npcController;
  NpcDialogData = std::move(npcDialogData);
  if (!DialogUser) {
    DialogUser = Owner().GetOrAddComponent<NPCDialogUser>();
  }
  // A DialogUser of another kind already on the object is kept; the cast is then null and no NPC
  // is set on it.
  NpcDialogUser = DialogUser.As<NPCDialogUser>();
  if (NpcDialogUser) {
    NpcDialogUser->SetNPCController(npcController);
  }
  NpcDialogData.SetController(this);
  // The base gets empty dialogue data, since an NPC's branches come from his containers.
  DialogController::Initialize({}, std::move(dialogUserData), &dialogUserVariables);
}

std::vector<std::shared_ptr<NPCDialogContainer>> NPCDialogController::Containers() const {
  // This order is the precedence of the sources for IsDialogAvailable, GetNextDialogBranch and
  // GetInteraction; changing it changes who speaks first.
  return {NpcDialogData.QuestDialogContainer, NpcDialogData.AIDialogContainer, NpcDialogData.PoolDialogContainer};
}

// The containers' own branches, not copies: quests change them on the record.
void NPCDialogController::InitializeBranches() {
  // Cleared first, so that initialising again does not list the branches twice. The list is a
  // snapshot: a branch passed to AddBranch later is in its container but not here.
  _dialogBranches.clear();
  for (const std::shared_ptr<NPCDialogContainer>& container : Containers()) {
    container->Init(this);
    const DialogBranchList branches = container->Branches();
    _dialogBranches.insert(_dialogBranches.end(), branches.begin(), branches.end());
  }
}

bool NPCDialogController::IsDialogAvailable() const {
  return std::ranges::any_of(Containers(), &NPCDialogContainer::IsAvailable);
}

std::shared_ptr<DialogBranch> NPCDialogController::GetNextDialogBranch() {
  for (const std::shared_ptr<NPCDialogContainer>& container : Containers()) {
    // The first available container settles the answer. If that is the free conversation the
    // result is null, even with a pool line ready, because that source has no branches and talks
    // through GetInteraction.
    if (container->IsAvailable()) {
      return container->GetBranch();
    }
  }
  return nullptr;
}

std::shared_ptr<IInteraction> NPCDialogController::GetInteraction() {
  for (const std::shared_ptr<NPCDialogContainer>& container : Containers()) {
    if (container->IsAvailable()) {
      return container->GetInteractionData();
    }
  }
  return nullptr;
}

std::shared_ptr<DialogBranch> NPCDialogController::FindAnyBranch(std::string_view id) const {
  // The containers are asked first as they hold the current branches; the controller's own list is
  // the fallback.
  std::shared_ptr<DialogBranch> branch = NpcDialogData.GetBranch(id);
  return branch ? branch : GetDialogBranch(id);
}

void SetBranchAvailability::Describe(Type<SetBranchAvailability>& type) {
  type.Field("TargetBranchId", &SetBranchAvailability::TargetBranchId);
  type.Field("Available", &SetBranchAvailability::Available);
}
HG_REGISTER(SetBranchAvailability, DialogModifier)

// The change is kept in the speaker's saved data, whichever branch it touches.
void SetBranchAvailability::ModifyDialog(DialogController& controller, DialogBundle& /*bundle*/) {
  // Other kinds of controller know just their own list of branches. An id that matches nothing
  // changes nothing and logs nothing.
  const auto* npc = dynamic_cast<const NPCDialogController*>(&controller);
  const std::shared_ptr<DialogBranch> branch =
      npc ? npc->FindAnyBranch(TargetBranchId) : controller.GetDialogBranch(TargetBranchId);
  if (!branch) {
    return;
  }
  // Changed before GetData is taken, so that the stored data carries the new value.
  branch->SetAvailable(Available);
  if (branch->IsSaved() && controller.DialogUser) {
    controller.DialogUser->GetData()->SetBranchData(branch->GetData());
  }
}

}  // namespace hg
