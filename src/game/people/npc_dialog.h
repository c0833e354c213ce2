#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_user.h"

// The townspeople's side of dialogue: where an NPC's lines come from, his speaker, and the controller that asks his
// sources in the order quest, free conversation, pool.
namespace hg {

class IInteraction;
class NPCController;
class NPCDialogController;

// One source of an NPC's dialogue.
class NPCDialogContainer {
 public:
  static void Describe(Type<NPCDialogContainer>& type);
  virtual ~NPCDialogContainer() = default;

  virtual DialogBranchList Branches() const = 0;
  void SetController(NPCDialogController* controller);
  // Also gives every branch its controller, so that the branches' relationship rules can find the NPC.
  void Init(NPCDialogController* controller);
  virtual void Construct() {}
  virtual void Deconstruct() {}
  // What "Talk" runs; null when the source cannot talk.
  virtual std::shared_ptr<IInteraction> GetInteractionData() = 0;
  virtual bool IsAvailable() const = 0;
  virtual std::shared_ptr<DialogBranch> GetBranch() = 0;
  std::shared_ptr<DialogBranch> GetBranch(std::string_view id) const { return FindBranch(Branches(), id); }

 protected:
  NPCDialogController* Owner() const;

  Handle<NPCDialogController> _controller;
};

// Dialogues that quests put in and switch on and off. Talking through one holds the player until it ends.
class QuestDialogContainer final : public NPCDialogContainer {
 public:
  static void Describe(Type<QuestDialogContainer>& type);

  DialogBranchList Branches() const override { return {DialogBranches.begin(), DialogBranches.end()}; }
  std::shared_ptr<IInteraction> GetInteractionData() override;
  bool IsAvailable() const override;
  // The available branch of highest priority.
  using NPCDialogContainer::GetBranch;
  std::shared_ptr<DialogBranch> GetBranch() override;
  // Gives the branch its controller while an NPC stands in the world.
  void AddBranch(std::shared_ptr<SimpleDialogBranch> branch);

  std::vector<std::shared_ptr<SimpleDialogBranch>> DialogBranches;

 private:
  // The wait for the end of the conversation now held.
  Scope _conversation;
};

// One-liners drawn from a dialogue pool. A bark lets the player go at once.
class PoolDialogContainer final : public NPCDialogContainer {
 public:
  static void Describe(Type<PoolDialogContainer>& type);

  DialogBranchList Branches() const override { return {DialogBranches.begin(), DialogBranches.end()}; }
  std::shared_ptr<IInteraction> GetInteractionData() override;
  bool IsAvailable() const override;
  using NPCDialogContainer::GetBranch;
  std::shared_ptr<DialogBranch> GetBranch() override;

  std::vector<std::shared_ptr<PooledOneLinerDialogBranch>> DialogBranches;
};

// The free conversation through the conversation service: offered while the NPC allows it, a service is configured
// and the quota has a unit left. It holds the player until the conversation's window closes.
class AIDialogContainer final : public NPCDialogContainer {
 public:
  static void Describe(Type<AIDialogContainer>& type);

  DialogBranchList Branches() const override { return {}; }
  std::shared_ptr<IInteraction> GetInteractionData() override;
  bool IsAvailable() const override;
  using NPCDialogContainer::GetBranch;
  std::shared_ptr<DialogBranch> GetBranch() override { return nullptr; }

 private:
  Scope _conversation;
};

// A branch for a category of free conversation, with a bundle for the first talk and one for every later talk. No
// container of the game holds one yet; content can give it to a quest's or a pool's list.
class AIDialogBranch final : public DialogBranch {
 public:
  static void Describe(Type<AIDialogBranch>& type);

  AIDialogBranch() = default;
  AIDialogBranch(std::string category, std::shared_ptr<DialogBundle> startBundle,
                 std::shared_ptr<DialogBundle> continueBundle, RequirementController requirements, float minScore,
                 std::string lastDialogId);

  // Also needs the NPC's standing to reach the minimum.
  bool IsAvailable() const override;
  DialogType GetDialogType() const override { return DialogType::Conversation; }
  std::shared_ptr<DialogBundle> ChooseBundle() override;
  // Tells the dialogue which category it talks about, in its variable "Category".
  void BeforeDialogStart(DialogController& controller) override;
  void SetController(DialogController* controller) override;

  std::string LastDialogID;
  std::shared_ptr<DialogBundle> StartDialogBundle = std::make_shared<DialogBundle>();
  std::shared_ptr<DialogBundle> ContinueDialogBundle = std::make_shared<DialogBundle>();
  RequirementController Requirements;
  float MinScoreRequired = 0;
};

// An NPC's three sources.
struct NPCDialogData {
  static void Describe(Type<NPCDialogData>& type);

  void SetController(NPCDialogController* controller) const;
  // Quest, then conversation, then pool.
  std::shared_ptr<DialogBranch> GetBranch(std::string_view id) const;

  std::shared_ptr<QuestDialogContainer> QuestDialogContainer = std::make_shared<hg::QuestDialogContainer>();
  std::shared_ptr<AIDialogContainer> AIDialogContainer = std::make_shared<hg::AIDialogContainer>();
  std::shared_ptr<PoolDialogContainer> PoolDialogContainer = std::make_shared<hg::PoolDialogContainer>();
};

// An NPC as a speaker: his name comes from the NPC manager, his voice from his head.
class NPCDialogUser final : public DialogUser {
 public:
  static void Describe(Type<NPCDialogUser>& type);

  std::string ActorName() const override;
  Vec3 DialoguePosition() const override;
  std::optional<float> SocialScore() const override;
  void SetNPCController(NPCController& controller) { NpcController = &controller; }

  Handle<NPCController> NpcController;
};

class NPCDialogController final : public DialogController {
 public:
  static void Describe(Type<NPCDialogController>& type);

  // An NPC is initialised through the other overload; this one logs and does nothing.
  void Initialize(hg::DialogData dialogData, std::shared_ptr<DialogUserDataContainer> dialogUserData,
                  const DialogUserVariables* dialogUserVariables = nullptr) override;
  void Initialize(NPCController& npcController, NPCDialogData npcDialogData,
                  std::shared_ptr<DialogUserDataContainer> dialogUserData,
                  const DialogUserVariables& dialogUserVariables);

  bool IsDialogAvailable() const override;
  std::shared_ptr<DialogBranch> GetNextDialogBranch() override;
  std::shared_ptr<IInteraction> GetInteraction();
  // Also reaches branches that quests added after the NPC was placed.
  std::shared_ptr<DialogBranch> FindAnyBranch(std::string_view id) const;

  Handle<NPCController> NpcController;
  Handle<NPCDialogUser> NpcDialogUser;
  NPCDialogData NpcDialogData;

 protected:
  void InitializeBranches() override;

 private:
  std::vector<std::shared_ptr<NPCDialogContainer>> Containers() const;
};

// Switches one of the speaker's branches on or off before or after a dialogue.
class SetBranchAvailability final : public DialogModifier {
 public:
  static void Describe(Type<SetBranchAvailability>& type);
  void ModifyDialog(DialogController& controller, DialogBundle& bundle) override;

  std::string TargetBranchId;
  bool Available = false;
};

}  // namespace hg
