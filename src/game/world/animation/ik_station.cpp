/*
 * Moves named pose points along splines, and starts pooled clips on a runner at set times
 * meanwhile. IKAnimStation looks up the pose animation, sends each of its points off through
 * PosePoint::Animate, and schedules the clips and the completion callback as routines of its own.
 * Each point runs its own travel routine, which also handles the way back and the restart. Every
 * play begins by stopping the previous one, so two pose animations of one station do not overlap.
 */
#include "game/world/animation/ik_station.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "game/world/animation/anim_runner.h"

namespace hg {

void SplineData::Describe(Type<SplineData>& type) {
  type.Field("splineName", &SplineData::splineName).Field("spline", &SplineData::spline);
  type.Field("duration", &SplineData::duration).Field("loopMode", &SplineData::loopMode);
}

void PointData::Describe(Type<PointData>& type) {
  type.Field("posePoint", &PointData::posePoint).Field("spline", &PointData::spline);
  type.Field("preDelay", &PointData::preDelay).Field("loopCamebackDelay", &PointData::loopCamebackDelay);
  type.Field("loopRestarDelay", &PointData::loopRestarDelay);
}

void AnimateData::Describe(Type<AnimateData>& type) {
  type.Field("clip", &AnimateData::clip).Field("preDelay", &AnimateData::preDelay);
}

void PoseAnimData::Describe(Type<PoseAnimData>& type) {
  type.Field("name", &PoseAnimData::name).Field("points", &PoseAnimData::points);
  type.Field("animates", &PoseAnimData::animates);
}

void PosePoint::Describe(Type<PosePoint>& type) {
  type.Field("posePointName", &PosePoint::_posePointName).Shorthand();
}
HG_REGISTER(PosePoint, Component)

void PosePoint::OnCreate() {
  _anim = Owner().GetOrAddComponent<SplineAnimate>();
  // Kept in local space, so a point that is sent back follows its parent if that has moved since.
  _restartPoint = Owner().LocalPosition();
  _restartRotation = Owner().LocalRotation();
}

// Does not stop an earlier Travel; the station does that through Restart before it animates a
// point again.
void PosePoint::Animate(const PointData& point, const SplineData& spline) {
  _anim->container = spline.spline;
  _anim->duration = spline.duration;
  _anim->loopMode = spline.loopMode;
  RunRoutine(Travel(point));
}

Task<> PosePoint::Travel(PointData point) {
  co_await Delay(point.preDelay);
  _anim->Restart(/*play=*/true);
  // With a delay before the start of 1, a duration of 2, a comeback delay of 0.5 and a restart
  // delay of 3, a point that turns round leaves at 1, arrives at 3, heads back at 3.5, is home at
  // 5.5 and restarts at 8.5. In Once mode there is no way back, and each arrival is followed by
  // the restart delay.
  for (bool isComingBack = false; point.loopRestarDelay != 0; isComingBack = !isComingBack) {
    co_await Delay(_anim->duration);
    // Holds the point at its end; otherwise a looping spline would carry on through the delay.
    _anim->Pause();
    const bool turnsRound = _anim->loopMode != SplineLoopMode::Once && !isComingBack;
    co_await Delay(turnsRound ? point.loopCamebackDelay : point.loopRestarDelay);
    if (turnsRound) {
      _anim->Play();
    } else {
      _anim->Restart(/*play=*/true);
    }
  }
}

void PosePoint::Restart() {
  // The routine has to go first, or a Travel still waiting would start the spline again. The pause
  // comes before the pose is set, so that the spline does not move the point off it.
  StopAllRoutines();
  _anim->Pause();
  Owner().SetLocalPosition(_restartPoint);
  Owner().SetLocalRotation(_restartRotation);
}

void IKAnimStation::Describe(Type<IKAnimStation>& type) {
  type.Field("posePoints", &IKAnimStation::_posePoints).Field("splineDatas", &IKAnimStation::_splineDatas);
  type.Field("anims", &IKAnimStation::_anims);
  type.Method("StopAnimation", &IKAnimStation::StopAnimation);
}
HG_REGISTER(IKAnimStation, Component)

double IKAnimStation::PlayAnimation(const std::string& name, PoolAnimRunner* runner, std::function<void()> onComplete) {
  // Comes before the lookup, so even an unknown name stops what is running and sends the points
  // back.
  StopAnimation();
  const auto animation = std::ranges::find(_anims, name, &PoseAnimData::name);
  if (animation == _anims.end()) {
    LogWarning("Animatiom {} not found!!!", name);
    return kNotFound;
  }
  float seconds = 0;
  for (const PointData& point : animation->points) {
    // The slowest point decides: one that takes 0.5 + 2 seconds and one that takes 0 + 1.5 give
    // 2.5. Clips do not lengthen this.
    seconds = std::max(seconds, AnimatePoint(point));
  }
  for (const AnimateData& cue : animation->animates) {
    // With a callback, clips due after the end are dropped: at an end of 2.5, one at 2.5 still
    // plays and one at 3 does not. Without a callback all of them play.
    if (!onComplete || cue.preDelay <= seconds) {
      RunRoutine(After(cue.preDelay, [runner = Handle(runner), clip = cue.clip] { runner->PlayAnim(clip); }));
    }
  }
  if (onComplete) {
    // A routine of the station like the clips, so StopAnimation cancels it and an interrupted
    // animation does not report completion.
    RunRoutine(After(seconds, std::move(onComplete)));
  }
  return Time::Now() + seconds;
}

void IKAnimStation::StopAnimation() {
  StopAllRoutines();
  std::ranges::for_each(_posePoints, &PosePoint::Restart);
}

float IKAnimStation::AnimatePoint(const PointData& point) {
  const auto posePoint = std::ranges::find(_posePoints, point.posePoint, &PosePoint::Name);
  const auto spline = std::ranges::find(_splineDatas, point.spline, &SplineData::splineName);
  if (posePoint == _posePoints.end()) {
    LogWarning("{} point not found!!", point.posePoint);
    // A missing point or spline adds no time, and the other points still run.
    return 0;
  }
  if (spline == _splineDatas.end()) {
    LogWarning("{} spline not found!!", point.spline);
    return 0;
  }
  (*posePoint)->Animate(point, *spline);
  return point.preDelay + spline->duration;
}

Task<> IKAnimStation::After(float seconds, std::function<void()> action) {
  co_await Delay(seconds);
  action();
}

}  // namespace hg
