/*
 * Fills and answers a two-button popup. ApplyData sets the texts and the two actions, a button
 * passes its action to Answer, and Answer runs it and then hides the popup. Hide clears the
 * actions and the destructive look, so each question has to set them anew.
 */
#include "game/hud/menus/confirmation_popup.h"

#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/ui_ids.h"

namespace hg {

void AreYouSurePopUpDesktopUI::Describe(Type<AreYouSurePopUpDesktopUI>& type) {
  using Popup = AreYouSurePopUpDesktopUI;
  type.Field("messageText", &Popup::_messageText).Field("cancelText", &Popup::_cancelText);
  type.Field("continueText", &Popup::_continueText).Field("looks", &Popup::_looks);
  type.Field("cancelButton", &Popup::_cancelButton).Field("continueButton", &Popup::_continueButton);
  type.Method("OnCancelClicked", &Popup::OnCancelClicked).Method("OnContinueClicked", &Popup::OnContinueClicked);
}
HG_REGISTER(AreYouSurePopUpDesktopUI, UIElement)

AreYouSurePopUpDesktopUI::AreYouSurePopUpDesktopUI() : UIElement(UIIDs::kAreYouSurePopUpDesktopUI, UIType::Popup) {}

void AreYouSurePopUpDesktopUI::ApplyData(std::string message, std::string cancel, std::string cont,
                                         std::function<void()> cancelAction, std::function<void()> continueAction) {
  _messageText->SetText(std::move(message));
  _cancelText->SetText(std::move(cancel));
  _continueText->SetText(std::move(cont));
  _cancelAction = std::move(cancelAction);
  _continueAction = std::move(continueAction);
}

void AreYouSurePopUpDesktopUI::ShowAsDestructive() {
  _looks.Show(true, *_cancelButton, *_continueButton, *_continueText);
}

void AreYouSurePopUpDesktopUI::Hide() {
  _looks.Show(false, *_cancelButton, *_continueButton, *_continueText);
  _cancelAction = nullptr;
  _continueAction = nullptr;
  UIElement::Hide();
}

// Takes a copy, because the member it came from is emptied if the action itself leads to Hide.
// Hide comes last, so an action that calls ApplyData on this popup loses the actions it set.
void AreYouSurePopUpDesktopUI::Answer(std::function<void()> action) {
  if (action) {
    Guarded(action);
  }
  Hide();
}

}  // namespace hg
