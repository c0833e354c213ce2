/*
 * Picks a speaker's next branch, plays its bundle's tree and carries state between the play and
 * the speaker's saved data. StartDialogue goes to the bridge, which calls back DialogueStart if it
 * is free; that opens the UI, makes the tree's running instance, restores its variables and starts
 * it. The end runs from OnDialogEnded, which saves, through the UI's closing to
 * InvokeDialogueEnded, which frees the bridge. _isActive falls at the first of these steps, while
 * the bridge stays taken until the last.
 */
#include "game/dialogue/dialog_controller.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/dialogue/dialog_ui.h"

namespace hg {
namespace {

// A damaged text costs the speaker his variables, not the dialogue.
void Restore(Blackboard& blackboard, const std::string& json) {
  if (!Trim(json).empty()) {
    Guarded([&] { blackboard.OverwriteFrom(Blackboard::Deserialize(json)); });
  }
}

}  // namespace

void DialogController::Describe(Type<DialogController>& type) {
  type.Field("user", &DialogController::DialogUser).Field("localBlackboard", &DialogController::LocalBlackboard);
  type.Field("branches", &DialogController::DialogData).Field("overrideBranch", &DialogController::OverrideBranch);
  type.Field("oneLinerUI", &DialogController::OneLinerDialogUI);
  type.Field("overrideConversationUI", &DialogController::OverrideConversationDialogUI);
  type.Field("conversationUI", &DialogController::ConversationUI);
  type.Field("saveLocalBlackboard", &DialogController::SaveLocalBlackboard);
}
HG_REGISTER(DialogController, Component)
HG_REGISTER(MatchSceneManagerDialogueController, DialogController)

void DialogController::Initialize(hg::DialogData dialogData, std::shared_ptr<DialogUserDataContainer> dialogUserData,
                                  const DialogUserVariables* dialogUserVariables) {
  _treeRunner = Owner().GetOrAddComponent<GraphRunner>();
  if (!LocalBlackboard) {
    LocalBlackboard = Owner().GetOrAddComponent<LocalVariables>();
  }
  if (!DialogUser) {
    DialogUser = Owner().GetOrAddComponent<hg::DialogUser>();
  }
  // From here on the order matters: the portrait and colour need DialogUser, and ApplyUserData
  // needs both the speaker's data and the branches to be in place.
  if (dialogUserVariables) {
    SetDialogUserData(*dialogUserVariables);
  }
  DialogData = std::move(dialogData);
  DialogData.SetController(this);
  DialogUser->SetData(std::move(dialogUserData));
  InitializeBranches();
  ApplyUserData();
  _isInitialized = true;
  Initialized.Raise();
}

void DialogController::SetDialogUserData(const DialogUserVariables& variables) {
  if (variables.PortraitSprite) {
    DialogUser->PortraitSprite = variables.PortraitSprite;
  }
  DialogUser->DialogColor = variables.DialogColor;
}

void DialogController::InitializeBranches() {
  // Play works on a copy of the list, so DialogData keeps the branches as they were given.
  _dialogBranches = DialogData.Copy().DialogBranches;
  ReorderBranches();
}

void DialogController::ReorderBranches() {
  // Highest priority first, and the stable sort keeps equal ones in list order: priorities 1, 5, 5
  // become the two fives as they stood, then 1.
  std::ranges::stable_sort(_dialogBranches, std::greater(), &DialogBranch::GetPriority);
}

bool DialogController::IsDialogAvailable() const {
  return (OverrideBranch && OverrideBranch->IsAvailable()) ||
         std::ranges::any_of(_dialogBranches, &DialogBranch::IsAvailable);
}

std::shared_ptr<DialogBranch> DialogController::GetNextDialogBranch() {
  if (OverrideBranch && OverrideBranch->IsAvailable()) {
    return OverrideBranch;
  }
  // Sorted again at each choice, since priorities may have changed after InitializeBranches, which
  // sorts before the saved data is applied.
  ReorderBranches();
  const auto available = std::ranges::find_if(_dialogBranches, &DialogBranch::IsAvailable);
  return available == _dialogBranches.end() ? nullptr : *available;
}

void DialogController::StartDialogue() {
  if (std::shared_ptr<DialogBranch> branch = GetNextDialogBranch()) {
    StartDialogue(std::move(branch));
  }
}

void DialogController::StartDialogue(std::shared_ptr<DialogBranch> branch) {
  Service<IDialogBridge>()->StartDialog(*this, std::move(branch));
}

void DialogController::StartDialogue(std::shared_ptr<DialogBundle> bundle) {
  // A bare bundle is wrapped in a branch, because the bridge and DialogueStart deal only in
  // branches.
  auto branch = std::make_shared<SimpleDialogBranch>();
  branch->bundle = std::move(bundle);
  branch->DontSaveThisBranch = true;
  StartDialogue(std::shared_ptr<DialogBranch>(branch));
}

std::shared_ptr<DialogueTree> DialogController::CurrentTree() const {
  return _treeRunner ? _treeRunner->Instance<DialogueTree>() : nullptr;
}

Handle<DialogUIBase> DialogController::GetDialogUI(DialogType type) const {
  if (type == DialogType::OneLiner) {
    return OneLinerDialogUI;
  }
  // With the override set, ConversationUI is used even if it is null; there is no fall back to the
  // default, and DialogueStart then refuses to play.
  return OverrideConversationDialogUI ? ConversationUI : Service<IDialogBridge>()->DefaultDialogUI();
}

void DialogController::DialogueStart(std::shared_ptr<DialogBranch> branch) {
  _currentBranch = std::move(branch);
  _currentBundle = _currentBranch->ChooseBundle();
  // Without a bundle the UI is null too, so the check below stops there and does not read the tree
  // of a null bundle.
  _currentDialogUI = _currentBundle ? GetDialogUI(_currentBranch->GetDialogType()) : nullptr;
  // Whoever waits for the end must still get it, and the bridge must not stay taken.
  if (!_isInitialized || !_currentDialogUI || !_currentBundle->DialogueTree) {
    LogError("DialogController: \"{}\" is not initialised, or has no tree or no UI to play it on.", Owner().Path());
    InvokeDialogueEnded();
    return;
  }
  _isActive = true;
  _currentDialogType = _currentBranch->GetDialogType();
  _currentDialogUI->StartDialog(*this);
  // The graph is set before the saved bundle data is applied, because the saved variables go into
  // the runner's instance, not into the bundle's tree.
  _treeRunner->SetGraph(_currentBundle->DialogueTree);
  const std::shared_ptr<DialogueTree> tree = CurrentTree();
  ApplyCurrentBundleData();
  Guarded([this] {
    _currentBranch->BeforeDialogStart(*this);
    _currentBundle->BeforeDialogStart(*this);
  });
  DialogStarted.Raise();
  // A DialogStarted handler may have stopped this dialogue, and even begun another on this
  // controller. In the second case _isActive is true again, and only the changed instance shows
  // that this tree must not be started.
  if (_isActive && tree == CurrentTree()) {
    tree->SetActor(DialogUser);
    tree->Finished.Subscribe(this, &DialogController::OnDialogEnded);
    _treeRunner->StartGraph();
  }
}

void DialogController::StopDialog() {
  if (!_isActive) {
    return;
  }
  // A running tree reports its end through Finished, to which OnDialogEnded is subscribed. One
  // stopped before its start, as from a DialogStarted handler, has no such subscription yet, so
  // the end is called directly.
  if (const std::shared_ptr<DialogueTree> tree = CurrentTree(); tree && tree->IsRunning()) {
    tree->Stop(false);
  } else {
    OnDialogEnded();
  }
}

void DialogController::OnDialogEnded() {
  // Cleared first, so that a StopDialog from one of the hooks below returns at once.
  _isActive = false;
  Guarded([this] {
    // The hooks run before UpdateUserData, so that what they change is saved as well.
    _currentBundle->AfterDialogFinished(*this);
    _currentBranch->AfterDialogFinished(*this);
    UpdateUserData();
  });
  if (_currentBranch == OverrideBranch) {
    OverrideBranch = nullptr;
  }
  if (_currentDialogUI) {
    // The UI may take its time to close; until it calls back, the bridge stays active and drops
    // new dialogues.
    _currentDialogUI->EndDialog(Bind(this, &DialogController::InvokeDialogueEnded));
  } else {
    InvokeDialogueEnded();
  }
}

void DialogController::InvokeDialogueEnded() {
  // The bridge is freed before the event, so that a DialogEnded handler can start the next
  // dialogue straight away.
  Service<IDialogBridge>()->DialogEnded();
  DialogEnded.Raise();
}

void DialogController::OnDestroy() {
  const auto bridge = FindService<IDialogBridge>();
  // The bridge keeps its last controller after the end, so both tests are needed to know that a
  // dialogue of this one is still open.
  if (!bridge || !bridge->IsActive() || bridge->CurrentController() != this) {
    return;
  }
  // Its scene is going away with it: nobody there should go on to the next line.
  DialogEnded.Clear();
  // The stop may leave the UI waiting for the player, so the UI is closed and the bridge freed
  // here without its callback.
  StopDialog();
  if (_currentDialogUI) {
    _currentDialogUI->Close();
  }
  bridge->DialogEnded();
}

void DialogController::ApplyUserData() {
  const DialogUserDataContainer& data = *DialogUser->GetData();
  Restore(LocalBlackboard->variables, data.LocalBlackboardJson);
  for (const std::shared_ptr<DialogBranch>& branch : _dialogBranches) {
    if (const DialogBranchData* saved = branch->IsSaved() ? data.GetBranchData(branch->DialogBranchID) : nullptr) {
      branch->ApplyData(*saved);
    }
  }
}

void DialogController::ApplyCurrentBundleData() {
  if (const DialogBundleData* saved = DialogUser->GetData()->GetBundleData(_currentBundle->DialogBundleID)) {
    // The record comes first, since it holds the flag and the text that the next lines read from
    // the bundle.
    _currentBundle->ApplyData(*saved);
    if (_currentBundle->SaveGraphBlackboard) {
      Restore(CurrentTree()->variables, _currentBundle->GraphBlackboardJson);
    }
  }
}

void DialogController::UpdateUserData() {
  DialogUserDataContainer& data = *DialogUser->GetData();
  // A bundle with a blank id cannot be found again, so nothing is stored for it.
  if (!Trim(_currentBundle->DialogBundleID).empty()) {
    if (_currentBundle->SaveGraphBlackboard) {
      // The variables must be in the bundle before GetData makes the record from it.
      _currentBundle->GraphBlackboardJson = CurrentTree()->variables.Serialize();
    }
    data.SetBundleData(_currentBundle->GetData());
  }
  if (_currentBranch->IsSaved()) {
    data.SetBranchData(_currentBranch->GetData());
  }
  if (SaveLocalBlackboard) {
    data.LocalBlackboardJson = LocalBlackboard->variables.Serialize();
  }
}

}  // namespace hg
