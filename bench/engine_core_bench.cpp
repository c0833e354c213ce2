/*
 * Times the engine without the game: a frame that steps ten thousand objects, and the writing and
 * reading of a large JSON array. Each benchmark prepares its data before its loop and then sets
 * one counter, whose name carries the bound that the closing table checks.
 */
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "engine/base/sandbox.h"
#include "engine/reflect/json.h"
#include "engine/scene/component.h"

namespace hg {
namespace {

class FrameCounter final : public Component {
  // The count is handed to DoNotOptimize so that the compiler cannot drop the update's only work.
  void OnUpdate() override { benchmark::DoNotOptimize(++_frames); }

  int _frames = 0;
};

void FrameOf10000Objects(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  for (int i = 0; i < 10'000; ++i) {
    GameObject::Create("Counter")->AddComponent<FrameCounter>();
  }
  for (auto _ : state) {
    context.Step(1.0f / 60);
  }
  // Thirty milliseconds of CPU over 100 iterations give 0.3, which just holds.
  state.counters["ms<=0.3"] = MillisecondsAnIteration();
}
BENCHMARK(FrameOf10000Objects)->Unit(benchmark::kMillisecond);

struct TenFields {
  static void Describe(Type<TenFields>& type) {
    type.Field("Id", &TenFields::id).Field("Name", &TenFields::name).Field("Team", &TenFields::team);
    type.Field("Age", &TenFields::age).Field("Number", &TenFields::number).Field("Goals", &TenFields::goals);
    type.Field("Power", &TenFields::power).Field("Form", &TenFields::form);
    type.Field("Fit", &TenFields::fit).Field("Born", &TenFields::born);
  }

  std::string id = "TR_1_04_11";
  std::string name = "Deniz Karabulut-Aydin";
  std::string team = "TR_1_04";
  int age = 24;
  int number = 9;
  int goals = 13;
  float power = 71.5f;
  float form = 6.6f;
  bool fit = true;
  DateTime born{2001, 3, 14};
};

// Equal records, built once before main and shared by the writing and the reading benchmark.
const std::vector<TenFields> kRecords(14'000);

void Write14000Records(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToJson(kRecords));
  }
  state.counters["ms<=25"] = MillisecondsAnIteration();
}
BENCHMARK(Write14000Records)->Unit(benchmark::kMillisecond);

void Read14000Records(benchmark::State& state) {
  // Made before the loop, so that the iterations time the reading alone.
  const std::string json = ToJson(kRecords);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FromJson<std::vector<TenFields>>(json));
  }
  state.counters["ms<=50"] = MillisecondsAnIteration();
}
BENCHMARK(Read14000Records)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
