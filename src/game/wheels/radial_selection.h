#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "game/wheels/radial_parts.h"

namespace hg {

// The slice that a direction points into, of `count` that begin at `zRotation` and run anticlockwise. A direction on
// the line between two belongs to the earlier one.
int SliceAt(Vec2 direction, int count, float zRotation);

// The slice that an arrow key moves to from slice `from`: the first press after opening (`from` -1) goes straight to
// the slice in its direction, and every press after it one slice further round towards that slice, the shorter way.
int ArrowStep(int from, Vec2 arrows, int count, float zRotation);

// A wheel of choices. Pointing, the stick or the d-pad picks a slice, and the arrow keys walk round to one; the choice
// is pressed with the primary button, the south button or Enter, and confirmed when that is released over the same
// slice.
class RadialSelection final : public Component {
 public:
  enum class AnimationType { ZoomIn, ZoomOut };
  // A player who picks up a gamepad steers a MouseAndTouch wheel with the stick too.
  enum class ControlType { MouseAndTouch, Gamepad, CustomVector };

  static void Describe(Type<RadialSelection>& type);

  void CreateAndArrangeButtons(const std::vector<std::shared_ptr<Selection>>& selections);
  void Open();
  void Close();
  bool MenuOpened() const { return _menuOpened; }

  // While the cursor is hidden the wheel ignores input; an arrow key shows it again.
  void SwitchCursorVisibility(bool visible);
  // The button under the cursor, and the one that is pressed.
  Handle<RadialButton> ActiveSegment() const { return _activeSegment; }
  Handle<RadialButton> SelectedSegment() const { return _selectedSegment; }

  Vec2 CustomInputVector{0};
  Event<> Opened;
  Event<> Closed;
  // The gamepad's back button or Escape, for whoever owns the wheel to close it as its own close button would.
  Event<> BackPressed;

 private:
  void OnUpdate() override;
  bool UsesGamepad() const;
  // False while a finger has not touched the wheel since it opened.
  bool IsFingerOnTheWheel();
  bool IsPointerOverAnotherScreen() const;
  void FollowArrowsOrPointer();
  Vec2 GetInputVector();
  // `chase` is the share of the way to its place that the cursor covers this frame.
  void MoveCursor(float chase);
  void Activate(RadialButton& button);
  void Press();
  void Release();
  void Play(const std::string& sound);

  float _lerpAmount = 0.145f;  // Of the way that is left, each sixtieth of a second.
  AnimationType _openAnimation = AnimationType::ZoomIn;
  AnimationType _closeAnimation = AnimationType::ZoomOut;
  float _size = 1;
  float _pieThickness = 85;  // The radius on which the buttons stand.
  bool _snapSelection = true;
  bool _tiltTowardsMouse = true;
  float _tiltAmount = 15;
  bool _useSeparator = true;
  ControlType _control = ControlType::MouseAndTouch;
  float _zRotation = 0;
  Handle<GameObject> _separatorTemplate;
  Handle<GameObject> _buttonParent;
  Handle<GameObject> _separatorParent;
  Handle<RadialCursor> _cursor;
  std::string _hoverSound = "RadialMenuHover";
  std::string _clickedSound = "RadialMenuClick";

  bool _menuOpened = false;
  std::vector<Handle<RadialButton>> _buttons;
  Handle<RadialButton> _activeSegment;
  Handle<RadialButton> _selectedSegment;
  Vec2 _menuCenter{0};
  Vec2 _lastPush{0};
  int _keySlice = -1;  // The slice that the arrow keys chose, until the pointer moves.
  // A finger counts only from its first touch after the wheel opened: the one that opened it, and where it was last
  // lifted, point at nothing.
  bool _isOpeningFingerDown = false;
  bool _hasFingerTouched = false;
  std::int64_t _openedOnFrame = -1;
  float _audioCooldown = 0;
  std::optional<Pool<GameObject>> _separatorPool;
};

}  // namespace hg
