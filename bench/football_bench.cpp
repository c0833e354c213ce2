#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <simdjson.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/app_bootstrapper.h"
#include "bench/figures.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "engine/reflect/json.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/save_storage.h"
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
  // Answers the slowest hour with no day change, in milliseconds, and every day change. A day change saves the career
  // as the game does.
  std::pair<double, std::vector<double>> PassGameHours(int hours) {
    constexpr int kFramesPerHour = 12;
    double slowestHour = 0;
    std::vector<double> dayChanges;
    for (int hour = 0; hour < hours; ++hour) {
      const bool isNewDay = GameTime().AddHours(1).Date() != GameTime().Date();
      const auto start = std::chrono::steady_clock::now();
      GameClock()->PassTime(1, TimeChangeTypes::Hour);
      for (int frame = 0; frame < kFramesPerHour; ++frame) {
        _context.Step(1 / 60.f);
      }
      const double milliseconds =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (isNewDay) {
        dayChanges.push_back(milliseconds);
      } else {
        slowestHour = std::max(slowestHour, milliseconds);
      }
    }
    return {slowestHour, dayChanges};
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
  state.counters["fixtures_per_s>=100000"] =
      benchmark::Counter(static_cast<double>(fixtures), benchmark::Counter::kIsRate);
}
BENCHMARK(SettleASeasonOfFixtures)->Unit(benchmark::kMillisecond);

void AYearOfLeagueHours(benchmark::State& state) {
  Career career;
  for (auto _ : state) {
    state.counters["slowest_hour_ms<=8"] = career.PassHoursUntil(GameTime().AddYears(1));
  }
}
BENCHMARK(AYearOfLeagueHours)->Iterations(1)->Unit(benchmark::kMillisecond);

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

// A season of every league, which is what a year settles.
std::int64_t FixturesOfAYear() {
  std::int64_t fixtures = 0;
  for (const std::shared_ptr<LeagueData>& league : FootballDatabase().LeagueTable->Leagues) {
    const auto clubs = static_cast<std::int64_t>(league->Teams.size());
    fixtures += clubs * (clubs - 1);
  }
  return fixtures;
}

// The CPU that this thread has used, in seconds.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The same year as the player has it: every subscriber of the clock, and the frames between them, until its last save
// is on the disk. Beside its time, the main thread's CPU over it: what is left is waiting.
void AYearOfGameHours(benchmark::State& state) {
  Career career;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    const auto [hour, dayChanges] = career.PassGameHours(365 * 24);
    Service<ISaveLoadManager>()->FinishWriting();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["main_thread_cpu_s"] = ThreadCpuSeconds() - cpuStart;
    state.counters["x_main_thread_cpu<=1.2"] = seconds / (ThreadCpuSeconds() - cpuStart);
    state.counters["slowest_hour_ms<=8"] = hour;
    state.counters["day_change_median_ms<=10"] = Percentile(dayChanges, 50);
    state.counters["day_change_p99_ms<=20"] = Percentile(dayChanges, 99);
    state.counters["slowest_day_change_ms"] = std::ranges::max(dayChanges);
    state.counters["fixtures_per_s>=6000"] = static_cast<double>(FixturesOfAYear()) / seconds;
  }
}
BENCHMARK(AYearOfGameHours)->Iterations(1)->Unit(benchmark::kMillisecond);
void WriteAllRootsAtSeasonEnd(benchmark::State& state) {
  Career career;
  career.PassHoursUntil(PlayerLeague()->ImportantDate(LeagueState::kEnd));
  for (auto _ : state) {
    benchmark::DoNotOptimize(career.WriteRoots());
  }
  // A save apart from the disk's flush.
  state.counters["ms<=80"] = MillisecondsAnIteration();
}
BENCHMARK(WriteAllRootsAtSeasonEnd)->Unit(benchmark::kMillisecond);

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SyncDiskOf(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    syncfs(descriptor);
    close(descriptor);
  }
}

