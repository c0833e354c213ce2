#pragma once

#include <memory>

#include "game/town/schedule/work_plan.h"
#include "game/ui/ui_element.h"
#include "game/world/player/player_interface.h"

namespace hg {

class Button;
class DaySummaryPanel;
class InputAction;
class PopupResultContainer;
class WeekSchedule;
struct PlanPreview;

// The week's schedule, on the player: a panel of the working days' slots that previews a day or the week, and on
// confirmation lives it at once. While it is open the player stands still and the clock stops.
class WorkScheduleManager final : public UIElement, public IPlayerAttachment {
 public:
  static void Describe(Type<WorkScheduleManager>& type);
  WorkScheduleManager();

  using UIElement::Initialize;
  void Initialize(IPlayerController& owner) override;
  void ConstructSystem() override { ShowDaySummaryPanel(); }
  void DeconstructSystem() override;

  void Show() override { OpenPanel(); }
  void Hide() override { ClosePanel(); }
  void OpenPanel();
  void ClosePanel();
  void OpenCloseToggle();
  bool IsOpen() const { return _isOpen; }
  void SettingsCanvas();

  void ShowDaySummaryPanel();
  std::vector<PlanResult> CalculateResults(bool checkDay) const;
  // The preview of today, for the button of the day with that number (Sunday = 0); other days show nothing.
  void SimulateDay(int day);
  void SimulateWeek();
  void CancelPreview();
  void ApplyCurrentDaySchedule();
  void ApplyWeekSchedule();
  // Tells the player when the prologue still keeps the schedule shut.
  static bool IsProlougLock();

 private:
  void OnDestroy() override;
  // Without a day that it can live, the preview cannot be confirmed.
  void ShowPreview(const PlanPreview& preview, void (WorkScheduleManager::*confirm)());

  Handle<WeekSchedule> _weekSchedule;
  Handle<DaySummaryPanel> _daySummaryPanel;
  Handle<PopupResultContainer> _resultPopup;
  Handle<GameObject> _ui;
  Handle<Button> _buttonSetting;
  Handle<Button> _buttonClose;
  Handle<IPlayerController> _owner;
  // The shortcut again, which closes the panel while its input group has the shortcuts off.
  std::shared_ptr<InputAction> _closeAction;
  // Its own flag: the body goes while a preview is up, and the panel is still open then.
  bool _isOpen = false;
  bool m_IsDisposed = false;
};

}  // namespace hg
