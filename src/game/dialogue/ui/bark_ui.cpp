/*
 * Shows a speaker's one-liners and a mark for a waiting conversation. A bark appears when its
 * dialogue starts, takes the text of each subtitle and hides after a delay, while the dialogue
 * goes on at once. The indicator listens to a DialogController and is active only while the next
 * branch is a conversation and no dialogue is running.
 */
#include "game/dialogue/ui/bark_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/dialogue/dialog_controller.h"
#include "game/dialogue/ui/typewriter.h"

namespace hg {
namespace {

// The share of the screen's height that a one-liner may stand at the most.
constexpr float kMostOfTheScreen = 0.22f;

}  // namespace

void BarkDialogUI::Describe(Type<BarkDialogUI>& type) {
  type.Field("id", &BarkDialogUI::_uIID).Field("stayDuration", &BarkDialogUI::_stayDuration);
  type.Field("useTypeWriterEffect", &BarkDialogUI::_useTypeWriterEffect);
  type.Field("typeWriterEffect", &BarkDialogUI::_typeWriterEffect);
  type.Field("actorSpeech", &BarkDialogUI::_actorSpeech).Field("actorName", &BarkDialogUI::_actorName);
}
HG_REGISTER(BarkDialogUI, DialogUIBase)

void BarkDialogUI::OnStart() {
  // A dialogue may start before OnStart runs; hiding then would swallow the line already on show.
  if (!_hasSpoken) {
    Hide();
  }
}

void BarkDialogUI::Show() {
  DialogUIBase::Show();
  FaceCamera();
}

// It faces the camera and, near it, as when he speaks to someone at arm's length, stands no taller on the screen than
// a share of it, rather than spreading over the HUD at the top.
void BarkDialogUI::FaceCamera() {
  const auto camera = Camera::Main();
  if (!camera) {
    return;
  }
  GameObject& bark = Owner();
  // The target lies ahead of the bark along the camera's own direction, so the bark stands
  // parallel to the screen instead of turning towards the camera's position.
  bark.LookAt(bark.Position() + camera->Owner().Forward());
  // The scale is remembered on the first call, before any shrinking. Reading it anew each time
  // would shrink the bark further with every call.
  const Vec3 full = _fullScale.has_value() ? *_fullScale : *(_fullScale = bark.LocalScale());
  const float depth = glm::dot(bark.Position() - camera->Owner().Position(), camera->Owner().Forward());
  // The height in the world at full scale: dividing by the present local scale and multiplying by
  // the full one undoes earlier shrinking. The lower bound avoids a division by zero.
  const float fullHeight = RectOf(bark).Height() * bark.WorldScale().y / std::max(bark.LocalScale().y, 1e-6f) * full.y;
  // Without perspective the size does not depend on depth, and behind the camera or without a
  // height there is nothing to fit.
  if (camera->orthographic || depth <= 0 || fullHeight <= 0) {
    bark.SetLocalScale(full);
    return;
  }
  // The height visible at that depth: 60 degrees at depth 2 gives about 2.31. The limit is then
  // about 0.51, so a bark 1 high shrinks to 0.51 of its size. At depth 10 the limit is about 2.54
  // and it keeps its full scale, since the factor never exceeds 1.
  const float inView = 2 * depth * std::tan(glm::radians(camera->fieldOfView) / 2);
  bark.SetLocalScale(full * std::min(1.0f, kMostOfTheScreen * inView / fullHeight));
}

void BarkDialogUI::StartDialog(DialogController&) {
  _hasSpoken = true;
  // Drops a pending HideLater of the last bark, which would otherwise hide this one too early.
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
  // A bark has no buttons, so it takes the first option at once. There must be at least one, and
  // its own index is sent, which need not be 0.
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
  // If the controller is ready already, its Initialized event may have passed, so the state is
  // checked directly.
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
  // No next branch, or one of another type, hides the indicator.
  const std::shared_ptr<DialogBranch> next = _dialogController->GetNextDialogBranch();
  Owner().SetActive(next && next->GetDialogType() == DialogType::Conversation);
}

}  // namespace hg
