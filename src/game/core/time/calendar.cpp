/*
 * Collects calendar events from subscribed owners and answers queries by date and by reserved
 * span. Date queries filter the lists cached at Subscribe or Update, while CheckReserved asks the
 * owners again through AskOwners, so an outdated cache cannot hide a reservation. Entries whose
 * owner has been destroyed are skipped when events are gathered.
 */
#include "game/core/time/calendar.h"

#include <algorithm>

namespace hg {

ReservedCheckResult ReservedCalenderEventBase::CheckReserved(DateTime checkStartDate, DateTime checkEndDate) const {
  // Both comparisons are strict: for an event from 10:00 to 12:00, a check of 11:00 to 13:00 is
  // reserved, but one of 12:00 to 14:00 is free.
  return {{}, Title, checkStartDate < EndDateTime && checkEndDate > StartDateTime};
}

bool ICalendarManager::Notify(const ICalendarEvent& calendarEvent, CalendarEventActionType actionType) {
  return calendarEvent.Owner && calendarEvent.Owner->Notify(calendarEvent.Id, actionType);
}

ReservedCheckResult ICalendarManager::CheckReserved(DateTime checkStartDate, DateTime checkEndDate) {
  ReservedCheckResult earliest;
  for (const std::shared_ptr<ICalendarEvent>& event : AskOwners()) {
    // Nothing sorts the events, so each is compared with the earliest hit so far; on equal starts
    // the first one found stays.
    const bool isEarlier = !earliest.IsReserved || event->StartDateTime < earliest.StartDateTime;
    if (isEarlier && event->CheckReserved(checkStartDate, checkEndDate).IsReserved) {
      earliest = {event->StartDateTime, event->Title, true};
    }
  }
  return earliest;
}

CalendarEvents ICalendarManager::GetEvents(DateTime date) const {
  return GetEvents(date.Year(), date.Month(), date.Day());
}

CalendarEvents ICalendarManager::GetEvents(int year, int month) const {
  // Only the start counts: a span from 31 March to 1 April is listed under March alone.
  CalendarEvents events = GetEvents();
  std::erase_if(events, [=](const auto& event) {
    return event->StartDateTime.Year() != year || event->StartDateTime.Month() != month;
  });
  return events;
}

CalendarEvents ICalendarManager::GetEvents(int year, int month, int day) const {
  CalendarEvents events = GetEvents(year, month);
  std::erase_if(events, [day](const auto& event) { return event->StartDateTime.Day() != day; });
  return events;
}

void CalendarManager::Subscribe(ICalendarEventOwner* subscriber) {
  // A repeated Subscribe neither duplicates the owner nor refreshes its list; Update does the
  // refreshing.
  if (subscriber && !Find(subscriber)) {
    _owners.push_back({subscriber, subscriber->GetAllEvents()});
  }
}

void CalendarManager::Unsubscribe(ICalendarEventOwner* subscriber) {
  // Entries of destroyed owners go too, whoever unsubscribes.
  std::erase_if(_owners, [subscriber](const OwnerEntry& entry) { return !entry.owner || entry.owner == subscriber; });
}

void CalendarManager::Update(ICalendarEventOwner* owner) {
  if (OwnerEntry* entry = Find(owner)) {
    entry->events = entry->owner->GetAllEvents();
  }
}

CalendarEvents CalendarManager::GetEvents() const {
  CalendarEvents all;
  for (const OwnerEntry& entry : _owners) {
    if (entry.owner) {
      all.insert(all.end(), entry.events.begin(), entry.events.end());
    }
  }
  return all;
}

CalendarEvents CalendarManager::AskOwners() {
  CalendarEvents all;
  for (const OwnerEntry& entry : _owners) {
    if (entry.owner) {
      std::ranges::move(entry.owner->GetAllEvents(), std::back_inserter(all));
    }
  }
  return all;
}

// The pointer leads into _owners and is good only until an entry is added or erased.
CalendarManager::OwnerEntry* CalendarManager::Find(const ICalendarEventOwner* owner) {
  const auto found = std::ranges::find_if(_owners, [owner](const OwnerEntry& entry) { return entry.owner == owner; });
  return found == _owners.end() ? nullptr : &*found;
}

}  // namespace hg
