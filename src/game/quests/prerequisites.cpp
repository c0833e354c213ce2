/*
 * Decides whether a quest may start by itself, and how urgently. QuestPrerequest first tests
 * blocker tags and dependencies against the quest history, then asks its levels and returns the
 * best priority among those that hold. A level holds when its stat, social and effect rules all
 * hold and the game time lies in its window. Rules look up their services at the moment of the
 * check and store nothing, so the answer is that of the current state.
 */
#include "game/quests/prerequisites.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/core/time/game_clock.h"
#include "game/people_lookup/npc_world.h"
#include "game/player/effects/effect.h"
#include "game/player/player_system.h"
#include "game/quests/quest_records.h"

namespace hg {
namespace {

template <class Rule>
bool AllHold(const std::vector<Rule>& rules) {
  // True for an empty list, so a level without rules of some sort is not held back by it.
  return std::ranges::all_of(rules, &Rule::CheckPrequisites);
}

template <class T>
bool HasValue(const IStat& stat, const T& value) {
  // The cast succeeds only for a stat that stores exactly a T; a stat with another value type
  // counts as no match. The modified value is compared, not the base value.
  const auto* typed = dynamic_cast<const StatBase<T>*>(&stat);
  return typed && typed->ModifiedValue() == value;
}

}  // namespace

void StatPrerequest::Describe(Type<StatPrerequest>& type) {
  type.Field("isNot", &StatPrerequest::isNot).Field("statType", &StatPrerequest::statType);
  type.Field("statDataType", &StatPrerequest::statDataType);
  type.Field("minFloatStat", &StatPrerequest::minFloatStat).Field("maxFloatStat", &StatPrerequest::maxFloatStat);
  type.Field("stringStat", &StatPrerequest::stringStat).Field("boolValue", &StatPrerequest::boolValue);
  type.Field("teamValue", &StatPrerequest::teamValue).Field("houseValue", &StatPrerequest::houseValue);
}

bool StatPrerequest::CheckPrequisites() const {
  const Handle<IStat> stat = FindService<IPlayerSystemManager>() ? PlayerStatController().GetStat(statType) : nullptr;
  // isNot reverses the comparison only once the stat has been found. Without a player system or
  // the stat, the rule is false either way.
  return stat && Matches(*stat) != isNot;
}

bool StatPrerequest::Matches(const IStat& stat) const {
  switch (statDataType) {
    case StatDataType::Bool:
      return HasValue(stat, boolValue);
    case StatDataType::Float: {
      const auto* number = dynamic_cast<const FloatStat*>(&stat);
      // A bound equal to kOpen is not tested, so -1 cannot serve as a real limit. With a minimum
      // of 20 and an open maximum, 20 and 35 match and 19.5 does not.
      return number && (minFloatStat == kOpen || number->ModifiedValue() >= minFloatStat) &&
             (maxFloatStat == kOpen || number->ModifiedValue() <= maxFloatStat);
    }
    case StatDataType::String:
      return HasValue(stat, stringStat);
    case StatDataType::Team:
      return HasValue(stat, teamValue);
    case StatDataType::OwnedHouse:
      return HasValue(stat, houseValue);
  }
  return false;
}

void SocialPrerequest::Describe(Type<SocialPrerequest>& type) {
  type.Field("isNot", &SocialPrerequest::isNot).Field("npcID", &SocialPrerequest::npcID);
  type.Field("socialScore", &SocialPrerequest::socialScore).Field("MaxsocialScore", &SocialPrerequest::MaxsocialScore);
  type.Field("tags", &SocialPrerequest::tags);
}

bool SocialPrerequest::CheckPrequisites() const {
  const auto npcs = FindService<INPCManager>();
  const std::optional<SocialStanding> standing = npcs && !npcID.empty() ? npcs->GetSocialStanding(npcID) : std::nullopt;
  // No manager, an empty id and an NPC without a standing all end here, before isNot is applied.
  if (!standing) {
    return false;
  }
  const auto isHeld = [&](const std::string& tag) {
    // A blank entry in the tag list counts as held, so it does not block the rule.
    return tag.empty() || std::ranges::count(standing->tags, tag) > 0;
  };
  // Both bounds are inclusive: from 10 to 20, scores of 10 and 20 are in range.
  const bool inRange = (socialScore < 0 || standing->score >= static_cast<float>(socialScore)) &&
                       (MaxsocialScore < 0 || standing->score <= static_cast<float>(MaxsocialScore));
  // isNot reverses the range and the tags together. A reversed rule therefore holds as soon as the
  // score is out of range or one tag is missing.
  return (inRange && std::ranges::all_of(tags, isHeld)) != isNot;
}

void EffectPrerequest::Describe(Type<EffectPrerequest>& type) {
  type.Field("isNot", &EffectPrerequest::isNot).Field("effect", &EffectPrerequest::effect);
}

bool EffectPrerequest::CheckPrequisites() const {
  // The comparison with isNot binds tighter than the && before it, so a missing player system or
  // an empty effect gives false even for a reversed rule.
  return FindService<IPlayerSystemManager>() && !effect.empty() && PlayerEffectController().HasEffect(effect) != isNot;
}

void QuestPrerequestLevel::Describe(Type<QuestPrerequestLevel>& type) {
  type.Field("priority", &QuestPrerequestLevel::priority).Field("stats", &QuestPrerequestLevel::stats);
  type.Field("socials", &QuestPrerequestLevel::socials).Field("effects", &QuestPrerequestLevel::effects);
  type.Field("isHaveTimeLimit", &QuestPrerequestLevel::isHaveTimeLimit);
  type.Field("minDate", &QuestPrerequestLevel::minDate).Field("expireDate", &QuestPrerequestLevel::expireDate);
}

bool QuestPrerequestLevel::CheckPrequisites() const {
  if (!AllHold(stats) || !AllHold(socials) || !AllHold(effects)) {
    return false;
  }
  if (!isHaveTimeLimit) {
    return true;
  }
  // Tested only for levels with a time limit; without a clock such a level does not hold.
  if (!FindService<ITimeManager>()) {
    LogWarning("TimeManager not found when checking quest prerequisites");
    return false;
  }
  // Both ends are inclusive and compared with the time of day: an expiry of 10 March 00:00 is
  // already over at 08:00 that day. An unset minDate needs no test of its own, since no time is
  // earlier than it.
  return minDate <= GameTime() && (expireDate == DateTime::MinValue() || GameTime() <= expireDate);
}

void QuestDependency::Describe(Type<QuestDependency>& type) {
  type.Field("groupId", &QuestDependency::groupId).Field("questId", &QuestDependency::questId);
  type.Field("minGeneratedTimes", &QuestDependency::minGeneratedTimes);
  type.Field("minCompletedTimes", &QuestDependency::minCompletedTimes);
}

void QuestPrerequest::Describe(Type<QuestPrerequest>& type) {
  type.Field("blockerTags", &QuestPrerequest::blockerTags)
      .Field("questDependencys", &QuestPrerequest::questDependencys);
  type.Field("eventPrerequestLevels", &QuestPrerequest::eventPrerequestLevels);
}

int QuestPrerequest::CheckPrequisites(const QuestHistoryData& history) const {
  // Both counts are lower bounds and both must be reached. A minimum of 0 asks for nothing beyond
  // a count of 0.
  const auto isMet = [&history](const QuestDependency& quest) {
    return history.GetQuestGeneratedTimes(quest.groupId, quest.questId) >= quest.minGeneratedTimes &&
           history.GetQuestCompletedTime(quest.groupId, quest.questId) >= quest.minCompletedTimes;
  };
  // An empty tag list blocks nothing, and the history is not asked about it.
  if ((!blockerTags.empty() && history.CheckTags(blockerTags)) || !std::ranges::all_of(questDependencys, isMet)) {
    return kUnavailable;
  }
  // If levels of priority 0 and 5 both hold, the result is 5. An untouched record has one level
  // with priority 0 and no rules, which gives 0 and so counts as available; an emptied level list
  // gives kUnavailable.
  int best = kUnavailable;
  for (const QuestPrerequestLevel& level : eventPrerequestLevels) {
    if (level.CheckPrequisites()) {
      best = std::max(best, level.priority);
    }
  }
  return best;
}

}  // namespace hg
