/*
 * Starts quests as game days pass, in two ways. FixedEventHandler starts the quests with a set
 * date and remembers the last day it handled in the data container. YearlyQuestLineController
 * picks quests from the generated pool, once for each new day, week, month and year, within a
 * point budget from the year's asset. PlayerQuestLineController owns both, passes the time to the
 * yearly one and replaces it when the year changes.
 */
#include "game/quests/quest_line.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "game/core/data/data_container.h"
#include "game/quests/quest_runner.h"

namespace hg {
namespace {

// By QuestTimeType.
constexpr std::array kMaxQuestsToStart = {2, 3, 2, 1};

constexpr char kContainer[] = "QuestSystem";
// Under another key the stored date would read as the minimum date, and every dated quest up to
// today would be due again.
constexpr char kLastFixedEventDate[] = "LastFixedEventDate";

// Reduces a time to a key that is equal for all times in the same period. Wednesday 15 May 2024
// 14:30 gives 15 May for Daily, Monday 13 May for Weekly, 1 May for Monthly and 1 January for
// Yearly.
DateTime StartOfPeriod(QuestTimeType kind, DateTime time) {
  switch (kind) {
    case QuestTimeType::Daily:
      return time.Date();
    case QuestTimeType::Weekly:
      return GetStartOfWeek(time);
    case QuestTimeType::Monthly:
      return {time.Year(), time.Month(), 1};
    case QuestTimeType::Yearly:
      break;
  }
  return {time.Year(), 1, 1};
}

}  // namespace

DateTime GetStartOfWeek(DateTime time) {
  // Weeks start on Monday, while DayOfWeek counts from Sunday as 0. Wednesday gives (3 + 6) % 7 =
  // 2 days back, Monday 0 and Sunday 6.
  return time.Date().AddDays(-((static_cast<int>(time.DayOfWeek()) + 6) % 7));
}

void FixedQuest::Describe(Type<FixedQuest>& type) {
  type.Field("date", &FixedQuest::date).Field("groupId", &FixedQuest::groupId).Field("questId", &FixedQuest::questId);
}

void TimePeriodData::Describe(Type<TimePeriodData>& type) {
  type.Field("time", &TimePeriodData::time).Field("points", &TimePeriodData::totalRandomEventPoint);
}

void YearlyQuestLineData::Describe(Type<YearlyQuestLineData>& type) {
  using Self = YearlyQuestLineData;
  type.Field("year", &Self::year).Field("points", &Self::totalRandomQuestPoint);
  type.Field("months", &Self::mounthlyQuestDatas)
      .Field("weeks", &Self::weeklyQuestDatas)
      .Field("days", &Self::dailyQuestDatas);
  type.Field("yearlyPoints", &Self::yearlyQuestPoints).Field("monthlyPoints", &Self::mounthlyQuestPoints);
  type.Field("weeklyPoints", &Self::weeklyQuestPoints).Field("dailyPoints", &Self::dailyQuestPoints);
}
HG_REGISTER(YearlyQuestLineData, Asset)

void YearlyQuestLineData::GenerateDatas() {
  // Seeded with the year, so the same year and ranges draw the same budgets again. This depends on
  // the order of the draws: an extra one in between would shift all that follow.
  Random random(static_cast<std::uint64_t>(year));
  const auto draw = [&random](Vec2i range) { return random.Range(range.x, range.y); };
  totalRandomQuestPoint = draw(yearlyQuestPoints);
  for (int month = 1; month <= 12; ++month) {
    // Entries are appended, so the lists must be empty on entry; StartNewYearQuestLine checks
    // that.
    mounthlyQuestDatas.push_back({DateTime(year, month, 1), draw(mounthlyQuestPoints)});
  }
  for (DateTime day(year, 1, 1); day.Year() == year; day = day.AddDays(1)) {
    // A week belongs to the year of its Monday. Days before the first Monday have no entry here: 1
    // January 2023 was a Sunday, so its week is not in the list for 2023.
    if (day.DayOfWeek() == DayOfWeek::Monday) {
      weeklyQuestDatas.push_back({day, draw(weeklyQuestPoints)});
    }
    dailyQuestDatas.push_back({day, draw(dailyQuestPoints)});
  }
}

std::optional<int> YearlyQuestLineData::BudgetAt(QuestTimeType kind, DateTime time) const {
  if (kind == QuestTimeType::Yearly) {
    // The time is not looked at, because this object covers a single year.
    return totalRandomQuestPoint;
  }
  // Indexed by the kind, so the order must follow QuestTimeType. Yearly has no list and must have
  // returned above.
  const std::vector<TimePeriodData>* lists[] = {&dailyQuestDatas, &weeklyQuestDatas, &mounthlyQuestDatas};
  for (const TimePeriodData& period : *lists[static_cast<int>(kind)]) {
    // Both sides are reduced to their period, so an entry dated anywhere in a month serves the
    // whole month. The first match wins.
    if (StartOfPeriod(kind, period.time) == StartOfPeriod(kind, time)) {
      return period.totalRandomEventPoint;
    }
  }
  // No entry means that no quests are started for the period. A budget of 0 would still admit a
  // quest that costs nothing.
  return std::nullopt;
}

void PlayerQuestLineData::Describe(Type<PlayerQuestLineData>& type) {
  type.Field("fixedQuests", &PlayerQuestLineData::fixedQuest).Field("years", &PlayerQuestLineData::inGameYears);
}
HG_REGISTER(PlayerQuestLineData, Asset)

FixedEventHandler::FixedEventHandler(std::shared_ptr<PlayerQuestLineData> data, QuestRunnerGenerator& generator)
    : _data(std::move(data)), _runnerGenerator(generator) {
  GameClock()->Subscribe(this, TimeChangeTypes::Day, true);
}

void FixedEventHandler::UpdateTime(DateTime time) {
  const auto containers = Service<IDataContainerManager>();
  const DateTime last = containers->GetDateTimeData(kContainer, kLastFixedEventDate, DateTime::MinValue());
  // Stored first, because a quest may move the clock as it starts. A clock set back must not repeat a day.
  containers->SetData(kContainer, kLastFixedEventDate, std::max(last, time.Date()));
  for (const FixedQuest& quest : _data->fixedQuest) {
    // Days skipped by the clock are caught up: with 3 March stored and 6 March now, quests dated
    // the 4th, 5th and 6th are due, and the 3rd is not repeated.
    if (quest.date.Date() <= last || quest.date.Date() > time) {
      continue;
    }
    // One that still runs from its last date, its moment passed over by the clock, goes on rather than run twice.
    if (QuestHistory().IsQuestActive(quest.groupId, quest.questId)) {
      LogInfo("The dated quest {}/{} is still running, and is not started again.", quest.groupId, quest.questId);
      continue;
    }
    _runnerGenerator.StartQuest(quest.groupId, quest.questId);
  }
}

YearlyQuestLineController::YearlyQuestLineController(std::shared_ptr<YearlyQuestLineData> year,
                                                     QuestRunnerGenerator& generator)
    : _gameYearQuestData(std::move(year)), _runnerGenerator(generator) {}

void YearlyQuestLineController::UpdateTime(DateTime time) {
  for (const QuestTimeType kind : EnumValues<QuestTimeType>()) {
    const DateTime period = StartOfPeriod(kind, time);
    // Stores the new period and compares the old one in a single step. The period counts as
    // handled even if no quest starts, so it is not tried again the next day. From Tuesday to
    // Wednesday within a month only Daily runs.
    if (std::exchange(_lastEvaluation[static_cast<std::size_t>(kind)], period) == period) {
      continue;
    }
    if (const std::optional<int> budget = _gameYearQuestData->BudgetAt(kind, time)) {
      StartQuests(kind, *budget);
    }
  }
}

std::vector<YearlyQuestLineController::AvailableQuest> YearlyQuestLineController::EvaluateQuests(
    QuestTimeType kind) const {
  std::vector<AvailableQuest> available;
  for (const std::shared_ptr<GeneratedPoolQuest>& quest : _runnerGenerator.Pool().QuestsOf(kind)) {
    // A negative result means unavailable; 0 is a valid priority.
    if (const int priority = quest->CheckQuestAvailability(QuestHistory()); priority >= 0) {
      available.push_back({quest, priority});
    }
  }
  // Highest priority first. The stable sort keeps quests of equal priority in pool order.
  std::ranges::stable_sort(available, std::greater(), &AvailableQuest::priority);
  return available;
}

void YearlyQuestLineController::StartQuests(QuestTimeType kind, int pointLimit) const {
  int left = kMaxQuestsToStart[static_cast<std::size_t>(kind)];
  for (const auto& [quest, priority] : EvaluateQuests(kind)) {
    // StartQuest stands last because it acts: it is tried only if count and points allow. A quest
    // that is too dear is skipped, not the end of the search. With 10 points and two daily places,
    // costs of 6, 5 and 4 start the first and third.
    if (left > 0 && quest->QuestPoint <= pointLimit && _runnerGenerator.StartQuest(quest->groupId, quest->Id) != 0) {
      LogInfo("{} quest {}/{} started for {} of {} points", EnumName(kind), quest->groupId, quest->Id,
              quest->QuestPoint, pointLimit);
      // Points and places are used up only by quests that did start.
      pointLimit -= quest->QuestPoint;
      --left;
    }
  }
}

// The fixed event handler is built from _data, so _data must be declared before it in the class:
// members are initialised in declaration order.
PlayerQuestLineController::PlayerQuestLineController(QuestRunnerGenerator& generator)
    : _runnerGenerator(generator),
      _data(LoadRequired<PlayerQuestLineData>(PlayerQuestLineData::kPath)),
      _fixedEventHandler(_data, generator) {
  GameClock()->Subscribe(this, TimeChangeTypes::Day, true);
  StartNewYearQuestLine();
}

void PlayerQuestLineController::StartNewYearQuestLine() {
  _currentYear = GameTime().Year();
  // Cleared before the search, so in a year without an asset the old year's controller does not go
  // on starting quests.
  _currentYearController.reset();
  const auto year = std::ranges::find(_data->inGameYears, _currentYear, &YearlyQuestLineData::year);
  if (year == _data->inGameYears.end()) {
    return;
  }
  YearlyQuestLineData& line = **year;
  // An asset with any list already filled is kept as it is. This also stops a second visit to the
  // same year from appending its entries twice.
  if (line.dailyQuestDatas.empty() && line.weeklyQuestDatas.empty() && line.mounthlyQuestDatas.empty()) {
    line.GenerateDatas();
  }
  _currentYearController.emplace(*year, _runnerGenerator);
}

void PlayerQuestLineController::UpdateTime(DateTime time) {
  // A new year only takes over; its first quests start with the next day.
  if (time.Year() != _currentYear) {
    StartNewYearQuestLine();
  } else if (_currentYearController) {
    _currentYearController->UpdateTime(time);
  }
}

}  // namespace hg
