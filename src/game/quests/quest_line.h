#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/core/time/game_clock.h"
#include "game/quests/quest_pool.h"

namespace hg {

class QuestRunnerGenerator;

// A quest that is due on a day.
struct FixedQuest {
  static void Describe(Type<FixedQuest>& type);

  DateTime date;
  std::string groupId;
  std::string questId;
};

struct TimePeriodData {
  static void Describe(Type<TimePeriodData>& type);

  // The period's first day.
  DateTime time;
  int totalRandomEventPoint = 0;
};

// The quest points that each day, week and month of a year may spend.
class YearlyQuestLineData final : public Asset {
 public:
  static void Describe(Type<YearlyQuestLineData>& type);

  // Draws every budget from its range, the top excluded. The same year always gets the same budgets.
  void GenerateDatas();
  // None when the period is missing from the data.
  std::optional<int> BudgetAt(QuestTimeType kind, DateTime time) const;

  int year = 0;
  int totalRandomQuestPoint = 0;
  std::vector<TimePeriodData> mounthlyQuestDatas;
  std::vector<TimePeriodData> weeklyQuestDatas;
  std::vector<TimePeriodData> dailyQuestDatas;
  Vec2i yearlyQuestPoints{0, 3};
  Vec2i mounthlyQuestPoints{0, 3};
  Vec2i weeklyQuestPoints{0, 3};
  Vec2i dailyQuestPoints{0, 3};
};

class PlayerQuestLineData final : public Asset {
 public:
  static constexpr char kPath[] = "Quest System/Generator/Player Timeline";

  static void Describe(Type<PlayerQuestLineData>& type);

  std::vector<FixedQuest> fixedQuest;
  // A year that lists no periods has them generated when it begins.
  std::vector<std::shared_ptr<YearlyQuestLineData>> inGameYears;
};

// The Monday on or before the time.
DateTime GetStartOfWeek(DateTime time);

// Starts each fixed quest once, at the first new day on or after its date.
class FixedEventHandler final : public Object, public ITimeSubscriber {
 public:
  FixedEventHandler(std::shared_ptr<PlayerQuestLineData> data, QuestRunnerGenerator& generator);
  void UpdateTime(DateTime time) override;

 private:
  std::shared_ptr<PlayerQuestLineData> _data;
  QuestRunnerGenerator& _runnerGenerator;
};

// Starts the best generated quests of each kind whenever that kind's period changes, within the period's budget.
class YearlyQuestLineController {
 public:
  struct AvailableQuest {
    std::shared_ptr<GeneratedPoolQuest> quest;
    int priority = 0;
  };

  YearlyQuestLineController(std::shared_ptr<YearlyQuestLineData> year, QuestRunnerGenerator& generator);

  // The first report counts as a change of every kind.
  void UpdateTime(DateTime time);
  // The highest priority first.
  std::vector<AvailableQuest> EvaluateQuests(QuestTimeType kind) const;

 private:
  void StartQuests(QuestTimeType kind, int pointLimit) const;

  std::shared_ptr<YearlyQuestLineData> _gameYearQuestData;
  QuestRunnerGenerator& _runnerGenerator;
  // By kind, the first day of the period last evaluated.
  std::array<DateTime, 4> _lastEvaluation;
};

// The quests that the calendar starts, for as long as this object lives.
class PlayerQuestLineController final : public Object, public ITimeSubscriber {
 public:
  explicit PlayerQuestLineController(QuestRunnerGenerator& generator);
  void UpdateTime(DateTime time) override;

 private:
  void StartNewYearQuestLine();

  QuestRunnerGenerator& _runnerGenerator;
  std::shared_ptr<PlayerQuestLineData> _data;
  FixedEventHandler _fixedEventHandler;
  int _currentYear = 0;
  // Absent in a year that the timeline does not cover.
  std::optional<YearlyQuestLineController> _currentYearController;
};

}  // namespace hg
