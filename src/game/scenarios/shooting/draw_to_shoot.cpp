#include "game/scenarios/shooting/draw_to_shoot.h"

#include "engine/base/context.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/localization/localization.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/scenarios/shooting/aiming.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_target.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// Lines are read on this plane, which is where the goal stands.
constexpr float kAimPlaneZ = 60;
constexpr float kSampleSpacing = 0.1f;
constexpr float kSampleRaise = 0.5f;
constexpr std::size_t kFewestSamples = 3;
constexpr float kShortestLine = 1;
constexpr float kCurveTreshold = 0.8f;
// A line whose middle is this far from its start, along x or y, gets the full bend.
constexpr float kMaxDelta = 4;
// Shares of the way from the middle of the goal to its corner: out of the keeper's reach, and safely under the bar.
const Vec3 kHintedSpot{0.85f, 0.5f, 0};
// Shares of the screen's height: between the ball and the prompt beside it, and between the prompt and the edge.
constexpr float kPromptGap = 0.06f;
constexpr float kPromptMargin = 0.02f;

// Where the main camera sees a point against the aim plane.
Vec3 GetWorldPosition(Vec3 point) {
  const Handle<Camera> camera = Camera::Main();
  const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(point));
  return ray.PointAt(Plane::Through(kForward * kAimPlaneZ, kForward).DistanceAlong(ray));
}

// The point of the main camera's line of sight through `point` that lies at depth z.
Vec3 SeenAtDepth(Vec3 point, float z) {
  const Vec3 eye = Camera::Main()->Owner().Position();
  return Lerp(eye, point, InverseLerp(eye.z, point.z, z));
}

}  // namespace

DrawControllerState::DrawControllerState(ShootingController& controller, StateMachine& machine)
    : ShootingStateBase(controller, machine) {
  AlwaysLeadsTo<ShotState, ShootingIdleState>();
}

void DrawControllerState::Update() {
  // The end of the click that closed the pause menu is not the end of a line.
  const bool justResumed = std::exchange(_hasJustResumed, false);
  const PointerState pointer = Use<InputDevices>().Pointer();
  if (pointer.wasPressed) {
    Reset();
    _isDrawing = true;
  }
  if (_isDrawing) {
    DrawLine(pointer.position);
  }
  if (pointer.wasReleased && !justResumed) {
    _releasedAt = pointer.position;
    KickTheBall();
  }
}

void DrawControllerState::Reset() {
  _isDrawing = false;
  _linePoints.clear();
  ShownLine().clear();
}

void DrawControllerState::DrawLine(Vec2 pointer) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(pointer));
  if (!hit) {
    return;
  }
  if (_linePoints.empty()) {
    AddSample(hit->point, hit->point);
  } else if (glm::distance(hit->point, _lastPoint) > kSampleSpacing) {
    AddSample(hit->point + kForward * kSampleRaise, hit->point);
  }
}

void DrawControllerState::DrawLineWorld(Vec2 pointer) {
  const Vec3 point = Camera::Main()->ScreenToWorldPoint({pointer, 10});
  if (_linePoints.empty() || glm::distance(point, _lastPoint) > kSampleSpacing) {
    AddSample(point, point);
  }
}

// The line on screen stays under the pointer, and it gains a point only where the pointer moved.
void DrawControllerState::AddSample(Vec3 sample, Vec3 seenAt) {
  _lastPoint = _linePoints.emplace_back(sample);
  std::vector<Vec3>& shown = ShownLine();
  if (shown.empty() || shown.back() != seenAt) {
    shown.push_back(seenAt);
  }
}

void DrawControllerState::KickTheBall() {
  const std::vector<Vec3>& line = _linePoints;
  if (line.size() < kFewestSamples || glm::distance(line.front(), line.back()) < kShortestLine) {
    Reset();
    ShowToast(Translate("UIMobilePort/Training/LineTooShort"));
    return;
  }
  const Vec3 start = GetWorldPosition(line.front());
  const Vec3 middle = GetWorldPosition(line[line.size() / 2]);
  const Ray sight = Camera::Main()->ScreenPointToRay(_releasedAt);
  const Vec3 end = _shootingController.Target->AimedPoint(sight).value_or(GetWorldPosition(line.back()));
  const TargetingData& targeting = _shootingController.TargetingData;
  const Vec3 scatter(RandomScatter(targeting.SizeAt(targeting.PlayerAccuracy)), 0);

  ShootTrajectoryData& shot = _shootingController.TrajectoryData;
  shot.StartPosition = _shootingController.ShootableItem->Owner().Position();
  shot.EndPosition = end + scatter;
  shot.EndPosition.y = std::max(shot.EndPosition.y, Football::kRadius);

  // The handle is the line's middle, on the aim plane as the end is. Seen from behind the ball, a middle drawn on the
  // turf lies far below the turf there, and the ball would be driven into the ground. So the handle is carried back
  // along the player's line of sight to the middle of the flight, where it still stands where he drew it, and the
  // player's technique bends the shot from there. Nor does it lie under the turf, where a pass drawn along the grass
  // to a team-mate would put it: the flight keeps above the grass between its two ends.
  const Vec3 handle = middle + scatter;
  shot.HandlePosition = SeenAtDepth(handle, (shot.StartPosition.z + shot.EndPosition.z) / 2) + Bend(start, handle);
  shot.HandlePosition.y = std::max(shot.HandlePosition.y, 0.0f);
  _stateMachine.ChangeState<ShotState>();
}

