/*
 * Measures the game's bar when it is full of people: the CPU of a frame, the placing of its
 * people, and the frame rate with drawing. Each benchmark makes its own sandbox and context first,
 * since the visit steps the running application, and then brings the bar to the same crowded state
 * before its loop. The helpers pass the longest step back, so that the arrival can be reported
 * too.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/app_bootstrapper.h"
#include "bench/figures.h"
#include "engine/backends/window.h"
#include "engine/base/sandbox.h"
#include "engine/render/screen.h"
#include "game/core/game_flow.h"
#include "game/core/time/game_clock.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_stations.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr float kFrame = 1.0f / 60;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Steps until the condition holds, and gives the longest step.
double RunUntil(const std::function<bool()>& condition) {
  double longest = 0;
  // The condition is asked before each step, so one that already holds gives 0. The limit is 3600
  // steps, a minute of game time at 60 a second, after which this returns just the same.
  for (int frame = 0; frame < 3600 && !condition(); ++frame) {
    const auto start = std::chrono::steady_clock::now();
    App().Step(kFrame);
    longest = std::max(longest, MillisecondsSince(start));
  }
  return longest;
}

// A new career at the bar, every station filled, the player standing by the door looking in.
double VisitTheFullBar() {
  const Task<> start = StartApplication();
  RunUntil([&] { return start.IsDone() && Service<IGamePlayFlowManager>()->IsCareerLoaded(); });
  const Task<> journey = Service<IWorldSetupManager>()->LoadSetup("Bar Game Scene", false);
  const Handle<IPeopleWorld> world = Service<IPeopleWorld>();
  const double longest = RunUntil([&] { return journey.IsDone() && world->GeneratorPresent(); });
  for (const Handle<NPCStation>& station : world->GetCurrentNpcWorldGenerator()->NpcStations()) {
    // Stations that the world has already filled are passed over, so that none is given a second
    // person.
    if (station->IsFree) {
      world->GenerateNPC(world->CreateNPCData(), station->Data().Id);
    }
  }
  const Task<> settle = DelayRealtime(2s);
  RunUntil([&] { return settle.IsDone(); });
  GameClock()->ResumeTimeForce();
  // The longest step of the journey alone: the start before it and the settling after it are not
  // in it.
  return longest;
}

// The CPU of a frame of the crowded bar, without drawing; and the longest frame of arriving there.
void FrameOfFullBar(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  // Without a bound in its name, this figure stays in the usual report and out of the closing
  // table.
  state.counters["arrival_longest_ms"] = VisitTheFullBar();
  state.counters["npcs"] = static_cast<double>(Service<IPeopleWorld>()->CurrentNpcs().size());
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    context.Step(kFrame);
    milliseconds.push_back(MillisecondsSince(start));
  }
  std::ranges::sort(milliseconds);
  // With 1800 frames the index is 1800 * 99 / 100 = 1782, which leaves 17 slower frames above it.
  state.counters["p99_ms<=2"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(FrameOfFullBar)->Iterations(1800)->Unit(benchmark::kMillisecond);

// Placing the bar's strangers, one world construction of its townspeople.
void PopulateTheBar(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  VisitTheFullBar();
  const Handle<NPCWorldGenerator> generator = Service<IPeopleWorld>()->GetCurrentNpcWorldGenerator();
  for (auto _ : state) {
    // Each round empties the bar again, so that every construction starts from cleared stations.
    // None of this is timed.
    generator->DeconstructSystem();
    for (const Handle<NPCStation>& station : generator->NpcStations()) {
      generator->ClearStation(*station);
    }
    context.Step(kFrame);
    generator->Init();
    const auto start = std::chrono::steady_clock::now();
    generator->ConstructSystem();
    // Manual time is given in seconds, hence the division. Only ConstructSystem lies between the
    // two clock readings.
    state.SetIterationTime(MillisecondsSince(start) / 1000);
    context.Step(kFrame);
  }
  // Within the world's 16 ms a frame.
  state.counters["ms<=16"] = MillisecondsAnIteration();
}
BENCHMARK(PopulateTheBar)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// At 1280x720, on the lowest quality.
void DrawnFullBar(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  VisitTheFullBar();
  Use<GraphicsSettings>().SetQualityLevel(0);
  // One frame is drawn ahead of the loop, so that the cost of the first is not counted.
  Use<Window>().DrawNow();
  for (auto _ : state) {
    // Two sixtieths are the game time of one frame at the bound of 30 a second.
    App().Step(2 * kFrame);
    Use<Window>().DrawNow();
  }
  // Iterations over real time, so waiting counts as well as CPU: 120 frames in 3 seconds give 40.
  state.counters["fps>=30"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DrawnFullBar)->Iterations(120)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
