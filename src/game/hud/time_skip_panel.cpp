/*
 * Runs the panel on which the player picks how long to wait. Show takes a snapshot of the game
 * time and collects the events ahead, and the later steps work from these two. Each request from
 * the dial goes through ChooseHours, which lowers it to what is allowed and refreshes the dial,
 * indicators, texts and stat previews. Skip reads the accepted hours back from the dial and has
 * the time skip service carry them out.
 */
#include "game/hud/time_skip_panel.h"

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/time/game_clock.h"
#include "game/hud/time_skip_dial.h"
#include "game/player/requirements/requirement_kinds.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_ids.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// The next opening at or after the given hour. With opening hour 8, 07:00 and 08:00 give 08:00
// today, and 09:00 gives 08:00 tomorrow. Empty when the training scene has no setup data or no
// time-dependent requirement.
std::optional<DateTime> NextTrainingTime(DateTime hourStart) {
  const SetupData* training = Service<IWorldSetupManager>()->GetSetupData(SceneIDs::kFreeTrainingScene);
  const auto hours =
      training ? training->UnlockRequirement.GetSpecificRequirement<TimeDependentUnlockStrategy>() : nullptr;
  if (!hours) {
    return std::nullopt;
  }
  const DateTime today = hourStart.Date().AddHours(hours->OpeningHour());
  return today < hourStart ? today.AddDays(1) : today;
}

}  // namespace

void TimeSkipUIPanel::Describe(Type<TimeSkipUIPanel>& type) {
  using Panel = TimeSkipUIPanel;
  type.Field("dial", &Panel::_dial).Field("waitText", &Panel::_waitText).Field("passText", &Panel::_passText);
  type.Field("statChangeViewers", &Panel::_statChangeViewers).Field("indicatorManager", &Panel::_indicatorManager);
  type.Field("hintText", &Panel::_hintText).Field("warningText", &Panel::_warningText);
  type.Field("radius", &Panel::_radius).Field("nameKey", &Panel::_nameKey).Field("icon", &Panel::_icon);
}
HG_REGISTER(TimeSkipUIPanel, UIElement)

TimeSkipUIPanel::TimeSkipUIPanel()
    : UIElement(UIIDs::kTimeSkipPanel, UIType::Panel,
                {.inputGroup = ActionMapGroups::kTimeSkipPanelGroup,
                 .hidesHud = true,
                 .stopsClock = true,
                 .pauses = true,
                 .freesPointer = true}) {}

void TimeSkipUIPanel::Initialize() {
  // The dial merely reports what was asked for; ChooseHours decides and sets the result on the
  // dial.
  _dial->OnTimeFillRequest.Subscribe(this, &TimeSkipUIPanel::ChooseHours);
  _dial->Confirmed.Subscribe(this, &TimeSkipUIPanel::Skip);
}

void TimeSkipUIPanel::SetOffered(bool offered) {
  if (offered) {
    RegisterToRadialMenuManager();
    return;
  }
  UnregisterFromRadialMenuManager();
  // An open panel must not outlast the offer. DestroyUI comes through here as well.
  if (IsVisible()) {
    Hide();
  }
}

void TimeSkipUIPanel::Show() {
  // Has to be first: FindBlockers and TimeAfter count from this time.
  _currentTime = GameTime();
  FindBlockers();
  UIElement::Show();
  _dial->SetCurrentHour(_currentTime.Hour());
  _dial->Select();
  // SetCurrentHour raises no request, so the texts, indicators and previews are filled in here.
  ChooseHours(0);
}

// Counts from the start of the current hour: at 14:20, 3 hours lead to 17:00, not 17:20.
DateTime TimeSkipUIPanel::TimeAfter(int hours) const {
  return StartOfHour(_currentTime).AddHours(hours);
}

bool TimeSkipUIPanel::IsTimeAvailable(int hours) const {
  return std::ranges::none_of(_blockers, [&](const CanTimeSkipResult& blocker) {
    // An event exactly at the target does not block, so the player can wait right up to it. At
    // 14:20 with a reserved event at 18:00, 4 hours are allowed and 5 are not.
    return blocker.IsReserved && blocker.EventTime < TimeAfter(hours);
  });
}

