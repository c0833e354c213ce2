#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

// Small additions to the toolkit's controls.
namespace hg {

class Scrollbar;
class ScrollView;
class Text;

// The name by which the game's screens know the toolkit's pointer events.
class GUIPointerEvent final : public PointerEvents {};

// A control that reports what happens to it, so that a panel needs no class for each of its buttons.
class ObserverSelectable : public Selectable {
 public:
  struct AxisEventArgs {
    ObserverSelectable& Element;
    MoveDirection EventData;
  };
  struct PointerEventArgs {
    ObserverSelectable& Element;
    const PointerEventData& EventData;
  };

  void OnMove(MoveDirection direction) override;
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  // Counts as a click, so that a gamepad can use the control.
  void OnSubmit() override { OnPointerClick({}); }

  Event<ObserverSelectable&> Selected;
  Event<ObserverSelectable&> Deselected;
  Event<const AxisEventArgs&> Moved;
  Event<const PointerEventArgs&> PointerDown;
  Event<const PointerEventArgs&> PointerUp;
  Event<const PointerEventArgs&> PointerEnter;
  Event<const PointerEventArgs&> PointerExit;
  Event<const PointerEventArgs&> PointerClick;
  bool ExceptsOnlyLeftClick = true;
};

// Glides a scroll bar, or a scroll view that has none, to one of its ends, even while the game is paused.
class ScrollbarSmoother final : public Component, public IDragHandler {
 public:
  static void Describe(Type<ScrollbarSmoother>& type);

  void GoToTop() { GoTo(1); }
  void GoToBottom() { GoTo(0); }
  bool IsDragging() const { return _isDragging; }

  void OnBeginDrag(const PointerEventData& /*event*/) override { _isDragging = true; }
  void OnEndDrag(const PointerEventData& /*event*/) override { _isDragging = false; }

 private:
  void GoTo(float target);
  Task<> Glide(float target);
  float Position() const;
  void SetPosition(float position);

  Handle<Scrollbar> _scrollbar;
  Handle<ScrollView> _scrollView;
  float _curveSpeed = 1.5f;
  Curve _animationCurve = Curve::EaseInOut(0, 0, 1, 1);
  bool _isDragging = false;
  Task<> _runningCoroutine;
};

// A dropdown that tells when its list opens and closes: first its subscribers, then the calls from content.
class AdvancedTextDropdown final : public Dropdown {
 public:
  static void Describe(Type<AdvancedTextDropdown>& type);

  Event<> OnDropdownOpened;
  Event<> OnDropdownClosed;

 protected:
  void OnListCreated() override;
  void OnListDestroyed() override;

 private:
  WiredEvent<> _onDropdownOpened;
  WiredEvent<> _onDropdownClosed;
};

// Runs calls from content when the pointer enters and leaves.
class ManuelEventHandler final : public Component, public IHoverHandler {
 public:
  static void Describe(Type<ManuelEventHandler>& type);

  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 private:
  WiredEvent<> _enterEvent;
  WiredEvent<> _exitEvent;
};

// Switches a text between two colours.
class TextColorChanger final : public Component {
 public:
  static void Describe(Type<TextColorChanger>& type);

  void SetPointerEnterColor();
  void SetPointerExitColor();

 protected:
  void OnEnable() override { SetPointerExitColor(); }

 private:
  Handle<Text> _text;
  Color _pointerEnterColor = Color::White();
  Color _pointerExitColor = Color::White();
};

}  // namespace hg
