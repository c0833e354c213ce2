/*
 * Keeps the saved records of quests: which runners exist with their blackboards, how often each
 * quest was started and completed, which quests are active and which tags are held. Methods that
 * change a record end in UpdateSelf, directly or through another method, so a new one has to do
 * the same. Runners and history are separate data with no link between them in code, and
 * FindQuestFaults compares the two.
 */
#include "game/quests/quest_records.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {
namespace {

constexpr char kNamespace[] = "QuestSystem.Data";

}  // namespace

HG_REGISTER(QuestManagerData, GameData)

void QuestRunnerDataEntry::Describe(Type<QuestRunnerDataEntry>& type) {
  // The field names below are the keys of the stored data, and some differ from what a reader
  // might expect, such as groupsId here. A renamed key would no longer match data written under
  // the old one.
  type.Namespace(kNamespace);
  type.Field("groupsId", &QuestRunnerDataEntry::groupsId).Field("questId", &QuestRunnerDataEntry::questId);
  type.Field("runnerId", &QuestRunnerDataEntry::runnerId).Field("blackboard", &QuestRunnerDataEntry::blackboard);
}

void QuestRunnerData::Describe(Type<QuestRunnerData>& type) {
  type.Namespace(kNamespace);
  type.Field("nextRunnerId", &QuestRunnerData::nextRunnerId)
      .Field("runnerDataEntries", &QuestRunnerData::runnerDataEntries);
}
HG_REGISTER(QuestRunnerData, BaseAbstractData)

QuestRunnerDataEntry* QuestRunnerData::FindEntry(std::uint64_t runnerId) {
  // The result points into the vector, so it must not be kept across an addition or a removal.
  const auto found = std::ranges::find(runnerDataEntries, runnerId, &QuestRunnerDataEntry::runnerId);
  return found == runnerDataEntries.end() ? nullptr : &*found;
}

void QuestRunnerData::AddUpdateEntry(QuestRunnerDataEntry entry) {
  // A known runner keeps its group and quest ids, and only its blackboard is replaced. Saving
  // runner 5 with "A", "A" and "B" adds an entry, changes nothing, then replaces the text, so
  // UpdateSelf runs twice.
  if (FindEntry(entry.runnerId)) {
    UpdateEntry(entry.runnerId, std::move(entry.blackboard));
  } else {
    runnerDataEntries.push_back(std::move(entry));
    UpdateSelf();
  }
}

void QuestRunnerData::UpdateEntry(std::uint64_t runnerId, std::string blackboard) {
  // An unknown number is ignored here; only AddUpdateEntry creates entries.
  QuestRunnerDataEntry* entry = FindEntry(runnerId);
  // Every save asks again, and most quests have not moved since the last.
  if (entry && entry->blackboard != blackboard) {
    entry->blackboard = std::move(blackboard);
    UpdateSelf();
  }
}

void QuestRunnerData::RemoveEntry(std::uint64_t runnerId) {
  std::erase_if(runnerDataEntries,
                [runnerId](const QuestRunnerDataEntry& entry) { return entry.runnerId == runnerId; });
  UpdateSelf();
}

void QuestHistoryDataEntry::Describe(Type<QuestHistoryDataEntry>& type) {
  type.Namespace(kNamespace);
  type.Field("groupId", &QuestHistoryDataEntry::groupId).Field("questId", &QuestHistoryDataEntry::questId);
  type.Field("generatedTimes", &QuestHistoryDataEntry::generatedTimes);
  type.Field("completedTime", &QuestHistoryDataEntry::completedTime);
}

void ActiveQuests::Describe(Type<ActiveQuests>& type) {
  type.Namespace(kNamespace);
  type.Field("groupId", &ActiveQuests::groupId).Field("questId", &ActiveQuests::questId);
}

void QuestHistoryData::Describe(Type<QuestHistoryData>& type) {
  type.Namespace(kNamespace);
  // The history entries use the same key as the runner entries above, but they belong to a
  // different type.
  type.Field("runnerDataEntries", &QuestHistoryData::_entries);
  type.Field("currentQuestTags", &QuestHistoryData::_currentQuestTags)
      .Field("activeQuests", &QuestHistoryData::_activeQuests);
}
HG_REGISTER(QuestHistoryData, BaseAbstractData)

const QuestHistoryDataEntry* QuestHistoryData::FindEntry(const std::string& groupId, const std::string& questId) const {
  const auto found = std::ranges::find_if(_entries, [&](const QuestHistoryDataEntry& entry) {
    return entry.groupId == groupId && entry.questId == questId;
  });
  return found == _entries.end() ? nullptr : &*found;
}

QuestHistoryDataEntry& QuestHistoryData::EntryFor(const std::string& groupId, const std::string& questId) {
  const QuestHistoryDataEntry* known = FindEntry(groupId, questId);
  // The cast only removes the const that FindEntry added, as this method is not const itself. A
  // quest met for the first time gets its entry here, which may move the others, so the returned
  // reference is for immediate use.
  return known ? const_cast<QuestHistoryDataEntry&>(*known) : _entries.emplace_back(groupId, questId);
}

void QuestHistoryData::RecordQuestGenerated(const std::string& groupId, const std::string& questId) {
  if (groupId.empty() || questId.empty()) {
    LogWarning("Cannot record quest generation with empty group or quest ID");
    return;
  }
  // This counts the start only; marking the quest as active is left to AddActiveQuest.
  ++EntryFor(groupId, questId).generatedTimes;
  UpdateSelf();
}

