#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

// Tweens of an object's pose. Each is tied to its object; a null object gives an empty Tween.
namespace hg {

// The object to move: itself, a handle to it, or one of its components.
struct TweenTarget {
  TweenTarget(GameObject* target) : object(target) {}
  TweenTarget(GameObject& target) : object(&target) {}
  TweenTarget(const Handle<GameObject>& target) : object(target) {}
  template <class Pointer>
    requires requires(Pointer component) { component->Owner(); }
  TweenTarget(const Pointer& component) : object(component ? &component->Owner() : nullptr) {}

  GameObject* object;
};

enum class PoseAxis { X, Y, Z };

enum class Turn {
  // Each angle takes the shorter way round.
  Shortest,
  // The angles count as given, so 1080 is three full turns.
  Beyond360,
};

Tween TweenMove(TweenTarget target, Vec3 to, float seconds);
Tween TweenMove(TweenTarget target, PoseAxis axis, float to, float seconds);
Tween TweenLocalMove(TweenTarget target, Vec3 to, float seconds);
Tween TweenLocalMove(TweenTarget target, PoseAxis axis, float to, float seconds);
Tween TweenScale(TweenTarget target, Vec3 to, float seconds);
Tween TweenScale(TweenTarget target, float to, float seconds);
Tween TweenScale(TweenTarget target, PoseAxis axis, float to, float seconds);

Tween TweenRotate(TweenTarget target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenLocalRotate(TweenTarget target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween TweenRotate(TweenTarget target, Quat to, float seconds);
Tween TweenLocalRotate(TweenTarget target, Quat to, float seconds);
Tween TweenLookAt(TweenTarget target, Vec3 point, float seconds);

// Travels evenly to `to` in arcs that rise `height` above the straight line.
Tween TweenJump(TweenTarget target, Vec3 to, float height, int jumps, float seconds);
Tween TweenLocalJump(TweenTarget target, Vec3 to, float height, int jumps, float seconds);

enum class PathShape {
  Straight,
  // A spline through the points.
  Smooth,
  // Three points for each stretch: its end, the handle of its start, the handle of its end.
  CubicBezier,
};
// From where the object is through world points. Progress is measured along the path, so Linear means even speed.
Tween TweenPath(TweenTarget target, std::vector<Vec3> points, float seconds, PathShape shape = PathShape::Straight);

// Swings out by `punch` and settles back. `vibrato` is swings a second; `elasticity` is how far, 0..1, it swings to the
// other side.
Tween TweenPunchPosition(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(TweenTarget target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Jitters by up to `strength` on each axis, `vibrato` times a second, fading out, and ends where it began.
Tween TweenShakePosition(TweenTarget target, Vec3 strength, float seconds, int vibrato = 10);
Tween TweenShakeRotation(TweenTarget target, Vec3 strength, float seconds, int vibrato = 10);
Tween TweenShakeScale(TweenTarget target, Vec3 strength, float seconds, int vibrato = 10);

}  // namespace hg
