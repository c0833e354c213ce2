#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/app_bootstrapper.h"
#include "bench/figures.h"
#include "engine/assets/assets.h"
#include "engine/backends/window.h"
#include "engine/base/sandbox.h"
#include "engine/console/console.h"
#include "engine/input/input_devices.h"
#include "engine/render/frame_plan.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/character_panel/customize/goal_celebrations.h"
#include "game/character_panel/customize/shoes_content.h"
#include "game/character_panel/panel/character_canvas.h"
#include "game/character_panel/panel/panel_tabs.h"
#include "game/character_panel/shop/shop_canvas.h"
#include "game/core/game_flow.h"
#include "game/core/time/game_clock.h"
#include "game/drills/level_selection.h"
#include "game/drills/training_panels.h"
#include "game/economy/items/inventory.h"
#include "game/economy/items/item_data.h"
#include "game/hud/item_panels/search_bar.h"
#include "game/phone/messages/chat_views.h"
#include "game/phone/shell/phone.h"
#include "game/player/player_system.h"
#include "game/services/store/store.h"
#include "game/services/store/store_cards.h"
#include "game/shops/home_decoration.h"
#include "game/town/tv/television.h"
#include "game/ui/ui_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

constexpr float kFrame = 1.0f / 60;

void RunUntil(const std::function<bool()>& condition) {
  for (int frame = 0; frame < 3600 && !condition(); ++frame) {
    App().Step(kFrame);
  }
}

void RunFor(Seconds time) {
  const Task<> wait = DelayRealtime(time);
  RunUntil([&wait] { return wait.IsDone(); });
}

// A new career with its clock running, at the place, where the player walks in circles if he can. As in the game, the
// window is open from the start, and the frames after his arrival draw ahead what the place will show.
void Visit(const std::string& place) {
  Use<Window>();
  const Task<> start = StartApplication();
  RunUntil([&] { return start.IsDone() && Service<IGamePlayFlowManager>()->IsCareerLoaded(); });
  const Task<> journey = Service<IWorldSetupManager>()->LoadSetup(place, false);
  RunUntil([&] { return journey.IsDone(); });
  RunFor(3s);
  GameClock()->ResumeTimeForce();
  Use<InputDevices>().Post(input_event::Button{Key::W, true});
  App().On(Phase::EndOfFrame).Subscribe(&App(), [] { Use<InputDevices>().Post(input_event::MouseMoved{{20, 0}}); });
}

// The 99th percentile of a frame's work at the place, without drawing, beside the most it may take.
void FrameAt(benchmark::State& state, const char* place, double mostMilliseconds) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit(place);
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    context.Step(kFrame);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters[fmt::format("p99_ms<={}", mostMilliseconds)] = milliseconds[milliseconds.size() * 99 / 100];
}

void FrameAtHome(benchmark::State& state) {
  FrameAt(state, "HomeScene", 2);
}
BENCHMARK(FrameAtHome)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, Gym, "GymScene", 1)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, Bar, "Bar Game Scene", 1)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, Studio, "StudioScene", 2)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, Loft, "LoftScene", 2)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, Cafe, "CafeScene", 2)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, Casino, "CasinoScene", 2)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAt, StadiumGate, "StadiumForecourt", 2)->Iterations(3600)->Unit(benchmark::kMillisecond);

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A frame of the same size with nothing in it, which the drawn places are measured beside. Zero until measured.
double clearedFrameMilliseconds = 0;

void ClearedFrame(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Use<Window>().DrawNow();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    App().Step(2 * kFrame);
    Use<Window>().DrawNow();
  }
  clearedFrameMilliseconds = MillisecondsSince(start) / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

