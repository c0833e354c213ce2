#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/spline.h"

namespace hg {

class PoolAnimRunner;

struct SplineData {
  static void Describe(Type<SplineData>& type);

  std::string splineName;
  Handle<SplineContainer> spline;
  float duration = 1;
  SplineLoopMode loopMode = SplineLoopMode::Once;
};

// One point's way along one spline. Without a restart delay it runs once.
struct PointData {
  static void Describe(Type<PointData>& type);

  std::string posePoint;
  std::string spline;
  float preDelay = 0;
  float loopCamebackDelay = 0;
  float loopRestarDelay = 0;
};

// A pooled animation that starts some time into a pose animation.
struct AnimateData {
  static void Describe(Type<AnimateData>& type);

  std::string clip;
  float preDelay = 0;
};

struct PoseAnimData {
  static void Describe(Type<PoseAnimData>& type);

  std::string name;
  std::vector<PointData> points;
  std::vector<AnimateData> animates;
};

// An IK target that a station moves about.
class PosePoint final : public Component {
 public:
  static void Describe(Type<PosePoint>& type);

  const std::string& Name() const { return _posePointName; }
  void Animate(const PointData& point, const SplineData& spline);
  // Stops, and goes back to where it stood at the start.
  void Restart();

 private:
  void OnCreate() override;
  Task<> Travel(PointData point);

  std::string _posePointName;
  Handle<SplineAnimate> _anim;
  Vec3 _restartPoint{0};
  Quat _restartRotation{1, 0, 0, 0};
};

// Poses a character by moving its IK targets along splines.
class IKAnimStation final : public Component {
 public:
  static constexpr double kNotFound = -1;

  static void Describe(Type<IKAnimStation>& type);

  // Answers the moment at which the longest first run ends, which is also when `onComplete` is called.
  double PlayAnimation(const std::string& name, PoolAnimRunner* runner, std::function<void()> onComplete = {});
  void StopAnimation();

 private:
  // Answers the seconds that the point's first run takes.
  float AnimatePoint(const PointData& point);
  Task<> After(float seconds, std::function<void()> action);

  std::vector<Handle<PosePoint>> _posePoints;
  std::vector<SplineData> _splineDatas;
  std::vector<PoseAnimData> _anims;
};

}  // namespace hg
