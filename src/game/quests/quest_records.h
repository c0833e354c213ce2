#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/core/data/records.h"

namespace hg {

class QuestManagerData final : public GameData {
 public:
  static constexpr char kId[] = "QuestManagerData";

  QuestManagerData() : GameData(kId, SavePlace::Career) {}
};

struct QuestRunnerDataEntry {
  static void Describe(Type<QuestRunnerDataEntry>& type);

  std::string groupsId;
  std::string questId;
  std::uint64_t runnerId = 0;
  // The graph's variables as JSON.
  std::string blackboard;
};

// The quests that are running.
class QuestRunnerData final : public BaseAbstractData {
 public:
  static void Describe(Type<QuestRunnerData>& type);
  std::string RootID() const override { return QuestManagerData::kId; }

  // Null when there is none.
  QuestRunnerDataEntry* FindEntry(std::uint64_t runnerId);
  void AddUpdateEntry(QuestRunnerDataEntry entry);
  void UpdateEntry(std::uint64_t runnerId, std::string blackboard);
  void RemoveEntry(std::uint64_t runnerId);

  // 0 never names a runner.
  std::uint64_t nextRunnerId = 1;
  std::vector<QuestRunnerDataEntry> runnerDataEntries;
};

struct QuestHistoryDataEntry {
  static void Describe(Type<QuestHistoryDataEntry>& type);

  std::string groupId;
  std::string questId;
  // Starts; a quest restored by a load is not started again.
  int generatedTimes = 0;
  int completedTime = 0;
};

struct ActiveQuests {
  static void Describe(Type<ActiveQuests>& type);
  auto operator<=>(const ActiveQuests&) const = default;

  std::string groupId;
  std::string questId;
};

// The career's memory of its quests.
class QuestHistoryData final : public BaseAbstractData {
 public:
  static void Describe(Type<QuestHistoryData>& type);
  std::string RootID() const override { return QuestManagerData::kId; }

  void RecordQuestGenerated(const std::string& groupId, const std::string& questId);
  void RecordQuestCompleted(const std::string& groupId, const std::string& questId);
  const QuestHistoryDataEntry* FindEntry(const std::string& groupId, const std::string& questId) const;
  int GetQuestGeneratedTimes(const std::string& groupId, const std::string& questId) const;
  int GetQuestCompletedTime(const std::string& groupId, const std::string& questId) const;

  void AddActiveQuest(const std::string& groupId, const std::string& questId);
  void RemoveActiveQuest(const std::string& groupId, const std::string& questId);
  bool IsQuestActive(const std::string& groupId, const std::string& questId) const;
  void ClearActiveQuests();

  void AddQuestTags(const std::vector<std::string>& tags);
  void RemoveQuestTags(const std::vector<std::string>& tags);
  void AddQuestTag(const std::string& tag);
  void RemoveQuestTag(const std::string& tag) { RemoveQuestTags({tag}); }
  // True for no tags at all, or when one of them is held.
  bool CheckTags(const std::vector<std::string>& tags) const;
  bool CheckTags(const std::string& tag) const { return tag.empty() || _currentQuestTags.contains(tag); }
  void ClearQuestTags();
  const std::vector<QuestHistoryDataEntry>& Entries() const { return _entries; }

 private:
  QuestHistoryDataEntry& EntryFor(const std::string& groupId, const std::string& questId);

  std::vector<QuestHistoryDataEntry> _entries;
  std::set<std::string> _currentQuestTags;
  std::set<ActiveQuests> _activeQuests;
};

// The loaded career's, created at first use.
QuestHistoryData& QuestHistory();

// What does not hold in the loaded career's quests: a quest with two runners or with a runner and not active, a
// runner's number taken twice or not yet given out, a quest completed more often than started. Empty when all holds.
std::vector<std::string> FindQuestFaults();

}  // namespace hg
