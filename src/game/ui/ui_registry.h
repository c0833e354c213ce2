#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/ui/modal_hold.h"
#include "game/ui/ui_manager.h"

namespace hg {

// Where the main UI elements come from: every template of one folder, each with its element on its root.
class UIStorageSO final : public Asset {
 public:
  static constexpr char kPath[] = "UI/UI Storage";

  static void Describe(Type<UIStorageSO>& type);

  // Null when no template has the id.
  Handle<GameObject> GetFromID(std::string_view id) const;
  // Whether a template of the folder has the id; a miss is not logged, since it is for checking content as it loads.
  bool Holds(std::string_view id) const;

 private:
  Handle<GameObject> Find(std::string_view id) const;

  std::string _folder;
};

class UIManager final : public Object, public IUIManager {
 public:
  using IUIManager::GetElement;
  using IUIManager::OpenUI;
  using IUIManager::SwitchUI;

  void Initialize() override;
  void Dispose() override;

  Handle<IUIElement> GetElement(std::string_view ui) override;
  void OpenUI(std::string_view ui) override;
  void CloseUI(std::string_view ui) override;
  void SwitchUI(std::string_view ui) override;
  void AddUI(IUIElement& uIElement, std::string ownerID, bool destroyWhenUnregistered, bool hideOnRegister) override;
  void RemoveUI(std::string_view uIID) override;
  void CleanScreen(UIType type) override;
  bool IsElementPresent(std::string_view uiID) const override;
  void ReleaseNeeds(IUIElement& element) override;

 private:
  struct UIElementData {
    std::string Id;
    std::string OwnerIdentifier;
    Handle<IUIElement> Element;
    bool DestroyOnUnregister = false;
  };
  // In the order of registration. An entry whose element was destroyed counts for nothing.
  using Registry = std::vector<UIElementData>;

  static const UIElementData* Find(const Registry& registry, std::string_view id);
  // The scene's entry shadows the main one.
  const UIElementData* Registered(std::string_view id) const;
  // The same, and a miss is logged.
  const UIElementData* Lookup(std::string_view id) const;
  GameObject& Parent();
  void CreateUIObject(const GameObject& original);
  void UnregisterUIsWithOwner(const std::string& sceneName);
  void OnShown(IUIElement& element);
  void OnHidden(IUIElement& element);
  void NoteScreensUnderNewWorld();
  // A screen that stayed up while the world was built holds it again, and each element hears what the place hides.
  void OnSetupChange();
  void TakeNeeds(IUIElement& element);
  // A career that is left takes with it every main screen that holds something of it.
  void HideHoldingScreens();
  // The HUD is hidden while any shown element asks, and shown again after the last, if it was hidden for them.
  void UpdateHud();

  // What each shown element holds, by the element's identity, which also serves after it is gone.
  struct HeldNeeds {
    const IUIElement* element = nullptr;
    std::unique_ptr<ModalHold> hold;
    bool hidesHud = false;
  };
  std::vector<HeldNeeds> _held;
  // The screens that were up when a world began to be built, which it may have pushed under.
  std::vector<const IUIElement*> _upUnderNewWorld;
  HudAway _hudAwayForScreens;

  Registry _mainUIs;
  Registry _sceneUIs;
  // The elements that count as up, which need not mean visible.
  std::vector<Handle<IUIElement>> _activeUIs;
  Handle<GameObject> _uiParent;
};

}  // namespace hg
