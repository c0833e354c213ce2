/*
 * Saves the activity chosen for each slot and lives a planned day or week by paying diamonds,
 * applying the slots and moving the clock. Control runs from WeekSchedule through DaySchedule to
 * DayPartSchedule, and results come back up as joined lists. Refusal is the shared test: Preview
 * runs it against a simulated time and a running cost, ApplyDaySchedule against the real ones.
 * Initialize has to come first, since it loads the saved choices, while OnOpen and OnClose bracket
 * the clock subscription that keeps the panel on the current weekday.
 */
#include "game/town/schedule/work_schedule.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "game/core/data/data_container.h"
#include "game/core/time/calendar.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat.h"
#include "game/town/schedule/schedule_widgets.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {

void DayPartSchedule::Describe(Type<DayPartSchedule>& type) {
  type.Field("dataID", &DayPartSchedule::_dataID).Field("refresher", &DayPartSchedule::_refresher);
}
HG_REGISTER(DayPartSchedule, Component)

void DayPartSchedule::Initialize(ResultUpdate resultUpdateAction) {
  _resultUpdate = std::move(resultUpdateAction);
  const int saved = Service<IDataContainerManager>()->GetIntData(kWorkScheduleContainer, _dataID, -1);
  // Loading passes isInit as true because the saved counts already include this slot; counting it
  // again would use up the weekly limit at each start.
  SetNewActivity(saved == -1 ? ActivityType::None : static_cast<ActivityType>(saved), true);
  _initLocked = true;
  _refresher->SetActivity(_activity, true);
  _refresher->GetDropdown().ValueChanged.Subscribe(this, &DayPartSchedule::OnDropdownValueChanged);
  _initLocked = false;
}

// The old activity's count is released before _activity is overwritten. Changing from Shooting to
// Power with counts of 2 and 0 leaves 1 and 1.
void DayPartSchedule::SetNewActivity(ActivityType newActivity, bool isInit) {
  if (!isInit) {
    work_plan::AddCount(_activity, -1);
  }
  _activity = newActivity;
  Service<IDataContainerManager>()->SetData(kWorkScheduleContainer, _dataID, static_cast<int>(_activity));
  if (!isInit) {
    work_plan::AddCount(_activity, 1);
  }
}

void DayPartSchedule::OnDropdownValueChanged(int index) {
  if (_initLocked) {
    return;
  }
  const ActivityType chosen = _refresher->GetActivity(index);
  // Choosing the same activity again must end before the limit check: a slot that is itself the
  // third Shooting would otherwise be refused its own choice.
  if (chosen == _activity) {
    return;
  }
  if (work_plan::CheckAmounts(chosen)) {
    SetNewActivity(chosen, false);
    _refresher->SetActivity(_activity, false);
    if (_resultUpdate) {
      _resultUpdate();
    }
    return;
  }
  work_plan::SendNotification("You choose too many slots for this activity");
  // The dropdown already shows the refused choice, so it is set back to the activity that is still
  // saved.
  _refresher->SetActivity(_activity, false);
}

void DaySchedule::Describe(Type<DaySchedule>& type) {
  type.Field("isDayActive", &DaySchedule::_isDayActive).Field("day", &DaySchedule::_day);
  type.Field("schedulePlans", &DaySchedule::_schedulePlans).Field("dayCost", &DaySchedule::_dayCost);
  type.Field("dayButton", &DaySchedule::_dayButton).Field("costText", &DaySchedule::_costText);
}
HG_REGISTER(DaySchedule, Component)

void DaySchedule::Initialize(ResultUpdate resultUpdateAction) {
  _resultUpdate = resultUpdateAction;
  if (_costText) {
    _costText->SetText(std::to_string(_dayCost));
  }
  for (const Handle<DayPartSchedule>& slot : _schedulePlans) {
    slot->Initialize(resultUpdateAction);
  }
}

// Relies on the weekdays' order with Sunday lowest: on Wednesday, Tuesday's entry is hidden and
// Thursday's stays.
void DaySchedule::UpdateDay(DayOfWeek today) {
  // A day of the week that has passed is no longer listed; on Sunday the whole week is still to come.
  Owner().SetActive(_day >= today);
  if (_dayButton) {
    _dayButton->SetInteractable(today == _day);
  }
  // A gamepad starts on today's first slot, the one to plan first.
  if (!_schedulePlans.empty()) {
    if (const Handle<Dropdown> first = _schedulePlans.front()->Owner().GetComponentInChildren<Dropdown>()) {
      first->SetFirstFocus(today == _day);
    }
  }
}

