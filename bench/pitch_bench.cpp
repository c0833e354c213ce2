#include <benchmark/benchmark.h>

#include <chrono>

#include "app/app_bootstrapper.h"
#include "bench/figures.h"
#include "engine/animation/animator.h"
#include "engine/backends/window.h"
#include "engine/base/sandbox.h"
#include "engine/console/console.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "game/core/game_flow.h"
#include "game/scenarios/shooting/shooting_controller.h"

namespace hg {
namespace {

constexpr float kFrame = 1.0f / 60;

// Keepers are the dearest figures: blended clips, and twelve colliders on their bones. Every third of a second the
// ball is shot at the next of them at full speed, so the step is cut into slices among moving bones.
void FrameOf22FiguresWithPhysics(benchmark::State& state) {
  constexpr int kFigures = 22;
  constexpr float kSpacing = 2;
  constexpr int kFramesPerShot = 20;
  const Sandbox sandbox;
  Context context(sandbox.Options());
  for (int i = 0; i < kFigures; ++i) {
    const Handle<GameObject> figure = Instantiate("figure/goalkeeper");
    figure->SetPosition({kSpacing * static_cast<float>(i), 0, 0});
    figure->AddComponent<Rigidbody>()->SetKinematic(true);
    figure->GetComponent<Animator>()->SetFloat("MoveX", 0.5f);
  }
  const Handle<ShootableItem> ball = Instantiate("scenarios/actors/ball")->GetComponent<ShootableItem>();
  ball->SetKinematic(false);
  const Handle<Rigidbody> body = ball->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  int frame = 0;
  for (auto _ : state) {
    if (frame % kFramesPerShot == 0) {
      const int target = frame / kFramesPerShot % kFigures;
      ball->Owner().SetPosition({kSpacing * static_cast<float>(target), 1.2f, -3});
      body->SetVelocity({0, 0, ball->MaxSpeed});
    }
    ++frame;
    context.Step(kFrame);
  }
  state.counters["ms<=1"] = MillisecondsAnIteration();
}
BENCHMARK(FrameOf22FiguresWithPhysics)->Unit(benchmark::kMillisecond);

// The run-up, half a second of slow motion and a shot that the keeper dives for, in the busiest scenario.
void PlayFreeKicks(benchmark::State& state, bool draws) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  const auto runUntil = [&context](const auto& condition) {
    for (int frame = 0; frame < 3600 && !condition(); ++frame) {
      context.Step(kFrame);
    }
  };
  const auto findController = [] { return Use<Scenes>().FindComponent<ShootingController>(); };
  const Task<> started = StartApplication();
  runUntil([&started] { return started.IsDone() && Service<IGamePlayFlowManager>()->IsCareerLoaded(); });
  Use<Console>().Execute("scenario.play shots/free_kick");
  runUntil([&findController] { return findController() && findController()->IsAiming(); });
  const Handle<ShootingController> controller = findController();
  Use<GraphicsSettings>().SetQualityLevel(0);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    controller->ResetSequence();
    Use<Console>().Execute("scenario.play shots/free_kick");
    for (int frame = 0; frame < 300; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (frame == 200) {
        const Vec3 ball = controller->ShootableItem->Owner().Position();
        controller->TrajectoryData = {controller->ShootableItem->Speed, ball, {0, 2, 50}, {2.5f, 1.5f, 60}};
        controller->Shoot();
      }
      context.Step(kFrame);
      if (draws) {
        Use<Window>().DrawNow();
      }
      milliseconds.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::ranges::sort(milliseconds);
  // Drawn, a frame in 33.3 ms is 30 a second; apart from drawing, the frame's work has 2 ms.
  state.counters[draws ? "median_frame_ms<=33.3" : "median_frame_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters[draws ? "p99_frame_ms" : "p99_frame_ms<=2"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK_CAPTURE(PlayFreeKicks, WithoutDrawing, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(PlayFreeKicks, Drawn720pLowestQuality, true)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace hg
