#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace hg {

struct SetupUIMask;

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

// What most elements do: they are visible while their object is active. Content can wire `Show` and `Hide`.
//   ShopCanvas::ShopCanvas() : UIElement(UIIDs::kShopCanvas, UIType::Panel) {}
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

 protected:
  UIElement(std::string_view uiId, UIType uiType) : _uiId(uiId), _uiType(uiType) {}

  // For an element that lives in a scene: registers it with the UI manager until that scene is unloaded.
  void RegisterWithScene(bool hideOnRegister = false);

 private:
  std::string _uiId;
  UIType _uiType;
};

}  // namespace hg
