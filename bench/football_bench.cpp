#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/app_bootstrapper.h"
#include "engine/base/sandbox.h"
#include "engine/reflect/json.h"
#include "game/core/data/data_manager.h"
#include "game/core/game_flow.h"
#include "game/core/time/game_clock.h"
#include "game/football/football_system.h"
#include "game/football/league/league_logic.h"
#include "game/football/league/league_manager.h"
#include "game/football/league/league_runner.h"
#include "game/football/transfers/transfers.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

constexpr std::array kCareerRoots = {"InGameGeneralData",   "FootballerCollection", "TeamCollection",
                                     "LeagueCollection",    "CoachCollection",      "RelationshipCollection",
                                     "StatisticsCollection"};

// A career on the shipped world. The player is injured, so that his own fixtures need no stadium.
class Career {
 public:
  Career() : _context(_sandbox.Options()) {
    StartApplication().Forget();
    while (!FindService<IGamePlayFlowManager>() || !Service<IGamePlayFlowManager>()->IsCareerLoaded()) {
      _context.Step(0.1f);
    }
    FootballSystem().TransferManager().Transfer("TR-L1", "TR-16", 1);
    PlayerStat<InjuredStat>().SetBaseValue(true);
    PlayerStat<InjuredStat>().Reset();
    _context.Step(0.1f);
    _time = GameTime();
  }

  // Answers the slowest hour, in milliseconds.
  double PassHoursUntil(DateTime end) {
    auto& leagues = dynamic_cast<LeagueManager&>(FootballSystem().LeagueManager());
    std::chrono::duration<double, std::milli> slowest{0};
    for (; _time <= end; _time = _time.AddHours(1)) {
      const auto start = std::chrono::steady_clock::now();
      leagues.UpdateTime(_time);
      slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
    }
    return slowest.count();
  }

  // Passes the hours through the game's clock, to every subscriber, and runs the frames over which it tells them.
  // Answers the slowest hour with no day change and the slowest with one, in milliseconds. A day change saves the
  // career as the game does: every root is written out as text, and the files of those that changed are replaced and
  // flushed.
  std::pair<double, double> PassGameHours(int hours) {
    constexpr int kFramesPerHour = 12;
    std::chrono::duration<double, std::milli> slowest[2] = {};
    for (int hour = 0; hour < hours; ++hour) {
      const bool isNewDay = GameTime().AddHours(1).Date() != GameTime().Date();
      const auto start = std::chrono::steady_clock::now();
      GameClock()->PassTime(1, TimeChangeTypes::Hour);
      for (int frame = 0; frame < kFramesPerHour; ++frame) {
        _context.Step(1 / 60.f);
      }
      auto& record = slowest[isNewDay ? 1 : 0];
      record = std::max<std::chrono::duration<double, std::milli>>(record, std::chrono::steady_clock::now() - start);
    }
    return {slowest[0].count(), slowest[1].count()};
  }

  // Gives every file another write time, so that the next save takes none of them for the one it wrote.
  void TouchRootFiles() const {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(App().DataFolder())) {
      if (entry.path().extension() == ".json") {
        fs::last_write_time(entry.path(), entry.last_write_time() - std::chrono::seconds(1));
      }
    }
  }

  std::vector<std::string> WriteRoots() const {
    std::vector<std::string> texts;
    for (const char* id : kCareerRoots) {
      texts.push_back(ToJson(Service<IDataManager>()->FindGameData(id)));
    }
    return texts;
  }

 private:
  Sandbox _sandbox;
  Context _context;
  DateTime _time;
};

void SettleASeasonOfFixtures(benchmark::State& state) {
  const Career career;
  std::int64_t fixtures = 0;
  for (auto _ : state) {
    for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
      league->BasicHistory.emplace();
      for (const auto& [index, half] :
           FootballSystem().LeagueManager().GetLeagueRunner(league->Id)->CurrentSchedule()->Seasons) {
        BasicLeagueLogic logic(*league, half);
        fixtures += logic.GetNotPlayedMatchCount();
        logic.UpdateTime(half.EndDate);
      }
    }
  }
  state.SetItemsProcessed(fixtures);
}
BENCHMARK(SettleASeasonOfFixtures)->Unit(benchmark::kMillisecond);

void AYearOfLeagueHours(benchmark::State& state) {
  Career career;
  for (auto _ : state) {
    state.counters["slowest_hour_ms"] = career.PassHoursUntil(GameTime().AddYears(1));
  }
}
BENCHMARK(AYearOfLeagueHours)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same year as the player has it: every subscriber of the clock, and the frames between them.
void AYearOfGameHours(benchmark::State& state) {
  Career career;
  for (auto _ : state) {
    const auto [hour, dayChange] = career.PassGameHours(365 * 24);
    state.counters["slowest_hour_ms"] = hour;
    state.counters["slowest_day_change_ms"] = dayChange;
  }
}
BENCHMARK(AYearOfGameHours)->Iterations(1)->Unit(benchmark::kMillisecond);

void WriteAllRootsAtSeasonEnd(benchmark::State& state) {
  Career career;
  career.PassHoursUntil(PlayerLeague()->ImportantDate(LeagueState::kEnd));
  for (auto _ : state) {
    benchmark::DoNotOptimize(career.WriteRoots());
  }
}
BENCHMARK(WriteAllRootsAtSeasonEnd)->Unit(benchmark::kMillisecond);

// The whole save as the game makes it when every root has changed: every loaded root, its listeners, and every file
// written and flushed.
void SaveEverythingAtSeasonEnd(benchmark::State& state) {
  Career career;
  career.PassHoursUntil(PlayerLeague()->ImportantDate(LeagueState::kEnd));
  for (auto _ : state) {
    state.PauseTiming();
    career.TouchRootFiles();
    state.ResumeTiming();
    Service<IDataManager>()->SaveAllData();
  }
}
BENCHMARK(SaveEverythingAtSeasonEnd)->Unit(benchmark::kMillisecond);

void ReadAllRootsAtSeasonEnd(benchmark::State& state) {
  Career career;
  career.PassHoursUntil(PlayerLeague()->ImportantDate(LeagueState::kEnd));
  const std::vector<std::string> texts = career.WriteRoots();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      benchmark::DoNotOptimize(FromJson<std::shared_ptr<GameData>>(text));
    }
  }
}
BENCHMARK(ReadAllRootsAtSeasonEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