void QuestHistoryData::RecordQuestCompleted(const std::string& groupId, const std::string& questId) {
  if (groupId.empty() || questId.empty()) {
    LogWarning("Cannot record quest completion with empty group or quest ID");
    return;
  }
  ++EntryFor(groupId, questId).completedTime;
  // Completing a quest also ends its active state, and RemoveActiveQuest makes the UpdateSelf call
  // for both changes.
  RemoveActiveQuest(groupId, questId);
}

int QuestHistoryData::GetQuestGeneratedTimes(const std::string& groupId, const std::string& questId) const {
  const QuestHistoryDataEntry* entry = FindEntry(groupId, questId);
  // No entry means the quest has never been counted, so lookups return 0 and do not create one.
  return entry ? entry->generatedTimes : 0;
}

int QuestHistoryData::GetQuestCompletedTime(const std::string& groupId, const std::string& questId) const {
  const QuestHistoryDataEntry* entry = FindEntry(groupId, questId);
  return entry ? entry->completedTime : 0;
}

void QuestHistoryData::AddActiveQuest(const std::string& groupId, const std::string& questId) {
  if (groupId.empty() || questId.empty()) {
    LogWarning("Cannot add active quest with empty group or quest ID");
    return;
  }
  _activeQuests.insert({groupId, questId});
  UpdateSelf();
}

void QuestHistoryData::RemoveActiveQuest(const std::string& groupId, const std::string& questId) {
  // Activations are not counted: a quest added twice is inactive after one removal. Removing one
  // that is not active does no harm.
  _activeQuests.erase({groupId, questId});
  UpdateSelf();
}

bool QuestHistoryData::IsQuestActive(const std::string& groupId, const std::string& questId) const {
  return _activeQuests.contains({groupId, questId});
}

void QuestHistoryData::ClearActiveQuests() {
  // The counts in the entries stay, so repeat limits still hold afterwards.
  _activeQuests.clear();
  UpdateSelf();
}

void QuestHistoryData::AddQuestTags(const std::vector<std::string>& tags) {
  for (const std::string& tag : tags) {
    // Empty tags in a list are skipped silently, while AddQuestTag warns about one that is passed
    // to it directly.
    if (!tag.empty()) {
      AddQuestTag(tag);
    }
  }
}

void QuestHistoryData::AddQuestTag(const std::string& tag) {
  if (tag.empty()) {
    LogWarning("Cannot add empty quest tag");
    return;
  }
  _currentQuestTags.insert(tag);
  UpdateSelf();
}

void QuestHistoryData::RemoveQuestTags(const std::vector<std::string>& tags) {
  for (const std::string& tag : tags) {
    _currentQuestTags.erase(tag);
  }
  // One call covers the whole list, whereas adding a list calls UpdateSelf for each tag.
  UpdateSelf();
}

bool QuestHistoryData::CheckTags(const std::vector<std::string>& tags) const {
  // One held tag is enough, and an empty list asks for nothing and passes. With only "a" held, the
  // list "a", "b" passes and the list "b" fails.
  return tags.empty() ||
         std::ranges::any_of(tags, [this](const std::string& tag) { return _currentQuestTags.contains(tag); });
}

void QuestHistoryData::ClearQuestTags() {
  _currentQuestTags.clear();
  UpdateSelf();
}

QuestHistoryData& QuestHistory() {
  // The data is created on first use, so callers get a reference even before anything has been
  // recorded.
  return *Service<IDataManager>()->GetOrCreateData<QuestHistoryData>();
}

std::vector<std::string> FindQuestFaults() {
  std::vector<std::string> faults;
  const QuestHistoryData& history = QuestHistory();
  const QuestRunnerData& running = *Service<IDataManager>()->GetOrCreateData<QuestRunnerData>();
  std::set<std::uint64_t> numbers;
  std::set<std::pair<std::string, std::string>> quests;
  for (const QuestRunnerDataEntry& entry : running.runnerDataEntries) {
    const std::string name = fmt::format("{}/{}", entry.groupsId, entry.questId);
    // Valid numbers run from 1 to nextRunnerId - 1: with 4 as the next, 1 to 3 pass, while 0 and 4
    // are reported. The insertion stands first in the condition so that every number is
    // remembered, even one that fails the other tests.
    if (!numbers.insert(entry.runnerId).second || entry.runnerId == 0 || entry.runnerId >= running.nextRunnerId) {
      faults.push_back(fmt::format("The quest {} runs as number {}, which is taken or not given out ({} is next).",
                                   name, entry.runnerId, running.nextRunnerId));
    }
    // The first runner of a quest passes and each further one is reported, so three runners of one
    // quest give two messages.
    if (!quests.emplace(entry.groupsId, entry.questId).second) {
      faults.push_back(fmt::format("The quest {} runs twice.", name));
    }
    if (!history.IsQuestActive(entry.groupsId, entry.questId)) {
      faults.push_back(fmt::format("The quest {} runs, but its history has it inactive.", name));
    }
  }
  for (const QuestHistoryDataEntry& entry : history.Entries()) {
    // Equal counts are fine, as each start can be completed once; 2 completions from 1 start are
    // reported.
    if (entry.completedTime > entry.generatedTimes) {
      faults.push_back(fmt::format("The quest {}/{} is completed {} times, but started {}.", entry.groupId,
                                   entry.questId, entry.completedTime, entry.generatedTimes));
    }
  }
  // An empty list means that none of these checks found anything.
  return faults;
}

}  // namespace hg
