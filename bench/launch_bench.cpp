// Times the shipped program itself, from its launch to a playable saved career, drawing off screen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/base/build_info.h"
#include "engine/base/sandbox.h"
#include "engine/base/text.h"

namespace hg {
namespace {

// The last line that the log gets before the player can walk.
constexpr std::string_view kPlayable = "OnWorldConstructed completed";

std::string Program(std::string_view name, const Sandbox& sandbox) {
  return fmt::format("'{}' --data-dir '{}'", (BuildInfo::BuildFolder() / name).string(),
                     (sandbox.Folder() / "career").string());
}

bool WaitForLine(std::FILE* output, std::string_view wanted) {
  std::array<char, 1024> line{};
  while (std::fgets(line.data(), line.size(), output)) {
    if (ContainsText(line.data(), wanted)) {
      return true;
    }
  }
  return false;
}

double PeakResidentMegabytes(int process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") {
      status >> kilobytes;
    }
  }
  return kilobytes / 1024;
}

void LaunchToSavedCareer(benchmark::State& state) {
  const Sandbox sandbox;
  const std::string create =
      fmt::format("echo 'include steps/start_career.inc' | {} - >/dev/null", Program("homegrown_drive", sandbox));
  // The shell says its process id and becomes the game; the limit ends a game that never gets there.
  const std::string launch = fmt::format(
      "echo $$; ulimit -t 120; SDL_VIDEODRIVER=offscreen exec {} --size 1280x720 2>&1", Program("homegrown", sandbox));
  if (std::system(create.c_str()) != 0) {
    state.SkipWithError("No career could be started.");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(launch.c_str(), "r"), pclose);
    int process = 0;
    if (!output || std::fscanf(output.get(), "%d", &process) != 1 || !WaitForLine(output.get(), kPlayable)) {
      state.SkipWithError("The career did not load.");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The first frames of the flat bring in its pictures.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    state.counters["resident_MB"] = PeakResidentMegabytes(process);
    kill(process, SIGKILL);
  }
}
BENCHMARK(LaunchToSavedCareer)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
