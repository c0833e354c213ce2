/*
 * Draws reminder groups as sorted rows and follows their changes through the groups' events. The
 * controller creates one group display for each group it is given, the group display creates a row
 * for each added reminder, and the row plays its own entrance and exit before destroying its
 * object. A row reads its text from the reminder again on each update or language change, so it
 * stores no message itself.
 */
#include "game/town/reminders/reminder_board.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/phone_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/setup/setup_ui_mask.h"

namespace hg {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kVerdictSeconds = 1.2f;
constexpr float kVerdictPunch = 0.4f;

}  // namespace

void ReminderDisplay::Verdict::Describe(Type<Verdict>& type) {
  type.Field("icon", &Verdict::icon).Field("color", &Verdict::color).Field("sound", &Verdict::sound);
}

void ReminderDisplay::Describe(Type<ReminderDisplay>& type) {
  type.Field("messageText", &ReminderDisplay::_messageText).Field("icon", &ReminderDisplay::_icon);
  type.Field("group", &ReminderDisplay::_group).Field("success", &ReminderDisplay::_success);
  type.Field("fail", &ReminderDisplay::_fail);
}
HG_REGISTER(ReminderDisplay, Component)

void ReminderDisplay::Enter(std::shared_ptr<IReminder> reminder, ReminderAddMethod method) {
  // The row shares ownership, so the reminder stays readable during the exit, after its group has
  // let go of it.
  _reminder = std::move(reminder);
  _reminder->Updated.Subscribe(this, &ReminderDisplay::ShowMessage);
  Use<Localization>().LanguageChanged.Subscribe(this, &ReminderDisplay::ShowMessage);
  // The events report only later changes, so the first text is set here; _reminder must already be
  // assigned.
  ShowMessage();
  if (method == ReminderAddMethod::FadeIn) {
    // Starts the fade from 0. With Immediate the alpha stays as the template has it.
    _group->SetAlpha(0);
    _animation = TweenFade(_group, 1, kFadeSeconds);
  }
}

void ReminderDisplay::Leave(ReminderRemoveMethod method) {
  // Ends a fade-in that is still running, so that two tweens do not work on the same alpha.
  _animation.Complete();
  if (method == ReminderRemoveMethod::Immediate) {
    Remove();
    return;
  }
  // Immediate has already returned, so this is true for Success and Fail only.
  const bool hasVerdict = method != ReminderRemoveMethod::FadeOut;
  if (hasVerdict) {
    ShowVerdict(method == ReminderRemoveMethod::Success ? _success : _fail);
  }
  // After a verdict the fade waits 1.2 s and takes 0.4 s, so the row goes after 1.6 s; a plain
  // FadeOut takes 0.4 s.
  _animation = TweenFade(_group, 0, kFadeSeconds).SetDelay(hasVerdict ? kVerdictSeconds : 0);
  _animation.OnComplete(Bind(this, &ReminderDisplay::Remove));
}

void ReminderDisplay::ShowMessage() {
  _messageText->SetText(_reminder->GetMessage());
}

void ReminderDisplay::ShowVerdict(const Verdict& verdict) {
  _icon->SetSprite(verdict.icon);
  _icon->SetColor(verdict.color);
  _messageText->SetColor(verdict.color);
  TweenPunchScale(_icon, Vec3(kVerdictPunch), kFadeSeconds);
  // A sound name that is empty or only blanks means a silent verdict.
  if (!Trim(verdict.sound).empty()) {
    PlaySound(verdict.sound);
  }
}

void ReminderDisplay::Remove() {
  Owner().SetActive(false);
  Destroy(&Owner());
}

void ReminderGroupDisplay::Describe(Type<ReminderGroupDisplay>& type) {
  type.Field("rowTemplate", &ReminderGroupDisplay::_rowTemplate);
}
HG_REGISTER(ReminderGroupDisplay, Component)

void ReminderGroupDisplay::Initialize(ReminderGroup& group) {
  // Reminders already in the group are not read here, so this has to run before the first one is
  // added.
  group.ReminderAdded.Subscribe(this, &ReminderGroupDisplay::OnReminderAdded);
  group.ReminderRemoved.Subscribe(this, &ReminderGroupDisplay::OnReminderRemoved);
}

void ReminderGroupDisplay::OnReminderAdded(std::shared_ptr<IReminder> reminder, ReminderAddMethod method) {
  _rows.push_back(Instantiate(_rowTemplate, &Owner()));
  // Must come before the sort, which reads the priority through the reminder that Enter stores.
  _rows.back()->Enter(std::move(reminder), method);
  // Highest first, with equal priorities in order of arrival: adding a 5 to rows 5, 3 puts it
  // between them. Priorities are compared only here, so a changed one takes effect with the next
  // addition.
  std::ranges::stable_sort(_rows, std::greater(), [](const auto& row) { return row->Reminder().GetPriority(); });
  for (int i = 0; i < std::ssize(_rows); ++i) {
    _rows[i]->Owner().SetSiblingIndex(i);
  }
}

void ReminderGroupDisplay::OnReminderRemoved(const std::string& id, ReminderRemoveMethod method) {
  const auto row = std::ranges::find(_rows, id, [](const auto& shown) { return shown->Reminder().GetId(); });
  if (row != _rows.end()) {
    (*row)->Leave(method);
    // Forgotten at once, even if the row is still fading; it destroys itself, and the same id can
    // get a new row meanwhile.
    _rows.erase(row);
  }
}

void ReminderUIController::Describe(Type<ReminderUIController>& type) {
  type.Field("groupParent", &ReminderUIController::_groupParent);
  type.Field("groupTemplate", &ReminderUIController::_groupTemplate);
  type.Field("canvasGroup", &ReminderUIController::_canvasGroup);
}
HG_REGISTER(ReminderUIController, UIElement)

ReminderUIController::ReminderUIController() : UIElement(UIIDs::kReminderUIController, UIType::Panel) {}
// Defined here because the header only declares the type that _phoneCanvas owns, and unique_ptr
// needs the complete type to delete it.
ReminderUIController::~ReminderUIController() = default;

void ReminderUIController::Initialize() {
  _phoneCanvas = std::make_unique<InteractPhoneWithCanvasRenderer>(Owner().GetComponentInParent<Canvas>());
  _phoneCanvas->ToScreenSpaceOverlayCanvas();
}

void ReminderUIController::AddGroup(ReminderGroup& group) {
  Instantiate(_groupTemplate, _groupParent)->Initialize(group);
}

void ReminderUIController::Show() {
  _canvasGroup->SetAlpha(1);
  Shown.Raise(*this);
}

void ReminderUIController::Hide() {
  _canvasGroup->SetAlpha(0);
  Hidden.Raise(*this);
}

bool ReminderUIController::IsVisible() const {
  // There is no separate flag: the alpha that Show and Hide set is the state, and a value not
  // close to 1 counts as hidden.
  return Approximately(_canvasGroup->Alpha(), 1);
}

// Sets the visibility outright, so it also overrides an earlier ShowPanel or HidePanel of the
// manager.
void ReminderUIController::OnSetupChange(const SetupUIMask& uIMask) {
  if (uIMask.HideReminderUI) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace hg
