#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/wired_event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace hg {

class Image;
class Text;

// Base of the controls. It lights its object's image when hovered or pressed, dims everything on it when disabled, and
// takes the keyboard and gamepad focus.
class Selectable : public UiComponent, public IHoverHandler, public IPressHandler {
 public:
  static void Describe(Type<Selectable>& type);

  // False too when a canvas group above says so.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  // Gives it the focus.
  void Select();
  bool IsSelected() const;

  bool IsNavigable() const { return _navigable; }
  void SetNavigable(bool navigable) { _navigable = navigable; }
  // The focus begins on the highest rank.
  int FocusRank() const { return int{_takesFirstFocus} - int{_takesLastFocus}; }
  void SetFirstFocus(bool isFirst) { _takesFirstFocus = isFirst; }
  // The image on its own object, or null.
  Image* GetImage() const;
  // The first text below it, or null.
  Text* Label() const;

  // For its own image, under the pointer.
  Color Wash() const;
  bool IsDimmed() const { return !_interactable && _dimsWhenDisabled; }

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  virtual void OnSelect();
  virtual void OnDeselect();
  // Moves the focus to the neighbour.
  virtual void OnMove(MoveDirection direction);
  // Enter, or the gamepad's south button.
  virtual void OnSubmit() {}
  // Escape, or the gamepad's east button.
  virtual void OnCancel() {}
  virtual bool IsTyping() const { return false; }

 protected:
  void OnDisable() override;
  // Whether this is a press that the control should act on.
  bool Accepts(const PointerEventData& event) const;

 private:
  bool _interactable = true;
  bool _navigable = true;
  bool _takesFirstFocus = false;
  bool _takesLastFocus = false;
  bool _dimsWhenDisabled = true;
  bool _isHovered = false;
  bool _isPressed = false;
};

class Button : public Selectable {
 public:
  static void Describe(Type<Button>& type);

  // Does what a click does, if the button is active and interactable.
  void Press();

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit() override { Press(); }

  WiredEvent<> Clicked;
};

class Toggle;

// Keeps one of its toggles on.
class ToggleGroup final : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  // The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;

  bool _allowSwitchOff = false;
  std::vector<Handle<Toggle>> _toggles;
};

// A check box, a switch or a tab.
class Toggle : public Selectable {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn) { Set(isOn, true); }
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
  // Without one of its own it joins the group on its parent, if there is one.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& event) override;
  void OnSubmit() override;

  WiredEvent<bool> ValueChanged;
  // Every click and submit, before the toggle turns: also one that leaves it as it is, as a press on the open tab.
  Event<> Pressed;

 protected:
  void OnEnable() override;

 private:
  void Set(bool isOn, bool notify);
  void ShowState();

  bool _isOn = false;
  Handle<ToggleGroup> _group;
  std::vector<Handle<GameObject>> _shownWhenOn;
  std::vector<Handle<GameObject>> _shownWhenOff;
  Handle<GameObject> _onMark;  // The widget's own parts, apart from what a screen adds to the lists above.
  Handle<GameObject> _offMark;
  // Styles of the theme for its image and its label.
  std::string _onStyle;
  std::string _offStyle;
  std::string _onTextStyle;
  std::string _offTextStyle;
  Handle<Graphic> _tinted;  // Takes the label's colour.
};

}  // namespace hg
