#pragma once

#include <functional>
#include <string>

#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/ui_element.h"

namespace hg {

// The yes-or-no popup for texts that are already translated. A button runs its action, if it has one, and then
// closes the popup.
class AreYouSurePopUpDesktopUI final : public UIElement {
 public:
  static void Describe(Type<AreYouSurePopUpDesktopUI>& type);
  AreYouSurePopUpDesktopUI();

  // May come before or after the popup is opened.
  void ApplyData(std::string message, std::string cancel, std::string cont, std::function<void()> cancelAction,
                 std::function<void()> continueAction);
  // Until it hides.
  void ShowAsDestructive();
  void Hide() override;

  void OnCancelClicked() { Answer(_cancelAction); }
  void OnContinueClicked() { Answer(_continueAction); }

 private:
  void Answer(std::function<void()> action);

  Handle<Text> _messageText;
  Handle<Button> _cancelButton;
  Handle<Text> _cancelText;
  Handle<Button> _continueButton;
  Handle<Text> _continueText;
  ConfirmLooks _looks;
  std::function<void()> _cancelAction;
  std::function<void()> _continueAction;
};

}  // namespace hg
