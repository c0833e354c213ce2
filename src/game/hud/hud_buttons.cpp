// Small components that only content names: the HUD's buttons and what folds them away.

#include <memory>

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/core/signals.h"
#include "game/hud/pack_button.h"
#include "game/ui/phone_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/world/setup/game_world.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

// Opens screens by their ids. Describe publishes the methods under names that content wires to a
// button, so renaming one there breaks that wiring.
class SettingsButton final : public Component {
 public:
  static void Describe(Type<SettingsButton>& type) {
    type.Method("LoadSettings", &SettingsButton::LoadSettings).Method("LoadMainMenu", &SettingsButton::LoadMainMenu);
  }

  void LoadSettings() { UI().OpenUI(UIIDs::kMobileSettingsCanvas); }
  void LoadMainMenu() { UI().OpenUI(UIIDs::kMainMenuCanvas); }
};
HG_REGISTER(SettingsButton, Component)

// The HUD gets this button when there is a shop screen to open.
class ShopButton final : public Component {
 public:
  static void Describe(Type<ShopButton>& type) { type.Method("LoadShop", &ShopButton::LoadShop); }

  void LoadShop() { UI().OpenUI(UIIDs::kShopCanvas); }
};
HG_REGISTER(ShopButton, Component)

class TransferPanelButton final : public Component {
 public:
  static void Describe(Type<TransferPanelButton>& type) {
    type.Method("LoadTransferPanel", &TransferPanelButton::LoadTransferPanel);
  }

  void LoadTransferPanel() { UI().OpenUI(UIIDs::kTransferPanel); }
};
HG_REGISTER(TransferPanelButton, Component)

class DailyLoginButton final : public Component, public IPackButton {
 public:
  // Both subscriptions belong to the one scope, so resetting it in DeconstructSystem ends them
  // together.
  void ConstructSystem() override {
    // The signal decides whether the button is there at all. The subscription hangs on the scope
    // and not on the object being active, so a hidden button can still be told to show itself.
    Signals().SubscribeTo<NoAdsActivator>(&_constructed,
                                          [this](const NoAdsActivator& signal) { Owner().SetActive(signal.isShow); });
    GetComponent<Button>()->Clicked.Subscribe(&_constructed, [] { UI().OpenUI(UIIDs::kDailyLoginPopup); });
  }
  void DeconstructSystem() override { _constructed.Reset(); }

 private:
  Scope _constructed;
};
HG_REGISTER(DailyLoginButton, Component, IPackButton)

// Carries the offer buttons through the life of the HUD that holds them, which is its world's.
class PackCanvas final : public Component {
 public:
  static void Describe(Type<PackCanvas>& type) {
    type.Field("parentObject", &PackCanvas::_parentObject).Field("packButtons", &PackCanvas::_packButtons);
    type.Method("DecorationModeListener", &PackCanvas::DecorationModeListener);
  }

  // The buttons are set up by this call and not by their own creation, so a button missing from
  // the list never subscribes to anything.
  void OnCreate() override {
    for (const Handle<IPackButton>& button : _packButtons) {
      button->ConstructSystem();
    }
  }
  void OnDestroy() override {
    for (const Handle<IPackButton>& button : _packButtons) {
      // When the HUD is torn down a button may already be gone, and its handle is then empty.
      if (button) {
        button->DeconstructSystem();
      }
    }
  }
  // The argument says whether decoration mode is on, and the offers are hidden for as long as it
  // is.
  void DecorationModeListener(bool isOn) { _parentObject->SetActive(!isOn); }

 private:
  Handle<GameObject> _parentObject;
  std::vector<Handle<IPackButton>> _packButtons;
};
HG_REGISTER(PackCanvas, Component)

// Travels to a place and saves there. No screen has one yet.
class SceneLoaderButton final : public Component {
 public:
  static void Describe(Type<SceneLoaderButton>& type) {
    type.Field("sceneName", &SceneLoaderButton::_sceneName);
    type.Method("LockButton", &SceneLoaderButton::LockButton);
    type.Method("UnlockedButton", &SceneLoaderButton::UnlockedButton);
  }

