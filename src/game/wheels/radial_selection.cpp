/*
 * Lays choices out in a ring and turns player input into one confirmed choice. Each frame while
 * the wheel is open, the input becomes a direction, the direction a slice and the slice the active
 * button; a press makes that button the selected one, and a release over it closes the wheel and
 * confirms. Layout and picking share the same angles, anticlockwise from _zRotation, so a change
 * to one must be made in the other. Without buttons an open wheel only scales and listens for the
 * back keys.
 */
#include "game/wheels/radial_selection.h"

#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/reflect/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"

namespace hg {

HG_ENUM(RadialSelection::AnimationType, ZoomIn, ZoomOut)
HG_ENUM(RadialSelection::ControlType, MouseAndTouch, Gamepad, CustomVector)

namespace {

constexpr float kZoomedOutScale = 10;
constexpr float kClosingHaste = 3;
constexpr float kClosedWithin = 0.1f;
// Seconds that must pass between two sounds.
constexpr float kSoundGap = 0.05f;
constexpr float kStickDeadZone = 0.4f;

// The scale that an opening wheel starts from, and that a closing one heads for.
float ScaleOf(RadialSelection::AnimationType animation) {
  return animation == RadialSelection::AnimationType::ZoomIn ? 0 : kZoomedOutScale;
}

// From 0 at the right, anticlockwise: straight down, atan2 gives -90 and the result is 270. A zero
// vector counts as 0 degrees.
float DegreesOf(Vec2 direction) {
  return Repeat(std::atan2(direction.y, direction.x) * kRadToDeg, 360);
}

Vec2 PadDirection(const InputDevices& devices) {
  const Vec2 pad(devices.IsDown(Key::PadRight) - devices.IsDown(Key::PadLeft),
                 devices.IsDown(Key::PadUp) - devices.IsDown(Key::PadDown));
  // The d-pad and both sticks add up, so the sum may be longer than 1, and opposite pushes cancel
  // out.
  return pad + devices.StickValue(Stick::Left) + devices.StickValue(Stick::Right);
}

// The arrow keys pressed this frame as one direction, up being positive.
Vec2 ArrowsPressed(const InputDevices& devices) {
  // Opposite keys pressed in the same frame cancel out and count as no press.
  const auto axis = [&devices](Key plus, Key minus) {
    return static_cast<float>(devices.WasPressed(plus)) - static_cast<float>(devices.WasPressed(minus));
  };
  return {axis(Key::RightArrow, Key::LeftArrow), axis(Key::UpArrow, Key::DownArrow)};
}

}  // namespace

// Needs a count of at least 1. With four slices and no rotation, 100 degrees gives 1.11, rounded
// up to 2, so slice 1. Straight up gives exactly 1, and kRounding keeps a tiny float error from
// lifting it to 2, so it stays in slice 0. At 0 degrees the result would be -1, which the clamp
// turns into 0.
int SliceAt(Vec2 direction, int count, float zRotation) {
  constexpr float kRounding = 1e-4f;
  const float slices = Repeat(DegreesOf(direction) - zRotation, 360) / 360 * static_cast<float>(count);
  return Clamp(CeilToInt(slices - kRounding) - 1, 0, count - 1);
}

int ArrowStep(int from, Vec2 arrows, int count, float zRotation) {
  const int towards = SliceAt(arrows, count, zRotation);
  if (from < 0 || from >= count) {
    return towards;
  }
  // The remainder can be negative, hence the added count. From slice 5 to slice 1 of 6, -4 becomes
  // 2 steps anticlockwise against 4 clockwise, so the step is +1 and wraps to slice 0.
  const int anticlockwise = ((towards - from) % count + count) % count;
  if (anticlockwise == 0) {
    return from;
  }
  // Slices run anticlockwise; an even way round goes clockwise.
  const int step = anticlockwise < count - anticlockwise ? 1 : -1;
  return (from + step + count) % count;
}

void RadialSelection::Describe(Type<RadialSelection>& type) {
  using Self = RadialSelection;
  type.Field("lerpAmount", &Self::_lerpAmount).Field("size", &Self::_size).Field("pieThickness", &Self::_pieThickness);
  type.Field("openAnimation", &Self::_openAnimation).Field("closeAnimation", &Self::_closeAnimation);
  type.Field("snapSelection", &Self::_snapSelection).Field("tiltTowardsMouse", &Self::_tiltTowardsMouse);
  type.Field("tiltAmount", &Self::_tiltAmount).Field("control", &Self::_control).Field("zRotation", &Self::_zRotation);
  type.Field("useSeparator", &Self::_useSeparator).Field("separatorTemplate", &Self::_separatorTemplate);
  type.Field("buttonParent", &Self::_buttonParent).Field("separatorParent", &Self::_separatorParent);
  type.Field("cursor", &Self::_cursor)
      .Field("hoverSound", &Self::_hoverSound)
      .Field("clickedSound", &Self::_clickedSound);
}
HG_REGISTER(RadialSelection, Component)

void RadialSelection::CreateAndArrangeButtons(const std::vector<std::shared_ptr<Selection>>& selections) {
  if (!_separatorPool) {
    _separatorPool.emplace(_separatorTemplate, _separatorParent);
  }
  // The list is emptied before the loop below, which takes each new button's place from its size.
  for (const Handle<RadialButton>& button : std::exchange(_buttons, {})) {
    button->Owner().SetActive(false);
    Destroy(&button->Owner());
  }
  _separatorPool->ReleaseAll();
  // Both may point at buttons just destroyed, so they are cleared even when no new choices follow.
  _activeSegment = nullptr;
  _selectedSegment = nullptr;
  if (selections.empty()) {
    return;
  }

  const float slice = 360 / static_cast<float>(selections.size());
  _cursor->SetFillAmount(slice / 360);
  for (const std::shared_ptr<Selection>& selection : selections) {
    const float start = slice * static_cast<float>(_buttons.size());
    // Of four choices the second starts at 90 degrees and is centred on 135; at a radius of 85
    // that puts it at about (-60, 60), before _zRotation.
    const float centre = (start + slice / 2 + _zRotation) * kDegToRad;
    const Handle<RadialButton> button = Instantiate(selection->SelectionVisual, _buttonParent).As<RadialButton>();
    // Replaces the template with the button made from it. Since the next layout destroys that
    // button, it needs choices that hold a template again.
    selection->SelectionVisual = button;
    button->Owner().SetName(ToText(start));
    RectOf(*button).SetAnchoredPosition(Vec2(std::cos(centre), std::sin(centre)) * _pieThickness);
    // A single choice fills the circle, so there is nothing to separate.
    if (_useSeparator && selections.size() > 1) {
      _separatorPool->Get()->SetLocalEuler({0, 0, start});
    }
    _buttons.push_back(button);
    button->Init(*selection);
    // Comes after Init, which sets the choice that hears of this and the colour set it uses.
    button->Unhighlight();
  }
}

void RadialSelection::Open() {
  Owner().SetActive(true);
  _menuOpened = true;
  Owner().SetLocalScale(Vec3(ScaleOf(_openAnimation)));
  // Measured only here: pointer directions are taken from this point until the wheel is next
  // opened.
  _menuCenter = RectOf(*this).ScreenPosition();
  // Forgets the stick and arrow choice of the last opening, which would otherwise steer this one.
  _lastPush = Vec2(0);
  _keySlice = -1;
  const PointerState& pointer = Use<InputDevices>().Pointer();
  _isOpeningFingerDown = pointer.isTouch && pointer.isDown;
  _hasFingerTouched = false;
  _openedOnFrame = Time::FrameCount();
  // Comes after the activation above, since a fade is skipped on an inactive cursor.
  _cursor->SetColorUnlocked();
  Opened.Raise();
}

void RadialSelection::Close() {
  // Closed before anyone hears of it, so that a listener may open the wheel again.
  if (std::exchange(_menuOpened, false)) {
    _cursor->SetColorClear();
  } else {
    Owner().SetActive(false);
  }
  Closed.Raise();
}

void RadialSelection::SwitchCursorVisibility(bool visible) {
  _cursor->Owner().SetActive(visible);
  // Cleared when showing too, so the next MoveCursor activates the slice afresh, without a hover
  // sound.
  if (const Handle<RadialButton> active = std::exchange(_activeSegment, nullptr)) {
    active->Unhighlight();
  }
  // Drops a press still held, so that its release confirms nothing.
  if (!visible && _selectedSegment) {
    _selectedSegment->Deselect();
    std::exchange(_selectedSegment, nullptr)->Unhighlight();
  }
}

void RadialSelection::OnUpdate() {
  _audioCooldown -= Time::Delta();
  if (!_menuOpened) {
    const Vec3 target(ScaleOf(_closeAnimation));
    // Unscaled time keeps the wheel moving when game time is slowed or stopped. By default the
    // share is based on 3 * 0.145 = 0.435.
    const float chase = ChaseShare(kClosingHaste * _lerpAmount, Time::UnscaledDelta());
    const Vec3 scale = Lerp(Owner().LocalScale(), target, chase);
    Owner().SetLocalScale(scale);
    Owner().SetActive(glm::dot(scale, scale) - glm::dot(target, target) > kClosedWithin);
    return;
  }

  // The same pace at any frame rate, so that soon after a key the wedge stands on the slice that it lit.
  const float chase = ChaseShare(_lerpAmount, Time::UnscaledDelta());
  Owner().SetLocalScale(Lerp(Owner().LocalScale(), Vec3(_size), chase));
  const InputDevices& devices = Use<InputDevices>();
  // Not the press that opened it: B also asks a townsperson for his wheel. The action counts too, for a finger on the
  // hint of its key.
  const bool isBack =
      devices.WasPressed(Key::PadEast) || devices.WasPressed(Key::Escape) || GetInputs().UI.Exit.WasPressedThisFrame();
  // Leaves closing to the listener and skips the rest of the frame, as the wheel may be closed or
  // rebuilt by then.
  if (isBack && Time::FrameCount() != _openedOnFrame) {
    BackPressed.Raise();
    return;
  }
  // The arrow keys bring back a cursor that the pointer resting on a button of the wheel hid.
  if (!_cursor->IsActiveAndEnabled() && !_buttons.empty() && ArrowsPressed(devices) != Vec2(0)) {
    SwitchCursorVisibility(true);
  }
  // Past this point there is at least one button, which the slice arithmetic below relies on.
  if (!_cursor->IsActiveAndEnabled() || _buttons.empty() || !IsFingerOnTheWheel()) {
    return;
  }
  // The order matters: this settles _keySlice, MoveCursor reads it and sets _activeSegment, and
  // Press uses that without a null check.
  FollowArrowsOrPointer();
  MoveCursor(chase);
  // While the arrow keys hold the choice, Enter presses it and the mouse button does not.
  const bool isPointerPress = devices.Pointer().wasPressed && _keySlice < 0 && !IsPointerOverAnotherScreen();
  const bool isSubmitPressed = devices.WasPressed(Key::PadSouth) || devices.WasPressed(Key::Enter);
  if (isPointerPress || isSubmitPressed) {
    Press();
  }
  const bool isSubmitReleased = devices.WasReleased(Key::PadSouth) || devices.WasReleased(Key::Enter);
  // Either kind of release ends the press, whichever device began it. A press and release within
  // one frame are both handled, in that order.
  if (_selectedSegment && (devices.Pointer().wasReleased || isSubmitReleased)) {
    Release();
  }
}

// A key's hint stands over the wheel's backdrop, and pressing it is the key's, not the slice's in its direction.
bool RadialSelection::IsPointerOverAnotherScreen() const {
  const GameObject* topmost = Use<UiInput>().Raycast(Use<InputDevices>().Pointer().position);
  const GameObject* screen = Owner().Parent();
  // Anything under the wheel's parent counts as its own screen. With nothing under the pointer, or
  // no parent, the press goes to the wheel.
  return topmost && screen && !topmost->IsChildOf(*screen);
}

bool RadialSelection::IsFingerOnTheWheel() {
  const InputDevices& devices = Use<InputDevices>();
  const PointerState& pointer = devices.Pointer();
  // Only touch has to wait for a new finger; a mouse or gamepad steers at once.
  if (!(pointer.isTouch || devices.LastUsedDevice() == DeviceKind::Touchscreen) || UsesGamepad()) {
    return true;
  }
  if (_isOpeningFingerDown) {
    // The frame in which the opening finger lifts is still ignored.
    _isOpeningFingerDown = pointer.isDown;
    return false;
  }
  // The touch of the frame that opened the wheel is the opening one.
  _hasFingerTouched |= pointer.wasPressed && Time::FrameCount() != _openedOnFrame;
  return _hasFingerTouched;
}

// The arrow keys hold the choice until the pointer moves.
void RadialSelection::FollowArrowsOrPointer() {
  const InputDevices& devices = Use<InputDevices>();
  // An arrow press wins over pointer movement in the same frame.
  if (const Vec2 arrows = ArrowsPressed(devices); arrows != Vec2(0)) {
    _keySlice = ArrowStep(_keySlice, arrows, static_cast<int>(_buttons.size()), _zRotation);
  } else if (devices.Pointer().delta != Vec2(0)) {
    _keySlice = -1;
  }
}

bool RadialSelection::UsesGamepad() const {
  return _control == ControlType::Gamepad || Use<InputDevices>().LastUsedDevice() == DeviceKind::Gamepad;
}

// The custom vector comes first, then the arrow keys' slice, then the pointer or stick. Lengths
// differ, pixels for the pointer and about 1 for the arrow keys; the slice depends on direction
// alone, but the tilt on length too.
Vec2 RadialSelection::GetInputVector() {
  if (_control == ControlType::CustomVector) {
    return CustomInputVector;
  }
  if (_keySlice >= 0) {
    const float slice = 360 / static_cast<float>(_buttons.size());
    // Aims at the middle of the slice, clear of rounding at its edges: slice 2 of 6 gives 150
    // degrees, which SliceAt turns back into 2.
    const float centre = (slice * (static_cast<float>(_keySlice) + 0.5f) + _zRotation) * kDegToRad;
    return {std::cos(centre), std::sin(centre)};
  }
  if (!UsesGamepad()) {
    return Use<InputDevices>().Pointer().position - _menuCenter;
  }
  // The choice stays when the stick springs back, so the thumb is free for the button.
  if (const Vec2 push = PadDirection(Use<InputDevices>()); glm::length(push) > kStickDeadZone) {
    _lastPush = push;
  }
  return _lastPush;
}

void RadialSelection::MoveCursor(float chase) {
  const Vec2 input = GetInputVector();
  const int count = static_cast<int>(_buttons.size());
  const int index = SliceAt(input, count, _zRotation);
  if (_activeSegment != _buttons[index]) {
    Activate(*_buttons[index]);
  }

  const float slice = 360 / static_cast<float>(count);
  // Both angles are the wedge's starting edge. With four slices and a direction of 100 degrees,
  // snapping gives 90, the start of slice 1, and otherwise 55 centres the wedge on the direction.
  const float angle = _snapSelection ? slice * static_cast<float>(index) + _zRotation : DegreesOf(input) - slice / 2;
  GameObject& cursor = _cursor->Owner();
  cursor.SetLocalRotation(Slerp(cursor.LocalRotation(), Euler(0, 0, angle), chase));
  if (_tiltTowardsMouse) {
    // With the centre at (960, 540), a pointer 480 to the right leans by 0.5 * 15 = 7.5 degrees.
    // The lower bound of 1 avoids dividing by zero.
    const Vec2 lean = input / glm::max(_menuCenter, 1.0f) * _tiltAmount;
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), Euler(-lean.y, lean.x, 0), chase));
  }
}

