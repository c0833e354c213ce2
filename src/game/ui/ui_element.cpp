/*
 * Implements the show and hide cycle that screens share, and the helpers that move HUD elements
 * aside for a while. Showing or hiding flips the object's active state and then raises an event,
 * through which the UI manager takes or returns the screen's needs. PutAway and BringBack form a
 * pair: the caller keeps the result of the first and hands it to the second. HudAway does this for
 * a fixed list of ids.
 */
#include "game/ui/ui_element.h"

#include <array>
#include <utility>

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

// Prompts are not tested, so needs that set prompts alone count as empty and the manager takes no
// hold for them.
bool ScreenNeeds::IsEmpty() const {
  return !holdsPlayer && inputGroup.empty() && !hidesHud && !stopsClock && !pauses && !freesPointer;
}

void UIElement::Describe(Type<UIElement>& type) {
  type.Field("uiId", &UIElement::_uiId).Field("uiType", &UIElement::_uiType).Field("needs", &UIElement::_needs);
  type.Method("Show", &UIElement::Show).Method("Hide", &UIElement::Hide);
}
HG_REGISTER(UIElement, Component, IUIElement)

void UIElement::Show() {
  // Activation comes before the event, because the manager takes needs only from an element that
  // is already visible.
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
  // Asking for presence first keeps GetElement from creating a main screen merely to hide it.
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
  // One that went with its place meanwhile, as the town's HUD does at a match, is not made anew.
  if (!wasShown || !UI().IsElementPresent(ui)) {
    return;
  }
  // One that something else brought back meanwhile is not shown twice.
  if (const Handle<IUIElement> element = UI().GetElement(ui); element && !element->IsVisible()) {
    element->Show();
  }
}

void HudAway::PutAway() {
  static constexpr std::array<std::string_view, 4> kHudAndCompanions{
      UIIDs::kPlayerHUD, UIIDs::kEffectCanvas, UIIDs::kReminderUIController, UIIDs::kNotificationCanvas};
  // The manager calls this whenever its holds change, so a repeated call must leave the list of
  // the first one alone.
  if (std::exchange(_isAway, true)) {
    return;
  }
  for (const std::string_view ui : kHudAndCompanions) {
    if (hg::PutAway(ui)) {
      _hidden.push_back(ui);
    }
  }
}

void HudAway::BringBack() {
  if (!std::exchange(_isAway, false)) {
    return;
  }
  for (const std::string_view ui : std::exchange(_hidden, {})) {
    hg::BringBack(ui, true);
  }
}

}  // namespace hg
