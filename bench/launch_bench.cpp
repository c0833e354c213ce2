// Times the shipped program itself, from its launch to a playable saved career, drawing off screen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/build_info.h"
#include "engine/base/sandbox.h"
#include "engine/base/text.h"

namespace hg {
namespace {

// The last line that the log gets before the player can walk.
constexpr std::string_view kPlayable = "OnWorldConstructed completed";
// The start's rest on the loading screen lies between the last of the managers' lines and the start of the career.
constexpr std::string_view kBeforeRest = "WS:: manager";
constexpr std::string_view kAfterRest = "VJ: Starting game.";
// The start-up rests this long on the loading screen before it looks for a career, by design; the launch's bound
// against the bare window is for the launch without it.
constexpr double kRestMilliseconds = 200;

std::string Program(std::string_view name, const Sandbox& sandbox) {
  return fmt::format("'{}' --data-dir '{}'", (BuildInfo::BuildFolder() / name).string(),
                     (sandbox.Folder() / "career").string());
}

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Also times the rest on the way, when the line comes after it: nothing is left of it otherwise.
bool WaitForLine(std::FILE* output, std::string_view wanted, std::optional<double>& restMilliseconds) {
  std::array<char, 1024> line{};
  std::optional<Clock::time_point> beforeRest;
  while (std::fgets(line.data(), line.size(), output)) {
    const std::string_view text(line.data());
    if (text.starts_with(kBeforeRest)) {
      beforeRest = Clock::now();
    } else if (text.starts_with(kAfterRest) && beforeRest) {
      restMilliseconds = MillisecondsBetween(*beforeRest, Clock::now());
    }
    if (ContainsText(text, wanted)) {
      return true;
    }
  }
  return false;
}

// The process's resident size now and at its highest so far, from its status.
struct Residence {
  double megabytes = 0;
  double peakMegabytes = 0;
};

Residence ResidenceOf(int process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  Residence residence;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") {
      status >> residence.megabytes;
    } else if (word == "VmHWM:") {
      status >> residence.peakMegabytes;
    }
  }
  residence.megabytes /= 1024;
  residence.peakMegabytes /= 1024;
  return residence;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

struct Launch {
  double milliseconds = 0;
  Residence residence;
  std::optional<double> restMilliseconds;
};

// Runs the program until it prints the line, and then for `settling` more, and ends it. Nothing when it ends first.
std::optional<Launch> RunUntilLine(const std::string& command, std::string_view wanted, std::chrono::seconds settling) {
  const auto start = Clock::now();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
  int process = 0;
  std::optional<double> rest;
  if (!output || std::fscanf(output.get(), "%d", &process) != 1 || !WaitForLine(output.get(), wanted, rest)) {
    return std::nullopt;
  }
  Launch launch{.milliseconds = MillisecondsBetween(start, Clock::now()), .restMilliseconds = rest};
  std::this_thread::sleep_for(settling);
  launch.residence = ResidenceOf(process);
  kill(process, SIGKILL);
  return launch;
}

// Beside each launch, and taking turns with it, a program that only opens the same window and shows one cleared
// frame: the least that any start costs on this machine.
void LaunchToSavedCareer(benchmark::State& state) {
  const Sandbox sandbox;
  const std::string create =
      fmt::format("echo 'include steps/start_career.inc' | {} - >/dev/null", Program("homegrown_drive", sandbox));
  // The shell says its process id and becomes the program; the limit ends one that never gets there.
  const auto launch = [](const std::string& program) {
    return fmt::format("echo $$; ulimit -t 120; SDL_VIDEODRIVER=offscreen exec {} 2>&1", program);
  };
  const std::string game = launch(Program("homegrown", sandbox) + " --size 1280x720");
  const std::string bare =
      launch(fmt::format("'{}' 1280 720", (BuildInfo::BuildFolder() / "homegrown_bare_window").string()));
  if (std::system(create.c_str()) != 0) {
    state.SkipWithError("No career could be started.");
    return;
  }
  // Every counted launch is a returning player's: a start before it has left what any start leaves, the programs and
  // pictures beside the build, the driver's own cache and the data folder's note of the place first shown.
  if (!RunUntilLine(game, kPlayable, std::chrono::seconds(2))) {
    state.SkipWithError("The career did not load.");
    return;
  }
  std::vector<double> launches;
  std::vector<double> bareWindows;
  std::vector<double> residentAtHome;
  std::vector<double> peaks;
  std::vector<double> rests;
  for (auto _ : state) {
    const std::optional<Launch> window = RunUntilLine(bare, "First frame shown", std::chrono::seconds(0));
    // The first frames of the flat bring in its pictures.
    const std::optional<Launch> career = RunUntilLine(game, kPlayable, std::chrono::seconds(2));
    if (!window || !career || !career->restMilliseconds) {
      state.SkipWithError(!window   ? "The bare window showed nothing."
                          : !career ? "The career did not load."
                                    : "The log showed no rest on the loading screen.");
      return;
    }
    state.SetIterationTime(career->milliseconds / 1000);
    launches.push_back(career->milliseconds);
    bareWindows.push_back(window->milliseconds);
    residentAtHome.push_back(career->residence.megabytes);
    peaks.push_back(career->residence.peakMegabytes);
    rests.push_back(*career->restMilliseconds);
  }
  state.counters["median_ms<=500"] = Median(launches);
  state.counters["bare_window_ms"] = Median(bareWindows);
  // A fifth of a second by design, which what is readied meanwhile never lengthens: it ends on the frame it is due.
  state.counters["rest_ms<=220"] = Median(rests);
  state.counters["longest_rest_ms"] = *std::ranges::max_element(rests);
  state.counters["less_rest_x_bare_window<=3"] = (Median(launches) - kRestMilliseconds) / Median(bareWindows);
  // At home once its first frames have brought in the flat's pictures; the peak may lie earlier, in the load.
  state.counters["home_resident_MB<=170"] = Median(residentAtHome);
  state.counters["peak_resident_MB"] = Median(peaks);
}
BENCHMARK(LaunchToSavedCareer)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
