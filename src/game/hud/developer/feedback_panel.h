#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "game/core/services.h"
#include "game/ui/ui_element.h"

namespace hg {

class Image;
class InputAction;
class InputField;
class Text;
class Texture;
class Toggle;

// Files each report in a folder of its own below "Feedback" in the data folder: the template "Bug Reporter".
class FeedbackReporter final : public Component, public IService {
 public:
  // Fails when the files cannot be written.
  Task<> Send(std::string headline, std::string comment, std::shared_ptr<Texture> screenshot);

 private:
  void OnCreate() override;
};

// The feedback form: a headline, a comment and, if wanted, a screenshot.
class UIDebugMenu : public Component {
 public:
  static void Describe(Type<UIDebugMenu>& type);

  void SetTitle(std::string title);
  void SetPreFeedback(std::string feedback);
  // Of the game behind the form.
  void TakeScreenshot();
  Task<> SendLogPressed();

 protected:
  Handle<GameObject> _panel;

 private:
  Handle<InputField> _headline;
  Handle<InputField> _comment;
  Handle<Image> _screenshotPreview;
  Handle<Toggle> _screenshotToggle;
  Handle<Text> _buttonLabel;
  WiredEvent<> _onSend;

  std::shared_ptr<Texture> _screenshot;
  // From a press until the button has its own label back.
  bool _isSending = false;
};

// Opens and closes the form on the feedback key. The form is a screen (a ContentScreen on the panel), whose needs
// pause the game and its clock while it is open, since writing a report must not cost him game time. It is registered
// as a service.
class UIDebugMenuAdaptor final : public UIDebugMenu, public IService {
 public:
  static void Describe(Type<UIDebugMenuAdaptor>& type);

  // An empty text leaves what was typed before.
  void Open(const std::string& title = {}, const std::string& feedback = {});
  void Close();

 private:
  void OnCreate() override;

  // The key's own action is off while the form is open.
  std::shared_ptr<InputAction> _closeKey;
  Handle<IUIElement> _form;
};

}  // namespace hg
