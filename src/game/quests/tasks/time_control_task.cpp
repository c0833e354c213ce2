// The task through which a quest or a dialogue moves, stops and speeds up the game clock.

#include <algorithm>

#include "engine/base/text.h"
#include "game/quests/tasks/relative_time.h"
#include "game/quests/tasks/saved_tasks.h"

namespace hg {

enum class TimeControlAction { Pause, Resume, Set, Pass, SetSpeed, RestartSpeed };
HG_ENUM(TimeControlAction, Pause, Resume, Set, Pass, SetSpeed, RestartSpeed)

namespace {

struct TimeEntry {
  static void Describe(Type<TimeEntry>& type) {
    type.Field("type", &TimeEntry::type).Field("value", &TimeEntry::value);
  }

  // An entry that names neither field stands for minute 0, which under Set moves the clock to the
  // full hour, seconds aside.
  DateTimeType type = DateTimeType::Minute;
  int value = 0;
};

// The league hands its dates to quests as text such as "12/17/2025 14:00:00".
std::optional<DateTime> ParseMonthFirst(const std::string& text) {
  // With the blank turned into a slash, one split yields month, day, year and clock: 12, 17, 2025
  // and 14:00:00. A date without a clock gives three parts and is refused.
  const std::vector<std::string> parts = Split(ReplaceAll(text, " ", "/"), '/');
  if (parts.size() != 4) {
    return std::nullopt;
  }
  // The indexes put the year first, giving 2025-12-17T14:00:00. Parts go in as written, without
  // zero padding.
  return DateTime::Parse(fmt::format("{2}-{0}-{1}T{3}", parts[0], parts[1], parts[2], parts[3]));
}

class TimeControlTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<TimeControlTask>& type) {
    using Self = TimeControlTask;
    type.Field("timeAction", &Self::_timeAction).Field("timeSpeed", &Self::_timeSpeed);
    type.Field("useExactTime", &Self::_useExactTime).Field("setExacTime", &Self::_setExacTime);
    type.Field("setTimeData", &Self::_setTimeData).Field("passTimeData", &Self::_passTimeData);
  }

 private:
  void OnExecute() override {
    switch (_timeAction) {
      case TimeControlAction::Pause:
        GameClock()->PauseTime();
        break;
      case TimeControlAction::Resume:
        GameClock()->ResumeTime();
        break;
      case TimeControlAction::Set:
        GameClock()->SetTime(_useExactTime ? ExactTime() : NowWithEntries());
        break;
      case TimeControlAction::Pass:
        for (const TimeEntry& entry : _passTimeData) {
          // The clock is read again for each entry, so the steps add up in list order: one hour
          // and then 30 minutes moves it by 90 minutes, through two SetTime calls.
          GameClock()->SetTime(AddToPart(GameTime(), entry.type, entry.value));
        }
        break;
      case TimeControlAction::SetSpeed:
        GameClock()->SetTimeSpeed(_timeSpeed);
        break;
      case TimeControlAction::RestartSpeed:
        GameClock()->RestartTimeSpeed();
        break;
    }
    End();
  }

  // A variable holding text is tried first and parsed month first; otherwise the parameter is read
  // as an ordinary DateTime.
  DateTime ExactTime() {
    const std::string* text = Variables().Find<std::string>(_setExacTime.variable);
    const std::optional<DateTime> time = text ? ParseMonthFirst(*text) : Get(_setExacTime);
    if (!time) {
      // Only a failed parse leaves the time empty, so the text pointer is not null here.
      Fail("TimeControlTask: \"{}\" is not a date.", *text);
    }
    return *time;
  }

  // The present time when the entries make a date that does not exist.
  DateTime NowWithEntries() const {
    // The first entry of a type wins, and a part without an entry keeps its present value. At
    // 14:20:35, entries for hour 8 and minute 0 give 08:00:35, because the seconds are always
    // kept.
    const auto part = [this](DateTimeType type, int present) {
      const auto entry = std::ranges::find(_setTimeData, type, &TimeEntry::type);
      return entry == _setTimeData.end() ? present : entry->value;
    };
    using enum DateTimeType;
    const DateTime now = GameTime();
    try {
      return {part(Year, now.Year()), part(Month, now.Month()),   part(Day, now.Day()),
              part(Hour, now.Hour()), part(Minute, now.Minute()), now.Second()};
    } catch (const Error&) {
      // For instance, month 2 alone, set on the 30th, would ask for 30 February, so the clock
      // stays where it is.
      return now;
    }
  }

  TimeControlAction _timeAction = TimeControlAction::Pause;
  float _timeSpeed = 1;
  bool _useExactTime = false;
  Param<DateTime> _setExacTime;
  std::vector<TimeEntry> _setTimeData;
  std::vector<TimeEntry> _passTimeData;
};
HG_REGISTER(TimeControlTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg
