#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/popups/button_look.h"

namespace hg {

class Button;
class Text;

// Something with terms on it that its owner refreshes when the language changes.
class ILocalizationListener {
 public:
  virtual ~ILocalizationListener() = default;
  virtual void SetKey(std::string key) = 0;
  virtual void OnLocalizationChanged() = 0;
};

class PopupButton final : public Component, public ILocalizationListener {
 public:
  enum class SpriteType { Normal, Green };

  static void Describe(Type<PopupButton>& type);

  void SetText(std::string value);
  void SetAction(std::function<void()> action);
  void SetButtonSprite(SpriteType type);
  void SetKey(std::string key) override { _localizationKey = std::move(key); }
  void OnLocalizationChanged() override;
  void Dispose();

 private:
  Handle<Text> _text;
  Handle<Button> _button;
  ButtonLook _normal;
  ButtonLook _green;
  std::string _localizationKey;
};

struct ButtonCreationArgs {
  std::string LocalizationKey;
  std::function<void()> OnClick;
  PopupButton::SpriteType SpriteType = PopupButton::SpriteType::Normal;
  // Back and Esc press it, as long as nothing covers it.
  bool IsBack = false;
};

struct PopupViewShowArgs {
  std::string TitleLocalizationKey;
  std::string DescriptionLocalizationKey;
  std::vector<ButtonCreationArgs> Buttons;
};

// A title, a description and buttons, for a screen that wants a popup of its own without the UI manager.
// Take one from PopupViewPool, show it, and give it back when done.
class PopupView final : public Component, public ILocalizationListener {
 public:
  static void Describe(Type<PopupView>& type);

  void Show(const PopupViewShowArgs& showArgs);
  void Hide();
  void SetKey(std::string /*key*/) override {}
  void OnLocalizationChanged() override;

 private:
  Handle<Text> _title;
  Handle<Text> _description;
  Handle<GameObject> _buttonsContainer;
  std::string _titleLocalizationKey;
  std::string _descriptionLocalizationKey;
  std::vector<Handle<PopupButton>> _activeButtonList;
};

struct PopupViewPool {
  static Handle<PopupView> Get();
  static void Release(Handle<PopupView> popupView);
};

struct PopupButtonPool {
  static Handle<PopupButton> Get();
  static void Release(Handle<PopupButton> popupButton);
};

}  // namespace hg
