#include "game/ui/ui_element.h"

#include "engine/reflect/type.h"
#include "engine/scene/scenes.h"
#include "game/ui/ui_manager.h"

namespace hg {

void ScreenNeeds::Describe(Type<ScreenNeeds>& type) {
  type.Field("holdsPlayer", &ScreenNeeds::holdsPlayer).Field("inputGroup", &ScreenNeeds::inputGroup);
  type.Field("prompts", &ScreenNeeds::prompts).Field("hidesHud", &ScreenNeeds::hidesHud);
  type.Field("stopsClock", &ScreenNeeds::stopsClock).Field("pauses", &ScreenNeeds::pauses);
  type.Field("freesPointer", &ScreenNeeds::freesPointer);
}

bool ScreenNeeds::IsEmpty() const {
  return !holdsPlayer && inputGroup.empty() && !hidesHud && !stopsClock && !pauses && !freesPointer;
}

void UIElement::Describe(Type<UIElement>& type) {
  type.Field("uiId", &UIElement::_uiId).Field("uiType", &UIElement::_uiType).Field("needs", &UIElement::_needs);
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

void UIElement::OnDestroy() {
  if (const Handle<IUIManager> manager = FindService<IUIManager>()) {
    manager->ReleaseNeeds(*this);
  }
}

void UIElement::RegisterWithScene(bool hideOnRegister) {
  UI().AddUI(*this, Owner().GetScene()->Name(), false, hideOnRegister);
}

IUIManager& UI() {
  return *Service<IUIManager>();
}

bool PutAway(std::string_view ui) {
  if (!UI().IsElementPresent(ui)) {
    return false;
  }
  const Handle<IUIElement> element = UI().GetElement(ui);
  if (!element || !element->IsVisible()) {
    return false;
  }
  element->Hide();
  return true;
}

void BringBack(std::string_view ui, bool wasShown) {
  if (!wasShown) {
    return;
  }
  if (const Handle<IUIElement> element = UI().GetElement(ui)) {
    element->Show();
  }
}

}  // namespace hg
