#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "game/ui/ui_element.h"

namespace hg {

class Button;

struct PopupUnit {
  static void Describe(Type<PopupUnit>& type);

  std::string PopupId;
  Handle<GameObject> Template;
};

// The designed explanations that the info popup can show: the resource "UI/Popup Library".
class PopupLibrary final : public Asset {
 public:
  static void Describe(Type<PopupLibrary>& type);

  // Null for an unknown id.
  static Handle<GameObject> GetPopup(std::string_view popupId);

 private:
  void CheckIds() const;

  std::vector<PopupUnit> _popups;
};

// Shows one popup of the library, and pauses the game until the player continues.
class PopupUI final : public UIElement {
 public:
  static void Describe(Type<PopupUI>& type);
  PopupUI();

  // An unknown id does nothing.
  void ShowPopup(const std::string& popupId);
  void ShowTemplate(const GameObject& popup);
  void Finish() { Hide(); }

  void Initialize() override;
  void Hide() override;
  void HideOnRegister() override { Hide(); }

 private:
  void ClearContent();
  void OnExitedGame();

  Handle<GameObject> _popupParent;
  Handle<Button> _continueButton;
};

// Shows a popup of the library from a call wired in content.
class PopupTester final : public Component {
 public:
  static void Describe(Type<PopupTester>& type);

  void ShowPopup();

 private:
  std::string _popupId;
};

}  // namespace hg
