/*
 * Controls worked by pointer, keyboard or gamepad: a common base, a button, and a toggle with its
 * group. The pointer handlers record hover and press and ask for a repaint, and Wash turns those
 * flags into a colour when asked. The focus is kept in UiInput, not here, so Select and IsSelected
 * go there. A click and a submit meet in one method, Press for a button and OnSubmit for a toggle.
 * A toggle changes through Set, which turns the rest of its group off before it reports its own
 * change.
 */
#include "engine/ui/selectable.h"

#include "engine/base/context.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation.h"
#include "engine/ui/text.h"

namespace hg {

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::_interactable).Field("navigable", &Selectable::_navigable);
  type.Field("firstFocus", &Selectable::_takesFirstFocus).Field("lastFocus", &Selectable::_takesLastFocus);
  type.Field("dimsWhenDisabled", &Selectable::_dimsWhenDisabled);
  type.Method("SetInteractable", &Selectable::SetInteractable).Method("Select", &Selectable::Select);
}
HG_REGISTER(Selectable, UiComponent)

bool Selectable::IsInteractable() const {
  // The walk starts at the control's own object, so a group beside it counts too, and one group
  // that refuses is enough. A control that is itself switched off skips the walk.
  for (const GameObject* object = &Owner(); object && _interactable; object = object->Parent()) {
    if (const Handle<CanvasGroup> group = object->GetComponent<CanvasGroup>(); group && !group->IsInteractable()) {
      return false;
    }
  }
  return _interactable;
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) {
    MarkPaintDirty();
  }
}

void Selectable::Select() {
  Use<UiInput>().Focus(this);
}

bool Selectable::IsSelected() const {
  return Use<UiInput>().Focused() == this;
}

Image* Selectable::GetImage() const {
  return GetComponent<Image>();
}

Text* Selectable::Label() const {
  return Owner().GetComponentInChildren<Text>(Search::IncludeInactive);
}

Color Selectable::Wash() const {
  // A press dragged off the control loses its colour while _isPressed stays set, and gets it back
  // if the pointer returns before the release.
  if (!_isHovered || !IsInteractable()) {
    return Color::Clear();
  }
  return _isPressed ? Theme::Current().pressWash : Theme::Current().hoverWash;
}

bool Selectable::Accepts(const PointerEventData& event) const {
  return event.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
  _isHovered = true;
  MarkPaintDirty();
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
  _isHovered = false;
  MarkPaintDirty();
}

void Selectable::OnPointerDown(const PointerEventData& event) {
  if (!Accepts(event)) {
    return;
  }
  _isPressed = true;
  MarkPaintDirty();
  // Enter must not press a HUD button again long after it was clicked.
  if (const Canvas* canvas = GetRect().FindCanvas(); _navigable && canvas && canvas->IsNavigable()) {
    Select();
  }
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
  // Accepts is not asked: a control disabled in the middle of a press must still be released.
  _isPressed = false;
  MarkPaintDirty();
}

void Selectable::OnSelect() {
  MarkPaintDirty();
}

void Selectable::OnDeselect() {
  MarkPaintDirty();
}

void Selectable::OnMove(MoveDirection direction) {
  if (Selectable* neighbour = FindNeighbour(*this, direction)) {
    neighbour->Select();
  }
}

void Selectable::OnDisable() {
  UiComponent::OnDisable();
  // Without this a control hidden under the pointer would come back lit.
  _isHovered = false;
  _isPressed = false;
  Use<UiInput>().Forget(*this);
}

void Button::Describe(Type<Button>& type) {
  type.Field("onClick", &Button::Clicked).Shorthand().Method("Press", &Button::Press);
}
HG_REGISTER(Button, Selectable)

void Button::Press() {
  // Checked here as well, since OnSubmit and direct calls do not pass through Accepts.
  if (IsActiveAndEnabled() && IsInteractable()) {
    Clicked.Raise();
  }
}