// The least that a save of these files costs: their bytes written afresh, each file flushed, no more.
class PlainWrites {
 public:
  // Copies the save files under `from`; writes them under `to`.
  PlainWrites(const std::filesystem::path& from, std::filesystem::path to) : _folder(std::move(to)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
      if (entry.path().extension() == ".json") {
        _files.emplace_back(entry.path().filename(), ReadFile(entry.path()));
      }
    }
    std::filesystem::create_directories(_folder);
  }

  std::size_t Count() const { return _files.size(); }

  void Write() const {
    std::vector<int> descriptors;
    for (const auto& [name, bytes] : _files) {
      const int descriptor = open((_folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (descriptor < 0 || write(descriptor, bytes.data(), bytes.size()) != std::ssize(bytes)) {
        Fail("Could not write {}.", name.string());
      }
      descriptors.push_back(descriptor);
    }
    for (const int descriptor : descriptors) {
      fsync(descriptor);
      close(descriptor);
    }
  }

 private:
  std::filesystem::path _folder;
  std::vector<std::pair<std::filesystem::path, std::string>> _files;
};

// The whole save as the game makes it when every root has changed: every loaded root, its listeners, and every file
// written and flushed. Beside it, taking turns with it, the same bytes written and flushed plainly.
void SaveEverythingAtSeasonEnd(benchmark::State& state) {
  Career career;
  career.PassHoursUntil(PlayerLeague()->ImportantDate(LeagueState::kEnd));
  Service<IDataManager>()->SaveAllData();
  Service<ISaveLoadManager>()->FinishWriting();
  const PlainWrites limit(App().DataFolder(), App().DataFolder().parent_path() / "plain");
  double saving = 0;
  double writing = 0;
  for (auto _ : state) {
    state.PauseTiming();
    career.TouchRootFiles();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    Service<IDataManager>()->SaveAllData();
    Service<ISaveLoadManager>()->FinishWriting();
    saving += MillisecondsSince(start);
    state.PauseTiming();
    // The old backups that the save lets go of are freed meanwhile, on the same disk, whose record of it the plain
    // writes' first flush would otherwise write out.
    FreedLater::WaitForAll();
    SyncDiskOf(App().DataFolder());
    const auto plainStart = std::chrono::steady_clock::now();
    limit.Write();
    writing += MillisecondsSince(plainStart);
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(limit.Count());
  state.counters["plain_write_ms"] = writing / static_cast<double>(state.iterations());
  state.counters["x_plain_write<=1.3"] = saving / writing;
}
BENCHMARK(SaveEverythingAtSeasonEnd)->Unit(benchmark::kMillisecond);

// Every career root read from its text, as a load reads them. Beside it, taking turns with it, simdjson's own parse of
// the same texts, into its own values.
void ReadAllRootsAtSeasonEnd(benchmark::State& state) {
  Career career;
  career.PassHoursUntil(PlayerLeague()->ImportantDate(LeagueState::kEnd));
  // Each text with the room after it that ReadFile leaves, as a load has them.
  std::vector<std::string> texts;
  for (const std::string& written : career.WriteRoots()) {
    texts.emplace_back().reserve(written.size() + kReadAheadBytes);
    texts.back() = written;
  }
  std::vector<simdjson::padded_string> padded(texts.begin(), texts.end());
  simdjson::dom::parser parser;
  // A load reads the roots in a row, with one parser, as the comparison does.
  JsonParser reader;
  double reading = 0;
  double parsing = 0;
  for (auto _ : state) {
    std::vector<std::shared_ptr<GameData>> roots;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& text : texts) {
      roots.push_back(FromJson<std::shared_ptr<GameData>>(text, "JSON", reader));
    }
    reading += MillisecondsSince(start);
    state.PauseTiming();
    // A load keeps what it read: letting it go is no part of it.
    roots.clear();
    const auto parseStart = std::chrono::steady_clock::now();
    for (const simdjson::padded_string& text : padded) {
      simdjson::dom::element root;
      if (parser.parse(text).get(root) != simdjson::SUCCESS) {
        state.SkipWithError("simdjson refused a root.");
        return;
      }
      benchmark::DoNotOptimize(root);
    }
    parsing += MillisecondsSince(parseStart);
    state.ResumeTiming();
  }
  state.counters["simdjson_ms"] = parsing / static_cast<double>(state.iterations());
  state.counters["x_simdjson<=3"] = reading / parsing;
  state.counters["ms<=200"] = MillisecondsAnIteration();
}
BENCHMARK(ReadAllRootsAtSeasonEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
