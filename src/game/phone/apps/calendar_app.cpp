/*
 * Draws one month of the game calendar as a fixed grid of day tiles and lists one day's events
 * beneath it. Initialize creates the tiles once and must run before any drawing; each redraw then
 * refills those same tiles by index. Opening resets the view to the current game date, and the
 * month buttons move the shown month and redraw. A tile click returns to the app through a
 * callback, which moves the highlight and rebuilds the event list from a pool. Between opening and
 * closing the app listens to the clock, so that a new day brings the view back to today.
 */
#include "game/phone/apps/calendar_app.h"

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/quest_signals.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/football/records/tables.h"
#include "game/football/records/team.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

// At most 6 leading cells and 31 days need 37 cells, so five weeks, 35 cells, would be too few.
constexpr int kCells = 42;  // Six weeks.

const Culture& CurrentCulture() {
  return Use<Localization>().GetCulture();
}

// A title may be a term or plain text.
std::string Shown(const std::string& text) {
  return Use<Localization>().Find(text).value_or(text);
}

// Walks the history of the player's current league for a match that starts at exactly the same
// time and has the player's team on either side. Null when the league, its history or such a match
// is missing. The result points into the league's own data and is not a copy, so use it at once
// rather than keep it.
const MatchHistory* FindMatch(const MatchCalendarEvent& match) {
  const std::shared_ptr<LeagueData> league = FootballDatabase().LeagueTable->Get(PlayerStat<LeagueStat>().BaseValue());
  if (!league || !league->History) {
    return nullptr;
  }
  for (const auto& [half, season] : league->History->SeasonDictionary) {
    for (const auto& [week, history] : season.WeekDictionary) {
      for (const MatchHistory& played : history.Matches) {
        if (played.Date == match.StartDateTime &&
            (played.Team1Id == match.PlayerTeamId || played.Team2Id == match.PlayerTeamId)) {
          return &played;
        }
      }
    }
  }
  return nullptr;
}

// An unknown team is logged and shown by its id, so the entry still has a name.
std::string TeamName(const std::string& teamId) {
  const std::shared_ptr<TeamData> team = FootballDatabase().TeamTable->Get(teamId);
  if (!team) {
    LogError("Could not load team data from database");
    return teamId;
  }
  return team->Name;
}

}  // namespace

void DateTile::Describe(Type<DateTile>& type) {
  using Self = DateTile;
  type.Namespace("PhoneSystem").Field("dayText", &Self::_dayText).Field("background", &Self::_background);
  type.Field("eventDot", &Self::_eventDot).Field("matchDot", &Self::_matchDot);
  type.Field("passedDateTextColor", &Self::_passedTextColor).Field("todayDateTextColor", &Self::_todayTextColor);
  type.Field("futureDateTextColor", &Self::_futureTextColor);
  type.Field("selectedDateTextColor", &Self::_selectedTextColor);
  type.Field("todayColor", &Self::_todayColor).Field("selectedColor", &Self::_selectedColor);
}
HG_REGISTER(DateTile, Component)

void DateTile::OnCreate() {
  if (const Handle<Button> button = GetComponent<Button>()) {
    button->Clicked.Subscribe(this, [this] {
      // Empty cells ignore clicks, as their day is 0 and would make no valid date.
      if (_state != State::Empty && Clicked) {
        Clicked(*this);
      }
    });
  }
}

void DateTile::Set(State state, int day, const CalendarEvents& events) {
  _state = state;
  _day = day;
  _dayText->SetText(state == State::Empty ? std::string() : std::to_string(day));
  // With true this looks for a visible match, with false for a visible event of another kind. A
  // day that has both gets both dots, and hidden events give none.
  const auto any = [&events](bool matches) {
    return std::ranges::any_of(events, [matches](const std::shared_ptr<ICalendarEvent>& event) {
      return event->ShowInCalendar && (dynamic_cast<const MatchCalendarEvent*>(event.get()) != nullptr) == matches;
    });
  };
  _matchDot->SetActive(state != State::Empty && any(true));
  _eventDot->SetActive(state != State::Empty && any(false));
  ApplyState();
}

