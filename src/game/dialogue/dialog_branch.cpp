/*
 * Decides what a speaker says and prepares it for playing. A branch yields a bundle through
 * ChooseBundle, and the bundle runs its modifiers on the controller before and after its tree is
 * played. SetController passes the speaker's controller down from the data through the branches to
 * the rules that read it. Describe lists the configured fields, while GetData and ApplyData carry
 * the smaller part that changes in play.
 */
#include "game/dialogue/dialog_branch.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/core/helpers/random_picks.h"
#include "game/dialogue/dialog_bridge.h"
#include "game/dialogue/dialog_controller.h"

namespace hg {

HG_REGISTER(DialogModifier)

void SetStartingNode::Describe(Type<SetStartingNode>& type) {
  type.Field("tag", &SetStartingNode::NodeTag).Shorthand();
}
HG_REGISTER(SetStartingNode, DialogModifier)

void SetStartingNode::ModifyDialog(DialogController& controller, DialogBundle& bundle) {
  // The tag is stored even if the tree lacks it or there is no current tree. That is how a
  // modifier run after a dialogue reaches the next play: BeforeDialogStart reads the tag from the
  // bundle.
  bundle.PrimeOverrideTag = NodeTag;
  const std::shared_ptr<DialogueTree> tree = controller.CurrentTree();
  if (!tree || !tree->SetStartNode(NodeTag)) {
    LogWarning("No node found with tag {}", NodeTag);
  }
}

// PrimeOverrideTag is not among the described fields; it travels through GetData and ApplyData
// instead.
void DialogBundle::Describe(Type<DialogBundle>& type) {
  type.Field("id", &DialogBundle::DialogBundleID).Field("type", &DialogBundle::DialogType);
  type.Field("tree", &DialogBundle::DialogueTree).Shorthand();
  type.Field("saveGraphBlackboard", &DialogBundle::SaveGraphBlackboard);
  type.Field("graphBlackboardJson", &DialogBundle::GraphBlackboardJson);
  type.Field("before", &DialogBundle::BeforeDialogModifiers).Field("after", &DialogBundle::AfterDialogModifiers);
}

std::shared_ptr<DialogBundle> DialogBundle::CreateEmpty(std::shared_ptr<hg::DialogueTree> tree) {
  auto bundle = std::make_shared<DialogBundle>();
  bundle->DialogueTree = std::move(tree);
  return bundle;
}

void DialogBundle::BeforeDialogStart(DialogController& controller) {
  // A blank tag leaves the tree's start node alone. The stored tag is applied before the
  // configured modifiers, so a SetStartingNode among them has the last word.
  if (!Trim(PrimeOverrideTag).empty()) {
    SetStartingNode prime;
    prime.NodeTag = PrimeOverrideTag;
    prime.ModifyDialog(controller, *this);
  }
  for (const std::shared_ptr<DialogModifier>& modifier : BeforeDialogModifiers) {
    modifier->ModifyDialog(controller, *this);
  }
}

void DialogBundle::AfterDialogFinished(DialogController& controller) {
  for (const std::shared_ptr<DialogModifier>& modifier : AfterDialogModifiers) {
    modifier->ModifyDialog(controller, *this);
  }
}

DialogBundleData DialogBundle::GetData() const {
  // The values are matched by position, so they must follow the field order of DialogBundleData.
  // The tree, the type and the modifiers are not included and stay as configured.
  return {DialogBundleID, SaveGraphBlackboard, GraphBlackboardJson, PrimeOverrideTag};
}

void DialogBundle::ApplyData(const DialogBundleData& data) {
  DialogBundleID = data.DialogBundleID;
  SaveGraphBlackboard = data.SaveGraphBlackboard;
  GraphBlackboardJson = data.GraphBlackboardJson;
  PrimeOverrideTag = data.PrimeOverrideTag;
}

void DialogBranch::Describe(Type<DialogBranch>& type) {
  type.Field("id", &DialogBranch::DialogBranchID).Field("priority", &DialogBranch::Priority);
  type.Field("dontSave", &DialogBranch::DontSaveThisBranch).Field("available", &DialogBranch::_isAvailable);
}
HG_REGISTER(DialogBranch)

void DialogBranch::SetController(DialogController* controller) {
  _controller = controller;
}

void SetSpeakerOfRules(const RequirementController& requirements, DialogController* controller) {
  for (const RequirementController::Rule& rule : requirements.UnlockStrategies) {
    // The cast gives null for a rule that does not read the speaker, and such a rule is skipped.
    if (auto* speakerRule = dynamic_cast<ISpeakerRule*>(rule.get())) {
      speakerRule->SetDialogController(controller);
    }
  }
}

// The base class stores the controller but has no requirements, so each kind that owns some must
// pass it on itself.
void SimpleDialogBranch::SetController(DialogController* controller) {
  DialogBranch::SetController(controller);
  SetSpeakerOfRules(requirements, controller);
}

void RandomConversationDialogBranch::SetController(DialogController* controller) {
  DialogBranch::SetController(controller);
  SetSpeakerOfRules(requirements, controller);
}

std::shared_ptr<DialogBranch> DialogBranch::Copy() const {
  return Clone(*this);
}

bool DialogBranch::IsSaved() const {
  // An id of spaces alone counts as none, so such a branch is not saved.
  return !DontSaveThisBranch && !Trim(DialogBranchID).empty();
}

void DialogBranch::ApplyData(const DialogBranchData& data) {
  DialogBranchID = data.DialogBranchID;
  _isAvailable = data.IsAvailable;
  // Going through the virtual setter lets a kind that overrides SetPriority see the loaded value.
  SetPriority(data.Priority);
}

void SimpleDialogBranch::Describe(Type<SimpleDialogBranch>& type) {
  type.Field("bundle", &SimpleDialogBranch::bundle).Field("requirements", &SimpleDialogBranch::requirements);
}
HG_REGISTER(SimpleDialogBranch, DialogBranch)

void PooledOneLinerDialogBranch::Describe(Type<PooledOneLinerDialogBranch>& type) {
  type.Field("pool", &PooledOneLinerDialogBranch::PoolID);
}
HG_REGISTER(PooledOneLinerDialogBranch, DialogBranch)

std::shared_ptr<PooledOneLinerDialogBranch> PooledOneLinerDialogBranch::CreateEmpty(std::string poolID) {
  auto branch = std::make_shared<PooledOneLinerDialogBranch>();
  branch->PoolID = std::move(poolID);
  return branch;
}

std::shared_ptr<DialogBundle> PooledOneLinerDialogBranch::ChooseBundle() {
  const std::shared_ptr<DialogPool> pool = DialogBridge::GetDialogPool(PoolID);
  // An unknown pool gives a bundle with a null tree, not a null bundle. Each call builds a new
  // bundle and remembers it, so GetDialogBundle returns this draw until the next one.
  ChosenBundle = DialogBundle::CreateEmpty(pool ? pool->GetRandomDailogTree() : nullptr);
  return ChosenBundle;
}

void RandomConversationDialogBranch::Describe(Type<RandomConversationDialogBranch>& type) {
  type.Field("bundles", &RandomConversationDialogBranch::DialogBundles);
  type.Field("requirements", &RandomConversationDialogBranch::requirements);
}
HG_REGISTER(RandomConversationDialogBranch, DialogBranch)

std::shared_ptr<DialogBundle> RandomConversationDialogBranch::ChooseBundle() {
  // The draw is kept so that GetDialogBundle returns the same conversation instead of drawing
  // again.
  ChosenBundle = GetRandom(DialogBundles);
  return ChosenBundle;
}

std::shared_ptr<DialogBranch> FindBranch(const DialogBranchList& branches, std::string_view id) {
  // The match is exact, so an empty id finds the first branch that has none. The entries are
  // dereferenced and must not be null.
  const auto found = std::ranges::find(branches, id, &DialogBranch::DialogBranchID);
  return found == branches.end() ? nullptr : *found;
}

void DialogData::Describe(Type<DialogData>& type) {
  type.Field("branches", &DialogData::DialogBranches).Shorthand();
}

// Const covers only the list of pointers; the branches themselves are changed.
void DialogData::SetController(DialogController* controller) const {
  for (const std::shared_ptr<DialogBranch>& branch : DialogBranches) {
    branch->SetController(controller);
  }
}

DialogData DialogData::Copy() const {
  // Clone returns a pointer, and the data is copied out of it. The copy shares ownership of the
  // cloned branches, so they outlive the temporary.
  return *Clone(*this);
}

}  // namespace hg
