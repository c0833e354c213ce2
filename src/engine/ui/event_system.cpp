/*
 * Turns the state of mouse, touches, keys and gamepad into notices to UI objects, and keeps the
 * keyboard focus. EventSystem drives it: each update calls Process, which handles navigation, then
 * the mouse, then touches, while the Layout phase calls NoteSight to record which canvases may
 * take presses, and from when. Mouse and touches share one path: Hover finds what lies under the
 * pointer and tells objects of entering and leaving, then ProcessButton turns its event into
 * presses, drags and clicks. What must last between frames is kept per pointer id in `_pointers`.
 * Navigation and pointer input share `_focused` and `_isFocusVisible`, so each can affect the
 * other.
 */
#include "engine/ui/event_system.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigation.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"

namespace hg {
namespace {

constexpr float kDragThreshold = 10;  // Pixels.
constexpr float kStickThreshold = 0.6f;
constexpr float kRepeatDelay = 0.45f;
constexpr float kRepeatInterval = 0.11f;
constexpr float kReconsiderSeconds = 1;
constexpr size_t kRememberedFoci = 32;
// ProcessMouse casts the index to PointerButton, so the order here must match that enum.
constexpr std::array kMouseButtons{Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};

// Gathers the handlers before any is called, so a handler that adds or removes components does not
// disturb the loop in Send. A null object yields none, which makes sending to null a no-op.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const GameObject* object) {
  std::vector<Handle<Handler>> handlers;
  if (object) {
    for (const std::shared_ptr<Component>& component : object->Components()) {
      if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled()) {
        handlers.push_back(handler);
      }
    }
  }
  return handlers;
}

// Events do not leave their canvas.
GameObject* Above(const GameObject& object) {
  return object.GetComponent<Canvas>() ? nullptr : object.Parent();
}

// Starts at the object itself and climbs; null when nothing up to its canvas has an enabled
// handler of this kind.
template <class Handler>
GameObject* NearestWith(GameObject* object) {
  while (object && HandlersOn<Handler>(object).empty()) {
    object = Above(*object);
  }
  return object;
}

template <class Handler>
void Send(const GameObject* object, void (Handler::*notice)(const PointerEventData&), const PointerEventData& event) {
  for (const Handle<Handler>& handler : HandlersOn<Handler>(object)) {
    Guarded([&] { (handler.Get()->*notice)(event); });
  }
}

bool Holds(const std::vector<Handle<GameObject>>& objects, const GameObject* object) {
  return std::ranges::find(objects, object, &Handle<GameObject>::Get) != objects.end();
}

std::optional<MoveDirection> HeldDirection(const InputDevices& devices, bool usesArrowKeys) {
  struct Way {
    MoveDirection direction;
    Key arrow;
    Key pad;
  };
  static constexpr std::array kWays{Way{MoveDirection::Left, Key::LeftArrow, Key::PadLeft},
                                    Way{MoveDirection::Up, Key::UpArrow, Key::PadUp},
                                    Way{MoveDirection::Right, Key::RightArrow, Key::PadRight},
                                    Way{MoveDirection::Down, Key::DownArrow, Key::PadDown}};
  // The first match wins, in the order of the table: with up and right held together, the answer
  // is Up.
  for (const Way& way : kWays) {
    if ((usesArrowKeys && devices.IsDown(way.arrow)) || devices.IsDown(way.pad) ||
        glm::dot(devices.StickValue(Stick::Left), VectorOf(way.direction)) > kStickThreshold) {
      return way.direction;
    }
  }
  return std::nullopt;
}

}  // namespace

bool UiInput::IsPointerOverUI() const {
  const InputDevices& devices = Use<InputDevices>();
  if (!devices.Touches().empty()) {
    return std::ranges::any_of(devices.Touches(), [this](const Touch& touch) { return Raycast(touch.position); });
  }
  return !devices.IsPointerCaptured() && Raycast(devices.MousePosition());
}

GameObject* UiInput::Raycast(Vec2 screen) const {
  return Use<Canvases>().HitTest(screen);
}

Selectable* UiInput::Focused() const {
  return _focused;
}

