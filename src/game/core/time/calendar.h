#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "game/core/services.h"

namespace hg {

enum class CalendarEventActionType { Remove, Cancel };

// The default value means that the span is free.
struct ReservedCheckResult {
  DateTime StartDateTime;
  std::string EventName;
  bool IsReserved = false;
};

class ICalendarEventOwner;

// A dated entry of the calendar. It reserves no time unless its class says so.
struct ICalendarEvent {
  virtual ~ICalendarEvent() = default;
  virtual ReservedCheckResult CheckReserved(DateTime /*checkStartDate*/, DateTime /*checkEndDate*/) const { return {}; }

  // Unique within the owner.
  std::string Id;
  Handle<ICalendarEventOwner> Owner;
  bool ShowInCalendar = true;
  bool IsCancelled = false;
  // A term, or plain text.
  std::string Title;
  DateTime StartDateTime;
  std::string Description;
};

struct BasicCalendarEvent : ICalendarEvent {};

// Reserves its span, which sleep and time skips then cannot cross. Spans that only touch do not overlap.
struct ReservedCalenderEventBase : ICalendarEvent {
  ReservedCheckResult CheckReserved(DateTime checkStartDate, DateTime checkEndDate) const override;

  DateTime EndDateTime;
};

struct ReservedBasicCalendarEvent : ReservedCalenderEventBase {};

struct MatchCalendarEvent : ReservedCalenderEventBase {
  std::string PlayerTeamId;
  std::string OpponentTeamId;
  bool IsHomeMatch = false;
  DateTime MatchBeginTime;
};

using CalendarEvents = std::vector<std::shared_ptr<ICalendarEvent>>;

// Builds events from its own saved state; the calendar saves nothing.
class ICalendarEventOwner {
 public:
  virtual ~ICalendarEventOwner() = default;
  virtual CalendarEvents GetAllEvents() = 0;
  // Whether the owner acted on the request.
  virtual bool Notify(const std::string& eventId, CalendarEventActionType actionType) = 0;
};

class ICalendarManager : public IManager {
 public:
  // Subscriptions end with the career.
  virtual void Subscribe(ICalendarEventOwner* subscriber) = 0;
  virtual void Unsubscribe(ICalendarEventOwner* subscriber) = 0;
  // An owner calls this when its events change.
  virtual void Update(ICalendarEventOwner* owner) = 0;
  bool Notify(const ICalendarEvent& calendarEvent, CalendarEventActionType actionType);

  // The earliest event that reserves a part of the span, asked afresh from the owners.
  ReservedCheckResult CheckReserved(DateTime checkStartDate, DateTime checkEndDate);
  // The first such event, asked afresh from the owners; null when there is none.
  template <class T, class Predicate>
  std::shared_ptr<T> GetEvent(Predicate predicate) {
    for (const std::shared_ptr<ICalendarEvent>& event : AskOwners()) {
      std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(event);
      if (typed && predicate(*typed)) {
        return typed;
      }
    }
    return nullptr;
  }

  // The events as of each owner's Subscribe or last Update.
  virtual CalendarEvents GetEvents() const = 0;
  CalendarEvents GetEvents(DateTime date) const;
  CalendarEvents GetEvents(int year, int month) const;
  CalendarEvents GetEvents(int year, int month, int day) const;

 private:
  virtual CalendarEvents AskOwners() = 0;
};

class CalendarManager final : public Object, public ICalendarManager, public IInGameManager {
 public:
  using ICalendarManager::GetEvents;

  void DisposeOnGameExit() override { _owners.clear(); }

  void Subscribe(ICalendarEventOwner* subscriber) override;
  void Unsubscribe(ICalendarEventOwner* subscriber) override;
  void Update(ICalendarEventOwner* owner) override;
  CalendarEvents GetEvents() const override;

 private:
  struct OwnerEntry {
    Handle<ICalendarEventOwner> owner;
    CalendarEvents events;
  };

  CalendarEvents AskOwners() override;
  OwnerEntry* Find(const ICalendarEventOwner* owner);

  std::vector<OwnerEntry> _owners;
};

}  // namespace hg
