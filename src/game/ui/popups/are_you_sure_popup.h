#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/popups/button_look.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;
class Text;

// A term, with the arguments for its "{0}" and "{1}" if it has any.
struct CustomLocalizationSenderData {
  std::string message;
  std::vector<std::string> args = {};
};

// The continue button's looks: the usual one, and a warning for an answer that destroys something, where the focus
// starts on cancel so that a press meant to go on loses nothing.
struct ConfirmLooks {
  static void Describe(Type<ConfirmLooks>& type);

  void Show(bool isDestructive, Button& cancel, Button& cont, Text& contLabel) const;

  ButtonLook usual;
  ButtonLook destructive;
};

// Asks the player to confirm or cancel. Either button runs its action, if it has one, and closes the popup.
class AreYouSurePopUp final : public UIElement {
 public:
  using Caption = std::optional<CustomLocalizationSenderData>;

  static void Describe(Type<AreYouSurePopUp>& type);
  AreYouSurePopUp();

  // A caption that is not given is the usual one; one with an empty term stays as it was.
  void ApplyData(const Caption& message, const Caption& cancel, const Caption& cont, std::function<void()> cancelAction,
                 std::function<void()> continueAction);
  // Until it hides.
  void ShowAsDestructive();
  void Show() override;
  void Hide() override;

 protected:
  void OnCreate() override;

 private:
  void Answer(const std::function<void()>& action);

  Handle<Button> _cancelButton;
  Handle<Button> _continueButton;
  Handle<Text> _messageText;
  Handle<Text> _cancelText;
  Handle<Text> _continueText;
  ConfirmLooks _looks;
  std::function<void()> _cancelAction;
  std::function<void()> _continueAction;
  bool _hidNotifications = false;
};

// Opens the popup with the usual buttons. Wrap the action in Bind if its owner may go first.
void AskToConfirm(const CustomLocalizationSenderData& question, std::function<void()> continueAction);
// The same, for an answer that cannot be undone: it reads "Delete" and looks like a warning.
void AskToDelete(const CustomLocalizationSenderData& question, std::function<void()> deleteAction);

}  // namespace hg