void TimeSkipUIPanel::FindBlockers() {
  _blockers.clear();
  if (const std::optional<DateTime> training = NextTrainingTime(TimeAfter(0))) {
    // Not reserved, so it gets an indicator but does not limit the choice.
    _blockers.push_back({*training, false, "UI/Calendar/EventName/Training Time"});
  }
  const CanTimeSkipResult limit = Service<ITimeSkipManager>()->CanTimeSkip(_currentTime, TimeAfter(24));
  if (limit.IsReserved) {
    _blockers.push_back(limit);
  }
  // Events in the same hour share an indicator, and its lines follow this order.
  std::ranges::sort(_blockers, {}, &CanTimeSkipResult::EventTime);
}

void TimeSkipUIPanel::ChooseHours(int requested) {
  int hours = requested;
  // Zero is accepted without a test, so the loop ends even if an event is already under way. A
  // request for 9 hours at 14:20, with a reserved event at 18:00, comes down to 4.
  while (hours > 0 && !IsTimeAvailable(hours)) {
    --hours;
  }
  _dial->SetPassableHour(hours);
  PlaceIndicators(hours);
  ShowTexts(hours);
  std::vector<std::string> emptied;
  for (const Handle<StatChangeViewer>& viewer : _statChangeViewers) {
    if (viewer->SetValues(TimeAfter(hours))) {
      emptied.push_back(viewer->StatName());
    }
  }
  // The two take turns, so they are switched only if both are set.
  if (_warningText && _hintText) {
    _warningText->Owner().SetActive(!emptied.empty());
    _hintText->Owner().SetActive(emptied.empty());
    _warningText->SetText(Translate("UI/TimeSkip/RunsOut", Join(emptied, ", ")));
  }
}

void TimeSkipUIPanel::PlaceIndicators(int hours) {
  // Without this, an indicator left from the last choice would get the same term once more.
  _indicatorManager->ClearIndicators();
  for (const CanTimeSkipResult& blocker : _blockers) {
    // By its hour, so that an event already under way shows why nothing can be skipped.
    if (StartOfHour(blocker.EventTime) <= TimeAfter(hours)) {
      // HourToDegree counts from the bottom, cos and sin from the right, hence the 90 degrees
      // less. Hour 6 gives 270, then 180, which is the left of the rim.
      const float angle = (TimeSkipFillController::HourToDegree(blocker.EventTime.Hour()) - 90) * kDegToRad;
      const Vec2 onRim = _radius * Vec2(std::cos(angle), std::sin(angle));
      _indicatorManager->SpawnIndicator(RectOf(*_dial).AnchoredPosition() + onRim, blocker.Message);
    }
  }
}

void TimeSkipUIPanel::ShowTexts(int hours) {
  constexpr char kTimePattern[] = "hh:mm tt";
  // Needs the namespace, because the panel's own Use() hides the function of that name.
  const Culture& culture = hg::Use<Localization>().GetCulture();
  _waitText->SetText(fmt::format("{} {}H", Translate("Common/Wait"), hours));
  // The dial counts in whole hours from the start of this one; waiting none of them ends now, not at that start.
  const DateTime target = hours > 0 ? TimeAfter(hours) : _currentTime;
  _passText->SetText(fmt::format("{} > <color=#f3b13e>{}", _currentTime.ToString(kTimePattern, culture),
                                 target.ToString(kTimePattern, culture)));
}

void TimeSkipUIPanel::Skip() {
  const int hours = _dial->PassableHours();
  // Confirming is possible with no hours chosen, which gets the toast instead of a skip.
  if (hours <= 0 || !IsTimeAvailable(hours)) {
    ShowToast(Translate("UI/TimeSkip/CantSkip"));
    return;
  }
  const DateTime end = TimeAfter(hours);
  Service<ITimeSkipManager>()->TimeSkip(end);
  MainCamera().FadeInOut(1);
  // Shows the time that really passes: from 14:20 to 17:00 it is 2 hours 40 minutes, although the
  // choice reads 3H.
  ShowToast(Translate("UI/TimeSkip/Skipped", FormatTimeSpan(end - _currentTime)));
  Hide();
}

}  // namespace hg
