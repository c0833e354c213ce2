#include "game/dialogue/ui/bark_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/ui/typewriter.h"

namespace hg {

void BarkDialogUI::Describe(Type<BarkDialogUI>& type) {
  type.Field("id", &BarkDialogUI::_uIID).Field("stayDuration", &BarkDialogUI::_stayDuration);
  type.Field("useTypeWriterEffect", &BarkDialogUI::_useTypeWriterEffect);
  type.Field("typeWriterEffect", &BarkDialogUI::_typeWriterEffect);
  type.Field("actorSpeech", &BarkDialogUI::_actorSpeech).Field("actorName", &BarkDialogUI::_actorName);
}
HG_REGISTER(BarkDialogUI, DialogUIBase)

void BarkDialogUI::OnStart() {
  if (!_hasSpoken) {
    Hide();
  }
}

void BarkDialogUI::Show() {
  DialogUIBase::Show();
  FaceCamera();
}

void BarkDialogUI::FaceCamera() const {
  if (const auto camera = Camera::Main()) {
    Owner().LookAt(Owner().Position() + camera->Owner().Forward());
  }
}

void BarkDialogUI::StartDialog(DialogController&) {
  _hasSpoken = true;
  _timers.Reset();
  Show();
}

void BarkDialogUI::SubtitlesRequest(const SubtitleRequest& request) {
  if (_useTypeWriterEffect && _typeWriterEffect) {
    _typeWriterEffect->StartTyping(request.text);
  } else if (_actorSpeech) {
    _actorSpeech->SetText(request.text);
  }
  if (_actorName && request.actor) {
    _actorName->SetText(request.actor->ActorName());
  }
  hg::Run(_timers, HideLater());
  request.Continue();
}

Task<> BarkDialogUI::HideLater() {
  co_await Delay(_stayDuration);
  Hide();
}

void BarkDialogUI::MultipleChoiceRequest(const ChoiceRequest& request) {
  request.SelectOption(request.options.front().index);
}

void DialogIndicatorUI::Describe(Type<DialogIndicatorUI>& type) {
  type.Field("controller", &DialogIndicatorUI::_dialogController).Field("offset", &DialogIndicatorUI::_offset);
}
HG_REGISTER(DialogIndicatorUI, Component)

void DialogIndicatorUI::OnStart() {
  Owner().SetActive(false);
  if (!_dialogController) {
    return;
  }
  _dialogController->DialogEnded.Subscribe(this, &DialogIndicatorUI::Check);
  _dialogController->DialogStarted.Subscribe(this, [this] { Owner().SetActive(false); });
  if (_dialogController->IsInitialized()) {
    Check();
  } else {
    _dialogController->Initialized.Subscribe(this, &DialogIndicatorUI::Check);
  }
}

void DialogIndicatorUI::OnUpdate() {
  if (_dialogController && _dialogController->DialogUser) {
    Owner().SetPosition(_dialogController->DialogUser->DialoguePosition() + _offset);
  }
}

void DialogIndicatorUI::Check() {
  const std::shared_ptr<DialogBranch> next = _dialogController->GetNextDialogBranch();
  Owner().SetActive(next && next->GetDialogType() == DialogType::Conversation);
}

}  // namespace hg