std::vector<PlanResult> DaySchedule::CalculateResults(bool checkDay) const {
  std::vector<PlanResult> results;
  // With checkDay a day other than today gives an empty list, which is how the summary shows today
  // alone.
  if (!_isDayActive || (checkDay && GameTime().DayOfWeek() != _day)) {
    return results;
  }
  for (const Handle<DayPartSchedule>& slot : _schedulePlans) {
    std::ranges::move(slot->CalculateResults(), std::back_inserter(results));
  }
  return results;
}

// The first failing test decides, so a day with an empty slot and too few diamonds reports the
// slot. _isDayActive is not tested here; Preview and ApplyDaySchedule look at it first.
std::optional<std::string> DaySchedule::Refusal(DateTime now, float spentBefore) const {
  if (now.DayOfWeek() != _day) {
    return "Wrong Day";
  }
  if (std::ranges::any_of(_schedulePlans, [](const auto& slot) { return slot->Activity() == ActivityType::None; })) {
    // These texts are also the ends of translation keys under "Notifications/", so a change of
    // wording here needs the same change in the translations.
    return "Can't Schedule There is empty slot at your Schedule";
  }
  // Covers the whole stretch that living the day skips, from now to the next morning's start.
  if (Service<ICalendarManager>()->CheckReserved(now, work_plan::NextMorning(now)).IsReserved) {
    return "Cant Schedule please check your calender";
  }
  // spentBefore stands for days that a preview has passed but not paid: after two days at 10 each,
  // a third at 10 asks for 30.
  if (!PlayerExchange().HasDiamond(spentBefore + static_cast<float>(_dayCost))) {
    return kNotEnoughDiamonds;
  }
  return std::nullopt;
}

bool DaySchedule::ApplyDaySchedule() {
  if (!_isDayActive) {
    return false;
  }
  const DateTime now = GameTime();
  if (const std::optional<std::string> refusal = Refusal(now)) {
    // Too few diamonds is a toast; the rest are kept among the notifications.
    if (*refusal == kNotEnoughDiamonds) {
      ShowFloatText(Translate("Notifications/Not enough diamond"));
    } else {
      work_plan::SendNotification(*refusal);
    }
    return false;
  }
  // Fixed from the time at which the day was tested, before anything is paid or applied.
  const DateTime nextMorning = work_plan::NextMorning(now);
  PlayerExchange().SpendDiamond(static_cast<float>(_dayCost));
  for (const Handle<DayPartSchedule>& slot : _schedulePlans) {
    slot->ApplyPlan();
  }
  // The slots are applied first, so their changes and protection are in place when the clock
  // jumps. The update callback comes last and therefore sees the new day.
  GameClock()->SetTime(nextMorning);
  if (_resultUpdate) {
    _resultUpdate();
  }
  return true;
}

void DaySchedule::ShowFloatText(const std::string& text) {
  ShowToast(text);
}

void WeekSchedule::Describe(Type<WeekSchedule>& type) {
  type.Field("schedulePlans", &WeekSchedule::_schedulePlans).Field("weekButton", &WeekSchedule::_weekButton);
  type.Field("highlighter", &WeekSchedule::_highlighter);
}
HG_REGISTER(WeekSchedule, Component)

void WeekSchedule::Initialize(const ResultUpdate& resultUpdateAction) {
  for (const Handle<DaySchedule>& day : _schedulePlans) {
    day->Initialize(resultUpdateAction);
  }
}

void WeekSchedule::OnOpen() {
  _day = GameTime().DayOfWeek();
  _highlighter->OpenHighlight(_day);
  RefreshPanel(GameTime());
  // The flag keeps a second opening from subscribing twice.
  if (!_isSubscribed) {
    GameClock()->Subscribe(this, TimeChangeTypes::Hour, true);
    _isSubscribed = true;
  }
}

void WeekSchedule::OnClose() {
  // Clearing the flag while reading it makes a repeated close harmless, which matters as the
  // manager closes the week again when it is deconstructed.
  if (std::exchange(_isSubscribed, false)) {
    GameClock()->Unsubscribe(this);
  }
}

void WeekSchedule::OnDestroy() {
  // The time service may be gone by the time the component is destroyed, so it is looked up before
  // unsubscribing.
  if (_isSubscribed && FindService<ITimeManager>()) {
    OnClose();
  }
}

void WeekSchedule::RefreshPanel(DateTime time) {
  const DayOfWeek today = time.DayOfWeek();
  if (_weekButton) {
    _weekButton->SetInteractable(today != DayOfWeek::Sunday && today != DayOfWeek::Thursday);
  }
  for (const Handle<DaySchedule>& day : _schedulePlans) {
    day->UpdateDay(today);
  }
  // UpdateTime compares against this day, so it is stored with each refresh.
  _day = today;
}