void RadialSelection::Activate(RadialButton& button) {
  // Silent when no slice was active before, as after a new layout.
  if (const Handle<RadialButton> before = std::exchange(_activeSegment, &button)) {
    before->Unhighlight();
    Play(_hoverSound);
  }
  if (button.Unlocked()) {
    _cursor->SetColorUnlocked();
  } else {
    _cursor->SetColorLocked();
  }
  button.Highlight();
  // Back on the slice that is still pressed: Highlight has just replaced its pressed colour, so
  // Select comes after it.
  if (_selectedSegment == &button) {
    button.Select();
    _cursor->SetColorClicked();
  }
}

void RadialSelection::Press() {
  // A locked choice explains itself and is never selected, so its release does nothing.
  if (!_activeSegment->Unlocked()) {
    if (const Handle<Selection> choice = _activeSegment->GetSelection()) {
      choice->Data.ExplainLock();
    }
    return;
  }
  // An earlier press can still be held here, and only one button may look pressed.
  if (_selectedSegment && _selectedSegment != _activeSegment) {
    _selectedSegment->Deselect();
  }
  _selectedSegment = _activeSegment;
  _selectedSegment->Select();
  _cursor->SetColorClicked();
  Play(_clickedSound);
}

void RadialSelection::Release() {
  const Handle<Selection> choice = _selectedSegment->GetSelection();
  // Checked before the press is let go: if the price cannot be paid, the wheel stays open and the
  // button stays selected.
  if (choice && !choice->IsReadyForSelection()) {
    ShowCannotPayToast();
    return;
  }
  // Cleared before Close and the callback run, as either may rebuild the wheel.
  const Handle<RadialButton> pressed = std::exchange(_selectedSegment, nullptr);
  pressed->Deselect();
  // The lock is asked again, since it may have changed since the press. Sliding to another slice
  // before the release cancels the choice.
  if (pressed->Unlocked() && pressed == _activeSegment) {
    // Closes first, so the callback can open the wheel again. A Closed listener must not dispose
    // of the choice, or ConfirmSelection finds none and does nothing.
    Close();
    pressed->ConfirmSelection();
  }
}

void RadialSelection::Play(const std::string& sound) {
  // Hover and click share one cooldown, so a click within 0.05 seconds of a hover sound is not
  // heard.
  if (_audioCooldown <= 0) {
    _audioCooldown = kSoundGap;
    PlaySound(sound);
  }
}

}  // namespace hg