// Derives the look from the stored state alone. That is why Deselect can simply call it to undo
// Select.
void DateTile::ApplyState() {
  if (const Handle<Button> button = GetComponent<Button>()) {
    button->SetInteractable(_state != State::Empty);
  }
  _background->SetColor(_state == State::Today ? _todayColor : Color::Clear());
  switch (_state) {
    case State::Passed:
      _dayText->SetColor(_passedTextColor);
      break;
    case State::Today:
      _dayText->SetColor(_todayTextColor);
      break;
    case State::Future:
      _dayText->SetColor(_futureTextColor);
      break;
    // The text is blank here, so its colour does not matter.
    case State::Empty:
      break;
  }
}

// Changes colours only and leaves the state as it is, so that ApplyState can bring the normal look
// back.
void DateTile::Select() {
  _dayText->SetColor(_selectedTextColor);
  _background->SetColor(_selectedColor);
}

bool DateTile::HasMatchDot() const {
  return _matchDot->IsActiveSelf();
}

bool DateTile::HasEventDot() const {
  return _eventDot->IsActiveSelf();
}

void CalendarEventVisual::Describe(Type<CalendarEventVisual>& type) {
  using Self = CalendarEventVisual;
  type.Namespace("PhoneSystem").Field("titleText", &Self::_titleText).Field("timeText", &Self::_timeText);
  type.Field("descriptionText", &Self::_descriptionText).Field("homeLogo", &Self::_homeLogo);
  type.Field("awayLogo", &Self::_awayLogo).Field("matchPart", &Self::_matchPart);
}
HG_REGISTER(CalendarEventVisual, Component)

void CalendarEventVisual::SetEvent(const ICalendarEvent& event) {
  const auto* match = dynamic_cast<const MatchCalendarEvent*>(&event);
  // Set both ways, because a pooled entry may have shown the other kind of event before.
  _matchPart->SetActive(match != nullptr);
  if (!match) {
    _titleText->SetText(Shown(event.Title));
    _timeText->SetText(event.StartDateTime.ToString("HH:mm"));
    _descriptionText->SetText(Shown(event.Description));
    return;
  }
  std::string home = match->IsHomeMatch ? match->PlayerTeamId : match->OpponentTeamId;
  std::string away = match->IsHomeMatch ? match->OpponentTeamId : match->PlayerTeamId;
  // The history is searched only once the match's end time has passed; until then the entry shows
  // "vs" and the kick-off. A finished match without a record keeps that form too and logs a
  // warning.
  const MatchHistory* played = GameTime() > match->EndDateTime ? FindMatch(*match) : nullptr;
  if (GameTime() > match->EndDateTime && !played) {
    LogWarning("Match history not found");
  }
  if (played) {
    // The record's own team order replaces the calendar's, so that the names and logos stand on
    // the same sides as the goals. With Team1 scoring 2 and Team2 scoring 1, the text is "2 - 1"
    // and Team1 is the home side.
    home = played->Team1Id;
    away = played->Team2Id;
    _timeText->SetText(fmt::format("{} - {}", played->Team1Result.ScoredGoals, played->Team2Result.ScoredGoals));
  } else {
    _timeText->SetText("vs  " + match->StartDateTime.ToString("HH:mm"));
  }
  _titleText->SetText(TeamName(home));
  _descriptionText->SetText(TeamName(away));
  for (const auto& [teamId, logo] : {std::pair{home, _homeLogo}, std::pair{away, _awayLogo}}) {
    if (const std::shared_ptr<TeamData> team = FootballDatabase().TeamTable->Get(teamId)) {
      team->SetLogoImage(logo.Get());
    }
  }
}

