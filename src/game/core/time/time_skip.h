#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "game/core/services.h"

namespace hg {

// Where a skip must stop, and the term or title that says why.
struct CanTimeSkipResult {
  DateTime EventTime;
  bool IsReserved = false;
  std::string Message;
};

// What the time-skip service needs of the panel that offers it in the quick menu.
class ITimeSkipEntry {
 public:
  virtual ~ITimeSkipEntry() = default;
  virtual void SetLocked(bool locked) = 0;
  virtual void SetOffered(bool offered) = 0;
};

class ITimeSkipManager : public IManager {
 public:
  // The next 08:00, or the hour of an earlier reserved event.
  virtual CanTimeSkipResult CanTimeSkip(DateTime startTime, DateTime endTime) const = 0;
  // Sets the clock without checking the limit, and locks the quick menu's entry for a moment.
  virtual void TimeSkip(DateTime endTime) = 0;
};

}  // namespace hg
