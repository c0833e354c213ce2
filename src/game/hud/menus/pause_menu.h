#pragma once

#include <map>
#include <string>

#include "game/ui/ui_element.h"
#include "game/world/setup/game_world.h"

namespace hg {

class BackKeyButton;

enum class PauseMenuExitType { None, ExitToMainMenu, ExitToMap, ExitToMainMenuAndMap };
HG_ENUM(PauseMenuExitType, None, ExitToMainMenu, ExitToMap, ExitToMainMenuAndMap)

// The pause menu of a world scene, and one of that world's systems. While it is open the game and its clock stand
// still.
class PauseCanvas final : public UIElement, public IWorldSystemToGameWorld {
 public:
  static void Describe(Type<PauseCanvas>& type);
  PauseCanvas();

  void Init() override { RegisterWithScene(); }
  void ConstructSystem() override;
  void DeconstructSystem() override;

  void Show() override;
  void Hide() override;
  void HideOnRegister() override { _panel->SetActive(false); }
  bool IsVisible() const override { return _panel->IsActiveSelf(); }
  void DestroyUI() override {}

  // For tutorials: the lock stops the pause key, not the buttons.
  void LockSystem() { SetTutorialLocked(true); }
  void UnlockedSystem() { SetTutorialLocked(false); }

  void OnExitToMainMenuClicked();
  void OnExitToMainMenuConfirmed();
  void OnExitToMapConfirmed();
  // Loads the place again, or the map when the place has closed meanwhile.
  void OnUnstuckClicked();

 private:
  void OnPauseKey();
  void SetTutorialLocked(bool locked);
  void ShowExitsOfScene();

  Handle<GameObject> _panel;
  // Closes the menu on the pause key.
  Handle<BackKeyButton> _closeKey;
  Handle<GameObject> _exitToMainMenuButton;
  Handle<GameObject> _exitToMapButton;
  std::map<std::string, PauseMenuExitType> _sceneExitTypes;
  bool _isTutorialLocked = false;
};

}  // namespace hg
