#pragma once

#include <string>

#include "engine/localization/localization.h"
#include "game/ui/ui_element.h"

namespace hg {

class Text;

// A tutorial message that sends a quest signal when the player dismisses it.
class TutorialMessagePanel final : public UIElement {
 public:
  static void Describe(Type<TutorialMessagePanel>& type);
  TutorialMessagePanel();

  void MessageTextUpdate(std::string newMessage);
  void Hide() override;
  void HideOnRegister() override { UIElement::Hide(); }

 private:
  Handle<Text> _tutorialMessageText;
  std::string _groupId;
  std::string _signalId;
};

// Switches a pointing hand on and off, for calls wired in content.
class TutorialHighlight final : public Component {
 public:
  static void Describe(Type<TutorialHighlight>& type);

  void HighlightEnablator(bool isEnable);

 private:
  Handle<GameObject> _handParent;
};

// Shows the tutorial panel when its object first comes to life.
class TutorialDialogOpenOnEnable final : public Component {
 public:
  static void Describe(Type<TutorialDialogOpenOnEnable>& type);
  TutorialDialogOpenOnEnable();

 protected:
  void OnStart() override;

 private:
  std::string _popupGroup;
  Term _messageKey;  // Empty keeps the panel's text.
};

}  // namespace hg
