/*
 * Holds small menu parts: a canvas that consists of its options, a text chooser, an on-off switch
 * and a link button. The chooser and the switch keep their own state, which Initialize must set
 * before use, and report a change through a callback before they redraw. The link button sets
 * itself up in OnCreate.
 */
#include "game/hud/menus/menu_widgets.h"

#include "engine/backends/open_url.h"
#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager.h"
#include "game/world/input/input_manager.h"

namespace hg {
namespace {

// The small menu behind the HUD's menu button. Its buttons are wired in content.
class MainMenuCanvas final : public UIElement {
 public:
  MainMenuCanvas()
      : UIElement(UIIDs::kMainMenuCanvas, UIType::Panel,
                  {.inputGroup = ActionMapGroups::kUIPanelGroup, .pauses = true, .freesPointer = true}) {}
};
HG_REGISTER(MainMenuCanvas, UIElement)

}  // namespace

void ArrowSelectionElement::Describe(Type<ArrowSelectionElement>& type) {
  type.Field("valueText", &ArrowSelectionElement::_valueText).Field("arrows", &ArrowSelectionElement::_arrows);
  type.Method("Previous", &ArrowSelectionElement::Previous).Method("Next", &ArrowSelectionElement::Next);
}
HG_REGISTER(ArrowSelectionElement, Component)

void ArrowSelectionElement::Initialize(std::vector<std::string> values, int currentIdx,
                                       std::function<void(const std::string&)> onValueChanged) {
  _values = std::move(values);
  _value = currentIdx;
  _onValueChanged = std::move(onValueChanged);
  // at throws when currentIdx lies outside a list that has texts; with an empty list the index is
  // not read.
  _valueText->SetText(_values.empty() ? std::string() : _values.at(_value));
  for (const Handle<GameObject>& arrow : _arrows) {
    arrow->SetActive(_values.size() > 1);
  }
}

void ArrowSelectionElement::Step(int step) {
  if (_values.empty()) {
    return;
  }
  const int count = static_cast<int>(_values.size());
  // Adding count keeps the sum from going negative, since % would keep the sign. With 3 texts, a
  // step of -1 from 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from 2 gives 6 % 3 = 0.
  _value = (_value + step + count) % count;
  _onValueChanged(_values[_value]);
  _valueText->SetText(_values[_value]);
}

void SwitchElement::Describe(Type<SwitchElement>& type) {
  type.Field("onObject", &SwitchElement::_onObject).Field("offObject", &SwitchElement::_offObject);
  type.Method("Switch", &SwitchElement::Switch);
}
HG_REGISTER(SwitchElement, Component)

void SwitchElement::Initialize(bool isOn, std::function<void(bool)> onValueChanged) {
  _isOn = isOn;
  _onValueChanged = std::move(onValueChanged);
  ShowState();
}

void SwitchElement::Switch() {
  _isOn = !_isOn;
  if (_onValueChanged) {
    _onValueChanged(_isOn);
  }
  ShowState();
}

void SwitchElement::ShowState() {
  _onObject->SetActive(_isOn);
  _offObject->SetActive(!_isOn);
}

void OpenUrlButton::Describe(Type<OpenUrlButton>& type) {
  type.Field("setting", &OpenUrlButton::_setting).Shorthand();
}
HG_REGISTER(OpenUrlButton, Component)

void OpenUrlButton::OnCreate() {
  // Read once, at creation, and copied into the handler; a later change of the setting does not
  // reach this button.
  const std::string address = App().Setting(_setting);
  GetComponent<Button>()->Clicked.Subscribe(this, [address] { OpenUrl(address); });
  Owner().SetActive(!address.empty());
}

}  // namespace hg
