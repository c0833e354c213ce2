/*
 * Adds to the basic wheel what the menus about a townsperson need: reasons for locked choices, a
 * way out, and the social score. The wheel's open and close events reach OnOpened and OnClosed,
 * where each class calls its base first and then sets or undoes its own part. The romance wheel
 * carries a score from one opening to the next, so that it can show what an action gained. The
 * conversation wheel stands apart and only displays a score it is handed.
 */
#include "game/wheels/npc_radial_controllers.h"

#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/dialog_user.h"
#include "game/people_lookup/npc_world.h"
#include "game/ui/ui_ids.h"
#include "game/wheels/radial_selection.h"

namespace hg {
namespace {

constexpr float kGainRise = 50;
constexpr float kGainSeconds = 1;

}  // namespace

void NPCActionRadialSelectionController::Describe(Type<NPCActionRadialSelectionController>& type) {
  type.Field("infoTextParent", &NPCActionRadialSelectionController::_infoTextParent);
  type.Field("infoText", &NPCActionRadialSelectionController::_infoText);
  type.Field("closeButton", &NPCActionRadialSelectionController::_closeButton);
}
HG_REGISTER(NPCActionRadialSelectionController, RadialSelectionController)

NPCActionRadialSelectionController::NPCActionRadialSelectionController()
    : RadialSelectionController(UIIDs::kRadialSelectionController_NPCAction) {}

// Works on the present choices, so it has to run after they are created and again when a
// requirement may have changed. A choice whose source is no action gets an empty text.
void NPCActionRadialSelectionController::UpdateSelectionDataInfo() {
  for (const std::shared_ptr<Selection>& selection : Selections()) {
    const Handle<INPCAction> action = selection->Data.Source.As<INPCAction>();
    selection->Data.Info = action ? action->FailedRequirementDescription().value_or("") : "";
  }
}

void NPCActionRadialSelectionController::SetInteractedNPC(INpcController& npc) {
  _interactedNPC = &npc;
}

void NPCActionRadialSelectionController::OnCreate() {
  // The button and the wheel's back key share one way out, so the exit action runs for both.
  _closeButton->Clicked.Subscribe(this, &NPCActionRadialSelectionController::Exit);
  Wheel()->BackPressed.Subscribe(this, &NPCActionRadialSelectionController::Exit);
  // The button lies in some slice; pressing it must not choose that slice too.
  const Handle<PointerEvents> pointer = _closeButton->Owner().GetOrAddComponent<PointerEvents>();
  pointer->PointerEnter.Subscribe(this, [this] { Wheel()->SwitchCursorVisibility(false); });
  pointer->PointerExit.Subscribe(this, [this] { Wheel()->SwitchCursorVisibility(true); });
}

void NPCActionRadialSelectionController::OnOpened() {
  RadialSelectionController::OnOpened();
  _hold.Take({.inputGroup = ActionMapGroups::kUIPanelGroup,
              .prompts = {{ActionMaps::kUIActionMap, {InputActionInfo::Prompt("Exit", LayoutAlignment::Bottom)}}},
              .pauses = true,
              .freesPointer = true});
  _infoTextParent->SetActive(false);
  // The menu may have closed while the pointer was on the close button, which hides the wheel's
  // cursor; each opening brings it back.
  Wheel()->SwitchCursorVisibility(true);
}

void NPCActionRadialSelectionController::OnClosed() {
  RadialSelectionController::OnClosed();
  // Gives back the input, the pause and the pointer taken in OnOpened. An override that skips this
  // method would leave them held.
  _hold.Release();
  _infoTextParent->SetActive(false);
}

void NPCActionRadialSelectionController::SelectionOnHighlighted(Selection& selection) {
  _infoText->SetText(selection.Data.Info);
  // Shown only for a choice that is locked and has a reason to give; a blank reason counts as
  // none.
  _infoTextParent->SetActive(!Trim(selection.Data.Info).empty() && !selection.CanBeSelected());
}

void NPCActionRadialSelectionController::Exit() {
  // Runs a copy, so that the action may call AssignExitAction without destroying the function
  // being run.
  if (const std::function<void()> action = _exitAction) {
    Guarded(action);
  }
  Hide();
}

HG_REGISTER(InviteActionRadialSelectionController, NPCActionRadialSelectionController)

InviteActionRadialSelectionController::InviteActionRadialSelectionController()
    : NPCActionRadialSelectionController(UIIDs::kRadialSelectionController_InviteNPCAction) {}

void RomanceActionRadialSelectionController::Describe(Type<RomanceActionRadialSelectionController>& type) {
  type.Field("npcScoreText", &RomanceActionRadialSelectionController::_npcScoreText);
  type.Field("differenceDisplayText", &RomanceActionRadialSelectionController::_differenceDisplayText);
}
HG_REGISTER(RomanceActionRadialSelectionController, NPCActionRadialSelectionController)

RomanceActionRadialSelectionController::RomanceActionRadialSelectionController()
    : NPCActionRadialSelectionController(UIIDs::kRadialSelectionController_RomanceNPCAction) {}

// The base call comes first because ReadScore goes through _interactedNPC. The score read here is
// the one the next gain is measured from, so calling this between an action and
// OnSocialScoreUpdated would make the gain 0.
void RomanceActionRadialSelectionController::SetInteractedNPC(INpcController& npc) {
  NPCActionRadialSelectionController::SetInteractedNPC(npc);
  ReadScore();
}

void RomanceActionRadialSelectionController::OnSocialScoreUpdated() {
  const float before = _score;
  ReadScore();
  _differenceDisplayText->Owner().SetActive(false);
  // The fraction is cut off: a rise from 40.5 to 43 is 2.5 and counts as 2. A rise of less than 1
  // becomes 0 and is not shown.
  _difference = static_cast<int>(_score - before);
}

void RomanceActionRadialSelectionController::OnOpened() {
  NPCActionRadialSelectionController::OnOpened();
  UpdateSelectionDataInfo();
  // OnSocialScoreUpdated must have run before the wheel opens for a gain to appear. A loss changes
  // the score text but is not announced.
  if (_difference > 0) {
    DisplayDifferenceInSocialScore();
  }
}

void RomanceActionRadialSelectionController::OnClosed() {
  NPCActionRadialSelectionController::OnClosed();
  // Forgotten on closing, so that the next opening does not announce the same gain again.
  _difference = 0;
}

void RomanceActionRadialSelectionController::ReadScore() {
  _score = _interactedNPC->SocialScore();
  _npcScoreText->SetText(std::to_string(static_cast<int>(_score)));
}

void RomanceActionRadialSelectionController::DisplayDifferenceInSocialScore() {
  const Handle<RectTransform> gain = &_differenceDisplayText->GetRect();
  // Must come before the position is read and the text switched on. Finishing an earlier rise puts
  // the text back and hides it; without that, start would be taken halfway up and the text would
  // climb with every showing.
  CompleteTweens(gain);
  gain->Owner().SetActive(true);
  _differenceDisplayText->SetText(std::to_string(_difference));
  const Vec2 start = gain->AnchoredPosition();
  // From y = 10 the text rises to 60, then is hidden and put back to 10 for the next gain.
  TweenAnchorPosY(gain, start.y + kGainRise, kGainSeconds).SetEase(Ease::Linear).OnComplete([gain, start] {
    gain->Owner().SetActive(false);
    gain->SetAnchoredPosition(start);
  });
}

void AIDialogRadialSelectionController::Describe(Type<AIDialogRadialSelectionController>& type) {
  type.Field("socialScoreSlider", &AIDialogRadialSelectionController::_socialScoreSlider);
  type.Field("socialScorePercentText", &AIDialogRadialSelectionController::_socialScorePercentText);
}
HG_REGISTER(AIDialogRadialSelectionController, RadialSelectionController)

AIDialogRadialSelectionController::AIDialogRadialSelectionController()
    : RadialSelectionController(UIIDs::kRadialSelectionController_AIDialog) {}

void AIDialogRadialSelectionController::SetNpc(DialogController& npcDialogController) {
  _currentNpc = &npcDialogController;
  // Without a speaker, or with one that has no social score, the wheel shows 0.
  const DialogUser* speaker = npcDialogController.DialogUser ? npcDialogController.DialogUser.Get() : nullptr;
  UpdateSocialScore(speaker ? speaker->SocialScore().value_or(0) : 0);
}

void AIDialogRadialSelectionController::UpdateSocialScore(float score) {
  if (_socialScoreSlider) {
    // Scores count to 100 and the slider to 1: 45.7 sets the slider to 0.457 and the text to 45.
    _socialScoreSlider->SetValue(score / 100);
  }
  if (_socialScorePercentText) {
    _socialScorePercentText->SetText(std::to_string(static_cast<int>(score)));
  }
}

}  // namespace hg
