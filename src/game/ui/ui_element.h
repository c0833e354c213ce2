#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/event.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "game/world/input/input_manager.h"

namespace hg {

struct SetupUIMask;

// What a screen needs of the game while it is shown. The UI manager takes it when the screen is shown and gives back
// exactly what it took when the screen is hidden, however that comes about: its own button, Back, another screen, the
// career being left, the screen being destroyed. Content sets it as `needs:` on the screen's element.
struct ScreenNeeds {
  static void Describe(Type<ScreenNeeds>& type);

  bool IsEmpty() const;

  // The walking player stands still, as during any interaction.
  bool holdsPlayer = false;
  // An action-map group opened over the others, with its prompts.
  std::string inputGroup;
  InputOverrides prompts;
  bool hidesHud = false;
  bool stopsClock = false;
  // Everything that freezes under a screen.
  bool pauses = false;
  bool freesPointer = false;
};

enum class UIType { Menu, HUD, Panel, Popup, InternetChecker, VersionChecker };
HG_ENUM(UIType, Menu, HUD, Panel, Popup, InternetChecker, VersionChecker)

// A screen, panel or popup that the UI manager finds, opens and closes by its id.
class IUIElement {
 public:
  virtual ~IUIElement() = default;

  virtual UIType GetUIType() const = 0;
  virtual std::string_view UIID() const = 0;
  // Called once for an element that the manager creates, after it was registered and hidden.
  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Tells what the world that has just been built wants hidden.
  virtual void OnSetupChange(const SetupUIMask& uIMask) = 0;
  virtual void HideOnRegister() = 0;
  virtual bool IsVisible() const = 0;
  virtual void DestroyUI() = 0;
  virtual const ScreenNeeds& Needs() const = 0;

  Event<IUIElement&> Shown;
  Event<IUIElement&> Hidden;
};

// An element that can also be shown with arguments.
template <class T>
class IUIElementWith {
 public:
  virtual ~IUIElementWith() = default;
  virtual void Show(T args) = 0;
};

// What most elements do: they are visible while their object is active. Content can wire `Show` and `Hide`. An element
// whose Show and Hide are its own raises Shown and Hidden on every way in and out, and the manager does the rest.
//   ShopCanvas::ShopCanvas() : UIElement(UIIDs::kShopCanvas, UIType::Panel, {.freesPointer = true}) {}
//   HG_REGISTER(ShopCanvas, UIElement)
class UIElement : public Component, public IUIElement {
 public:
  static void Describe(Type<UIElement>& type);

  UIType GetUIType() const override { return _uiType; }
  std::string_view UIID() const override { return _uiId; }
  void Initialize() override {}
  // Activates the object and raises Shown.
  void Show() override;
  // Deactivates the object and raises Hidden.
  void Hide() override;
  void OnSetupChange(const SetupUIMask& /*uIMask*/) override {}
  void HideOnRegister() override { Owner().SetActive(false); }
  bool IsVisible() const override { return Owner().IsActiveSelf(); }
  void DestroyUI() override { Destroy(&Owner()); }
  const ScreenNeeds& Needs() const override { return _needs; }

 protected:
  // The needs are the element's defaults; content may change them.
  UIElement(std::string_view uiId, UIType uiType, ScreenNeeds needs = {})
      : _uiId(uiId), _uiType(uiType), _needs(std::move(needs)) {}

  // For an element that lives in a scene: registers it with the UI manager until that scene is unloaded.
  void RegisterWithScene(bool hideOnRegister = false);
  // A screen that goes without being hidden gives back what it held.
  void OnDestroy() override;

 private:
  std::string _uiId;
  UIType _uiType;
  ScreenNeeds _needs;
};

}  // namespace hg
