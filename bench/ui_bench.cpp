#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "engine/assets/assets.h"
#include "engine/base/sandbox.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hg {
namespace {

// A frame of a screen with 300 widgets, each with an icon or emoji, up to its draw list. With the argument 1, one
// counter changes in every frame.
void FrameOf300Widgets(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Instantiate("EventSystem");
  const Handle<GameObject> screen = Instantiate("ui/page");
  const Handle<GameObject> grid = Instantiate("ui/grid", screen);
  const std::pair<const char*, const char*> widgets[] = {
      {"ui/button", "icon:play_arrow"}, {"ui/counter", "icon:paid"}, {"ui/chip", "emoji:🔥"}};
  for (int i = 0; i < 100; ++i) {
    for (const auto& [widget, icon] : widgets) {
      const Handle<GameObject> made = Instantiate(widget, grid);
      made->GetComponentInChildren<Text>()->SetText(fmt::format("Widget {}", i));
      made->FindDescendant("Icon")->GetComponent<Image>()->SetSprite(Load<Sprite>(icon));
    }
  }
  const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
  const Handle<Text> counter = grid->GetComponentInChildren<Text>();
  canvas->Draw();

  const int layoutsBefore = canvas->LayoutCount();
  int frame = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      counter->SetText(std::to_string(++frame));
    }
    context.Step(1.0f / 60);
    benchmark::DoNotOptimize(canvas->Draw());
  }
  state.counters["ms<=0.5"] = MillisecondsAnIteration();
  state.counters["draw calls<=30"] = static_cast<double>(canvas->Draw().list->Batches().size());
  // Nothing is laid out again while nothing changes.
  state.counters[state.range(0) == 1 ? "layouts" : "layouts<=0"] = canvas->LayoutCount() - layoutsBefore;
}
BENCHMARK(FrameOf300Widgets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