void Button::OnPointerClick(const PointerEventData& event) {
  if (Accepts(event)) {
    Press();
  }
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}
HG_REGISTER(ToggleGroup, Component)

Toggle* ToggleGroup::ActiveToggle() const {
  const auto on = std::ranges::find_if(_toggles, [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
  return on == _toggles.end() ? nullptr : on->Get();
}

void ToggleGroup::SetAllTogglesOff() {
  // Goes through a copy, because a listener of ValueChanged may make a toggle join or leave and so
  // change the list. _allowSwitchOff is not asked, as it binds only OnSubmit.
  for (const Handle<Toggle>& toggle : std::vector(_toggles)) {
    if (toggle) {
      toggle->SetIsOn(false);
    }
  }
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Field("isOn", &Toggle::_isOn).Field("group", &Toggle::_group).Field("onChange", &Toggle::ValueChanged);
  type.Field("shownWhenOn", &Toggle::_shownWhenOn).Field("shownWhenOff", &Toggle::_shownWhenOff);
  type.Field("onStyle", &Toggle::_onStyle).Field("offStyle", &Toggle::_offStyle);
  type.Field("onTextStyle", &Toggle::_onTextStyle).Field("offTextStyle", &Toggle::_offTextStyle);
  type.Field("onMark", &Toggle::_onMark).Field("offMark", &Toggle::_offMark).Field("tinted", &Toggle::_tinted);
  type.Method("SetIsOn", &Toggle::SetIsOn);
}
HG_REGISTER(Toggle, Selectable)

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving first keeps a toggle from being listed twice, as OnEnable joins again each time.
  if (_group) {
    std::erase(_group->_toggles, this);
  }
  _group = group;
  if (_group) {
    _group->_toggles.push_back(this);
  }
}

void Toggle::OnPointerClick(const PointerEventData& event) {
  if (Accepts(event)) {
    OnSubmit();
  }
}

void Toggle::OnSubmit() {
  Pressed.Raise();
  // In a group that forbids switching off, pressing the toggle that is on changes nothing. Without
  // a group each press flips it.
  if (!_isOn || !_group || _group->_allowSwitchOff) {
    SetIsOn(!_isOn);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(_group || !Owner().Parent() ? _group : Owner().Parent()->GetComponent<ToggleGroup>());
  ShowState();
}

void Toggle::Set(bool isOn, bool notify) {
  // The flag turns before the others are told. With A on and B pressed, B is marked on, A turns
  // off and raises false, then B raises true, so A's listener already finds B through
  // ActiveToggle. Calls with false skip the group, which ends the recursion.
  if (std::exchange(_isOn, isOn) == isOn) {
    return;
  }
  if (isOn && _group) {
    for (const Handle<Toggle>& other : std::vector(_group->_toggles)) {
      if (other && other != this) {
        other->Set(false, notify);
      }
    }
  }
  ShowState();
  if (notify) {
    ValueChanged.Raise(isOn);
  }
}

void Toggle::ShowState() {
  const auto show = [](const Handle<GameObject>& object, bool shown) {
    if (object) {
      object->SetActive(shown);
    }
  };
  show(_onMark, _isOn);
  show(_offMark, !_isOn);
  for (const Handle<GameObject>& object : _shownWhenOn) {
    show(object, _isOn);
  }
  for (const Handle<GameObject>& object : _shownWhenOff) {
    show(object, !_isOn);
  }
  // An empty on style leaves the image alone, whatever the off style is.
  if (!_onStyle.empty() && GetImage()) {
    GetImage()->SetStyle(_isOn ? _onStyle : _offStyle);
  }
  if (!_onTextStyle.empty() && Label()) {
    Label()->SetStyle(_isOn ? _onTextStyle : _offTextStyle);
  }
  // Comes after the label has its new style, whose colour is copied here.
  if (_tinted && Label()) {
    _tinted->SetColor(Label()->GetColor());
  }
}

}  // namespace hg
