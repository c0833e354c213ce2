#include "engine/assets/assets.h"
#include "game/core/time/game_clock.h"
#include "game/economy/house_data.h"
#include "game/football/career_start/page_selector.h"
#include "game/scenarios/cutscenes/welcome_player.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Not a member: loading the flat destroys the handler.
Task<> GoHome() {
  if (co_await Service<IWorldSetupManager>()->LoadSetup("HomeScene", true)) {
    GameClock()->ResumeTime();
  }
}

}  // namespace

// Turns the wizard's result into a career, presents the player to his club and sends him home.
class SectionCompleteHandler final : public Component {
 public:
  static void Describe(Type<SectionCompleteHandler>& type) {
    type.Field("panel", &SectionCompleteHandler::_panel).Field("set", &SectionCompleteHandler::_set);
    type.Field("dialogueScenarioPlayer", &SectionCompleteHandler::_dialogueScenarioPlayer);
    type.Field("cutScenePlayer", &SectionCompleteHandler::_cutScenePlayer);
    type.Field("cheapHouseData", &SectionCompleteHandler::_cheapHouseData);
  }

 private:
  void OnEnable() override { _panel->SelectionCompleted().Subscribe(this, &SectionCompleteHandler::OnSectionComplete); }

  void OnDisable() override {
    if (_panel) {
      _panel->SelectionCompleted().Unsubscribe(this);
    }
  }

  Task<> OnSectionComplete(SelectionCompletedArgs args) {
    SignFirstContract(args);
    MoveIntoFirstHome(*_cheapHouseData);
    _set->SetActive(true);
    _dialogueScenarioPlayer->Initialize();
    co_await _dialogueScenarioPlayer->Play();
    _cutScenePlayer->Initialize();
    co_await DelayRealtime(1s);
    co_await _cutScenePlayer->Play();
    hg::Run(CareerScope(), GoHome());
  }

  Handle<IntroSelectionPanelGUI> _panel;
  // Where the cut-scenes play. It is off until there is a club to dress it for.
  Handle<GameObject> _set;
  Handle<TeamSelectionDialogueScenarioPlayer> _dialogueScenarioPlayer;
  Handle<CutscenePlayer> _cutScenePlayer;
  std::shared_ptr<HouseData> _cheapHouseData;
};
HG_REGISTER(SectionCompleteHandler, Component)

}  // namespace hg
