#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/quests/prerequisites.h"

namespace hg {

class StateGraph;

class PoolQuest : public Asset {
 public:
  static void Describe(Type<PoolQuest>& type);

  // Written by its group.
  std::string groupId;
  std::string Id;
  std::shared_ptr<StateGraph> fsm;
  // Held while it runs.
  std::vector<std::string> tags;
};

// Starts only when something asks for it.
class WorldControledPoolQuest final : public PoolQuest {};

enum class QuestTimeType { Daily, Weekly, Monthly, Yearly };
HG_ENUM(QuestTimeType, Daily, Weekly, Monthly, Yearly)

enum class RepeatType { CountedGenerated, CountedCompleted, Infinitly };
HG_ENUM(RepeatType, CountedGenerated, CountedCompleted, Infinitly)

// May also be started by the yearly quest line.
class GeneratedPoolQuest final : public PoolQuest {
 public:
  static void Describe(Type<GeneratedPoolQuest>& type);

  // Its priority now, or QuestPrerequest::kUnavailable.
  int CheckQuestAvailability(const QuestHistoryData& history) const;

  // Its cost in the period's budget.
  int QuestPoint = 0;
  QuestTimeType timeType = QuestTimeType::Daily;
  RepeatType repeatType = RepeatType::CountedGenerated;
  int repeatCount = 1;
  QuestPrerequest prerequest;
};

using GeneratedQuests = std::vector<std::shared_ptr<GeneratedPoolQuest>>;

struct PoolQuestGroup {
  static void Describe(Type<PoolQuestGroup>& type);
  void Init();

  std::string GroupId;
  std::vector<std::shared_ptr<WorldControledPoolQuest>> worldControledPoolQuests;
  GeneratedQuests generatedPoolQuests;
};

// Every quest that the game can run.
class QuestPool final : public Asset {
 public:
  static constexpr char kPath[] = "Quest System/Quest Pool";

  static void Describe(Type<QuestPool>& type);

  // Null when there is none.
  std::shared_ptr<PoolQuest> FindQuest(std::string_view groupId, std::string_view questId) const;
  GeneratedQuests QuestsOf(QuestTimeType timeType) const;

 private:
  void Init();

  std::vector<PoolQuestGroup> _poolQuestGroups;
};

}  // namespace hg