  void LockButton() { SetTutorialLocked(true); }
  void UnlockedButton() { SetTutorialLocked(false); }

 private:
  void OnCreate() override { GetComponent<Button>()->Clicked.Subscribe(this, &SceneLoaderButton::OnClick); }

  // Locking hides the button and also sets the flag, which OnClick checks for itself. Unlocking
  // undoes both.
  void SetTutorialLocked(bool locked) {
    _isTutorialLocked = locked;
    Owner().SetActive(!locked);
  }

  Task<> OnClick() {
    if (_isTutorialLocked) {
      co_return;
    }
    // Declared before the guard that refers to it, and so destroyed after it. It stays false until
    // the load reports success, which makes failure the assumed outcome.
    bool hasLoaded = false;
    // Switched off for the length of the load, so a second click cannot start another journey.
    GetComponent<Button>()->SetInteractable(false);
    // Runs on every way out of the coroutine. After a load that returned false or failed, the
    // button works again; after a successful one it stays off.
    const ScopeExit unlessGone(this, [&] { GetComponent<Button>()->SetInteractable(!hasLoaded); });
    hasLoaded = co_await Service<IWorldSetupManager>()->LoadSetup(_sceneName, /*save=*/true);
  }

  std::string _sceneName;
  bool _isTutorialLocked = false;
};
HG_REGISTER(SceneLoaderButton, Component)

// A button that unfolds a panel, and shows one of two icons.
struct FoldingPanel {
  static void Describe(Type<FoldingPanel>& type) {
    type.Field("button", &FoldingPanel::button).Field("panel", &FoldingPanel::panel);
    type.Field("openIcon", &FoldingPanel::openIcon).Field("closeIcon", &FoldingPanel::closeIcon);
  }

  // The icons show what a press would do: the open icon while the panel is folded, the close icon
  // while it is unfolded. Panel and icons change only together here, so they cannot disagree.
  void SetOpen(bool open) const {
    panel->SetActive(open);
    openIcon->SetActive(!open);
    closeIcon->SetActive(open);
  }

  Handle<Button> button;
  Handle<GameObject> panel;
  Handle<GameObject> openIcon;
  Handle<GameObject> closeIcon;
};

// The HUD's screens and its emotes, of which at most one set is unfolded.
class MobileSideMenu final : public Component {
 public:
  static void Describe(Type<MobileSideMenu>& type) {
    type.Field("sideMenu", &MobileSideMenu::_sideMenu).Field("emotes", &MobileSideMenu::_emotes);
    type.Field("highlightMarker", &MobileSideMenu::_highlightMarker);
  }

 private:
  void OnCreate() override {
    // Folds both first, so that panels and icons start out matching whatever state content left
    // them in.
    _sideMenu.SetOpen(false);
    _emotes.SetOpen(false);
    _emotes.button->Clicked.Subscribe(this, [this] { Fold(_emotes, _sideMenu); });
    _sideMenu.button->Clicked.Subscribe(this, [this] {
      // The marker is optional. The first press on the side menu hides it, and nothing in this
      // component shows it again.
      if (_highlightMarker) {
        _highlightMarker->SetActive(false);
      }
      Fold(_sideMenu, _emotes);
    });
  }

  // The panel's own active state is the only record of what is open. With the emotes unfolded, a
  // press on the side menu unfolds it and folds the emotes; a second press leaves both folded. The
  // other panel is folded in either case, which keeps at most one open.
  static void Fold(const FoldingPanel& pressed, const FoldingPanel& other) {
    pressed.SetOpen(!pressed.panel->IsActiveSelf());
    other.SetOpen(false);
  }

  FoldingPanel _sideMenu;
  FoldingPanel _emotes;
  Handle<GameObject> _highlightMarker;
};
HG_REGISTER(MobileSideMenu, Component)

}  // namespace
}  // namespace hg