void UiInput::Focus(Selectable* control) {
  // A running `_reconsiderFor` means that RestoreFocus picked the present focus, not the player,
  // so it is not worth remembering. Reading it also ends it, even when the focus stays where it
  // is.
  const bool wasChosen = std::exchange(_reconsiderFor, 0) <= 0;
  if (control == _focused) {
    return;
  }
  if (const Handle<Selectable> before = std::exchange(_focused, control)) {
    if (wasChosen) {
      // Keeps the list free of duplicates with the latest first: leaving B when it holds A, B
      // makes it B, A. The resize drops the oldest beyond the limit.
      std::erase(_earlierFoci, before.Get());
      _earlierFoci.insert(_earlierFoci.begin(), before);
      _earlierFoci.resize(std::min(_earlierFoci.size(), kRememberedFoci));
    }
    before->OnDeselect();
  }
  // OnDeselect may itself have moved the focus; then this control is no longer the one to select.
  if (control && _focused == control) {
    control->OnSelect();
  }
  if (_focused && _isFocusVisible) {
    ScrollTo(_focused->GetRect());
  }
}

bool UiInput::IsTyping() const {
  return _focused && _focused->IsTyping();
}

void UiInput::Process() {
  const InputDevices& devices = Use<InputDevices>();
  // Runs before the mouse, so that a focus that a key has just made visible already counts when
  // ProcessMouse decides whether the mouse is idle.
  ProcessNavigation(devices);
  ProcessMouse(devices);
  ProcessTouches(devices);
}

// Gives each canvas in sight the time from which it takes presses. One that was in sight at the
// last call keeps its time; a new one gets the present, or `kAfterLoadSeconds` later when an
// opaque canvas has just gone out of sight. A canvas that leaves and returns counts as new.
void UiInput::NoteSight() {
  const std::vector<Handle<Canvas>> shown = Use<Canvases>().InSight();
  const bool isLoadOver = std::ranges::any_of(_inSight, [&shown](const auto& seen) {
    return seen.first && seen.first->IsOpaque() &&
           std::ranges::find(shown, seen.first.Get(), &Handle<Canvas>::Get) == shown.end();
  });
  const double now = Time::UnscaledNow();
  std::vector<std::pair<Handle<Canvas>, double>> noted;
  for (const Handle<Canvas>& canvas : shown) {
    const auto before = std::ranges::find(_inSight, canvas.Get(), [](const auto& seen) { return seen.first.Get(); });
    noted.emplace_back(canvas, before != _inSight.end() ? before->second : now + (isLoadOver ? kAfterLoadSeconds : 0));
  }
  _inSight = std::move(noted);
}

