/*
 * Shows tutorial tips and tells the quests when one is closed. TutorialDialogOpenOnEnable finds
 * the panel, gives it the translated message and shows it; hiding the panel sends the quest signal
 * that content has set on it. TutorialHighlight stands apart and switches a hand object on or off
 * from a call wired in content.
 */
#include "game/ui/popups/tutorial_panel.h"

#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "game/core/quest_signals.h"
#include "game/ui/ui_manager.h"

namespace hg {

void TutorialMessagePanel::Describe(Type<TutorialMessagePanel>& type) {
  type.Field("tutorialMessageText", &TutorialMessagePanel::_tutorialMessageText);
  type.Field("groupId", &TutorialMessagePanel::_groupId).Field("signalId", &TutorialMessagePanel::_signalId);
}
HG_REGISTER(TutorialMessagePanel, UIElement)

// A tip waits for its button: the pointer is free to press it, and a gamepad's focus is on it.
TutorialMessagePanel::TutorialMessagePanel()
    : UIElement(UIIDs::kTutorialPopupUI, UIType::Popup,
                {.inputGroup = ActionMapGroups::kUIPanelGroup, .freesPointer = true}) {}

void TutorialMessagePanel::MessageTextUpdate(std::string newMessage) {
  if (_tutorialMessageText) {
    _tutorialMessageText->SetText(std::move(newMessage));
  }
}

void TutorialMessagePanel::Hide() {
  // Sent from Hide itself, so whatever closes the panel through it moves the quest on, not just
  // the button.
  SendQuestSignal(_groupId, _signalId);
  UIElement::Hide();
}

void TutorialHighlight::Describe(Type<TutorialHighlight>& type) {
  type.Field("handParent", &TutorialHighlight::_handParent);
  type.Method("HighlightEnablator", &TutorialHighlight::HighlightEnablator);
}
HG_REGISTER(TutorialHighlight, Component)

void TutorialHighlight::HighlightEnablator(bool isEnable) {
  if (_handParent) {
    _handParent->SetActive(isEnable);
  }
}

void TutorialDialogOpenOnEnable::Describe(Type<TutorialDialogOpenOnEnable>& type) {
  type.Field("popupGroup", &TutorialDialogOpenOnEnable::_popupGroup);
  type.Field("messageKey", &TutorialDialogOpenOnEnable::_messageKey);
}
HG_REGISTER(TutorialDialogOpenOnEnable, Component)

TutorialDialogOpenOnEnable::TutorialDialogOpenOnEnable() : _popupGroup(UIIDs::kTutorialPopupUI) {}

// Opens the tip from OnStart, not from OnEnable as the class name suggests.
void TutorialDialogOpenOnEnable::OnStart() {
  const Handle<TutorialMessagePanel> panel = UI().GetElement<TutorialMessagePanel>(_popupGroup);
  if (!panel) {
    return;
  }
  // With an empty key the panel keeps the text it already has, from content or from the tip
  // before.
  if (!_messageKey.IsEmpty()) {
    panel->MessageTextUpdate(_messageKey.Text());
  }
  panel->Show();
}

}  // namespace hg
