#pragma once

#include <map>

#include "engine/base/date_time.h"
#include "engine/base/task.h"
#include "engine/reflect/enum.h"

namespace hg {

enum class SeasonEndStages { Start, Transfer, End };
HG_ENUM(SeasonEndStages, Start, Transfer, End)

struct SeasonEndTeleportPopupArgs {
  DateTime StartDate() const { return StageTimes.at(SeasonEndStages::Start); }
  TimeSpan TotalTimeSpan() const { return StageTimes.at(SeasonEndStages::End) - StartDate(); }

  std::map<SeasonEndStages, DateTime> StageTimes;
};

// Holds the clock while the popup walks the player through the summer, then puts him, rested, on the town map at the
// last stage's date.
Task<> ShowOffSeason(SeasonEndTeleportPopupArgs args);

// Never backwards: a career loaded late in the summer may be past the date already.
void AdvanceClockTo(DateTime time);

}  // namespace hg
