#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "game/dialogue/dialog_user.h"
#include "game/player/requirements/requirement.h"

namespace hg {

class DialogBundle;
class DialogController;

enum class DialogType { OneLiner = 1, Conversation = 2 };
HG_ENUM(DialogType, OneLiner, Conversation)

// A lock rule of a branch that reads the speaker it belongs to, such as his relationship with the player.
class ISpeakerRule {
 public:
  virtual ~ISpeakerRule() = default;
  virtual void SetDialogController(DialogController* controller) = 0;
};

// Gives each such rule of the list its controller.
void SetSpeakerOfRules(const RequirementController& requirements, DialogController* controller);

// Runs before or after a bundle is played.
class DialogModifier {
 public:
  virtual ~DialogModifier() = default;
  virtual void ModifyDialog(DialogController& controller, DialogBundle& bundle) = 0;
};

// Before a dialogue, starts it at the tagged node; after one, starts its next play there.
class SetStartingNode final : public DialogModifier {
 public:
  static void Describe(Type<SetStartingNode>& type);
  void ModifyDialog(DialogController& controller, DialogBundle& bundle) override;

  std::string NodeTag;
};

// What is actually played: a tree with its saving options and modifiers.
class DialogBundle {
 public:
  static void Describe(Type<DialogBundle>& type);
  // A conversation that leaves no saved trace.
  static std::shared_ptr<DialogBundle> CreateEmpty(std::shared_ptr<hg::DialogueTree> tree);

  void BeforeDialogStart(DialogController& controller);
  void AfterDialogFinished(DialogController& controller);
  DialogBundleData GetData() const;
  void ApplyData(const DialogBundleData& data);

  // Empty for a bundle that is never saved.
  std::string DialogBundleID;
  hg::DialogType DialogType = hg::DialogType::Conversation;
  std::shared_ptr<hg::DialogueTree> DialogueTree;
  bool SaveGraphBlackboard = false;
  std::string GraphBlackboardJson;
  // The node to start from. A copy starts without one.
  std::string PrimeOverrideTag;
  std::vector<std::shared_ptr<DialogModifier>> BeforeDialogModifiers;
  std::vector<std::shared_ptr<DialogModifier>> AfterDialogModifiers;
};

// A dialogue that a speaker may hold. Of those available, the one with the highest priority is played.
class DialogBranch {
 public:
  static void Describe(Type<DialogBranch>& type);
  virtual ~DialogBranch() = default;

  virtual float GetPriority() const { return Priority; }
  virtual void SetPriority(float priority) { Priority = priority; }
  virtual void SetAvailable(bool available) { _isAvailable = available; }
  virtual bool IsAvailable() const { return _isAvailable; }
  virtual DialogType GetDialogType() const = 0;
  // Kinds that have several bundles draw anew at each call; GetDialogBundle gives the last one drawn.
  virtual std::shared_ptr<DialogBundle> ChooseBundle() = 0;
  std::shared_ptr<DialogBundle> GetDialogBundle() { return ChosenBundle ? ChosenBundle : ChooseBundle(); }
  virtual void BeforeDialogStart(DialogController& /*controller*/) {}
  virtual void AfterDialogFinished(DialogController& /*controller*/) {}
  virtual void SetController(DialogController* controller);
  std::shared_ptr<DialogBranch> Copy() const;

  bool IsSaved() const;
  DialogBranchData GetData() const { return {DialogBranchID, _isAvailable, Priority}; }
  void ApplyData(const DialogBranchData& data);

  std::string DialogBranchID;
  float Priority = 1;
  bool DontSaveThisBranch = false;

 protected:
  Handle<DialogController> _controller;
  std::shared_ptr<DialogBundle> ChosenBundle;

 private:
  bool _isAvailable = true;
};

class SimpleDialogBranch final : public DialogBranch {
 public:
  static void Describe(Type<SimpleDialogBranch>& type);

  bool IsAvailable() const override { return DialogBranch::IsAvailable() && requirements.CheckRequirements(); }
  void SetController(DialogController* controller) override;
  DialogType GetDialogType() const override { return bundle->DialogType; }
  std::shared_ptr<DialogBundle> ChooseBundle() override { return bundle; }

  std::shared_ptr<DialogBundle> bundle = std::make_shared<DialogBundle>();
  RequirementController requirements;
};

// A random tree of one of the library's pools.
class PooledOneLinerDialogBranch final : public DialogBranch {
 public:
  static void Describe(Type<PooledOneLinerDialogBranch>& type);
  static std::shared_ptr<PooledOneLinerDialogBranch> CreateEmpty(std::string poolID);

  DialogType GetDialogType() const override { return DialogType::OneLiner; }
  std::shared_ptr<DialogBundle> ChooseBundle() override;

  std::string PoolID;
};

class RandomConversationDialogBranch final : public DialogBranch {
 public:
  static void Describe(Type<RandomConversationDialogBranch>& type);

  bool IsAvailable() const override { return DialogBranch::IsAvailable() && requirements.CheckRequirements(); }
  void SetController(DialogController* controller) override;
  DialogType GetDialogType() const override { return DialogType::Conversation; }
  std::shared_ptr<DialogBundle> ChooseBundle() override;

  std::vector<std::shared_ptr<DialogBundle>> DialogBundles;
  RequirementController requirements;
};

using DialogBranchList = std::vector<std::shared_ptr<DialogBranch>>;

// The first with that id, or null.
std::shared_ptr<DialogBranch> FindBranch(const DialogBranchList& branches, std::string_view id);

// A speaker's configured branches.
struct DialogData {
  static void Describe(Type<DialogData>& type);

  void SetController(DialogController* controller) const;
  std::shared_ptr<DialogBranch> GetBranch(std::string_view id) const { return FindBranch(DialogBranches, id); }
  DialogData Copy() const;

  DialogBranchList DialogBranches;
};

}  // namespace hg
