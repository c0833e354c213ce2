#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/pool.h"
#include "game/core/time/calendar.h"
#include "game/core/time/game_clock.h"
#include "game/phone/shell/phone_app.h"

namespace hg {

class Image;
class Text;

// One day of the month grid.
class DateTile final : public Component {
 public:
  enum class State { Empty, Passed, Today, Future };

  static void Describe(Type<DateTile>& type);

  void Set(State state, int day, const CalendarEvents& events);
  void Select();
  void Deselect() { ApplyState(); }
  int Day() const { return _day; }
  State GetState() const { return _state; }
  bool HasMatchDot() const;
  bool HasEventDot() const;

  std::function<void(DateTile&)> Clicked;

 private:
  void OnCreate() override;
  void ApplyState();

  Handle<Text> _dayText;
  Handle<Image> _background;
  Handle<GameObject> _eventDot;
  Handle<GameObject> _matchDot;
  Color _passedTextColor = Color::White();
  Color _todayTextColor = Color::White();
  Color _futureTextColor = Color::White();
  Color _selectedTextColor = Color::White();
  Color _todayColor = Color::Clear();
  Color _selectedColor = Color::Clear();
  State _state = State::Empty;
  int _day = 0;
};

// A day's entry under the grid: a plain event, or a match with "vs" and its kick-off, or its score once played.
class CalendarEventVisual final : public Component {
 public:
  static void Describe(Type<CalendarEventVisual>& type);
  void SetEvent(const ICalendarEvent& event);

 private:
  Handle<Text> _titleText;
  Handle<Text> _timeText;
  Handle<Text> _descriptionText;
  Handle<Image> _homeLogo;
  Handle<Image> _awayLogo;
  Handle<GameObject> _matchPart;
};

// A month at a time, Monday first, with a dot on the days that hold something, and the chosen day's events below.
class CalendarApp final : public BaseApp, public ITimeSubscriber {
 public:
  static void Describe(Type<CalendarApp>& type);

  void Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton, IPlayerController& owner,
                  ShowNotificationAction showNotification) override;
  void OnOpened() override;
  void OnClosed() override;
  void UpdateTime(DateTime time) override;
  void MonthPrev();
  void MonthNext();
  // The first tile of the grid with that day of the shown month; null when there is none.
  DateTile* TileOf(int day) const;

 private:
  void ResetCalendar();
  void Draw();
  void OnTileClicked(DateTile& tile);
  void ShowEvents(DateTime date);
  void OnDestroy() override;

  Handle<Text> _monthAndYear;
  Handle<GameObject> _grid;
  Handle<GameObject> _columns;
  Handle<DateTile> _tileTemplate;
  Handle<Text> _columnTemplate;
  Handle<GameObject> _eventsPanel;
  Handle<Text> _eventsLabel;
  Handle<GameObject> _eventsList;
  Handle<CalendarEventVisual> _eventTemplate;
  int _dayOffset = 1;  // Monday.

  std::vector<Handle<DateTile>> _tiles;
  Pool<CalendarEventVisual> _events;
  bool _hasPool = false;
  DateTime _shown;  // A day of the month in view.
  DateTime _today;
  DateTile* _selected = nullptr;
};

}  // namespace hg
