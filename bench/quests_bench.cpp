#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>

#include "app/app_bootstrapper.h"
#include "engine/base/build_info.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "game/core/data/data_manager.h"
#include "game/core/game_flow.h"
#include "game/core/quests.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// An errand that comes round every day: it waits for the next day under a deadline a year away, keeps the calendar
// free for an hour meanwhile and waits for a signal, then counts the visit, is paid a coin for it and waits again.
constexpr char kErrand[] = R"(
$type: StateGraph
variables: {visits: 0, fresh: true, deadline: {DateTime: }}
states:
  wait:
    $type: QuestStepNode
    totalTime: {noTimeLimit: false, days: 400}
    isFirstEnter: $fresh
    deadLine_rt: $deadline
    onEnter: [IngameTimeWrapperTask: {timeData: {type: Add, addTime: {days: 1}}}]
    onUpdate:
      - CalenderBlockerTask: {lockDateEndTime: [{timeType: Hour, amount: 1}], endBlockerAction: $release}
      - SignalWrapperTask: {groupId: League, signal: MatchWin}
    transitions:
      - {to: count, when: {IngameDateTimeChecker: {dateTime: [{timeType: Day, amount: 1}]}}}
  count:
    actions: [IncreaseIntTask: $visits, EarnMoneyTask: {Amount: 1, Description: Bench/Visit}]
    transitions: [wait]
)";

constexpr int kQuests = 20;
constexpr int kMostFramesPerHour = 600;

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

// A career on the shipped world with `quests` errands running, the player injured so that his fixtures need no
// stadium. It adds up the CPU that the game spends while it saves, to be taken away from the day changes.
class QuestCareer {
 public:
  explicit QuestCareer(int quests) : _context(Options()) {
    StartApplication().Forget();
    while (!FindService<IGamePlayFlowManager>() || !Service<IGamePlayFlowManager>()->IsCareerLoaded()) {
      _context.Step(0.1f);
    }
    PlayerStat<InjuredStat>().SetBaseValue(true);
    PlayerStat<InjuredStat>().Reset();
    for (int quest = 0; quest < quests; ++quest) {
      if (Service<IQuestManager>()->StartQuest("Bench", "Errand") == 0) {
        Fail("The errand did not start.");
      }
    }
    SaveEvents().SaveStarted.Subscribe(&_scope, [this] { _saveStart = ThreadCpuMilliseconds(); });
    SaveEvents().SaveCompleted.Subscribe(&_scope, [this] { _saving += ThreadCpuMilliseconds() - _saveStart; });
    _context.Step(0.1f);
  }

  // The CPU of each day change over that many days, from the hour that crosses midnight until the clock has told all
  // its subscribers, over as many frames as that takes, the save taken away. The clock itself stands still, so that
  // only the hours passed here count.
  std::vector<double> DayChanges(int days) {
    GameClock()->PauseTime();
    std::vector<double> dayChanges;
    while (static_cast<int>(dayChanges.size()) < days) {
      const bool isNewDay = GameTime().AddHours(1).Date() != GameTime().Date();
      _saving = 0;
      const double start = ThreadCpuMilliseconds();
      GameClock()->PassTime(1, TimeChangeTypes::Hour);
      for (int frame = 0; frame < kMostFramesPerHour && GameClock()->IsDelivering(); ++frame) {
        _context.Step(1 / 60.f);
      }
      if (isNewDay) {
        dayChanges.push_back(ThreadCpuMilliseconds() - start - _saving);
      }
    }
    return dayChanges;
  }

 private:
  // The shipped pool, whose quest line runs as in the game, with the errand's group added at its end.
  ContextOptions Options() const {
    ContextOptions options = _sandbox.Options();
    const std::filesystem::path pool = "resources/Quest System/Quest Pool.yaml";
    const std::filesystem::path content = _sandbox.Folder() / "bench_content";
    std::filesystem::create_directories(content / pool.parent_path());
    WriteFileAtomically(content / "resources/bench_errand.yaml", kErrand);
    WriteFileAtomically(content / pool, ReadFile(BuildInfo::SourceFolder() / "content" / pool) +
                                            "\n  - {id: Bench, onRequest: [{id: Errand, fsm: bench_errand}]}\n");
    options.contentFolders.push_back(content);
    return options;
  }

  Sandbox _sandbox;
  Context _context;
  Scope _scope;
  double _saveStart = 0;
  double _saving = 0;
};

void ReportDayChanges(benchmark::State& state, int quests) {
  QuestCareer career(quests);
  for (auto _ : state) {
    const std::vector<double> dayChanges = career.DayChanges(60);
    state.counters[quests > 0 ? "day_change_cpu_median_ms<=1" : "day_change_cpu_median_ms"] =
        Percentile(dayChanges, 50);
    state.counters["day_change_cpu_p90_ms"] = Percentile(dayChanges, 90);
    state.counters["slowest_day_change_cpu_ms"] = std::ranges::max(dayChanges);
  }
  const auto logs =
      Service<IFinanceManager>()->GetMoneyTransactionLogs(TransactionTopic::All, 100'000, 0, TransactionType::All);
  state.counters["errand_visits"] =
      static_cast<double>(std::ranges::count(logs, "Bench/Visit", &MoneyTransactionLog::Description));
}

// Sixty day changes of a career with twenty errands running, and beside it the same without them.
void DayChangeWithTwentyQuests(benchmark::State& state) {
  ReportDayChanges(state, kQuests);
}
BENCHMARK(DayChangeWithTwentyQuests)->Iterations(1)->Unit(benchmark::kMillisecond);

void DayChangeWithoutQuests(benchmark::State& state) {
  ReportDayChanges(state, 0);
}
BENCHMARK(DayChangeWithoutQuests)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