Vec3 DrawControllerState::Bend(Vec3 start, Vec3 middle) const {
  const Vec3 delta = glm::abs(middle - start);
  if (!_shootingController.Target->TakesSpin() || std::max({delta.x, delta.y, delta.z}) < kCurveTreshold) {
    return Vec3(0);
  }
  const SpinningData& spin = _shootingController.SpiningData;
  const Vec3 share(Sign(middle.x - start.x) * Clamp01(delta.x / kMaxDelta), Clamp01(delta.y / kMaxDelta), 0);
  return share * (spin.MaxSpin * spin.PlayerSpinStat);
}

std::vector<Vec3>& DrawControllerState::ShownLine() const {
  return _shootingController.LineRenderer->points;
}

void ShootingHint::Describe(Type<ShootingHint>& type) {
  type.Field("controller", &ShootingHint::_controller).Field("guide", &ShootingHint::_guide);
  type.Field("drawPrompt", &ShootingHint::_drawPrompt).Field("aimPrompt", &ShootingHint::_aimPrompt);
  type.Field("finger", &ShootingHint::_finger).Field("dots", &ShootingHint::_dots);
  type.Field("strokeSeconds", &ShootingHint::_strokeSeconds);
}
HG_REGISTER(ShootingHint, Component)

void ShootingHint::OnLateUpdate() {
  const bool aims = _controller->IsAiming() && _controller->TargetingHandler->IsActive();
  const bool draws = _controller->IsAiming() && !aims && !_controller->SpinHandler->IsActive();
  _aimPrompt->SetActive(aims);
  _drawPrompt->SetActive(draws);
  if (draws) {
    PlaceBesideTheBall(RectOf(*_drawPrompt));
  }
  _guide->SetActive(draws && _controller->LineRenderer->points.empty());
  if (!_guide->IsActiveSelf()) {
    return;
  }
  _elapsed += Time::Delta();
  // The finger rests at the goal for a moment before it starts again.
  const float stroke = SmoothStep(0, 1, Repeat(_elapsed / _strokeSeconds, 1.4f));
  _finger->SetScreenPosition(GuidePoint(stroke));
  for (int i = 0; i < _dots->ChildCount(); ++i) {
    const float share = static_cast<float>(i + 1) / static_cast<float>(_dots->ChildCount());
    _dots->Child(i).SetActive(share <= stroke);
    RectOf(_dots->Child(i)).SetScreenPosition(GuidePoint(share));
  }
}

// Where he looks: level with the ball, on its left, or on its right when the left has no room, or under it when
// neither side has room for the whole line, as with the ball in the middle of the screen. The guide's stroke rises
// steeply from the ball, clear of it in every case.
void ShootingHint::PlaceBesideTheBall(RectTransform& prompt) const {
  const Vec2 screen = Use<Screen>().Size();
  const Vec2 ball = Camera::Main()->WorldToScreenPoint(_controller->ShootableItem->Owner().Position());
  const Vec2 half = prompt.ScreenRect().Size() / 2.0f;
  const float gap = kPromptGap * screen.y;
  const float margin = kPromptMargin * screen.y;
  Vec2 place(ball.x - gap - half.x, ball.y);
  if (place.x - half.x < margin) {
    place.x = ball.x + gap + half.x;
  }
  if (place.x + half.x > screen.x - margin) {
    place = Vec2(ball.x, ball.y - gap - half.y);
  }
  const Vec2 lowest = Vec2(margin) + half;
  const Vec2 highest = glm::max(screen - Vec2(margin) - half, lowest);
  prompt.SetScreenPosition(glm::clamp(place, lowest, highest));
}

// Towards the right-hand corner, with a little curl.
Vec2 ShootingHint::GuidePoint(float share) const {
  const Handle<Camera> camera = Camera::Main();
  const Vec3 ball = _controller->ShootableItem->Owner().Position();
  const Vec3 center = _controller->Target->Center();
  const Vec3 corner = _controller->Target->Corners().at(2)->Position();
  const Vec3 from = camera->WorldToScreenPoint(ball);
  const Vec3 to = camera->WorldToScreenPoint(center + (corner - center) * kHintedSpot);
  const Vec3 handle(to.x, Lerp(from.y, to.y, 0.35f), 0);
  return MathUtilities::EvaluatePositionOnBezier(from, handle, to, share);
}

}  // namespace hg
