#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "game/ui/popups/button_look.h"
#include "game/ui/ui_element.h"

namespace hg {

class Text;

struct DynamicRequestPopupButtonData {
  std::string Text;
  std::function<void()> OnClick;
};

// The texts are shown as they are; a blank title is left out.
struct DynamicRequestPopupData {
  std::string Title;
  std::string Description;
  std::vector<DynamicRequestPopupButtonData> Buttons;
};

// A button that is handed its caption and its action. Its template wires the press to OnClick.
class DynamicRequestPopupButton final : public Component {
 public:
  static void Describe(Type<DynamicRequestPopupButton>& type);

  void Initialize(const DynamicRequestPopupButtonData& data);
  // The first answer of a question looks like the main button; a template without the two looks keeps its own.
  void ShowAsMain(bool isMain);
  void OnClick();
  void Clear() { _onClick = nullptr; }

  // Raised after the action.
  Event<> OnClickEvent;

 private:
  Handle<Text> _buttonText;
  ButtonLook _look;
  ButtonLook _mainLook;
  std::function<void()> _onClick;
};

// A question with any number of answers, which pauses the game until one is chosen.
class DynamicRequestPopup final : public UIElement {
 public:
  static void Describe(Type<DynamicRequestPopup>& type);
  DynamicRequestPopup();

  void Show(const DynamicRequestPopupData& data);

  void Initialize() override;
  using UIElement::Show;
  void Hide() override;
  void DestroyUI() override;

 private:
  Handle<Text> _title;
  Handle<Text> _description;
  Handle<GameObject> _buttonParent;
  Handle<DynamicRequestPopupButton> _buttonTemplate;
  Pool<DynamicRequestPopupButton> _buttonPool;
};

}  // namespace hg
