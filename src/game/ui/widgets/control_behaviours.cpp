/*
 * Adds reporting, gliding and content hooks to toolkit controls. ObserverSelectable passes an
 * event to its base class and then to its subscribers, with clicks as the exception.
 * ScrollbarSmoother runs one glide routine at a time, which moves either a scroll bar or a scroll
 * view through the same pair of position helpers. The remaining classes forward list and pointer
 * events to content, or give content a method to call.
 */
#include "game/ui/widgets/control_behaviours.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hg {

HG_REGISTER(GUIPointerEvent, PointerEvents)
HG_REGISTER(ObserverSelectable, Selectable)

void ObserverSelectable::OnMove(MoveDirection direction) {
  // The base class goes first here and in the handlers below, so subscribers run after the control
  // has dealt with the event itself.
  Selectable::OnMove(direction);
  Moved.Raise({*this, direction});
}

void ObserverSelectable::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  PointerDown.Raise({*this, event});
}

void ObserverSelectable::OnPointerUp(const PointerEventData& event) {
  Selectable::OnPointerUp(event);
  PointerUp.Raise({*this, event});
}

void ObserverSelectable::OnPointerEnter(const PointerEventData& event) {
  Selectable::OnPointerEnter(event);
  PointerEnter.Raise({*this, event});
}

void ObserverSelectable::OnPointerExit(const PointerEventData& event) {
  Selectable::OnPointerExit(event);
  PointerExit.Raise({*this, event});
}

void ObserverSelectable::OnPointerClick(const PointerEventData& event) {
  // Unlike the other handlers, this one filters: a disabled or non-interactable control reports no
  // click. OnSubmit comes through here with an empty event and meets the same test.
  if (IsActiveAndEnabled() && IsInteractable() && (!ExceptsOnlyLeftClick || event.button == PointerButton::Left)) {
    PointerClick.Raise({*this, event});
  }
}

void ObserverSelectable::OnSelect() {
  Selectable::OnSelect();
  Selected.Raise(*this);
}

void ObserverSelectable::OnDeselect() {
  Selectable::OnDeselect();
  Deselected.Raise(*this);
}

void ScrollbarSmoother::Describe(Type<ScrollbarSmoother>& type) {
  type.Field("scrollbar", &ScrollbarSmoother::_scrollbar).Field("scrollView", &ScrollbarSmoother::_scrollView);
  type.Field("curveSpeed", &ScrollbarSmoother::_curveSpeed)
      .Field("animationCurve", &ScrollbarSmoother::_animationCurve);
  type.Method("GoToTop", &ScrollbarSmoother::GoToTop).Method("GoToBottom", &ScrollbarSmoother::GoToBottom);
}
HG_REGISTER(ScrollbarSmoother, Component)

void ScrollbarSmoother::GoTo(float target) {
  // Without the stop, an earlier glide would go on writing its own positions against the new one.
  _runningCoroutine.Stop();
  _runningCoroutine = StartRoutine(Glide(target));
}

Task<> ScrollbarSmoother::Glide(float target) {
  constexpr float kNearEnough = 0.001f;
  const float start = Position();
  float progress = 0;
  // A list too short to scroll never gets any nearer, so the end of the curve stops the glide as well.
  for (float elapsed = 0; progress < 1 && std::abs(Position() - target) > kNearEnough;) {
    elapsed += Time::UnscaledDelta();
    // The time a glide takes doesn't depend on the distance: at the default speed of 1.5 the
    // default curve reaches its end after about 0.67 seconds.
    progress = _animationCurve.Evaluate(elapsed * _curveSpeed);
    // Interpolates from the fixed start, not from the current position, so the easing comes from
    // the curve alone.
    SetPosition(Lerp(start, target, progress));
    co_await NextFrame();
  }
  // The loop may stop up to 0.001 short of the target, so the exact end is set here.
  SetPosition(target);
}

float ScrollbarSmoother::Position() const {
  // The scroll bar takes precedence when both are set. Without one, the scroll view must be set.
  return _scrollbar ? _scrollbar->Value() : _scrollView->NormalizedPosition();
}

void ScrollbarSmoother::SetPosition(float position) {
  if (_scrollbar) {
    _scrollbar->SetValue(position);
  } else {
    _scrollView->SetNormalizedPosition(position);
  }
}

void AdvancedTextDropdown::Describe(Type<AdvancedTextDropdown>& type) {
  type.Field("onDropdownOpened", &AdvancedTextDropdown::_onDropdownOpened);
  type.Field("onDropdownClosed", &AdvancedTextDropdown::_onDropdownClosed);
}
HG_REGISTER(AdvancedTextDropdown, Dropdown)

void AdvancedTextDropdown::OnListCreated() {
  OnDropdownOpened.Raise();
  _onDropdownOpened.Raise();
}

void AdvancedTextDropdown::OnListDestroyed() {
  OnDropdownClosed.Raise();
  _onDropdownClosed.Raise();
}

void ManuelEventHandler::Describe(Type<ManuelEventHandler>& type) {
  type.Field("enterEvent", &ManuelEventHandler::_enterEvent).Field("exitEvent", &ManuelEventHandler::_exitEvent);
}
HG_REGISTER(ManuelEventHandler, Component)

void ManuelEventHandler::OnPointerEnter(const PointerEventData& /*event*/) {
  LogInfo("Pointer entered");
  _enterEvent.Raise();
}

void ManuelEventHandler::OnPointerExit(const PointerEventData& /*event*/) {
  _exitEvent.Raise();
}

void TextColorChanger::Describe(Type<TextColorChanger>& type) {
  type.Field("text", &TextColorChanger::_text).Field("pointerEnterColor", &TextColorChanger::_pointerEnterColor);
  type.Field("pointerExitColor", &TextColorChanger::_pointerExitColor);
  type.Method("SetPointerEnterColor", &TextColorChanger::SetPointerEnterColor);
  type.Method("SetPointerExitColor", &TextColorChanger::SetPointerExitColor);
}
HG_REGISTER(TextColorChanger, Component)

void TextColorChanger::SetPointerEnterColor() {
  // This class doesn't listen for the pointer. Content has to call the two methods, for instance
  // from the events of a ManuelEventHandler; enabling the component puts the exit colour back.
  _text->SetColor(_pointerEnterColor);
}

void TextColorChanger::SetPointerExitColor() {
  _text->SetColor(_pointerExitColor);
}

}  // namespace hg
