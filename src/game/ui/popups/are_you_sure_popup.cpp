/*
 * Puts a question to the player and runs the chosen answer's action before closing. AskToConfirm
 * and AskToDelete open the popup through the UI manager, and ApplyData then fills the captions and
 * stores the two actions. A press on either button goes through Answer, which runs the stored
 * action, if there is one, and then hides the popup. Hide drops the actions and restores the usual
 * look, so both have to be given again each time the popup opens.
 */
#include "game/ui/popups/are_you_sure_popup.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// The term is translated first and the arguments are put into the translated text, so each
// language can place them where it needs to.
void ShowCaption(Text* text, const AreYouSurePopUp::Caption& caption, const char* usualTerm) {
  const CustomLocalizationSenderData data = caption.value_or(CustomLocalizationSenderData{usualTerm});
  if (text && !data.message.empty()) {
    text->SetText(FormatList(Translate(data.message), data.args));
  }
}

}  // namespace

void ConfirmLooks::Describe(Type<ConfirmLooks>& type) {
  type.Field("usual", &ConfirmLooks::usual).Field("destructive", &ConfirmLooks::destructive);
}

void ConfirmLooks::Show(bool isDestructive, Button& cancel, Button& cont, Text& contLabel) const {
  (isDestructive ? destructive : usual).ApplyTo(cont, contLabel);
  // Set for both looks: when Hide goes back to the usual one, this passes false, so that a later
  // harmless question does not start on cancel.
  cancel.SetFirstFocus(isDestructive);
}

void AreYouSurePopUp::Describe(Type<AreYouSurePopUp>& type) {
  type.Field("cancelButton", &AreYouSurePopUp::_cancelButton).Field("cancelText", &AreYouSurePopUp::_cancelText);
  type.Field("continueButton", &AreYouSurePopUp::_continueButton)
      .Field("continueText", &AreYouSurePopUp::_continueText);
  type.Field("messageText", &AreYouSurePopUp::_messageText).Field("looks", &AreYouSurePopUp::_looks);
}
HG_REGISTER(AreYouSurePopUp, UIElement)

// A question holds the clock until it is answered, so that nothing comes by while he thinks it over.
AreYouSurePopUp::AreYouSurePopUp() : UIElement(UIIDs::kAreYouSurePopUp, UIType::Popup, {.stopsClock = true}) {}

void AreYouSurePopUp::ApplyData(const Caption& message, const Caption& cancel, const Caption& cont,
                                std::function<void()> cancelAction, std::function<void()> continueAction) {
  ShowCaption(_messageText, message, "Common/AreYouSure");
  ShowCaption(_cancelText, cancel, "Common/Cancel");
  ShowCaption(_continueText, cont, "Common/Continue");
  _cancelAction = std::move(cancelAction);
  _continueAction = std::move(continueAction);
}

void AreYouSurePopUp::ShowAsDestructive() {
  _looks.Show(true, *_cancelButton, *_continueButton, *_continueText);
}

// The notifications' cards would show dimmed beneath the question: they step aside with their bell, and what falls
// due meanwhile waits in the queue for the answer.
void AreYouSurePopUp::Show() {
  // Only a show from hidden asks for the notifications to be put away. A second Show while the
  // popup is open would overwrite the remembered result that Hide passes to BringBack.
  if (!IsVisible()) {
    _hidNotifications = PutAway(UIIDs::kNotificationCanvas);
  }
  UIElement::Show();
}

void AreYouSurePopUp::Hide() {
  // The exchange resets the flag, so a second Hide in a row passes false.
  BringBack(UIIDs::kNotificationCanvas, std::exchange(_hidNotifications, false));
  _looks.Show(false, *_cancelButton, *_continueButton, *_continueText);
  _cancelAction = nullptr;
  _continueAction = nullptr;
  Hidden.Raise(*this);
  Owner().SetActive(false);
}

void AreYouSurePopUp::OnCreate() {
  // The lambdas read the action members when the button is pressed, so this one subscription
  // serves every later ApplyData.
  _cancelButton->Clicked.Subscribe(this, [this] { Answer(_cancelAction); });
  _continueButton->Clicked.Subscribe(this, [this] { Answer(_continueAction); });
}

void AreYouSurePopUp::Answer(const std::function<void()>& action) {
  // A copy runs, since the action may hide the popup and so clear the original.
  if (action) {
    Guarded(std::function<void()>(action));
  }
  // Reached without an action too, so a plain cancel just closes the popup.
  Hide();
}

void AskToConfirm(const CustomLocalizationSenderData& question, std::function<void()> continueAction) {
  // The empty captions become "Common/Cancel" and "Common/Continue"; the last empty argument is
  // the cancel action, so cancelling only closes the popup.
  UI().OpenUI<AreYouSurePopUp>(UIIDs::kAreYouSurePopUp)->ApplyData(question, {}, {}, {}, std::move(continueAction));
}

void AskToDelete(const CustomLocalizationSenderData& question, std::function<void()> deleteAction) {
  const Handle<AreYouSurePopUp> popup = UI().OpenUI<AreYouSurePopUp>(UIIDs::kAreYouSurePopUp);
  if (!popup) {
    return;
  }
  popup->ApplyData(question, {}, CustomLocalizationSenderData{"Common/Delete"}, {}, std::move(deleteAction));
  popup->ShowAsDestructive();
}

}  // namespace hg
