/*
 * Turns an activity into stat changes, applies them to the player and counts the slots that hold
 * each activity. Results builds a list through Training or Rows, Apply writes such a list to the
 * player's stats and effects, and Merge sums it per stat. The counts stay in the WorkSchedule data
 * container, where CheckAmounts holds them against WeeklyLimit, so a slot that changes its
 * activity has to move both counts through AddCount.
 */
#include "game/town/schedule/work_plan.h"

#include <algorithm>
#include <array>

#include "game/core/data/data_container.h"
#include "game/core/notifications.h"
#include "game/core/time/game_clock.h"
#include "game/player/effects/timed_effects.h"
#include "game/player/player_system.h"
#include "game/player/stats/experience.h"

namespace hg::work_plan {
namespace {

// Limits one activity, not the trainings together: three slots of Shooting and three of Power fit
// in the same week.
constexpr int kTrainingSlotsPerWeek = 3;
constexpr int kMergedCap = 100;
constexpr int kProtectionDays = 7;

struct ResultRow {
  const char* statName;
  const char* iconName;
  // Zero draws the stat's experience.
  int amount;
};

// Shooting gives "ShootingCount". The enumerator's name is part of the saved key, so renaming it
// would start its count again at 0.
std::string CountKey(ActivityType activity) {
  return std::string(EnumName(activity)) + "Count";
}

int Experience(const std::string& statName) {
  const Handle<IStat> stat = PlayerStatController().GetStatByName(statName);
  const auto* xp = dynamic_cast<const IXpStat*>(stat.Get());
  return xp ? xp->RequestRandomizedXp() : 0;
}

// A week in which the trained stat loses nothing.
std::shared_ptr<EffectBase> Protection(const std::string& effectName, const std::string& statName) {
  // Equals with 0 takes the force out of decreases. The stat's name must also be findable as a
  // type's name.
  ModifierList modifiers{MakeModifier<FloatStatDecreaseEffectivenessModifier>(
      TypeInfo::Find(statName), ModifierOperationType::Equals, 0, effectName)};
  auto effect = std::make_shared<DateDependentModifierEffect>(effectName, std::move(modifiers), kProtectionDays,
                                                              TimeChangeTypes::Day);
  effect->EffectName = effectName;
  effect->HideUI = true;
  return effect;
}

std::vector<PlanResult> Training(const char* statName, const char* iconName, const char* effectName,
                                 bool footballSlot) {
  // The effect goes with the trained stat alone; match condition gets a fixed 5 and no protection.
  std::vector<PlanResult> results{{statName, iconName, Experience(statName), Protection(effectName, statName)}};
  if (footballSlot) {
    results.push_back({"MatchConditionStat", "MatchCondition", 5});
  }
  return results;
}

std::vector<PlanResult> Rows(std::initializer_list<ResultRow> rows) {
  std::vector<PlanResult> results;
  for (const ResultRow& row : rows) {
    // 0 stands for a draw, so a row cannot ask for a plain change of 0.
    results.push_back({row.statName, row.iconName, row.amount ? row.amount : Experience(row.statName)});
  }
  return results;
}

}  // namespace

int WeeklyLimit(ActivityType activity) {
  switch (activity) {
    case ActivityType::None:
    case ActivityType::Bar:
    case ActivityType::Home:
    case ActivityType::Psychologist:
      return -1;
    default:
      // An enumerator added later lands here, with a limit of 3, unless it is listed above.
      return kTrainingSlotsPerWeek;
  }
}

int Count(ActivityType activity) {
  return Service<IDataContainerManager>()->GetIntData(kWorkScheduleContainer, CountKey(activity), 0);
}

void AddCount(ActivityType activity, int count) {
  Service<IDataContainerManager>()->SetData(kWorkScheduleContainer, CountKey(activity), Count(activity) + count);
}

bool CheckAmounts(ActivityType activity) {
  const int limit = WeeklyLimit(activity);
  // The asking slot must not be counted yet: at 2 one more fits, at 3 none does.
  return limit == -1 || Count(activity) < limit;
}

std::vector<PlanResult> Results(ActivityType activity) {
  switch (activity) {
    case ActivityType::None:
      return {};
    case ActivityType::Shooting:
      return Training("ShootingStat", "shooting", "Shooting", true);
    case ActivityType::Dribbling:
      return Training("DribblingStat", "dribbling", "Dribbling", true);
    case ActivityType::Positioning:
      return Training("PositioningStat", "positioning", "positioning", true);
    case ActivityType::Technique:
      return Training("TechniqueStat", "technique", "technique", true);
    case ActivityType::Power:
      return Training("PowerStat", "power", "power", false);
    case ActivityType::Stamina:
      return Training("StaminaStat", "stamina", "stamina", false);
    case ActivityType::Agility:
      return Training("AgilityStat", "agility", "agility", false);
    case ActivityType::Fitness:
      return Training("FitnessStat", "fitness", "fitness", false);
    case ActivityType::Bar:
      return Rows({{"CharismaStat", "charisma", 0}, {"FlirtyStat", "flirty", 0}});
    case ActivityType::Home:
      return Rows({{"EnergyStat", "energy", 50},
                   {"HungerStat", "hunger", 50},
                   {"MoodStat", "mood", 50},
                   {"ToiletStat", "toilet", 50}});
    case ActivityType::Psychologist:
      return Rows({{"MentalStat", "Mental", 0}});
  }
  return {};
}

// Expects lists from Results. Entries out of Merge carry no effect, so applying those would bring
// no protection.
void Apply(const std::vector<PlanResult>& results) {
  for (const PlanResult& result : results) {
    if (result.effect) {
      // Results hold their effect by shared pointer, so the player gets a separate copy.
      PlayerEffectController().AddEffect(result.effect->Copy());
    }
    const Handle<IStat> stat = PlayerStatController().GetStatByName(result.statName);
    // Experience is tried first; a stat of neither kind is passed over.
    if (auto* xp = dynamic_cast<IXpStat*>(stat.Get())) {
      xp->AddXp(result.addValue);
    } else if (auto* number = dynamic_cast<FloatStat*>(stat.Get())) {
      number->AddValue(static_cast<float>(result.addValue));
    }
  }
}

std::vector<PlanResult> Merge(const std::vector<PlanResult>& results) {
  std::vector<PlanResult> merged;
  for (const PlanResult& result : results) {
    // Equality looks at statName alone. Shooting and Dribbling each bring 5 of MatchConditionStat,
    // merged into 10; three Home slots reach 50 + 50 = 100 energy, and the third adds nothing
    // more.
    const auto first = std::ranges::find(merged, result);
    if (first == merged.end()) {
      merged.push_back({result.statName, result.iconName, result.addValue});
    } else {
      first->addValue = std::min(first->addValue + result.addValue, kMergedCap);
    }
  }
  return merged;
}

DateTime NextMorning(DateTime now) {
  // Counted from the current date, whatever the hour: 15:00 on the 4th leads to 08:01 on the 5th.
  return now.Date().AddDays(1).AddMinutes(8 * 60 + 1);
}

void SendNotification(const std::string& text, bool save) {
  Service<INotificationManager>()->Send(
      {.Title = text, .Description = text, .Date = GameTime(), .Type = NotificationType::Warning, .IsSave = save});
}

}  // namespace hg::work_plan
