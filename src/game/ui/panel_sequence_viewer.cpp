#include "game/ui/panel_sequence_viewer.h"

#include "game/core/game_flow.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

bool IsTooEarlyToGreet() {
  return GameClock()->IsPrologueTimeWithOffset(TimeSpan::FromDays(1));
}

}  // namespace

void PanelSequentialViewer::AddElement(const std::string& key, IUIElement& element, int order) {
  _containers.push_back({key, &element, order});
  element.Hidden.Subscribe(this, &PanelSequentialViewer::OnHidden);
}

Task<> PanelSequentialViewer::InitializeOnGameStartAsync() {
  SceneEvents().SceneLoadEnded.Subscribe(this, &PanelSequentialViewer::StartGreeting);
  if (IsTooEarlyToGreet()) {
    GameClock()->Subscribe(this, TimeChangeTypes::Day, true);
  }
  return {};
}

void PanelSequentialViewer::DisposeOnGameExit() {
  _waitingForCareer.Reset();
  GameClock()->Unsubscribe(this);
  SceneEvents().SceneLoadEnded.Unsubscribe(this);
}

// A screen that holds the game, as the summer's passing at the end of a season, is not covered by the greeting: it
// waits for the next place he arrives in, which that screen leads to. The career's own screens come up once it has
// loaded, so an arrival during the load looks again a frame after it.
void PanelSequentialViewer::StartGreeting() {
  const std::string world = Service<IWorldSetupManager>()->CurrMainWorldId();
  if (IsTooEarlyToGreet() || world == SceneIDs::kTeamSelectionScene || world == SceneIDs::kStadiumScene ||
      PauseService::IsPaused()) {
    return;
  }
  if (!Service<IGamePlayFlowManager>()->IsCareerLoaded()) {
    _waitingForCareer.Reset();
    Run(_waitingForCareer, GreetOnceLoaded());
    return;
  }
  SceneEvents().SceneLoadEnded.Unsubscribe(this);
  ActiveSequentialPanel(PanelSequentialViewerKeys::kFirstViewer);
}

Task<> PanelSequentialViewer::GreetOnceLoaded() {
  co_await WaitUntil([] { return Service<IGamePlayFlowManager>()->IsCareerLoaded(); });
  co_await NextFrame();
  StartGreeting();
}

void PanelSequentialViewer::ShowNextPanel(const std::string& key, int order) {
  const auto next = std::ranges::find_if(_containers, [&](const SequentialContainer& container) {
    return container.Element && container.Key == key && container.Order == order;
  });
  _showing = next != _containers.end() ? next->Element : nullptr;
  if (_showing) {
    _showing->Show();
  }
}

// Only the panel that the greeting showed leads on to the next: one that the player opened himself, as the daily
// rewards from the HUD, closes alone.
void PanelSequentialViewer::OnHidden(IUIElement& element) {
  if (&element != _showing.Get()) {
    return;
  }
  _showing = nullptr;
  element.Hidden.Unsubscribe(this, &PanelSequentialViewer::OnHidden);
  const auto closed = std::ranges::find_if(
      _containers, [&element](const SequentialContainer& container) { return container.Element == &element; });
  if (closed != _containers.end()) {
    ShowNextPanel(std::string(closed->Key), closed->Order + 1);
  }
}

}  // namespace hg
