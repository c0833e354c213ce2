#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"

namespace hg {

class EffectBase;

// What one slot of the week holds. Saved as its number.
enum class ActivityType {
  None = 0,
  Shooting = 1,
  Dribbling = 2,
  Positioning = 3,
  Technique = 4,
  Power = 5,
  Stamina = 6,
  Agility = 7,
  Fitness = 8,
  Bar = 9,
  Home = 10,
  Psychologist = 11,
};
HG_ENUM(ActivityType, None, Shooting, Dribbling, Positioning, Technique, Power, Stamina, Agility, Fitness, Bar, Home,
        Psychologist)

// One change to one stat that a plan brings. Results of the same stat are one result.
struct PlanResult {
  std::string statName;
  std::string iconName;
  int addValue = 0;
  // A training's week of protection for the trained stat; null for the rest.
  std::shared_ptr<EffectBase> effect;

  std::string ToString() const { return statName + " + " + std::to_string(addValue); }
  bool operator==(const PlanResult& other) const { return statName == other.statName; }
};

// The week's plan and its counts live in this data container.
inline constexpr char kWorkScheduleContainer[] = "WorkSchedule";
// The last moment of the prologue, during which the schedule cannot be opened.
inline DateTime ScheduleOpensAt() {
  return {2025, 8, 2, 15};
}

namespace work_plan {

// The least a need is left at by a plan.
inline constexpr float kLowestNeed = 20;

// How many slots of a week may hold the activity; -1 for no limit.
int WeeklyLimit(ActivityType activity);
int Count(ActivityType activity);
void AddCount(ActivityType activity, int count);
// Whether one more slot of the week may take the activity.
bool CheckAmounts(ActivityType activity);

// What a slot with the activity brings, with the experience drawn anew each time.
std::vector<PlanResult> Results(ActivityType activity);
// Experience for skills, a plain change for the rest, and each training's protection.
void Apply(const std::vector<PlanResult>& results);
// One entry per stat, in the order first met, each sum capped at 100 and without effects.
std::vector<PlanResult> Merge(const std::vector<PlanResult>& results);

// The next morning's start, at which an applied day leaves the player.
DateTime NextMorning(DateTime now);
// A warning in the notifications, dated now and kept.
void SendNotification(const std::string& text, bool save = true);

}  // namespace work_plan
}  // namespace hg
