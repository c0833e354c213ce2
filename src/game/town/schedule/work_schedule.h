#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/component.h"
#include "game/core/time/game_clock.h"
#include "game/town/schedule/work_plan.h"

namespace hg {

class Button;
class DropDownRefresher;
class HightlightController;
class Text;

using ResultUpdate = std::function<void()>;

// The refusal of a day that the player's diamonds do not pay for, a toast rather than a notification.
inline constexpr char kNotEnoughDiamonds[] = "Not enough diamond";

// One part of a weekday: a dropdown of activities whose choice is saved under the slot's id.
class DayPartSchedule final : public Component {
 public:
  static void Describe(Type<DayPartSchedule>& type);

  void Initialize(ResultUpdate resultUpdateAction);
  void SetNewActivity(ActivityType newActivity, bool isInit);
  void OnDropdownValueChanged(int index);
  std::vector<PlanResult> CalculateResults() const { return work_plan::Results(_activity); }
  void ApplyPlan() const { work_plan::Apply(CalculateResults()); }
  ActivityType Activity() const { return _activity; }

 private:
  std::string _dataID;
  ActivityType _activity = ActivityType::None;
  Handle<DropDownRefresher> _refresher;
  ResultUpdate _resultUpdate;
  // While the slot loads, the dropdown's changes are its own and not the player's.
  bool _initLocked = true;
};

// A weekday's slots, its price in diamonds and its button that previews the day.
class DaySchedule final : public Component {
 public:
  static void Describe(Type<DaySchedule>& type);

  void Initialize(ResultUpdate resultUpdateAction);
  DayOfWeek Day() const { return _day; }
  bool IsActive() const { return _isDayActive; }
  int Cost() const { return _dayCost; }
  // Only today's button can be used, and a day that has passed is not listed.
  void UpdateDay(DayOfWeek today);
  std::vector<PlanResult> CalculateResults(bool checkDay) const;
  // What keeps the day from being lived at `now`, once `spentBefore` diamonds went on the days before it: the key of
  // its notification, or none when it can be lived.
  std::optional<std::string> Refusal(DateTime now, float spentBefore = 0) const;
  // Whether the day was paid and lived; each refusal is told and changes nothing.
  bool ApplyDaySchedule();
  // A short message floating over the panel.
  static void ShowFloatText(const std::string& text);

 private:
  bool _isDayActive = true;
  DayOfWeek _day = DayOfWeek::Monday;
  std::vector<Handle<DayPartSchedule>> _schedulePlans;
  int _dayCost = 0;
  Handle<Button> _dayButton;
  Handle<Text> _costText;
  ResultUpdate _resultUpdate;
};

// What living today, or the week from today, would do, worked out before it is paid: what the days that it lives bring,
// and why it stops at the first day that it cannot live.
struct PlanPreview {
  std::vector<PlanResult> results;
  int days = 0;
  std::optional<std::string> refusal;
  DayOfWeek stopsOn = DayOfWeek::Sunday;
};

// The working days of the week, in order, and what may be done with them today.
class WeekSchedule final : public Component, public ITimeSubscriber {
 public:
  static void Describe(Type<WeekSchedule>& type);

  void Initialize(const ResultUpdate& resultUpdateAction);
  void OnOpen();
  void OnClose();
  void RefreshPanel(DateTime time);
  void UpdateTime(DateTime time) override;
  std::vector<PlanResult> CalculateResults(bool checkDay) const;
  // Today alone, or the week from today, as applying it would go.
  PlanPreview Preview(bool wholeWeek) const;
  // Today and the days after it, until one is refused.
  void ApplyWeekSchedule();
  void ApplyCurrentDaySchedule();
  // Needs left at 20 or less after a plan are raised to 20.
  static void CheckBaseStats();
  // One need, by its stat's name; a name the player has no number stat for is passed over.
  static void CheckStat(const std::string& statName);

 private:
  void OnDestroy() override;
  void AfterApplying(const char* appliedTerm);
  // The needs fall over the hours lived once the clock has told them, so they are checked after that.
  Task<> CheckBaseStatsAfterTheClock();

  std::vector<Handle<DaySchedule>> _schedulePlans;
  Handle<Button> _weekButton;
  Handle<HightlightController> _highlighter;
  DayOfWeek _day = DayOfWeek::Sunday;
  bool _isSubscribed = false;
};

}  // namespace hg
