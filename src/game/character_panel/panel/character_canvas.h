#pragma once

#include <memory>

#include "game/ui/ui_element.h"
#include "game/world/player/player_interface.h"

namespace hg {

class CharacterPanelTabController;
class CharacterPanelTitleController;
class InputAction;

// The character panel: his stats and the rest of his career on pages behind a tab bar. C opens it; C or Escape close
// it. While it is open the world is not drawn, and the UI manager holds the HUD, the clock, the pausables and the
// pointer for it.
class CharacterCanvas final : public UIElement, public IPlayerAttachment {
 public:
  static void Describe(Type<CharacterCanvas>& type);
  CharacterCanvas();

  using UIElement::Initialize;
  void Initialize(IPlayerController& owner) override;
  void ConstructSystem() override;
  // Closes an open panel first, so that nothing it holds outlives the player.
  void DeconstructSystem() override;

  void Show() override { Open(); }
  void Hide() override { Close(); }
  void Open();
  void Close();
  void Toggle();

  Handle<CharacterPanelTabController> TabController() const { return _tabController; }

 private:
  void OnDestroy() override;
  void SetWorldCameraOn(bool on) const;

  Handle<CharacterPanelTitleController> _titleController;
  Handle<CharacterPanelTabController> _tabController;
  // Closes with the panel's own key, which the panel's input group leaves switched off.
  std::shared_ptr<InputAction> _closeAction;
  bool _inputBound = false;
};

}  // namespace hg
