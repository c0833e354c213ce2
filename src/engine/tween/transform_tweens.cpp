/*
 * Builds tweens for an object's position, rotation and scale. The public functions pair a target
 * with a channel, the getter and setter of one property, and pass it to a shared builder. Most
 * builders go through Follow, which waits for the first update to read the start value and plan a
 * route, then writes the route's value for each progress. Plain moves and scales use the general
 * property and value tweens instead. Jumps, punches and shakes shape their own motion over time
 * and so set a linear ease.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>

#include "engine/base/random.h"

namespace hg {
namespace {

// Pointers to a matching getter and setter, so one builder can serve any property of the same
// type.
template <class T>
struct Accessors {
  T (GameObject::*get)() const;
  void (GameObject::*set)(T);
};
using Channel = Accessors<Vec3>;

constexpr Channel kPosition{&GameObject::Position, &GameObject::SetPosition};
constexpr Channel kLocalPosition{&GameObject::LocalPosition, &GameObject::SetLocalPosition};
constexpr Channel kEuler{&GameObject::EulerAngles, &GameObject::SetEulerAngles};
constexpr Channel kLocalEuler{&GameObject::LocalEuler, &GameObject::SetLocalEuler};
constexpr Channel kScale{&GameObject::LocalScale, &GameObject::SetLocalScale};
constexpr Accessors<Quat> kRotation{&GameObject::Rotation, &GameObject::SetRotation};
constexpr Accessors<Quat> kLocalRotation{&GameObject::LocalRotation, &GameObject::SetLocalRotation};

// Straight pieces per curved stretch: more follow the curve more closely but make the path longer
// to search at each update.
constexpr int kSamplesPerStretch = 10;

// The values a tween takes, worked out once its start is known.
template <class T>
struct Route {
  // The distance the tween covers, in the units of its channel; Follow hands it to the tween when
  // it begins.
  float length = 0;
  std::function<T(float progress)> at;
};

// `plan` is called as plan(start, relative) at the first update and answers the Route.
template <class T, class Plan>
Tween Follow(GameObject* object, Accessors<T> channel, float seconds, Plan plan) {
  // A null object gives an empty tween, and the plan is never called, so plans may use the object
  // freely.
  if (!object) {
    return {};
  }
  // Shared by the two functions below: begin fills it and apply reads it. Begin must therefore run
  // first, as an unplanned route has no function to call.
  const auto route = std::make_shared<Route<T>>();
  auto begin = [=](bool relative) {
    *route = plan((object->*channel.get)(), relative);
    return route->length;
  };
  auto apply = [=](float progress) { (object->*channel.set)(route->at(progress)); };
  return StartTween(object, seconds, {begin, apply});
}

Tween Whole(GameObject* object, Channel channel, Vec3 to, float seconds) {
  return TweenProperty(object, channel.get, channel.set, to, seconds);
}

Tween OneAxis(GameObject* object, Channel channel, PoseAxis axis, float to, float seconds) {
  if (!object) {
    return {};
  }
  const int index = static_cast<int>(axis);
  auto set = [=](float value) {
    // Reads the whole vector afresh at each update and replaces one component, so tweens on other
    // axes of the same property can run at the same time.
    Vec3 vector = (object->*channel.get)();
    vector[index] = value;
    (object->*channel.set)(vector);
  };
  return TweenValue(object, [=] { return (object->*channel.get)()[index]; }, set, to, seconds);
}

Tween Angles(GameObject* object, Channel channel, Vec3 degrees, float seconds, Turn turn) {
  return Follow(object, channel, seconds, [=](Vec3 start, bool relative) {
    // A relative turn is used as given, so 720 degrees makes two full turns. Otherwise the change
    // is what separates the start from the goal.
    Vec3 change = relative ? degrees : degrees - start;
    if (!relative && turn == Turn::Shortest) {
      // Each axis is shortened by itself: from 10 to 350 degrees, a change of 340 becomes -20.
      change = {DeltaAngle(0, change.x), DeltaAngle(0, change.y), DeltaAngle(0, change.z)};
    }
    return Route<Vec3>{glm::length(change), [=](float progress) { return start + change * progress; }};
  });
}

// Spherical interpolation takes the shorter way round, so a quaternion turn never makes a full
// spin.
Route<Quat> Arc(Quat from, Quat to) {
  return {Angle(from, to), [=](float progress) { return glm::slerp(from, to, progress); }};
}

// In a relative turn, the start stands on the left of the product, so the given rotation is
// applied about the object's own axes.
Tween Rotation(GameObject* object, Accessors<Quat> channel, Quat to, float seconds) {
  return Follow(object, channel, seconds,
                [to](Quat start, bool relative) { return Arc(start, relative ? start * to : to); });
}

Tween Jump(GameObject* object, Channel channel, Vec3 to, float height, int jumps, float seconds) {
  auto plan = [=](Vec3 start, bool relative) {
    const Vec3 end = relative ? start + to : to;
    auto at = [=](float progress) {
      // The fraction within the current hop. With two jumps, progress 0.25 gives 0.5, the top of
      // the first hop, where the lift equals the full height. A count below 1 still makes one hop.
      const float hop = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
      // Returning the end itself makes the landing exact, free of rounding.
      return progress == 1 ? end : LerpUnclamped(start, end, progress) + kUp * (4 * height * hop * (1 - hop));
    };
    // The length is that of the straight line; the hops do not add to it.
    return Route<Vec3>{glm::distance(start, end), at};
  };
  return Follow(object, channel, seconds, plan).SetEase(Ease::Linear);
}

// Needs a line that already holds the stretch's start as its last point. Sampling begins at 1 so
// that this point is not repeated, and the last sample falls exactly on the end.
void AppendBezier(std::vector<Vec3>& line, Vec3 startHandle, Vec3 endHandle, Vec3 end) {
  const Vec3 start = line.back();
  for (int i = 1; i <= kSamplesPerStretch; ++i) {
    const float t = static_cast<float>(i) / kSamplesPerStretch;
    const float u = 1 - t;
    line.push_back(u * u * u * start + 3 * u * u * t * startHandle + 3 * u * t * t * endHandle + t * t * t * end);
  }
}

// The path as short straight pieces. `points` begins with the start.
std::vector<Vec3> Flatten(const std::vector<Vec3>& points, PathShape shape) {
  if (shape == PathShape::Straight) {
    return points;
  }
  std::vector<Vec3> line{points.front()};
  if (shape == PathShape::CubicBezier) {
    // After the start, points come in threes: the end of the stretch, then the handle near its
    // start, then the handle near its end. Points left over after the last full three are not
    // used.
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
      AppendBezier(line, points[i + 1], points[i + 2], points[i]);
    }
    return line;
  }
  // A Catmull-Rom spline through all the points, written as Bezier stretches. At either end of the
  // path, the missing neighbour is replaced by the end point itself.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 before = points[i == 0 ? 0 : i - 1];
    const Vec3 after = points[std::min(i + 2, points.size() - 1)];
    const Vec3 end = points[i + 1];
    // The direction at a point is taken from its two neighbours, so stretches join without a
    // corner. For points at 0, 3, 6 and 9, the middle stretch gets handles at 3 + 6 / 6 = 4 and 6
    // - 6 / 6 = 5.
    AppendBezier(line, points[i] + (end - before) / 6.0f, end - (after - points[i]) / 6.0f, end);
  }
  return line;
}

Route<Vec3> Along(const std::vector<Vec3>& line) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    length += glm::distance(line[i - 1], line[i]);
  }
  auto at = [line, length](float progress) {
    // Progress is measured as distance along the line, which keeps the speed even however the
    // points are spaced. Clamping means an ease that overshoots stops at the ends of the path.
    float remaining = Clamp01(progress) * length;
    for (std::size_t i = 1; i < line.size() && progress < 1; ++i) {
      const float piece = glm::distance(line[i - 1], line[i]);
      // With pieces of 3 and 1, progress 0.875 leaves 3.5, passes the first piece and lands
      // halfway along the second. The strict comparison skips pieces of zero length, so the
      // division is never by zero.
      if (remaining < piece) {
        return Lerp(line[i - 1], line[i], remaining / piece);
      }
      remaining -= piece;
    }
    return line.back();
  };
  return {length, at};
}

// Eases through offsets from the start value, one after the other, and back to the start.
Tween Wobble(GameObject* object, Channel channel, std::vector<Vec3> offsets, float seconds) {
  // A zero offset at each end makes the motion leave from the start value and return to it.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  auto plan = [offsets = std::move(offsets)](Vec3 start, bool) {
    auto at = [=](float progress) {
      const float position = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
      // At progress 1 the position equals the last index; the limit keeps the next offset within
      // the vector, and the ease of 1 then selects it.
      const std::size_t index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
      const float eased = EvaluateEase(Ease::InOutSine, position - static_cast<float>(index));
      return start + Lerp(offsets[index], offsets[index + 1], eased);
    };
    // The object ends where it began, so the distance is given as 0.
    return Route<Vec3>{0, at};
  };
  return Follow(object, channel, seconds, plan).SetEase(Ease::Linear);
}

// How far each swing reaches, dying away from 1 and changing sides.
std::vector<float> Swings(float seconds, int vibrato) {
  // One less than the number of stretches, since the way back to the start takes one too. A
  // vibrato of 10 over 0.5 seconds gives four swings of 1, -0.75, 0.5 and -0.25, and five
  // stretches of 0.1 seconds. There is at least one swing however short the tween.
  const int count = std::max(FloorToInt(static_cast<float>(vibrato) * seconds) - 1, 1);
  std::vector<float> swings;
  for (int i = 0; i < count; ++i) {
    const float reach = 1 - static_cast<float>(i) / static_cast<float>(count);
    swings.push_back(i % 2 == 0 ? reach : -reach);
  }
  return swings;
}

Tween Punch(GameObject* object, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
  std::vector<Vec3> offsets;
  for (const float swing : Swings(seconds, vibrato)) {
    // Elasticity scales only the swings to the far side: at 0 the object returns to its start
    // between pushes, at 1 it swings back in full.
    offsets.push_back(punch * (swing > 0 ? swing : swing * Clamp01(elasticity)));
  }
  return Wobble(object, channel, std::move(offsets), seconds);
}

Tween Shake(GameObject* object, Channel channel, Vec3 strength, float seconds, int vibrato) {
  std::vector<Vec3> offsets;
  for (const float swing : Swings(seconds, vibrato)) {
    // A separate share for each axis varies the direction from swing to swing, and the lower bound
    // keeps each axis moving. The shares are drawn when the tween is created, not when it starts.
    const Vec3 share{Rng().Range(0.3f, 1.0f), Rng().Range(0.3f, 1.0f), Rng().Range(0.3f, 1.0f)};
    offsets.push_back(strength * share * swing);
  }
  return Wobble(object, channel, std::move(offsets), seconds);
}

}  // namespace

Tween TweenMove(TweenTarget target, Vec3 to, float seconds) {
  return Whole(target.object, kPosition, to, seconds);
}

Tween TweenMove(TweenTarget target, PoseAxis axis, float to, float seconds) {
  return OneAxis(target.object, kPosition, axis, to, seconds);
}

Tween TweenLocalMove(TweenTarget target, Vec3 to, float seconds) {
  return Whole(target.object, kLocalPosition, to, seconds);
}

Tween TweenLocalMove(TweenTarget target, PoseAxis axis, float to, float seconds) {
  return OneAxis(target.object, kLocalPosition, axis, to, seconds);
}

Tween TweenScale(TweenTarget target, Vec3 to, float seconds) {
  return Whole(target.object, kScale, to, seconds);
}

Tween TweenScale(TweenTarget target, PoseAxis axis, float to, float seconds) {
  return OneAxis(target.object, kScale, axis, to, seconds);
}

Tween TweenScale(TweenTarget target, float to, float seconds) {
  // Sets all three axes to the same value, so an uneven scale becomes even by the end.
  return TweenScale(target, Vec3(to), seconds);
}

Tween TweenRotate(TweenTarget target, Vec3 degrees, float seconds, Turn turn) {
  return Angles(target.object, kEuler, degrees, seconds, turn);
}

Tween TweenRotate(TweenTarget target, Quat to, float seconds) {
  return Rotation(target.object, kRotation, to, seconds);
}

Tween TweenLocalRotate(TweenTarget target, Vec3 degrees, float seconds, Turn turn) {
  return Angles(target.object, kLocalEuler, degrees, seconds, turn);
}

Tween TweenLocalRotate(TweenTarget target, Quat to, float seconds) {
  return Rotation(target.object, kLocalRotation, to, seconds);
}

Tween TweenLookAt(TweenTarget target, Vec3 point, float seconds) {
  // The object's position is read once, at the first update. If it moves during the tween, the
  // goal rotation does not follow.
  return Follow(target.object, kRotation, seconds,
                [=](Quat start, bool) { return Arc(start, LookRotation(point - target.object->Position())); });
}

Tween TweenJump(TweenTarget target, Vec3 to, float height, int jumps, float seconds) {
  return Jump(target.object, kPosition, to, height, jumps, seconds);
}

Tween TweenLocalJump(TweenTarget target, Vec3 to, float height, int jumps, float seconds) {
  return Jump(target.object, kLocalPosition, to, height, jumps, seconds);
}

Tween TweenPath(TweenTarget target, std::vector<Vec3> points, float seconds, PathShape shape) {
  return Follow(target.object, kPosition, seconds, [points = std::move(points), shape](Vec3 start, bool relative) {
    std::vector<Vec3> all{start};
    for (const Vec3& point : points) {
      // Relative points are offsets from the start, not from the point before. Bezier handles are
      // shifted in the same way.
      all.push_back(relative ? start + point : point);
    }
    return Along(Flatten(all, shape));
  });
}

Tween TweenPunchPosition(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Works on the local position, so the object still follows a moving parent while it swings.
  return Punch(target.object, kLocalPosition, punch, seconds, vibrato, elasticity);
}

Tween TweenPunchRotation(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target.object, kLocalEuler, punch, seconds, vibrato, elasticity);
}

Tween TweenPunchScale(TweenTarget target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // The punch is added to the scale, not multiplied: 0.2 on a scale of 1 first reaches 1.2.
  return Punch(target.object, kScale, punch, seconds, vibrato, elasticity);
}

Tween TweenShakePosition(TweenTarget target, Vec3 strength, float seconds, int vibrato) {
  return Shake(target.object, kLocalPosition, strength, seconds, vibrato);
}

Tween TweenShakeRotation(TweenTarget target, Vec3 strength, float seconds, int vibrato) {
  return Shake(target.object, kLocalEuler, strength, seconds, vibrato);
}

Tween TweenShakeScale(TweenTarget target, Vec3 strength, float seconds, int vibrato) {
  return Shake(target.object, kScale, strength, seconds, vibrato);
}

}  // namespace hg
