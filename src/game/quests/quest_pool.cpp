/*
 * Describes the quest assets to the reader, finds quests by id or by period, and decides whether a
 * generated quest may start now. Once the pool has been read, Init cleans every group and stamps
 * its id on its quests; the searches and the history checks rely on both.
 */
#include "game/quests/quest_pool.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/graph/state_graph.h"
#include "game/quests/quest_records.h"

namespace hg {
namespace {

template <class Quests>
void AdoptQuests(Quests& quests, const std::string& groupId) {
  // Null entries go first, because this loop, FindById and QuestsOf follow each pointer without a
  // test.
  std::erase(quests, nullptr);
  for (const auto& quest : quests) {
    quest->groupId = groupId;
  }
}

template <class Quests>
std::shared_ptr<PoolQuest> FindById(const Quests& quests, std::string_view id) {
  // The first match wins when a list holds the same id twice.
  const auto found = std::ranges::find(quests, id, &PoolQuest::Id);
  return found == quests.end() ? nullptr : *found;
}

}  // namespace

void PoolQuest::Describe(Type<PoolQuest>& type) {
  type.Field("id", &PoolQuest::Id).Field("fsm", &PoolQuest::fsm).Field("tags", &PoolQuest::tags);
}
HG_REGISTER(PoolQuest, Asset)
HG_REGISTER(WorldControledPoolQuest, PoolQuest)

void GeneratedPoolQuest::Describe(Type<GeneratedPoolQuest>& type) {
  type.Field("questPoint", &GeneratedPoolQuest::QuestPoint).Field("timeType", &GeneratedPoolQuest::timeType);
  type.Field("repeatType", &GeneratedPoolQuest::repeatType).Field("repeatCount", &GeneratedPoolQuest::repeatCount);
  type.Field("prerequest", &GeneratedPoolQuest::prerequest);
}
HG_REGISTER(GeneratedPoolQuest, PoolQuest)

int GeneratedPoolQuest::CheckQuestAvailability(const QuestHistoryData& history) const {
  // With repeatCount 1, a quest started 3 times and completed 0 times may return under
  // CountedCompleted, as 0 >= 1 is false, but not under CountedGenerated, as 3 >= 1.
  const int repeats = repeatType == RepeatType::CountedCompleted ? history.GetQuestCompletedTime(groupId, Id)
                                                                 : history.GetQuestGeneratedTimes(groupId, Id);
  // A running quest is refused even when it may repeat without limit.
  if (history.IsQuestActive(groupId, Id) || (repeatType != RepeatType::Infinitly && repeats >= repeatCount)) {
    return QuestPrerequest::kUnavailable;
  }
  return prerequest.CheckPrequisites(history);
}

void PoolQuestGroup::Describe(Type<PoolQuestGroup>& type) {
  type.Field("id", &PoolQuestGroup::GroupId).Field("onRequest", &PoolQuestGroup::worldControledPoolQuests);
  type.Field("generated", &PoolQuestGroup::generatedPoolQuests);
}

void PoolQuestGroup::Init() {
  AdoptQuests(worldControledPoolQuests, GroupId);
  AdoptQuests(generatedPoolQuests, GroupId);
}

void QuestPool::Describe(Type<QuestPool>& type) {
  type.Field("groups", &QuestPool::_poolQuestGroups).AfterRead(&QuestPool::Init);
}
HG_REGISTER(QuestPool, Asset)

void QuestPool::Init() {
  std::ranges::for_each(_poolQuestGroups, &PoolQuestGroup::Init);
}

std::shared_ptr<PoolQuest> QuestPool::FindQuest(std::string_view groupId, std::string_view questId) const {
  // The search goes on past a group that lacks the quest, so several groups may share an id.
  // Within a group, generated quests win over the others.
  for (const PoolQuestGroup& group : _poolQuestGroups) {
    if (group.GroupId != groupId) {
      continue;
    }
    if (auto quest = FindById(group.generatedPoolQuests, questId)) {
      return quest;
    }
    if (auto quest = FindById(group.worldControledPoolQuests, questId)) {
      return quest;
    }
  }
  return nullptr;
}

GeneratedQuests QuestPool::QuestsOf(QuestTimeType timeType) const {
  GeneratedQuests quests;
  for (const PoolQuestGroup& group : _poolQuestGroups) {
    for (const std::shared_ptr<GeneratedPoolQuest>& quest : group.generatedPoolQuests) {
      // Comparing pointers keeps a quest that is listed in two groups from being offered twice.
      if (quest->timeType == timeType && std::ranges::count(quests, quest) == 0) {
        quests.push_back(quest);
      }
    }
  }
  return quests;
}

}  // namespace hg