// At 1280x720; the argument is the quality level. At the lowest, the frames a second stand beside the least that the
// place must hold.
void DrawFrames(benchmark::State& state, double leastFramesPerSecond) {
  Use<GraphicsSettings>().SetQualityLevel(static_cast<int>(state.range()));
  Use<Window>().DrawNow();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    App().Step(2 * kFrame);
    Use<Window>().DrawNow();
  }
  if (clearedFrameMilliseconds > 0) {
    state.counters["x_cleared_frame"] =
        MillisecondsSince(start) / static_cast<double>(state.iterations()) / clearedFrameMilliseconds;
  }
  const std::string fps = state.range() == 0 ? fmt::format("fps>={}", leastFramesPerSecond) : "fps";
  state.counters[fps] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  const FramePlan plan = FramePlan::For(*Camera::Main(), {});
  std::uint64_t indices = 0;
  for (const auto* items : {&plan.opaque, &plan.transparent}) {
    for (const DrawItem& item : *items) {
      indices += item.indexCount;
    }
  }
  state.counters["triangles"] = static_cast<double>(indices / 3);
  state.counters["draw calls"] = static_cast<double>(plan.opaque.size() + plan.transparent.size());
  state.counters["shadow casters"] = plan.shadows ? static_cast<double>(plan.shadows->casters.size()) : 0;
}

void DrawnPlace(benchmark::State& state, const char* place, double leastFramesPerSecond) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit(place);
  DrawFrames(state, leastFramesPerSecond);
}

void DrawnFreeKick(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  Use<Console>().Execute("scenario.play shots/free_kick");
  RunFor(4s);
  DrawFrames(state, 30);
}

// The CPU column then adds up the threads of a software rasteriser.
void LowestQuality(benchmark::internal::Benchmark* run) {
  run->Arg(0)->Iterations(120)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(ClearedFrame)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Home, "HomeScene", 30)->Apply(LowestQuality)->Arg(1);
BENCHMARK_CAPTURE(DrawnPlace, Map, "MapScene", 30)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, TrainingGround, "TrainingArea", 30)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Gym, "GymScene", 60)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Bar, "Bar Game Scene", 60)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Studio, "StudioScene", 30)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Loft, "LoftScene", 30)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Cafe, "CafeScene", 30)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, Casino, "CasinoScene", 30)->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, StadiumGate, "StadiumForecourt", 30)->Apply(LowestQuality);

// The longest drawn frame while the studio's television switches channel, first to channels not seen yet and then
// back to ones it holds.
void ZappingTelevision(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("StudioScene");
  Use<GraphicsSettings>().SetQualityLevel(0);
  const Handle<TVStation> tv = Use<Scenes>().FindComponent<TVStation>();
  tv->OpenCloseTVWorker();
  RunFor(1s);
  // The first drawn frames compile what they draw; they are not the television's.
  for (int frame = 0; frame < 30; ++frame) {
    App().Step(2 * kFrame);
    Use<Window>().DrawNow();
  }
  // The longest of as many frames that only play the channel, beside which the zapping is seen.
  double steady = 0;
  for (int frame = 0; frame < 36; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    App().Step(2 * kFrame);
    Use<Window>().DrawNow();
    steady = std::max(steady, MillisecondsSince(start));
  }
  double longest = 0;
  for (auto _ : state) {
    tv->NextChannelWorker();
    for (int frame = 0; frame < 6; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      App().Step(2 * kFrame);
      Use<Window>().DrawNow();
      longest = std::max(longest, MillisecondsSince(start));
    }
  }
  state.counters["longest_frame_ms<=33"] = longest;
  state.counters["steady_longest_ms"] = steady;
}
BENCHMARK(ZappingTelevision)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFreeKick)->Apply(LowestQuality);
BENCHMARK_CAPTURE(FrameAt, Shop, "ShopScene", 2)->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnPlace, Shop, "ShopScene", 30)->Apply(LowestQuality);

// The flat with the dearest piece of its vendor in every slot.
void FurnishTheFlat() {
  Visit("HomeScene");
  for (const Handle<ItemPlacementComponent>& slot : Use<Scenes>().FindComponents<ItemPlacementComponent>()) {
    slot->Remove();
    const ItemList items = slot->Vendor()->GetAll();
    slot->Initialize(std::ranges::max(items, {}, &ItemData::Price)->Guid);
  }
  Use<Scenes>().FindComponent<EditComponent>()->AddEffects();
}

