#pragma once

#include <memory>
#include <string>

#include "engine/graph/graph.h"
#include "game/dialogue/dialog_branch.h"

namespace hg {

class DialogUIBase;

// Owns a speaker's dialogues: chooses one, plays it through the bridge on the UI for its type, and writes what must
// be remembered into the speaker's data. It adds the GraphRunner, LocalVariables and DialogUser that its object lacks.
// A scene plays a line of its own like this:
//   controller->Initialize({}, std::make_shared<DialogUserDataContainer>("Narrator"));
//   controller->StartDialogue(DialogBundle::CreateEmpty(tree));
class DialogController : public Component {
 public:
  static void Describe(Type<DialogController>& type);

  virtual void Initialize(hg::DialogData dialogData, std::shared_ptr<DialogUserDataContainer> dialogUserData,
                          const DialogUserVariables* dialogUserVariables = nullptr);
  virtual void Construct() {}
  virtual void Deconstruct() {}
  bool IsInitialized() const { return _isInitialized; }

  virtual bool IsDialogAvailable() const;
  // These two give null when there is none.
  virtual std::shared_ptr<DialogBranch> GetNextDialogBranch();
  std::shared_ptr<DialogBranch> GetDialogBranch(std::string_view id) const { return FindBranch(_dialogBranches, id); }

  // All three do nothing while any dialogue is running.
  void StartDialogue();
  void StartDialogue(std::shared_ptr<DialogBranch> branch);
  void StartDialogue(std::shared_ptr<DialogBundle> bundle);
  void StopDialog();
  void PauseDialog() { _treeRunner->PauseGraph(); }
  void ResumeDialog() { _treeRunner->ResumeGraph(); }
  // For the bridge alone.
  void DialogueStart(std::shared_ptr<DialogBranch> branch);

  bool IsActive() const { return _isActive; }
  // These keep their values after the dialogue has ended.
  const std::shared_ptr<DialogBranch>& CurrentBranch() const { return _currentBranch; }
  const std::shared_ptr<DialogBundle>& CurrentBundle() const { return _currentBundle; }
  const Handle<DialogUIBase>& CurrentDialogUI() const { return _currentDialogUI; }
  DialogType CurrentDialogType() const { return _currentDialogType; }
  // The running copy of the tree. Its variables can be set from a DialogStarted handler.
  std::shared_ptr<DialogueTree> CurrentTree() const;

  Event<> Initialized;
  Event<> DialogStarted;
  // Once for each dialogue, after its UI has closed.
  Event<> DialogEnded;

  Handle<hg::DialogUser> DialogUser;
  // "[name]" in any line stands for one of these variables.
  Handle<LocalVariables> LocalBlackboard;
  hg::DialogData DialogData;
  // Played before everything else while it is available, once.
  std::shared_ptr<DialogBranch> OverrideBranch;
  Handle<DialogUIBase> OneLinerDialogUI;
  bool OverrideConversationDialogUI = false;
  Handle<DialogUIBase> ConversationUI;
  bool SaveLocalBlackboard = false;

 protected:
  void OnDestroy() override;
  virtual void InitializeBranches();

  DialogBranchList _dialogBranches;

 private:
  void SetDialogUserData(const DialogUserVariables& variables);
  void ReorderBranches();
  Handle<DialogUIBase> GetDialogUI(DialogType type) const;
  void OnDialogEnded();
  void InvokeDialogueEnded();

  void ApplyUserData();
  void ApplyCurrentBundleData();
  void UpdateUserData();

  Handle<GraphRunner> _treeRunner;
  std::shared_ptr<DialogBranch> _currentBranch;
  std::shared_ptr<DialogBundle> _currentBundle;
  Handle<DialogUIBase> _currentDialogUI;
  DialogType _currentDialogType = DialogType::Conversation;
  bool _isActive = false;
  bool _isInitialized = false;
};

// The stadium's speaker, for its cut-scenes.
class MatchSceneManagerDialogueController final : public DialogController {};

}  // namespace hg
