// A series of scenarios without a match around them. Only the scene "CustomMatchScene" names these components.

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_loading.h"
#include "game/match/stadium/match_engine_manager.h"
#include "game/player/player_system.h"
#include "game/scenarios/fade_handler.h"
#include "game/world/input/input_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {

// Optional part of a panel in the sequence: CustomMatchCanvas looks for it and shows a panel
// without it just as it is.
class CustomMatchPanel final : public Component {
 public:
  static void Describe(Type<CustomMatchPanel>& type) { type.Field("resultText", &CustomMatchPanel::_resultText); }

  void SetResult(ScenarioResult result) {
    _resultText->SetTerm(IsSuccessful(result) ? "UI/CustomMatch/Welldone" : "UI/CustomMatch/NiceTry");
  }

 private:
  Handle<Text> _resultText;
};
HG_REGISTER(CustomMatchPanel, Component)

// Shows one panel of a sequence between scenarios.
class CustomMatchCanvas final : public Component {
 public:
  static void Describe(Type<CustomMatchCanvas>& type) {
    type.Field("panels", &CustomMatchCanvas::_panels).Method("ShowNextPanel", &CustomMatchCanvas::ShowNextPanel);
  }

  // May step past the last panel; then no index matches and the canvas is empty.
  void ShowNextPanel() { ShowOnly(++_currentIndex); }
  // The size matches no panel, so the lot goes dark. _currentIndex stays, so ShowResult can carry
  // on from the same place.
  void HidePanels() { ShowOnly(_panels.size()); }

  // Only a success moves on.
  void ShowResult(ScenarioResult result) {
    LogInfo("Showing next panel");
    // From panel 0 a success shows panel 1, while a failure shows panel 0 again.
    ShowOnly(IsSuccessful(result) ? ++_currentIndex : _currentIndex);
    // A success on the last panel moves the index past the end, where there is nothing to fill in.
    if (_currentIndex < _panels.size()) {
      if (const auto panel = _panels[_currentIndex]->GetComponent<CustomMatchPanel>()) {
        panel->SetResult(result);
      }
    }
  }

 private:
  void ShowOnly(std::size_t index) {
    for (std::size_t i = 0; i < _panels.size(); ++i) {
      _panels[i]->SetActive(i == index);
    }
  }

  std::vector<Handle<GameObject>> _panels;
  // Panel 0 counts as the one already showing, as the first step forward goes to 1.
  std::size_t _currentIndex = 0;
};
HG_REGISTER(CustomMatchCanvas, Component)

// Plays the scenarios in order, the player's club on both sides; a failed one comes again.
class CustomMatchController final : public Component, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<CustomMatchController>& type) {
    using Self = CustomMatchController;
    type.Field("customMatchCanvas", &Self::_customMatchCanvas)
        .Field("scenarioManager", &Self::_scenarioManager)
        .Field("fadeHandler", &Self::_fadeHandler)
        .Field("scenarios", &Self::_scenarios);
    type.Method("PlayScenario", &Self::PlayScenario).Method("ExitCustomMatch", &Self::ExitCustomMatch);
  }

  // Paired with the Unsubscribe in DeconstructSystem.
  void Init() override {
    _scenarioManager->OnMainScenarioFinished.Subscribe(this, &CustomMatchController::OnScenarioFinished);
  }

  void ConstructSystem() override {
    // Stays open across scenarios until ExitCustomMatch closes it.
    _input.Open(ActionMapGroups::kPlayerFootballGroup);
    PlayerStat<LocationStat>().SetBaseValue("UI/Map/TrainingArea");
  }

  void DeconstructSystem() override { _scenarioManager->OnMainScenarioFinished.Unsubscribe(this); }

  void PlayScenario() {
    // After the last success there is nothing left to play, and the panels stay as they are.
    if (_currentScenarioIndex >= _scenarios.size()) {
      return;
    }
    _fadeHandler->FadeIn({}, kFadeSeconds);
    const std::shared_ptr<TeamData> team = GetPlayersTeam();
    // Both sides get the same TeamData object, not two copies, so a change to one side's data
    // would show on the other.
    _scenarioManager->Initialize({team, team, _scenarios[_currentScenarioIndex]});
    _customMatchCanvas->HidePanels();
  }

  void ExitCustomMatch() {
    _input.Close();
    // The load is started and not waited for.
    Service<IWorldSetupManager>()->LoadSetup(SceneIDs::kMapScene, true).Forget();
  }

 private:
  static constexpr float kFadeSeconds = 0.5f;

  void OnScenarioFinished(ScenarioResult result) {
    // Handed to FadeOut as its callback, so the swap from pitch to panel is hidden. The result is
    // captured by value because the callback can run after this method has returned.
    const auto behindBlack = [this, result] {
      _scenarioManager->ClearScenario();
      if (IsSuccessful(result)) {
        // A failure leaves the index alone, so the next PlayScenario starts the same scenario. The
        // canvas moves its own index by the same rule in ShowResult.
        ++_currentScenarioIndex;
      }
      _customMatchCanvas->ShowResult(result);
      _fadeHandler->FadeIn({}, kFadeSeconds);
    };
    _fadeHandler->FadeOut(Bind(this, behindBlack), kFadeSeconds);
  }

  Handle<CustomMatchCanvas> _customMatchCanvas;
  Handle<FootballScenarioManager> _scenarioManager;
  Handle<FadeHandler> _fadeHandler;
  std::vector<std::shared_ptr<FootballScenarioData>> _scenarios;
  std::size_t _currentScenarioIndex = 0;
  InputActivation _input;
};
HG_REGISTER(CustomMatchController, Component, IWorldSystemToGameWorld)

}  // namespace hg
