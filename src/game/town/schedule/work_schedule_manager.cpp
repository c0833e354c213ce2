/*
 * Opens and closes the schedule panel, shows what today's plan brings, and puts a preview before
 * the player ahead of living a day or the week. The shortcut, the buttons and the overridden Show
 * and Hide lead to OpenPanel and ClosePanel, which undo each other's subscriptions and share
 * _isOpen. SimulateDay and SimulateWeek fetch a PlanPreview from the week schedule, and
 * ShowPreview hands the popup an apply method to call on confirmation. Initialize must have run
 * before the panel opens, because it creates _closeAction.
 */
#include "game/town/schedule/work_schedule_manager.h"

#include "engine/input/input_action.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "game/core/notifications.h"
#include "game/core/time/game_clock.h"
#include "game/town/schedule/schedule_widgets.h"
#include "game/town/schedule/work_schedule.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/inputs.h"

namespace hg {
namespace {

// Why the plan cannot be lived, or where it stops, in the player's words; empty when nothing stops it.
std::string RefusalText(const PlanPreview& preview) {
  if (!preview.refusal) {
    return {};
  }
  // The refusal completes the key, so "Wrong Day" is looked up as "Notifications/Wrong Day".
  const std::string reason = Translate("Notifications/" + *preview.refusal);
  // With no day lived, the reason is enough. After two days, the text also names the weekday on
  // which the plan stops.
  if (preview.days == 0) {
    return reason;
  }
  return Translate("UI/WorkSchedule/StopsOn", Translate("UI/WorkSchedule/" + EnumName(preview.stopsOn)), reason);
}

}  // namespace

void WorkScheduleManager::Describe(Type<WorkScheduleManager>& type) {
  using Manager = WorkScheduleManager;
  type.Field("weekSchedule", &Manager::_weekSchedule).Field("daySummaryPanel", &Manager::_daySummaryPanel);
  type.Field("resultPopup", &Manager::_resultPopup).Field("ui", &Manager::_ui);
  type.Field("buttonSetting", &Manager::_buttonSetting).Field("buttonClose", &Manager::_buttonClose);
  type.Method("OpenPanel", &Manager::OpenPanel).Method("ClosePanel", &Manager::ClosePanel);
  type.Method("SimulateDay", &Manager::SimulateDay).Method("SimulateWeek", &Manager::SimulateWeek);
  type.Method("CancelPreview", &Manager::CancelPreview);
}
HG_REGISTER(WorkScheduleManager, UIElement, IPlayerAttachment)

WorkScheduleManager::WorkScheduleManager()
    : UIElement("WorkSchedule", UIType::Panel,
                {.holdsPlayer = true,
                 .inputGroup = ActionMapGroups::kUIPanelGroup,
                 .hidesHud = true,
                 .stopsClock = true,
                 .freesPointer = true}) {}

void WorkScheduleManager::Initialize(IPlayerController& owner) {
  // _closeAction doubles as the mark of a finished Initialize; without this return, a second call
  // would subscribe to the shortcut twice.
  if (_closeAction) {
    return;
  }
  RegisterWithScene(true);
  // The slots load their saved activities here, so this comes before the first summary is filled.
  _weekSchedule->Initialize(Bind(this, &WorkScheduleManager::ShowDaySummaryPanel));
  ShowDaySummaryPanel();
  InputAction& shortcut = GetInputs().Shortcuts.Schedule;
  shortcut.Performed.Subscribe(this, &WorkScheduleManager::OpenCloseToggle);
  // The clone is switched on and off with the panel, apart from the shared shortcut.
  _closeAction = shortcut.Clone();
  _closeAction->Performed.Subscribe(this, &WorkScheduleManager::ClosePanel);
  _owner = &owner;
}

void WorkScheduleManager::DeconstructSystem() {
  // Has to come before m_IsDisposed is set, since ClosePanel does nothing once disposed and the
  // panel would keep its subscriptions.
  ClosePanel();
  m_IsDisposed = true;
  GetInputs().Shortcuts.Schedule.Performed.Unsubscribe(this);
  _weekSchedule->OnClose();
}

void WorkScheduleManager::OnDestroy() {
  if (_closeAction) {
    GetInputs().Shortcuts.Schedule.Performed.Unsubscribe(this);
  }
  UIElement::OnDestroy();
}

bool WorkScheduleManager::IsProlougLock() {
  // The opening moment itself counts as open. Below it, asking also sends a notification, so this
  // is for real attempts to open and not for polling.
  if (GameTime() >= ScheduleOpensAt()) {
    return false;
  }
  Service<INotificationManager>()->Send({.Title = "Prolog Lock",
                                         .Description = "Schedule will open at August 2",
                                         .Date = GameTime(),
                                         .Type = NotificationType::Warning});
  return true;
}

void WorkScheduleManager::OpenCloseToggle() {
  if (_isOpen) {
    ClosePanel();
  } else {
    OpenPanel();
  }
}

void WorkScheduleManager::OpenPanel() {
  // The lock is tested last, so a disposed or already open panel sends no prologue notification.
  if (m_IsDisposed || _isOpen || IsProlougLock()) {
    return;
  }
  _isOpen = true;
  // Unsubscribing first leaves one subscription per button, even if an earlier one is still there.
  _buttonClose->Clicked.Unsubscribe(this);
  _buttonClose->Clicked.Subscribe(this, &WorkScheduleManager::ClosePanel);
  _buttonSetting->Clicked.Unsubscribe(this);
  _buttonSetting->Clicked.Subscribe(this, &WorkScheduleManager::SettingsCanvas);
  _ui->SetActive(true);
  _resultPopup->ClearDaySummaryRaw();
  ShowDaySummaryPanel();
  _weekSchedule->OnOpen();
  _closeAction->Enable();
  GetInputs().UI.Exit.Performed.Subscribe(this, &WorkScheduleManager::ClosePanel);
  // The base version is named on purpose: plain Show() leads back into OpenPanel.
  UIElement::Show();
}

void WorkScheduleManager::ClosePanel() {
  if (m_IsDisposed || !_isOpen) {
    return;
  }
  // Cleared first, so that a further call during the closing steps returns at once.
  _isOpen = false;
  _ui->SetActive(false);
  _weekSchedule->OnClose();
  _buttonClose->Clicked.Unsubscribe(this);
  _buttonSetting->Clicked.Unsubscribe(this);
  _closeAction->Disable();
  GetInputs().UI.Exit.Performed.Unsubscribe(this);
  _resultPopup->ClearDaySummaryRaw();
  UIElement::Hide();
}

void WorkScheduleManager::SettingsCanvas() {
  UI().OpenUI(UIIDs::kMobileSettingsCanvas);
}

void WorkScheduleManager::ShowDaySummaryPanel() {
  // Results draws experience anew, so the amounts shown can change from one refresh to the next.
  const std::vector<PlanResult> results = CalculateResults(true);
  _daySummaryPanel->FillDaySummaryPanel(results);
  // A day with nothing planned yet says so already.
  _daySummaryPanel->ShowRefusal(results.empty() ? "" : RefusalText(_weekSchedule->Preview(false)));
}

std::vector<PlanResult> WorkScheduleManager::CalculateResults(bool checkDay) const {
  return work_plan::Merge(_weekSchedule->CalculateResults(checkDay));
}

void WorkScheduleManager::SimulateDay(int day) {
  // Matches the button's number with today's weekday, so on a Wednesday 3 gets through and 4 does
  // nothing.
  if (day == static_cast<int>(GameTime().DayOfWeek())) {
    ShowPreview(_weekSchedule->Preview(false), &WorkScheduleManager::ApplyCurrentDaySchedule);
  }
}

void WorkScheduleManager::SimulateWeek() {
  if (GameTime().DayOfWeek() != DayOfWeek::Sunday) {
    ShowPreview(_weekSchedule->Preview(true), &WorkScheduleManager::ApplyWeekSchedule);
  }
}

void WorkScheduleManager::ShowPreview(const PlanPreview& preview, void (WorkScheduleManager::*confirm)()) {
  if (!_isOpen) {
    return;
  }
  std::function<void()> live;
  // One day that can be lived is enough to confirm, even if the plan stops later. Otherwise live
  // stays empty.
  if (preview.days > 0) {
    live = Bind(this, confirm);
  }
  _resultPopup->FillDaySummary(preview.results, std::move(live), RefusalText(preview));
  _ui->SetActive(false);
}

void WorkScheduleManager::CancelPreview() {
  _resultPopup->ClearDaySummaryRaw();
  // The panel may have been closed under the preview, so the body returns only if it is still
  // open.
  _ui->SetActive(_isOpen);
}

void WorkScheduleManager::ApplyCurrentDaySchedule() {
  // The preview hid the body. Applying tests the day again at the current time and does not reuse
  // the preview's results.
  _ui->SetActive(true);
  _weekSchedule->ApplyCurrentDaySchedule();
}

void WorkScheduleManager::ApplyWeekSchedule() {
  _ui->SetActive(true);
  _weekSchedule->ApplyWeekSchedule();
}

}  // namespace hg
