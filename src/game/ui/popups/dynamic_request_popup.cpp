/*
 * Shows a question whose answers are known only at run time, with one pooled button for each. Show
 * takes the buttons, fills them and opens the popup; a press runs the answer's action and then
 * raises OnClickEvent, which the popup has tied to Hide. Hide gives the buttons back to the pool.
 */
#include "game/ui/popups/dynamic_request_popup.h"

#include "engine/reflect/type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/ui_ids.h"

namespace hg {

void DynamicRequestPopupButton::Describe(Type<DynamicRequestPopupButton>& type) {
  type.Field("buttonText", &DynamicRequestPopupButton::_buttonText);
  type.Field("look", &DynamicRequestPopupButton::_look).Field("mainLook", &DynamicRequestPopupButton::_mainLook);
  type.Method("OnClick", &DynamicRequestPopupButton::OnClick);
}
HG_REGISTER(DynamicRequestPopupButton, Component)

void DynamicRequestPopupButton::Initialize(const DynamicRequestPopupButtonData& data) {
  _buttonText->SetText(data.Text);
  _onClick = data.OnClick;
}

void DynamicRequestPopupButton::ShowAsMain(bool isMain) {
  if (const Handle<Button> button = GetComponent<Button>()) {
    (isMain ? _mainLook : _look).ApplyTo(*button, *_buttonText);
  }
}

void DynamicRequestPopupButton::OnClick() {
  // A copy runs, since the action may hand this button to another request.
  if (const std::function<void()> action = _onClick) {
    Guarded(action);
  }
  // Raised without an action as well, so an answer that does nothing still closes the popup.
  OnClickEvent.Raise();
}

void DynamicRequestPopup::Describe(Type<DynamicRequestPopup>& type) {
  type.Field("title", &DynamicRequestPopup::_title).Field("description", &DynamicRequestPopup::_description);
  type.Field("buttonParent", &DynamicRequestPopup::_buttonParent);
  type.Field("buttonTemplate", &DynamicRequestPopup::_buttonTemplate);
}
HG_REGISTER(DynamicRequestPopup, UIElement)

// A question holds the game, its clock too, until it is answered.
DynamicRequestPopup::DynamicRequestPopup()
    : UIElement(
          UIIDs::kDynamicRequestPopup, UIType::Popup,
          {.inputGroup = ActionMapGroups::kUIPanelGroup, .stopsClock = true, .pauses = true, .freesPointer = true}) {}

void DynamicRequestPopup::Initialize() {
  // The subscription is made once, when a button is created. Made in Show instead, it would be
  // added again each time a button is reused.
  _buttonPool = Pool<DynamicRequestPopupButton>([this] {
    const Handle<DynamicRequestPopupButton> button = Instantiate(_buttonTemplate, _buttonParent);
    button->OnClickEvent.Subscribe(this, &DynamicRequestPopup::Hide);
    return button;
  });
}

void DynamicRequestPopup::Show(const DynamicRequestPopupData& data) {
  // Buttons of a question that is still open go back first, so a new question replaces it rather
  // than adding to it.
  _buttonPool.ReleaseAll();
  _description->SetText(data.Description);
  _title->Owner().SetActive(!Trim(data.Title).empty());
  _title->SetText(data.Title);
  for (const DynamicRequestPopupButtonData& answer : data.Buttons) {
    const Handle<DynamicRequestPopupButton> button = _buttonPool.Get();
    button->Initialize(answer);
    // Compares addresses, not captions, so only the first of three answers gets true even if all
    // read the same. With no answers the loop body never runs, and front() is not called on an
    // empty vector.
    button->ShowAsMain(&answer == &data.Buttons.front());
    // A reused button keeps its old place among its siblings; moving each one to the end restores
    // the order of the data.
    button->Owner().SetAsLastSibling();
  }
  Show();
}

void DynamicRequestPopup::Hide() {
  _buttonPool.ReleaseAll();
  Hidden.Raise(*this);
  Owner().SetActive(false);
}

void DynamicRequestPopup::DestroyUI() {
  // Keeps Hidden from being raised again for a popup that is already closed.
  if (IsVisible()) {
    Hide();
  }
  UIElement::DestroyUI();
}

}  // namespace hg