void FrameOfFurnishedFlat(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  FurnishTheFlat();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    context.Step(kFrame);
    milliseconds.push_back(MillisecondsSince(start));
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms<=2"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(FrameOfFurnishedFlat)->Iterations(3600)->Unit(benchmark::kMillisecond);

void DrawnFurnishedFlat(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  FurnishTheFlat();
  DrawFrames(state, 30);
}
BENCHMARK(DrawnFurnishedFlat)->Apply(LowestQuality);

// One keystroke of the search bar over the whole catalogue, each item under its name and words.
void SearchTheCatalogue(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  const Handle<GameObject> field = Instantiate("ui/search_field");
  const Handle<SGuidSearchbarGUI> bar = field->GetComponent<SGuidSearchbarGUI>();
  for (const std::shared_ptr<ItemData>& item : Load<ItemDataContainer>(ItemDataContainer::kResourcePath)->GetAll()) {
    bar->AddItem(*item);
  }
  size_t found = 0;
  bar->OnMatchFound.Subscribe(field.Get(), [&found](const auto& matches) { found = matches.size(); });
  const std::string queries[] = {"e", "en", "enr", "enrg", "enrgy", "enrgy ", "enrgy d", "enrgy dr", "enrgy drn"};
  size_t next = 0;
  for (auto _ : state) {
    bar->OnValueChanged(queries[next++ % std::size(queries)]);
  }
  state.counters["matches"] = static_cast<double>(found);
  state.counters["ms<=1"] = MillisecondsAnIteration();
}
BENCHMARK(SearchTheCatalogue)->Iterations(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg

namespace hg {
namespace {

// A drill at its start panel, started, and past its countdown.
void StartDrill(const std::string& scene) {
  Visit(scene);
  Use<Scenes>().FindComponent<StartPanel>()->StartPressed();
  RunFor(4s);
}

// The CPU of a frame of a drill that is under way, without drawing.
void FrameOfDrill(benchmark::State& state, const char* scene) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  StartDrill(scene);
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    context.Step(kFrame);
    milliseconds.push_back(MillisecondsSince(start));
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms<=1"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK_CAPTURE(FrameOfDrill, ShootingLevel4, "ShootingTrainingLevel4Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfDrill, TechniqueLevel3, "TechniqueTrainingLevel3Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfDrill, DribblingLevel1, "DribblingTrainingLevel1Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfDrill, DribblingLevel4, "DribblingTrainingLevel4Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfDrill, DribblingLevel3, "DribblingTrainingLevel3Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfDrill, PositioningLevel1, "PositioningTrainingLevel1Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfDrill, PositioningLevel4, "PositioningTrainingLevel4Scene")
    ->Iterations(1800)
    ->Unit(benchmark::kMillisecond);

// The CPU of a frame on the free pitch, without drawing.
void FrameOfFreePitch(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("FreeTraining");
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    context.Step(kFrame);
    milliseconds.push_back(MillisecondsSince(start));
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms<=1"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(FrameOfFreePitch)->Iterations(1800)->Unit(benchmark::kMillisecond);

void DrawnDrill(benchmark::State& state, const char* scene) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  StartDrill(scene);
  DrawFrames(state, 60);
}
BENCHMARK_CAPTURE(DrawnDrill, ShootingLevel1, "ShootingTrainingLevel1Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, ShootingLevel2, "ShootingTrainingLevel2Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, ShootingLevel3, "ShootingTrainingLevel3Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, ShootingLevel4, "ShootingTrainingLevel4Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, TechniqueLevel1, "TechniqueTrainingLevel1Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, TechniqueLevel2, "TechniqueTrainingLevel2Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, TechniqueLevel3, "TechniqueTrainingLevel3Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, TechniqueLevel4, "TechniqueTrainingLevel4Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, DribblingLevel1, "DribblingTrainingLevel1Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, DribblingLevel2, "DribblingTrainingLevel2Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, DribblingLevel4, "DribblingTrainingLevel4Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, DribblingLevel3, "DribblingTrainingLevel3Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, PositioningLevel1, "PositioningTrainingLevel1Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, PositioningLevel2, "PositioningTrainingLevel2Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, PositioningLevel3, "PositioningTrainingLevel3Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnDrill, PositioningLevel4, "PositioningTrainingLevel4Scene")->Apply(LowestQuality);
BENCHMARK_CAPTURE(DrawnPlace, FreePitch, "FreeTraining", 60)->Apply(LowestQuality);

// From the level panel's start on the training ground to the drill's start panel, ready for the countdown.
void StationStartToDrill(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("TrainingArea");
  for (auto _ : state) {
    const Handle<TrainingLevelSelectionPanel> levels =
        UI().GetElement<TrainingLevelSelectionPanel>(UIIDs::kTrainingLevelSelectionPanel);
    levels->ApplyData(Load<TrainingData>("Training/Shooting"));
    levels->Show();
    PlayerStat<EnergyStat>().SetBaseValue(95);
    TrainingCooldowns::SetUnlockDate(*levels->SelectedLevel(), DateTime::MinValue());
    const auto start = std::chrono::steady_clock::now();
    levels->OnStartClicked();
    RunUntil([] {
      return Use<Scenes>().FindComponent<StartPanel>() &&
             Service<IWorldSetupManager>()->CurrMainWorldId() == "ShootingTrainingLevel1Scene";
    });
    state.SetIterationTime(MillisecondsSince(start) / 1000);
    const Task<> back = Service<IWorldSetupManager>()->LoadSetup("TrainingArea", false);
    RunUntil([&] { return back.IsDone(); });
    RunFor(1s);
  }
  state.counters["ms<=1000"] = MillisecondsAnIteration();
}
BENCHMARK(StationStartToDrill)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg

namespace hg {
namespace {

const char* const kPhoneApps[] = {"settingsApp", "phoneApp",   "cameraApp",          "contactsApp",   "messagesApp",
                                  "profileApp",  "browserApp", "collectionApp",      "accountingApp", "socialApp",
                                  "calendarApp", "bankApp",    "personalServicesApp"};

Phone& PlayerPhone() {
  return *Use<Scenes>().FindComponent<Phone>(Search::IncludeInactive);
}

// The slowest frame drawn through the rounds of a screen's walk, where it fell, and the slowest of the first round,
// which also draws every text and picture for the first time.
class SlowestFrame {
 public:
  void operator()(int count, const std::string& at) {
    for (int frame = 0; frame < count; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      App().Step(kFrame);
      Use<Window>().DrawNow();
      if (const double took = MillisecondsSince(start); took > _slowest) {
        _slowest = took;
        _slowestAt = fmt::format("{} frame {}", at, frame);
      }
    }
  }

  void StartRound() { _slowest = 0; }

  void EndRound() {
    if (_firstRound == 0) {
      _firstRound = _slowest;
      _firstRoundAt = _slowestAt;
    }
  }

  void Report(benchmark::State& state) const {
    state.counters["first_round_slowest_ms<=33"] = _firstRound;
    state.counters["slowest_frame_ms<=33"] = _slowest;
    state.SetLabel(fmt::format("first round at {}, then at {}", _firstRoundAt, _slowestAt));
  }

 private:
  double _slowest = 0;
  double _firstRound = 0;
  std::string _slowestAt;
  std::string _firstRoundAt;
};

// The slowest drawn frame at 1280x720 from raising the phone through opening and closing every app in turn: on the
// first round, which also draws every text and picture for the first time, and on the second.
void DrawnPhoneApps(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  Use<GraphicsSettings>().SetQualityLevel(0);
  Use<Window>().DrawNow();
  SlowestFrame frames;
  for (auto _ : state) {
    frames.StartRound();
    PlayerPhone().Show();
    frames(30, "raise");
    for (const char* app : kPhoneApps) {
      PlayerPhone().OpenApp(app);
      frames(20, app);
      PlayerPhone().CloseCurrentApp(false);
      frames(2, app);
    }
    PlayerPhone().Hide();
    frames(30, "lower");
    frames.EndRound();
  }
  frames.Report(state);
}
BENCHMARK(DrawnPhoneApps)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The slowest drawn frame at 1280x720 from opening the character panel through every tab in turn and closing it: on
// the first round, which also draws every text and picture for the first time, and on the second.
void DrawnCharacterPanel(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  Use<GraphicsSettings>().SetQualityLevel(0);
  Use<Window>().DrawNow();
  const Handle<CharacterCanvas> panel = UI().GetElement<CharacterCanvas>(UIIDs::kCharacterPanel);
  SlowestFrame frames;
  for (auto _ : state) {
    frames.StartRound();
    panel->Open();
    frames(30, "open");
    for (int tab = 1; tab < 5; ++tab) {
      panel->TabController()->NextTab();
      frames(20, fmt::format("tab {}", tab));
    }
    panel->Close();
    frames(30, "close");
    frames.EndRound();
  }
  frames.Report(state);
}
BENCHMARK(DrawnCharacterPanel)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// Frames a second while one of the customise page's stages is shown, drawn at 1280x720.
double StageFramesPerSecond(SlowestFrame& frames, const std::string& at) {
  constexpr int kCount = 60;
  const auto start = std::chrono::steady_clock::now();
  frames(kCount, at);
  return kCount * 1000 / MillisecondsSince(start);
}

// The customise page's two stages at 1280x720: his footballer playing a celebration, and a boot in the customiser.
// Each gives its frames a second; the slowest frame is that of the whole walk, from opening the panel to closing it.
void DrawnCustomizeStages(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  Use<GraphicsSettings>().SetQualityLevel(0);
  Use<Window>().DrawNow();
  PlayerStash().Add("shoes_swift");
  const Handle<CharacterCanvas> panel = UI().GetElement<CharacterCanvas>(UIIDs::kCharacterPanel);
  SlowestFrame frames;
  double celebrationFps = 0;
  double bootFps = 0;
  for (auto _ : state) {
    frames.StartRound();
    panel->Open();
    frames(10, "open");
    for (int tab = 1; tab < 4; ++tab) {
      panel->TabController()->NextTab();
    }
    frames(10, "customise");
    const Handle<CharacterPanelTabContentBase> page = panel->TabController()->ActiveContent();
    page->OpenSubContent(page->Owner().GetComponentInChildren<GoalCelebrationContent>(Search::IncludeInactive));
    celebrationFps = StageFramesPerSecond(frames, "celebration");
    const Handle<ShoesContent> boots = page->Owner().GetComponentInChildren<ShoesContent>(Search::IncludeInactive);
    page->OpenSubContent(boots);
    frames(20, "boots");
    boots->CustomizeShoes(ItemCatalogue().Get("shoes_swift"));
    bootFps = StageFramesPerSecond(frames, "boot");
    panel->Close();
    frames(10, "close");
    frames.EndRound();
  }
  frames.Report(state);
  state.counters["celebration_fps>=30"] = celebrationFps;
  state.counters["boot_fps>=30"] = bootFps;
}
BENCHMARK(DrawnCustomizeStages)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The CPU that a chat of 1,000 messages adds to a frame while it scrolls, beside the same chat standing still.
void ScrollingChat(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  for (int message = 0; message < 1000; ++message) {
    auto text = std::make_shared<BaseMessage>();
    text->Text = fmt::format("Message number {} of a long chat", message);
    Service<IMessengerComponent>()->ResolveMessage(message % 3 == 0 ? IMessengerComponent::kPlayer : "Coach",
                                                   message % 3 == 0 ? "Coach" : IMessengerComponent::kPlayer,
                                                   Platform::SMS, text);
  }
  PlayerPhone().Show();
  const Handle<SMSMessagePopup> chat = PlayerPhone().PopupService().GetPopup<SMSMessagePopup>("SMSMessagePopup");
  chat->ShowChat("Coach");
  RunFor(1s);
  ScrollView& scroll = *chat->Owner().FindDescendant("Chat")->GetComponent<ScrollView>();
  const auto average = [&scroll](int count, float step) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < count; ++frame) {
      scroll.SetOffset(std::fmod(scroll.Offset() + step, scroll.MaxOffset()));
      App().Step(kFrame);
    }
    return MillisecondsSince(start) / count;
  };
  for (auto _ : state) {
    const double still = average(600, 0);
    const double moving = average(600, 24);
    state.counters["still_frame_ms"] = still;
    state.counters["scroll_extra_ms<=1"] = moving - still;
  }
  state.counters["rows"] = chat->RowCount();
}
BENCHMARK(ScrollingChat)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg

namespace hg {
namespace {

// The card template that shows a product of that section.
std::string CardTemplateOf(ProductBlockType section, const ListOfProductBlock& product) {
  switch (section) {
    case ProductBlockType::Energy:
      return "store/energy_card";
    case ProductBlockType::Booster:
      return "store/booster_card";
    case ProductBlockType::Cleats:
      return "store/cleats_card";
    case ProductBlockType::Subscription:
      return "store/subscription_card";
    case ProductBlockType::Pack:
      return product.id == TicketStoreProduct::kEndlessTicketId ? "store/ticket_card" : "store/pack_card";
    default:
      return "store/money_card";
  }
}

// The slowest drawn frame at 1280x720 of a page that shows every product of the store on its card, over the flat:
// each round draws the cards afresh, as a shop's tab does when it opens, and opens and closes the offers' popups.
// With the argument 1 the world's camera is off behind the page, as the character panel has it.
void DrawnStoreCards(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  Use<GraphicsSettings>().SetQualityLevel(0);
  if (state.range(0) == 1) {
    Service<ICameraManager>()->Cam().SetEnabled(false);
  }
  const Handle<GameObject> page = Instantiate("ui/page");
  const Handle<GameObject> grid = Instantiate("ui/grid", page);
  // Small enough that every card is on screen at once.
  grid->SetLocalScale(Vec3(0.5f));
  std::vector<std::pair<Handle<BaseStoreProduct>, const ListOfProductBlock*>> cards;
  for (const ProductTypeBlock& section : Service<IIAPManager>()->GetProductCollections()) {
    for (const ListOfProductBlock& product : section.ListOfProductBlocks) {
      const Handle<GameObject> card = Instantiate(CardTemplateOf(section.productStoreType, product), grid);
      cards.emplace_back(card->GetComponent<BaseStoreProduct>(), &product);
    }
  }
  Use<Window>().DrawNow();
  SlowestFrame frames;
  for (auto _ : state) {
    frames.StartRound();
    for (const auto& [card, product] : cards) {
      card->Initialize(*product);
    }
    frames(60, "cards");
    for (const char* popup : {UIIDs::kNoAdsPopUP, UIIDs::kSubscriptionPopUP}) {
      UI().OpenUI(popup);
      frames(20, popup);
      UI().GetElement(popup)->Hide();
      frames(2, popup);
    }
    frames.EndRound();
  }
  frames.Report(state);
  state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(DrawnStoreCards)->Arg(0)->Arg(1)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The slowest drawn frame at 1280x720 of the shop screen over the flat: each round opens it, goes through every tab,
// each laying out its section's cards, and closes it.
void DrawnShopScreen(benchmark::State& state) {
  const Sandbox sandbox;
  Context context(sandbox.Options());
  Visit("HomeScene");
  Use<GraphicsSettings>().SetQualityLevel(0);
  Use<Window>().DrawNow();
  SlowestFrame frames;
  int tabs = 0;
  for (auto _ : state) {
    frames.StartRound();
    UI().OpenUI(UIIDs::kShopCanvas);
    frames(30, "open");
    const Handle<ShopCanvas> shop = UI().GetElement<ShopCanvas>(UIIDs::kShopCanvas);
    tabs = shop->Content()->TabCount();
    for (int tab = 1; tab < tabs; ++tab) {
      shop->OpenTab(tab);
      frames(20, fmt::format("tab {}", tab));
    }
    shop->Hide();
    frames(30, "close");
    frames.EndRound();
  }
  frames.Report(state);
  state.counters["tabs"] = tabs;
}
BENCHMARK(DrawnShopScreen)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hg
