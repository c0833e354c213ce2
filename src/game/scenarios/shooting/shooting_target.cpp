/*
 * Turns a goal's corner objects into the geometry a shot is aimed at and judged by, and turns the
 * points it earned into a coloured word. Corner positions are read afresh on each call, so a moved
 * goal needs no refresh. Points come out of CalculateEarnedPoint and go back in through
 * RegisterResult, and the training goal recognises them by value, so both must work from the same
 * point fields.
 */
#include "game/scenarios/shooting/shooting_target.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/scenarios/scenario_overlays.h"

namespace hg {
namespace {

// From the middle of a post or the bar to the mouth of the goal.
constexpr float kFrameInset = 0.075f;

}  // namespace

void ShootingTarget::Describe(Type<ShootingTarget>& type) {
  type.Field("corners", &ShootingTarget::_corners).Method("RegisterResult", &ShootingTarget::RegisterResult);
}
HG_REGISTER(ShootingTarget, Component)

std::vector<Vec3> ShootingTarget::GetTargetingLimitsOnScreen() const {
  std::vector<Vec3> limits;
  for (const Handle<GameObject>& corner : _corners) {
    limits.push_back(Camera::Main()->WorldToScreenPoint(corner->Position()));
  }
  return limits;
}

Vec3 ShootingTarget::Center() const {
  Vec3 center(0);
  for (const Handle<GameObject>& corner : _corners) {
    // Without corners the loop never divides, and the result stays at zero.
    center += corner->Position() / static_cast<float>(_corners.size());
  }
  return center;
}

void Goal::Describe(Type<Goal>& type) {
  type.Field("resultText", &Goal::_resultText);
  type.Field("missedColor", &Goal::_missedColor).Field("goalColor", &Goal::_goalColor);
}
HG_REGISTER(Goal, ShootingTarget)

std::vector<Vec3> Goal::GetAreaCorners3D() const {
  // With fewer than four corners, at() throws instead of reading past the end. A top-left corner
  // at x -3, y 2 moves to -2.925, 1.925; the bottom corners move only sideways, as there is no bar
  // at the ground.
  const auto inset = [this](std::size_t corner, float x, float y) {
    return Corners().at(corner)->Position() + Vec3(x, y, 0) * kFrameInset;
  };
  return {inset(0, 1, 0), inset(1, 1, -1), inset(2, -1, -1), inset(3, -1, 0)};
}

Plane Goal::TargetPlane() const {
  const std::vector<Vec3> area = GetAreaCorners3D();
  // The order of the three corners decides which way the normal points; swapping two would turn it
  // round.
  return Plane::Through(area[0], area[1], area[2]);
}

void Goal::RegisterResult(float points) {
  LogInfo("Goal register");
  ShowOutcome(points > 0);
}

void Goal::ShowOutcome(bool scored) const {
  ShowWord(scored ? "Common/Goal!" : "Common/Missed!", scored ? _goalColor : _missedColor);
}

void Goal::ShowWord(const char* term, Color color) const {
  if (_resultText) {
    _resultText->Play(term, color);
  }
}

void TrainingGoal::Describe(Type<TrainingGoal>& type) {
  using Self = TrainingGoal;
  type.Field("awesomeColor", &Self::_awesomeColor).Field("greatColor", &Self::_greatColor);
  type.Field("cornerPointRadius", &Self::CornerPointRadius).Field("centerPoint", &Self::CenterPoint);
  type.Field("topCornerPoint", &Self::TopCornerPoint).Field("bottomCornerPoint", &Self::BottomCornerPoint);
  type.Field("topCornerPointTexts", &Self::_topCornerPointTexts).Field("centerPointTexts", &Self::_centerPointTexts);
  type.Field("bottomCornerPointTexts", &Self::_bottomCornerPointTexts);
}
HG_REGISTER(TrainingGoal, Goal)

float TrainingGoal::CalculateEarnedPoint(Vec3 position) const {
  const std::vector<Vec3> area = GetAreaCorners3D();
  const auto near = [&](std::size_t corner) { return glm::distance(position, area[corner]) < CornerPointRadius; };
  // Top corners are tested first and win where the radii overlap. With the default values, 0.5
  // from a top corner earns 90, and exactly 1 away is no longer near.
  if (near(1) || near(2)) {
    return TopCornerPoint;
  }
  return near(0) || near(3) ? BottomCornerPoint : CenterPoint;
}

void TrainingGoal::RegisterResult(float points) {
  // The exact comparison holds as long as the points arrive unchanged from CalculateEarnedPoint.
  // The check above zero keeps a corner set to -1 from praising a miss.
  if (points > 0 && points == TopCornerPoint) {
    ShowWord("Common/Awesome!", _awesomeColor);
  } else if (points > 0 && points == BottomCornerPoint) {
    ShowWord("Common/Great!", _greatColor);
  } else {
    ShowOutcome(points > 0);
  }
}

void TrainingGoal::OnCreate() {
  const auto label = [](const std::vector<Handle<Text>>& texts, float points) {
    for (const Handle<Text>& text : texts) {
      text->SetText(ToText(points));
    }
  };
  label(_topCornerPointTexts, TopCornerPoint);
  label(_bottomCornerPointTexts, BottomCornerPoint);
  label(_centerPointTexts, CenterPoint);
}

}  // namespace hg
