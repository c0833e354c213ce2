/*
 * Opens and closes the pause menu and carries out its exits. ConstructSystem starts listening to
 * the pause key, which opens the menu through the UI manager, and Show picks the exit buttons by
 * the scene's name. The ways out hide the menu first and then call the game flow or the world
 * setups. A tutorial can lock the menu against the key.
 */
#include "game/hud/menus/pause_menu.h"

#include "engine/reflect/type.h"
#include "game/core/game_flow.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/scenes/scene_loading.h"
#include "game/ui/popups/are_you_sure_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/back_key_button.h"
#include "game/world/input/input_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/setup/world_setup.h"

namespace hg {

void PauseCanvas::Describe(Type<PauseCanvas>& type) {
  type.Field("panel", &PauseCanvas::_panel)
      .Field("closeKey", &PauseCanvas::_closeKey)
      .Field("exitToMainMenuButton", &PauseCanvas::_exitToMainMenuButton)
      .Field("exitToMapButton", &PauseCanvas::_exitToMapButton)
      .Field("sceneExitTypes", &PauseCanvas::_sceneExitTypes);
  type.Method("LockSystem", &PauseCanvas::LockSystem)
      .Method("UnlockedSystem", &PauseCanvas::UnlockedSystem)
      .Method("OnExitToMainMenuClicked", &PauseCanvas::OnExitToMainMenuClicked)
      .Method("OnExitToMapConfirmed", &PauseCanvas::OnExitToMapConfirmed)
      .Method("OnUnstuckClicked", &PauseCanvas::OnUnstuckClicked);
}
HG_REGISTER(PauseCanvas, UIElement, IWorldSystemToGameWorld)

PauseCanvas::PauseCanvas()
    : UIElement(
          UIIDs::kPauseCanvas, UIType::Popup,
          {.inputGroup = ActionMapGroups::kPauseGroup, .stopsClock = true, .pauses = true, .freesPointer = true}) {}

void PauseCanvas::ConstructSystem() {
  GetInputs().Shortcuts.Pause.Performed.Subscribe(this, &PauseCanvas::OnPauseKey);
}

void PauseCanvas::DeconstructSystem() {
  GetInputs().Shortcuts.Pause.Performed.Unsubscribe(this);
  // Closes an open menu here, so that Hidden is raised for it even when the world ends while it is
  // shown.
  if (IsVisible()) {
    Hide();
  }
}

void PauseCanvas::OnPauseKey() {
  // The quick wheel closes on the same key.
  if (!_isTutorialLocked && !IsVisible() && !PauseService::IsPaused()) {
    UI().OpenUI(UIID());
  }
}

// Blocks both directions: OnPauseKey no longer opens the menu, and the close key is disabled. A
// menu that is already open stays open.
void PauseCanvas::SetTutorialLocked(bool locked) {
  _isTutorialLocked = locked;
  _closeKey->SetEnabled(!locked);
}

void PauseCanvas::Show() {
  ShowExitsOfScene();
  // Switches the panel and raises Shown itself instead of calling UIElement::Show, so neither step
  // can be dropped; Hide mirrors both.
  _panel->SetActive(true);
  Shown.Raise(*this);
}

void PauseCanvas::Hide() {
  _panel->SetActive(false);
  Hidden.Raise(*this);
}

void PauseCanvas::ShowExitsOfScene() {
  using enum PauseMenuExitType;
  const auto listed = _sceneExitTypes.find(Owner().GetScene()->Name());
  // A scene that is not listed gets both exits; one listed as ExitToMap gets the map button alone.
  const PauseMenuExitType exits = listed == _sceneExitTypes.end() ? ExitToMainMenuAndMap : listed->second;
  _exitToMainMenuButton->SetActive(exits == ExitToMainMenu || exits == ExitToMainMenuAndMap);
  _exitToMapButton->SetActive(exits == ExitToMap || exits == ExitToMainMenuAndMap);
}

void PauseCanvas::OnExitToMainMenuClicked() {
  AskToConfirm({"UI/Pause/ExitQuestion"}, Bind(this, &PauseCanvas::OnExitToMainMenuConfirmed));
}

void PauseCanvas::OnExitToMainMenuConfirmed() {
  Hide();
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
}

void PauseCanvas::OnExitToMapConfirmed() {
  Hide();
  Service<IWorldSetupManager>()->LoadSetup(SceneIDs::kMapScene, /*save=*/true).Forget();
}

void PauseCanvas::OnUnstuckClicked() {
  const Handle<IWorldSetupManager> setups = Service<IWorldSetupManager>();
  const SetupData* here = setups->GetSetupData(setups->CurrMainWorldId());
  // The current world is reloaded only if its data exists and its requirement holds; otherwise the
  // player goes to the map, with a save.
  if (!here || !here->UnlockRequirement.CheckRequirements()) {
    OnExitToMapConfirmed();
    return;
  }
  Hide();
  // Asks for no save, unlike the way to the map, so the reload does not store the state the player
  // is stuck in.
  setups->ReloadCurrentSetup(/*save=*/false).Forget();
}

}  // namespace hg