void CalendarApp::Describe(Type<CalendarApp>& type) {
  using Self = CalendarApp;
  type.Namespace("PhoneSystem").Field("monthAndYear", &Self::_monthAndYear).Field("grid", &Self::_grid);
  type.Field("columns", &Self::_columns).Field("tileTemplate", &Self::_tileTemplate);
  type.Field("columnTemplate", &Self::_columnTemplate).Field("eventsPanel", &Self::_eventsPanel);
  type.Field("eventsLabel", &Self::_eventsLabel).Field("eventsList", &Self::_eventsList);
  type.Field("eventTemplate", &Self::_eventTemplate).Field("dayOffset", &Self::_dayOffset);
  type.Method("MonthPrev", &Self::MonthPrev).Method("MonthNext", &Self::MonthNext);
}
HG_REGISTER(CalendarApp, BaseApp)

void CalendarApp::Initialize(std::shared_ptr<PhoneAppData> appData, Handle<PhoneAppIconButton> appButton,
                             IPlayerController& owner, ShowNotificationAction showNotification) {
  BaseApp::Initialize(std::move(appData), appButton, owner, std::move(showNotification));
  // 3 August 2025 was a Sunday.
  const DateTime sunday(2025, 8, 3);
  for (int column = 0; column < 7; ++column) {
    // The second modulo keeps the result within 0 to 6 even for a negative offset. With the offset
    // 1, column 0 gives 1, Monday, and column 6 gives 7 % 7 = 0, Sunday.
    const int weekday = ((column + _dayOffset) % 7 + 7) % 7;
    // Decoded first, so that the cut takes a whole character and not one byte of a longer UTF-8
    // sequence.
    const std::u32string name = DecodeUtf8(sunday.AddDays(weekday).ToString("ddd", CurrentCulture()));
    const std::string letter = ToUpper(EncodeUtf8(name.substr(0, 1)));
    const Handle<Text> tile = Instantiate(_columnTemplate, _columns.Get());
    tile->Owner().SetName("Column Tile: " + letter);
    tile->SetText(letter);
  }
  for (int cell = 0; cell < kCells; ++cell) {
    const Handle<DateTile> tile = Instantiate(_tileTemplate, _grid.Get());
    tile->Owner().SetName("Day" + std::to_string(cell));
    tile->Clicked = [this](DateTile& clicked) { OnTileClicked(clicked); };
    // The position in this list is the cell number, which Draw relies on.
    _tiles.push_back(tile);
  }
  _eventsPanel->SetActive(false);
}

void CalendarApp::OnOpened() {
  // Comes first because it sets _today, which ShowEvents needs here and UpdateTime compares with
  // later.
  ResetCalendar();
  GameClock()->Subscribe(this, TimeChangeTypes::Day, true);
  ShowEvents(_today);
  SendQuestSignal("Phone", "CalendarOpen");
}

void CalendarApp::OnClosed() {
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
  SendQuestSignal("Phone", "CalendarClosed");
}

void CalendarApp::OnDestroy() {
  // Covers an app that is destroyed without being closed, so that the clock does not keep a
  // subscriber that is gone.
  if (const Handle<ITimeManager> clock = FindService<ITimeManager>()) {
    clock->Unsubscribe(this);
  }
}

void CalendarApp::UpdateTime(DateTime time) {
  // Compares dates without the time of day, so an update within the same day leaves the player's
  // browsing alone. A later date returns the view to today, whatever month was shown.
  if (time.Date() > _today.Date()) {
    ResetCalendar();
    ShowEvents(_today);
  }
}

void CalendarApp::ResetCalendar() {
  _today = GameTime();
  _shown = _today;
  _selected = nullptr;
  Draw();
}

void CalendarApp::MonthPrev() {
  // Draw uses just the year and month of _shown. The event list below is not touched until a tile
  // is clicked or the day changes.
  _shown = _shown.AddMonths(-1);
  Draw();
}