void WeekSchedule::UpdateTime(DateTime time) {
  // Ticks come by the hour, but the panel changes with the weekday. While hidden, _day keeps its
  // old value, so the refresh is made up at a later tick or by OnOpen.
  if (time.DayOfWeek() != _day && Owner().IsActiveInHierarchy()) {
    RefreshPanel(time);
  }
}

std::vector<PlanResult> WeekSchedule::CalculateResults(bool checkDay) const {
  std::vector<PlanResult> results;
  for (const Handle<DaySchedule>& day : _schedulePlans) {
    std::ranges::move(day->CalculateResults(checkDay), std::back_inserter(results));
  }
  return results;
}

// Follows ApplyWeekSchedule without paying or moving the clock. With 25 diamonds and days at 10,
// the tests ask for 10, 20 and 30: two days are counted and the third is stopsOn. If today has no
// entry, or an inactive one, the result has no days and no refusal.
PlanPreview WeekSchedule::Preview(bool wholeWeek) const {
  PlanPreview preview;
  DateTime now = GameTime();
  const DayOfWeek today = now.DayOfWeek();
  float spent = 0;
  std::vector<PlanResult> lived;
  auto day = std::ranges::find_if(_schedulePlans, [today](const auto& entry) { return entry->Day() == today; });
  for (; day != _schedulePlans.end() && (*day)->IsActive(); ++day) {
    if (std::optional<std::string> refusal = (*day)->Refusal(now, spent)) {
      preview.refusal = std::move(refusal);
      preview.stopsOn = (*day)->Day();
      break;
    }
    std::ranges::move((*day)->CalculateResults(false), std::back_inserter(lived));
    spent += static_cast<float>((*day)->Cost());
    ++preview.days;
    // The next entry is tested at the time it would really start, so entries must follow each
    // other by weekday or Refusal answers "Wrong Day".
    now = work_plan::NextMorning(now);
    if (!wholeWeek) {
      break;
    }
  }
  preview.results = work_plan::Merge(lived);
  return preview;
}

void WeekSchedule::ApplyWeekSchedule() {
  const DayOfWeek today = GameTime().DayOfWeek();
  const auto first = std::ranges::find_if(_schedulePlans, [today](const auto& day) { return day->Day() == today; });
  bool applied = false;
  // Each day lived moves the clock to the next morning, which makes the next entry today's. The
  // first refusal ends the loop, and the days before it stay paid and lived.
  for (auto day = first; day != _schedulePlans.end() && (*day)->ApplyDaySchedule(); ++day) {
    applied = true;
  }
  if (applied) {
    AfterApplying("System/WorkSchedule/WeekSchedule/WeekScheduleApplied");
  }
}

void WeekSchedule::ApplyCurrentDaySchedule() {
  const DayOfWeek today = GameTime().DayOfWeek();
  const auto day = std::ranges::find_if(_schedulePlans, [today](const auto& entry) { return entry->Day() == today; });
  if (day != _schedulePlans.end() && (*day)->ApplyDaySchedule()) {
    AfterApplying("System/WorkSchedule/DaySchedule/DayScheduleApplied");
  }
}

void WeekSchedule::AfterApplying(const char* appliedTerm) {
  DaySchedule::ShowFloatText(Translate(appliedTerm));
  // The clock has moved by now, so this highlights the day after the last one lived.
  _highlighter->StartHighlightAnim(GameTime().DayOfWeek());
  CheckBaseStatsAfterTheClock().Forget();
}

Task<> WeekSchedule::CheckBaseStatsAfterTheClock() {
  // Checking during delivery would be too early, as needs could still fall below the floor
  // afterwards.
  while (GameClock()->IsDelivering()) {
    co_await NextFrame();
  }
  CheckBaseStats();
}

void WeekSchedule::CheckBaseStats() {
  for (const char* need : {"EnergyStat", "HungerStat", "MoodStat", "ToiletStat"}) {
    CheckStat(need);
  }
}

void WeekSchedule::CheckStat(const std::string& statName) {
  const Handle<IStat> stat = PlayerStatController().GetStatByName(statName);
  // Works on the base value: 12 becomes 20, and 35 stays.
  if (auto* value = dynamic_cast<FloatStat*>(stat.Get()); value && value->BaseValue() <= work_plan::kLowestNeed) {
    value->SetBaseValue(work_plan::kLowestNeed);
  }
}

}  // namespace hg
