/*
 * Collects a feedback report in a form and writes it to disk. The adaptor opens the form on a key
 * or on request, the form gathers the texts and an optional picture, and a press of the send
 * button hands them to the reporter, found as a service. Both the reporter and the adaptor
 * register themselves on creation and stay across scene changes, so they must have been created
 * before others ask for them. Sending runs over several frames, and one flag keeps a second press
 * out until the button is back to normal.
 */
#include "game/hud/developer/feedback_panel.h"

#include "engine/base/build_info.h"
#include "engine/base/context.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/render/picture_files.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/world/input/input_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

class VersionNoText final : public Component {
  void OnCreate() override { GetComponent<Text>()->SetText(Translate("UI/VersionNo", BuildInfo::Version())); }
};
HG_REGISTER(VersionNoText, Component)

}  // namespace

HG_REGISTER(FeedbackReporter, Component)

void FeedbackReporter::OnCreate() {
  KeepAcrossScenes(Owner());
  ServiceLocator::Instance().RegisterService(this);
}

Task<> FeedbackReporter::Send(std::string headline, std::string comment, std::shared_ptr<Texture> screenshot) {
  // Lets the button show that something is happening.
  co_await NextFrame();
  // The folder is named after the UTC time down to the second, with the largest unit first, so
  // sorting by name also sorts by time of sending.
  const std::filesystem::path folder = App().DataFolder() / "Feedback" / Time::UtcNow().ToString("yyyyMMdd_HHmmss");
  // The text is written before the picture, so it is already on disk if saving the picture fails.
  WriteFileAtomically(folder / "report.txt",
                      fmt::format("{}\n\n{}\n\nVersion {}\n", headline, comment, BuildInfo::Version()));
  if (screenshot) {
    SavePng(screenshot->Pixels(), folder / "screenshot.png");
  }
  LogInfo("The feedback report is in {}", folder.string());
}

void UIDebugMenu::Describe(Type<UIDebugMenu>& type) {
  type.Field("panel", &UIDebugMenu::_panel)
      .Field("headline", &UIDebugMenu::_headline)
      .Field("comment", &UIDebugMenu::_comment)
      .Field("screenshotPreview", &UIDebugMenu::_screenshotPreview)
      .Field("screenshotToggle", &UIDebugMenu::_screenshotToggle)
      .Field("buttonLabel", &UIDebugMenu::_buttonLabel)
      .Field("onSend", &UIDebugMenu::_onSend);
  type.Method("TakeScreenshot", &UIDebugMenu::TakeScreenshot).Method("SendLogPressed", &UIDebugMenu::SendLogPressed);
}
HG_REGISTER(UIDebugMenu, Component)

void UIDebugMenu::SetTitle(std::string title) {
  _headline->SetText(std::move(title));
}

void UIDebugMenu::SetPreFeedback(std::string feedback) {
  _comment->SetText(std::move(feedback));
}

void UIDebugMenu::TakeScreenshot() {
  // The form is hidden just for the capture, so that it does not cover the game in the picture. An
  // empty capture keeps the earlier screenshot and its preview.
  _panel->SetActive(false);
  Bitmap picture = Use<Screen>().Capture();
  _panel->SetActive(true);
  if (!picture.IsEmpty()) {
    _screenshot = std::make_shared<Texture>(std::move(picture));
    _screenshotPreview->SetTexture(_screenshot);
  }
}

Task<> UIDebugMenu::SendLogPressed() {
  // Sets the flag and tests its old value in one step. Presses during the sending, and during the
  // pause after it, end here.
  if (std::exchange(_isSending, true)) {
    co_return;
  }
  // Takes the label before it is overwritten below. The label and the flag are also restored when
  // Send fails, so the button can be pressed again.
  const ScopeExit restore(this, [this, label = _buttonLabel->GetText()] {
    _buttonLabel->SetText(label);
    _isSending = false;
  });
  _buttonLabel->SetText(ToUpper(Translate("UI/FeedbackPanel/Sending")) + "...");
  co_await Service<FeedbackReporter>()->Send(_headline->GetText(), _comment->GetText(),
                                             _screenshotToggle->IsOn() ? _screenshot : nullptr);
  // Reached only when Send went through, so a failed report keeps its comment for another try. The
  // headline stays in either case.
  _comment->SetText({});
  _buttonLabel->SetText(ToUpper(Translate("UI/FeedbackPanel/Sent")) + "!");
  _onSend.Raise();
  // Keeps the success label readable for five seconds. The delay runs in real time because the
  // open form pauses the game.
  co_await DelayRealtime(5s);
}

void UIDebugMenuAdaptor::Describe(Type<UIDebugMenuAdaptor>& type) {
  type.Method("Close", &UIDebugMenuAdaptor::Close);
}
HG_REGISTER(UIDebugMenuAdaptor, UIDebugMenu)

void UIDebugMenuAdaptor::OnCreate() {
  KeepAcrossScenes(Owner());
  ServiceLocator::Instance().RegisterService(this);
  _form = _panel->GetComponent<IUIElement>();
  if (!_form) {
    Fail("The feedback form {} is no screen.", _panel->Path());
  }
  // Tied to the form being hidden and not to Close, so the key is switched off however the form
  // goes away.
  _form->Hidden.Subscribe(this, [this](IUIElement& /*form*/) { _closeKey->Disable(); });

  InputAction& key = GetInputs().GeneralShortcuts.FeedbackPanel;
  // A lambda, since a pointer to Open would not carry its default arguments. Opened by key, the
  // form keeps the texts it had.
  key.Performed.Subscribe(this, [this] { Open(); });
  _closeKey = key.Clone();
  _closeKey->Performed.Subscribe(this, &UIDebugMenuAdaptor::Close);
}

void UIDebugMenuAdaptor::Open(const std::string& title, const std::string& feedback) {
  // A call while the form is showing changes nothing, not even the texts, so a report being
  // written is not overwritten.
  if (_form->IsVisible()) {
    return;
  }
  _closeKey->Enable();
  _form->Show();
  if (!title.empty()) {
    SetTitle(title);
  }
  if (!feedback.empty()) {
    SetPreFeedback(feedback);
  }
}

void UIDebugMenuAdaptor::Close() {
  if (_form->IsVisible()) {
    _form->Hide();
  }
}

}  // namespace hg