void UiInput::ProcessMouse(const InputDevices& devices) {
  // A resting mouse does not hover while the player uses something else.
  const DeviceKind device = devices.LastUsedDevice();
  // Must be read before Hover, which overwrites the stored position.
  const bool hasMoved = devices.MousePosition() != _pointers[PointerEventData::kMouse].position;
  if (hasMoved && !devices.IsPointerCaptured()) {
    SetFocusVisible(false);
  }
  const bool isIdle = device == DeviceKind::Touchscreen || (_focused && _isFocusVisible && device != DeviceKind::Mouse);
  // An idle or captured mouse is passed as absent: its hit is null, so whatever it hovered gets
  // OnPointerExit and no new press can begin.
  PointerEventData event =
      Hover(PointerEventData::kMouse, devices.MousePosition(), !devices.IsPointerCaptured() && !isIdle);

  for (size_t i = 0; i < kMouseButtons.size(); ++i) {
    event.button = static_cast<PointerButton>(i);
    ProcessButton(event, devices.WasPressed(kMouseButtons[i]), devices.IsDown(kMouseButtons[i]));
  }
  if (event.scrollDelta = devices.ScrollDelta(); event.scrollDelta != Vec2(0)) {
    Send(NearestWith<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
  }
}

void UiInput::ProcessTouches(const InputDevices& devices) {
  for (const Touch& touch : devices.Touches()) {
    const bool began = touch.phase == TouchPhase::Began;
    if (began) {
      // A new finger starts where it lands, so its first delta is zero instead of a jump from a
      // place it never touched.
      _pointers[touch.id].position = touch.position;
    }
    ProcessButton(Hover(touch.id, touch.position, true), began, touch.phase != TouchPhase::Ended);
    if (touch.phase == TouchPhase::Ended) {
      // After the release has been handled with its hit, an absent hover sends the exits; then the
      // pointer is dropped, so a reused id starts afresh.
      Hover(touch.id, touch.position, false);
      _pointers.erase(touch.id);
    }
  }
}

// Compares the chain of objects under the pointer, from the hit up to its canvas, with the last
// one. Going from label, button, panel to panel alone sends exits to the label and the button,
// while the panel gets OnPointerMove if the pointer moved. The new chain is stored before any
// notice goes out.
PointerEventData UiInput::Hover(int pointerId, Vec2 position, bool isPresent) {
  Pointer& pointer = _pointers[pointerId];
  const PointerEventData event{.pointerId = pointerId,
                               .position = position,
                               .delta = position - pointer.position,
                               .hit = isPresent ? Raycast(position) : nullptr};
  pointer.position = position;

  std::vector<Handle<GameObject>> hovered;
  for (GameObject* object = event.hit; object; object = Above(*object)) {
    hovered.push_back(object);
  }
  const std::vector<Handle<GameObject>> before = std::exchange(pointer.hovered, hovered);
  for (const Handle<GameObject>& object : before) {
    if (!Holds(hovered, object)) {
      Send(object, &IHoverHandler::OnPointerExit, event);
    }
  }
  for (const Handle<GameObject>& object : hovered) {
    if (!Holds(before, object)) {
      Send(object, &IHoverHandler::OnPointerEnter, event);
    } else if (event.delta != Vec2(0)) {
      Send(object, &IHoverHandler::OnPointerMove, event);
    }
  }
  return event;
}

void UiInput::ProcessButton(PointerEventData event, bool wasPressed, bool isDown) {
  Press& press = _pointers[event.pointerId].presses[static_cast<size_t>(event.button)];
  // The press that opened a screen, or came as it opened, is spent: it neither presses nor, let go, clicks there.
  if (wasPressed && event.hit && !TakesPresses(*event.hit)) {
    // Marked as down but with no targets, so later moves and the release find nobody to tell.
    press = {.isDown = true};
  } else if (wasPressed && event.hit) {
    const bool isLeft = event.button == PointerButton::Left;
    press = {.pressed = NearestWith<IPressHandler>(event.hit),
             .dragged = isLeft ? NearestWith<IDragHandler>(event.hit) : nullptr,
             .position = event.position,
             .isDown = true};
    event.pressPosition = event.position;
    SetFocusVisible(false);
    // A press on anything but the focused control clears the focus. A press that hits no UI never
    // gets here and leaves it alone.
    if (isLeft && NearestWith<Selectable>(event.hit) != (_focused ? &_focused->Owner() : nullptr)) {
      Focus(nullptr);
    }
    Send(press.pressed, &IPressHandler::OnPointerDown, event);
  }
  // A button that went down outside the UI is ignored until it is pressed again, even if it is
  // dragged over a control.
  if (!press.isDown) {
    return;
  }

  event.pressPosition = press.position;
  // Measured from where the press began, not per frame: two moves of 6 pixels the same way start a
  // drag at 12.
  if (press.dragged && !press.isDragging && glm::distance(press.position, event.position) > kDragThreshold) {
    press.isDragging = true;
    // Dragging a list by one of its buttons is not a click on that button.
    if (press.pressed != press.dragged) {
      // Clearing `pressed` is what keeps Release from sending a click later. An object that takes
      // both press and drag keeps its press, and can tell by `event.dragging`.
      Send(std::exchange(press.pressed, nullptr), &IPressHandler::OnPointerUp, event);
    }
    Send(press.dragged, &IDragHandler::OnBeginDrag, event);
  }
  event.dragging = press.isDragging;
  if (press.isDragging && event.delta != Vec2(0)) {
    Send(press.dragged, &IDragHandler::OnDrag, event);
  }
  if (!isDown) {
    // The stored press is reset before the notices go out, so handlers run with the button already
    // free.
    Release(std::exchange(press, {}), event);
  }
}

// Finds the canvas that the object belongs to and looks up its time. NoteSight runs in the layout,
// so a canvas that has appeared since is not listed yet and refuses presses, as does one that is
// out of sight.
bool UiInput::TakesPresses(const GameObject& object) const {
  const GameObject* root = &object;
  while (!root->GetComponent<Canvas>() && root->Parent()) {
    root = root->Parent();
  }
  const Canvas* canvas = root->GetComponent<Canvas>().Get();
  const auto seen = std::ranges::find(_inSight, canvas, [](const auto& each) { return each.first.Get(); });
  return seen != _inSight.end() && Time::UnscaledNow() >= seen->second;
}

void UiInput::Release(const Press& press, const PointerEventData& event) {
  Send(press.pressed, &IPressHandler::OnPointerUp, event);
  // Compares handlers, not hits: pressing a button's label and letting go on its edge still clicks
  // the button.
  if (NearestWith<IPressHandler>(event.hit) == press.pressed) {
    Send(press.pressed, &IPressHandler::OnPointerClick, event);
  }
  if (press.isDragging) {
    Send(press.dragged, &IDragHandler::OnEndDrag, event);
  }
}

void UiInput::ProcessNavigation(const InputDevices& devices) {
  // While the player walks, the keys and sticks are his.
  const std::optional<MoveDirection> move = ReadMove(devices);
  // Returns only after ReadMove has run, so that a direction already held when the capture ends is
  // not taken for a new press.
  if (devices.IsPointerCaptured()) {
    return;
  }
  const bool wasVisible = _isFocusVisible;
  const bool submits = devices.WasPressed(Key::Enter) || devices.WasPressed(Key::PadSouth);
  if (move || submits || (devices.LastUsedDevice() == DeviceKind::Gamepad && devices.MouseDelta() == Vec2(0))) {
    SetFocusVisible(true);
  }
  if (!_isFocusVisible && !submits && !IsTyping()) {
    return;
  }

  // The press that finds the focus gone only brings it back: the player has not seen where it is.
  if (!_focused || !IsReachable(*_focused)) {
    if (_isFocusVisible) {
      RestoreFocus();
      // Keeps the direction that brought the focus back from repeating into a move; it must be let
      // go or changed first.
      _isHeldFromBefore = _heldMove.has_value();
    }
  } else if (move && wasVisible) {
    _reconsiderFor = 0;
    // A control that the player walks away from is not one to come back to.
    const Handle<Selectable> left = _focused;
    left->OnMove(*move);
    // Must follow OnMove, since a change of focus made there puts this control at the front of the
    // list.
    std::erase(_earlierFoci, left.Get());
  } else if (submits) {
    _reconsiderFor = 0;
    _focused->OnSubmit();
  } else if (devices.WasPressed(Key::Escape) || devices.WasPressed(Key::PadEast)) {
    _focused->OnCancel();
  } else if (const float remaining = _reconsiderFor; remaining > 0) {
    // For a short while after RestoreFocus chose, a control of higher rank that becomes reachable
    // later may still take over. Focus clears `_reconsiderFor`, so the time left is taken from the
    // copy and written back below.
    if (Selectable* first = FirstToFocus(ReachableControls()); first && first->FocusRank() > _focused->FocusRank()) {
      Focus(first);
    }
    _reconsiderFor = remaining - Time::UnscaledDelta();
  }
}

// Answers at once when the held direction changes, then after the delay, then at each interval:
// held for 0.7 seconds, a key moves at about 0, 0.45, 0.56 and 0.67.
std::optional<MoveDirection> UiInput::ReadMove(const InputDevices& devices) {
  const std::optional<MoveDirection> held = HeldDirection(devices, !IsTyping());
  if (std::exchange(_heldMove, held) != held) {
    _isHeldFromBefore = false;
    _untilRepeat = kRepeatDelay;
    return held;
  }
  if (_isHeldFromBefore) {
    return std::nullopt;
  }
  _untilRepeat -= Time::UnscaledDelta();
  if (_untilRepeat > 0) {
    return std::nullopt;
  }
  _untilRepeat = kRepeatInterval;
  return held;
}

void UiInput::RestoreFocus() {
  const std::vector<Selectable*> controls = ReachableControls();
  if (controls.empty()) {
    return;
  }
  // The latest remembered control that can be reached now, as `_earlierFoci` runs from newest to
  // oldest.
  const auto earlier = std::ranges::find_first_of(_earlierFoci, controls, {}, &Handle<Selectable>::Get);
  if (_focused && !_focused->IsInteractable()) {
    // From a control that has just been switched off, the focus steps to the nearest rather than to the start.
    const Vec2 from = _focused->GetRect().ScreenRect().Center();
    Focus(std::ranges::min(controls, {}, [from](Selectable* control) {
      return glm::distance(from, control->GetRect().ScreenRect().Center());
    }));
  } else if (earlier != _earlierFoci.end()) {
    Focus(*earlier);
    // The player chose this one before, so it is not opened to reconsideration.
    return;
  } else {
    Focus(FirstToFocus(controls));
  }
  // Set after Focus, which would clear it.
  _reconsiderFor = kReconsiderSeconds;
}

void UiInput::Forget(Selectable& control) {
  if (_focused == &control) {
    // Comes before the erase, because losing the focus may put the control on the list of earlier
    // ones.
    Focus(nullptr);
  }
  std::erase(_earlierFoci, &control);
}

void UiInput::SetFocusVisible(bool visible) {
  if (std::exchange(_isFocusVisible, visible) != visible && _focused) {
    _focused->MarkPaintDirty();
  }
}

HG_REGISTER(EventSystem, Component)

// In the frame's layout, once everything that opens a screen in the frame has run.
void EventSystem::OnEnable() {
  App().On(Phase::Layout).Subscribe(this, [] { Use<UiInput>().NoteSight(); });
}

void EventSystem::OnDisable() {
  App().On(Phase::Layout).Unsubscribe(this);
}

void EventSystem::OnUpdate() {
  Use<UiInput>().Process();
}

}  // namespace hg