void CalendarApp::MonthNext() {
  _shown = _shown.AddMonths(1);
  Draw();
}

void CalendarApp::Draw() {
  // The loop below gives each tile its normal colours again, so the old highlight needs no
  // Deselect, only forgetting.
  _selected = nullptr;
  const DateTime first(_shown.Year(), _shown.Month(), 1);
  // The number of empty cells before the 1st. August 2025 began on a Friday, 5, so with the offset
  // 1 there are 4. A month that begins on a Sunday gives -1, which wraps to 6.
  int lead = static_cast<int>(first.DayOfWeek()) - _dayOffset;
  if (lead < 0) {
    lead += 7;
  }
  const int days = DateTime::DaysInMonth(first.Year(), first.Month());
  const Handle<ICalendarManager> calendar = FindService<ICalendarManager>();
  for (int cell = 0; cell < kCells; ++cell) {
    // With 4 leading cells and 31 days, cell 3 gives 0 and stays empty, cell 4 is the 1st, cell 34
    // the 31st, and cell 35 gives 32 and is empty again.
    const int day = cell - lead + 1;
    if (day < 1 || day > days) {
      _tiles[static_cast<size_t>(cell)]->Set(DateTile::State::Empty, 0, {});
      continue;
    }
    const DateTime date = first.AddDays(day - 1);
    // Both sides are dates at midnight; with the time of day left in _today, no tile would
    // normally equal it.
    const DateTile::State state = date < _today.Date()    ? DateTile::State::Passed
                                  : date == _today.Date() ? DateTile::State::Today
                                                          : DateTile::State::Future;
    // Without a calendar service the days are still numbered, just without dots.
    _tiles[static_cast<size_t>(cell)]->Set(
        state, day, calendar ? calendar->GetEvents(first.Year(), first.Month(), day) : CalendarEvents{});
  }
  _monthAndYear->SetText(first.ToString("yyyy, MMM", CurrentCulture()));
}

DateTile* CalendarApp::TileOf(int day) const {
  for (const Handle<DateTile>& tile : _tiles) {
    if (tile->GetState() != DateTile::State::Empty && tile->Day() == day) {
      return tile.Get();
    }
  }
  return nullptr;
}

void CalendarApp::OnTileClicked(DateTile& tile) {
  // The old tile is restored before the new one is coloured, so a second click on the same tile
  // leaves it highlighted.
  if (_selected) {
    _selected->Deselect();
  }
  _selected = &tile;
  tile.Select();
  ShowEvents(DateTime(_shown.Year(), _shown.Month(), tile.Day()));
}

void CalendarApp::ShowEvents(DateTime date) {
  // The pool is built on first use and kept for later days.
  if (!_hasPool) {
    _events = Pool<CalendarEventVisual>(_eventTemplate, _eventsList);
    _hasPool = true;
  }
  _events.ReleaseAll();
  const Handle<ICalendarManager> calendar = FindService<ICalendarManager>();
  CalendarEvents events = calendar ? calendar->GetEvents(date.Year(), date.Month(), date.Day()) : CalendarEvents{};
  // The same filter as for the dots, so a day without dots also shows no panel. It trims this
  // local list only.
  std::erase_if(events, [](const std::shared_ptr<ICalendarEvent>& event) { return !event->ShowInCalendar; });
  _eventsPanel->SetActive(!events.empty());
  if (events.empty()) {
    return;
  }
  _eventsLabel->SetText(date.Date() == _today.Date() ? Translate("Common/Today")
                                                     : date.ToString("MM/dd/yyyy dddd", CurrentCulture()));
  for (const std::shared_ptr<ICalendarEvent>& event : events) {
    const Handle<CalendarEventVisual> visual = _events.Get();
    // Released entries can come back from the pool in another order, so each is moved to the end
    // to keep the order of the events.
    visual->Owner().SetAsLastSibling();
    visual->SetEvent(*event);
  }
}

}  // namespace hg
