#include "game/ui/ui_element.h"

#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"
#include "game/ui/ui_manager.h"

namespace hg {

void UIElement::Describe(Type<UIElement>& type) {
  type.Field("uiId", &UIElement::_uiId).Field("uiType", &UIElement::_uiType);
  type.Method("Show", &UIElement::Show).Method("Hide", &UIElement::Hide);
}
HG_REGISTER(UIElement, Component, IUIElement)

void UIElement::Show() {
  Owner().SetActive(true);
  Shown.Raise(*this);
}

void UIElement::Hide() {
  Owner().SetActive(false);
  Hidden.Raise(*this);
}

void UIElement::RegisterWithScene(bool hideOnRegister) {
  UI().AddUI(*this, Owner().GetScene()->Name(), false, hideOnRegister);
}

IUIManager& UI() {
  return *Service<IUIManager>();
}

}  // namespace hg
