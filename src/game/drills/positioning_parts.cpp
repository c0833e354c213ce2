/*
 * Lays out the scene for the run-into-space drills and drives the player, camera, zone and
 * team-mate in it. An initializer's Prepare draws a start spot and places the rest in a fixed
 * order, since later positions and facings are taken from earlier ones. The managers then use the
 * zone's range and the player's TimeToTarget to time the pass. During the run the camera
 * controller turns the body and the player controller moves along the body's axes, so looking also
 * steers. In the one-two the team-mate takes the struck ball, lays it off and raises OnReceived,
 * on which the manager resumes its pass timer.
 */
#include "game/drills/positioning_parts.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/camera/camera_behaviours.h"
#include "engine/input/input_devices.h"
#include "engine/localization/localization.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "game/core/data/game_settings.h"
#include "game/core/runtime/cursor_service.h"
#include "game/core/signals.h"
#include "game/drill_records/training_signals.h"
#include "game/drills/drill_parts.h"
#include "game/drills/training_area.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/scenarios/shooting/football.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/widgets/pop_up_text.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/input/touch_controls.h"

namespace hg {
namespace {

// A point drawn per axis between the two corners.
Vec3 DrawOffset(Vec3 min, Vec3 max) {
  // Braces evaluate from left to right, so the random numbers are always drawn in x, y, z order.
  return {DrawBetween(min.x, max.x), DrawBetween(min.y, max.y), DrawBetween(min.z, max.z)};
}

// Zero counts as positive, so multiplying by the result never wipes out an offset, even for a zone
// exactly on the centre line.
float SignOf(float value) {
  return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

// The stat is a percentage that slides the pace between the two speeds. The clamp holds the ends:
// with speeds of 4 and 7, a stat of 120 still gives 7 and a negative one gives 4.
float PositioningPace(float minSpeed, float maxSpeed) {
  const float positioning = PlayerStat<PositioningStat>().ModifiedValue() / 100;
  return minSpeed + (maxSpeed - minSpeed) * std::clamp(positioning, 0.0f, 1.0f);
}

// Silences the noise and hands it back so that the caller can raise it again when the run starts.
// The handle is empty if the runner has no noise below him, so callers test it before use.
Handle<CameraNoise> QuietCameraNoise(GameObject& runner) {
  const Handle<CameraNoise> noise = runner.GetComponentInChildren<CameraNoise>();
  if (noise) {
    noise->amplitudeGain = 0;
  }
  return noise;
}

void IndicatorArrow3D::Describe(Type<IndicatorArrow3D>& type) {
  type.Field("arrow", &IndicatorArrow3D::_arrow).Field("speed", &IndicatorArrow3D::_speed);
  type.Field("target", &IndicatorArrow3D::_target);
}
HG_REGISTER(IndicatorArrow3D, Component)

// Bobs half a metre over the zone's middle and leans its head towards the target.
void IndicatorArrow3D::OnUpdate() {
  if (!_arrow) {
    return;
  }
  // The height swings between 1 and 1.5 above the parent. Up and down is one metre of travel, so
  // at a speed of 0.5 a full bob takes two seconds.
  _arrow->SetLocalPosition({0, 1 + PingPong(static_cast<float>(Time::Now()) * _speed, 0.5f), 0});
  if (_target) {
    FaceLevel(*_arrow, _target->Position());
    const Vec3 angles = _arrow->EulerAngles();
    // The half roll is set after the facing, which could otherwise overwrite it; pitch and yaw are
    // kept as the facing left them.
    _arrow->SetEulerAngles({angles.x, angles.y, 180});
  }
}

void PositioningZone::Describe(Type<PositioningZone>& type) {
  type.Field("player", &PositioningZone::_player).Field("arrow", &PositioningZone::_arrow);
  type.Field("range", &PositioningZone::_range);
}
HG_REGISTER(PositioningZone, Component)

void PositioningZone::OnCreate() {
  RegisterToPauseService();
  if (_arrow) {
    // The arrow follows the same player whose distance OnUpdate checks.
    _arrow->SetTarget(_player);
  }
}

// A straight distance with height included, and the edge counts as inside: 3 across and 4 up is 5
// away. It does not ask whether the zone is active, and RunIntoSpaceManager relies on that,
// because it hides the zone first and then asks whether he made it.
bool PositioningZone::IsInRange(Vec3 position) const {
  return glm::distance(Owner().Position(), position) <= _range;
}

void PositioningZone::OnUpdate() {
  if (_arrow && _player) {
    // Set on each update in both directions, so the arrow comes back if he steps out of the zone
    // again.
    _arrow->Owner().SetActive(!IsInRange(_player->Position()));
  }
}

void PositioningTrainingPlayerController::Describe(Type<PositioningTrainingPlayerController>& type) {
  using Self = PositioningTrainingPlayerController;
  type.Field("controller", &Self::_controller).Field("cam", &Self::_cam);
  type.Field("minSpeed", &Self::_minSpeed).Field("maxSpeed", &Self::_maxSpeed);
  type.Field("impulseSource", &Self::_impulseSource).Field("footstepPlayer", &Self::_footstepPlayer);
}
HG_REGISTER(PositioningTrainingPlayerController, Component, IWorldSystemToGameWorld)

void PositioningTrainingPlayerController::Init() {
  // The flag lets Init run again without a second registration; DeconstructSystem clears it, so
  // the two stay paired.
  if (!std::exchange(_isRegistered, true)) {
    RegisterToPauseService();
  }
  // The pace is fixed here for the run and for TimeToTarget alike, so the pass delay matches the
  // speed he really moves at.
  _speed = PositioningPace(_minSpeed, _maxSpeed);
  _multiChannelPerlin = QuietCameraNoise(Owner());
  // ResetCam returns to this rotation, so Init has to run before the first reset and before
  // anything turns the view.
  _vCamStartRotation = Cam().LocalRotation();
}

void PositioningTrainingPlayerController::DeconstructSystem() {
  if (std::exchange(_isRegistered, false)) {
    UnregisterFromPauseService();
  }
  // The drill can be closed in mid-run, without Deactivate, so the cursor requests are withdrawn
  // here as well.
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

// Without a camera the body stands in for it. Code that turns both has to compare the two first,
// as PassIntoRun does, or it would turn the body twice.
GameObject& PositioningTrainingPlayerController::Cam() const {
  return _cam ? *_cam : Owner();
}

// Opens the gate that OnUpdate checks, and makes the cursor requests that Deactivate withdraws
// under the same key, this object.
void PositioningTrainingPlayerController::Activate() {
  _isActive = true;
  if (_controller) {
    _controller->SetEnabled(true);
  }
  CursorService::LockCursorRequest(this);
  CursorService::HideCursorRequest(this);
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 1;
  }
}

void PositioningTrainingPlayerController::Deactivate() {
  _isActive = false;
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
  // With the controller off he is moved by position alone, as LateRunManager does for the leap at
  // the high ball.
  if (_controller) {
    _controller->SetEnabled(false);
  }
  // The view stops shaking here, before the manager lets him draw his shot.
  if (_multiChannelPerlin) {
    _multiChannelPerlin->amplitudeGain = 0;
  }
}

void PositioningTrainingPlayerController::ResetCam() const {
  Cam().SetLocalRotation(_vCamStartRotation);
}

// Straight-line time at his pace: 12 metres at 6 a second is 2 seconds. DrawPassDelay adds its
// random extra to this, so a direct run arrives in time. A pace of zero or less gives 0 and avoids
// the division.
float PositioningTrainingPlayerController::TimeToTarget(Vec3 target) const {
  return _speed <= 0 ? 0 : glm::distance(Owner().Position(), target) / _speed;
}

void PositioningTrainingPlayerController::GenerateImpuse() const {
  if (_impulseSource) {
    _impulseSource->GenerateImpulse();
  }
}

// While he runs the pointer is captured, and the mouse turns the view.
void PositioningTrainingPlayerController::OnUpdate() {
  if (_isActive && !_isPaused) {
    Use<InputDevices>().RequestPointerCapture();
    Step(GetInputs().Player.Move.ReadVector(), Time::Delta());
  }
}

// Running shakes the view a little faster, and the footsteps follow the stick's push.
void PositioningTrainingPlayerController::Step(Vec2 move, float deltaTime) {
  const GameObject& body = Owner();
  // The length of the push scales the stride: half a push at 6 metres a second over 0.02 seconds
  // moves him 0.06 metres. The body's own axes are used, so forward is wherever the view has
  // turned him.
  const Vec3 motion = (body.Right() * move.x + body.Forward() * move.y) * _speed * deltaTime;
  if (_controller) {
    _controller->Move(motion);
  } else {
    Owner().SetPosition(body.Position() + motion);
  }
  const float push = glm::length(move);
  if (_multiChannelPerlin) {
    // Standing still gives a gain of 1 and a full push 1.5.
    _multiChannelPerlin->frequencyGain = 1 + 0.5f * push;
  }
  if (_footstepPlayer) {
    // Called with a push of 0 too, so the footsteps also learn that he has stopped.
    _footstepPlayer->UpdateFootsteps(push);
  }
}

void TrainingCameraController::Describe(Type<TrainingCameraController>& type) {
  using Self = TrainingCameraController;
  type.Field("fixedTouchField", &Self::_fixedTouchField).Field("playerObject", &Self::_playerObject);
  type.Field("sensetivityY", &Self::_sensetivityY).Field("sensetivityX", &Self::_sensetivityX);
  type.Field("bottomClamp", &Self::_bottomClamp).Field("topClamp", &Self::_topClamp);
}
HG_REGISTER(TrainingCameraController, Component)

void TrainingCameraController::OnCreate() {
  const auto settings = GameSettings::Current();
  // Read once at creation. Without settings the factor is 1, which leaves the two field
  // sensitivities as they are.
  _sensitivitySetting = settings ? settings->MouseSensitivity : 1;
}

void TrainingCameraController::OnUpdate() {
  Vec2 drag = _fixedTouchField ? _fixedTouchField->TouchDist() : Vec2{};
  // Touch and mouse add up. The mouse is read against unscaled time, but Look scales the turn by
  // game time, so the view turns more slowly when time slows.
  drag += Use<InputDevices>().LookDrag(Time::UnscaledDelta());
  Look(drag, Time::Delta());
}

// Splits the drag in two: the vertical part pitches this object, the horizontal part turns the
// player's body.
void TrainingCameraController::Look(Vec2 drag, float deltaTime) {
  _lockAxis = drag;
  // Whoever set the view since, such as a reset, is followed.
  _xRotation = DeltaAngle(0, ToEuler(Owner().LocalRotation()).x);
  // The pitch was just brought into the signed range, so 350 degrees reads as -10; left at 350 it
  // would be clamped to the top limit and the view would jump. A drag of 5 at sensitivity 2 over
  // 0.1 seconds, with a setting of 1, takes a pitch of 10 to 9. The bottom limit must not exceed
  // the top one.
  _xRotation =
      std::clamp(_xRotation - _lockAxis.y * _sensetivityY * deltaTime * _sensitivitySetting, _bottomClamp, _topClamp);
  const float yaw = _sensetivityX * _lockAxis.x * deltaTime * _sensitivitySetting;
  _yRotation += yaw;
  // Yaw stays at zero here because the body carries it.
  Owner().SetLocalEuler({_xRotation, 0, 0});
  if (_playerObject && yaw != 0) {
    // Turns the body by this step's yaw, not to the running total, so a facing set by Prepare or
    // by the pass is kept. Normalizing stops rounding errors from building up over many small
    // turns.
    _playerObject->SetRotation(glm::normalize(AngleAxis(yaw, kUp) * _playerObject->Rotation()));
  }
}

void PositioningInitializer::Describe(Type<PositioningInitializer>& type) {
  type.Field("zone", &PositioningInitializer::_zone).Field("player", &PositioningInitializer::_player);
  type.Field("football", &PositioningInitializer::_football);
}
HG_REGISTER(PositioningInitializer, Component)

void FindTheSpaceInitializer::Describe(Type<FindTheSpaceInitializer>& type) {
  using Self = FindTheSpaceInitializer;
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinOffset", &Self::_zoneMinOffset).Field("zoneMaxOffset", &Self::_zoneMaxOffset);
  type.Field("ballMinOffset", &Self::_ballMinOffset).Field("ballMaxOffset", &Self::_ballMaxOffset);
  type.Field("passingFootballer", &Self::_passingFootballer);
}
HG_REGISTER(FindTheSpaceInitializer, PositioningInitializer)
HG_FORMER_NAME(FindTheSpaceInitializer, "PositioningLevel1Initializer")

Vec3 PositioningInitializer::WithinReach(Vec3 start, Vec3 zone) const {
  // Pulls a zone that is too far back along the same line: at a distance of 10 with a reach of 8
  // it keeps 0.8 of the way. The reach is the one FindTheSpaceManager sets from the first attempt,
  // whose delay all later attempts reuse. A zone on the start spot is returned as it is, so
  // nothing is divided by zero.
  const float distance = glm::distance(start, zone);
  return distance > _zoneReach ? start + (zone - start) * (_zoneReach / distance) : zone;
}

// The team-mate stands on the outer side of the zone, half a metre behind the ball, facing it.
void FindTheSpaceInitializer::Prepare() {
  // The manager hid the zone when the last pass was played.
  _zone->SetActive(true);
  const Vec3 start{DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_playerMinZ, _playerMaxZ)};
  _player->SetPosition(start);
  const Vec3 zoneOffset = DrawOffset(_zoneMinOffset, _zoneMaxOffset);
  // The x and z offsets count from the start spot, while y is taken as drawn because he starts at
  // height 0.
  const Vec3 zone = WithinReach(start, {start.x + zoneOffset.x, zoneOffset.y, start.z + zoneOffset.z});
  _zone->SetPosition(zone);
  const Vec3 ballOffset = DrawOffset(_ballMinOffset, _ballMaxOffset);
  // The sideways offset takes the sign of the zone's side: with an offset of 3, a zone at x = -4
  // puts the ball at -7 and one at 4 puts it at 7.
  const Vec3 ball = zone + Vec3(ballOffset.x * SignOf(zone.x), 0.12f, ballOffset.z);
  _football->SetPosition(ball);
  _passingFootballer->SetPosition(Flat(ball));
  FaceLevel(*_passingFootballer, zone);
  // He is placed on the ball and turned first, as the step back follows his new forward direction.
  _passingFootballer->SetPosition(_passingFootballer->Position() - _passingFootballer->Forward() * 0.5f);
  FaceLevel(*_player, zone);
}

void OffsideTrapInitializer::Describe(Type<OffsideTrapInitializer>& type) {
  using Self = OffsideTrapInitializer;
  type.Field("offSideLineMinZ", &Self::_offSideLineMinZ).Field("offSideLineMaxZ", &Self::_offSideLineMaxZ);
  type.Field("playerStartOffsetZ", &Self::_playerStartOffsetZ).Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinZ", &Self::_zoneMinZ).Field("zoneMaxZ", &Self::_zoneMaxZ);
  type.Field("offSideLline", &Self::_offSideLline);
}
HG_REGISTER(OffsideTrapInitializer, PositioningInitializer)
HG_FORMER_NAME(OffsideTrapInitializer, "PositioningLevel4Initializer")

void OffsideTrapInitializer::Prepare() {
  const float lineZ = DrawBetween(_offSideLineMinZ, _offSideLineMaxZ);
  // Only the depth is drawn; the line keeps its own height.
  _offSideLline->SetPosition({0, _offSideLline->Position().y, lineZ});
  // He starts short of the line by a fixed offset: a line at 20 with an offset of 3 puts him at
  // 17. The zone is drawn on its own, without regard to where he stands.
  _player->SetPosition({DrawBetween(-_playerMaxX, _playerMaxX), 0, lineZ - _playerStartOffsetZ});
  _zone->SetPosition({DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_zoneMinZ, _zoneMaxZ)});
  _player->SetEulerAngles({0, 0, 0});
}

void PositioningTrainingPasser::Describe(Type<PositioningTrainingPasser>& type) {
  type.Field("zone", &PositioningTrainingPasser::_zone).Field("anim", &PositioningTrainingPasser::_anim);
}
HG_REGISTER(PositioningTrainingPasser, ShootingTarget)

void PositioningTrainingPasser::OnCreate() {
  _collider = Owner().GetComponent<Collider>();
  RegisterToPauseService();
}

void PositioningTrainingPasser::OnDestroy() {
  UnregisterFromPauseService();
  // This tween moves the ball, not the team-mate, so it has to be stopped explicitly when he goes.
  _moveTween.Kill();
  _lookAtTween.Kill();
}

void PositioningTrainingPasser::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) {
    if (const Handle<ShootableItem> item = collision.collider->Owner().GetComponent<ShootableItem>()) {
      // Hit ignores the ray data, so an empty one will do. Contact and direct calls meet there
      // behind the same flag.
      Hit(*item, {});
    }
  }
}

// Once an attempt: he takes the ball, lays it off a stride towards the zone and turns to face it.
void PositioningTrainingPasser::Hit(ShootableItem& item, const RaycastHit& /*hit*/) {
  // A second touch in the same attempt would restart the lay-off and raise OnReceived again;
  // ResetSelf clears the flag for the next attempt.
  if (std::exchange(_gotHit, true)) {
    return;
  }
  PlaySound("FootballHitPasser");
  if (_anim) {
    _anim->PlayRecieveAnimation();
  }
  item.ResetSelf();
  // The tween keeps a handle and tests it on each update, because the ball may be gone before the
  // tween ends.
  Handle<ShootableItem> ball(&item);
  const Vec3 toZone = Flat(_zone->Position() - Owner().Position());
  // If he stands on the zone's spot there is no direction to normalize, so his present facing is
  // used for both the lay-off and the turn.
  const Vec3 direction = glm::length(toZone) > 0.0001f ? glm::normalize(toZone) : Owner().Forward();
  // With him at (2, 0, 10) and the zone straight ahead along z, the ball goes to (2, 0.15, 10.6).
  const Vec3 layOff = Owner().Position() + direction * 0.6f + Vec3(0, 0.15f, 0);
  _moveTween.Kill();
  // With the delay the ball is in place after 0.4 seconds, before his turn of 0.55 seconds is
  // over.
  _moveTween = TweenMove(&item.Owner(), layOff, 0.3f)
                   .SetDelay(0.1f)
                   .OnStart([] { PlaySound("FootballShoot"); })
                   .OnUpdate([ball] {
                     if (ball) {
                       ball->PlayAnimation();
                     }
                   });
  _lookAtTween.Kill();
  _lookAtTween = TweenRotate(&Owner(), LookRotation(direction, kUp), 0.55f);
  // Raised at the touch, before the lay-off has played. OneTwoManager uses it to call off the
  // reset already scheduled for a missed pass, so it must not wait for the tweens.
  OnReceived.Raise();
}

Vec3 PositioningTrainingPasser::GetClosestPoint(const ShootableItem& item) const {
  return _collider ? _collider->ClosestPoint(item.Owner().Position()) : Owner().Position();
}

std::vector<Vec3> PositioningTrainingPasser::GetAreaCorners3D() const {
  // Filled with his own position first, so there are four entries even when fewer corners are set
  // and TargetPlane can index the first three.
  std::vector<Vec3> corners(4, Owner().Position());
  for (size_t i = 0; i < Corners().size() && i < corners.size(); ++i) {
    corners[i] = Corners()[i]->Position();
  }
  return corners;
}

Plane PositioningTrainingPasser::TargetPlane() const {
  const std::vector<Vec3> corners = GetAreaCorners3D();
  // The first three corners have to be distinct and not in one line, or they define no plane.
  return Plane::Through(corners[0], corners[1], corners[2]);
}

// A line drawn to him is a pass to him wherever it ends on him: at his head, his legs or his feet, or on the grass
// before them. It goes where the line ended, along the grass for a line that ended on it, and a line that ends above
// him or beside his reach is no pass to him.
std::optional<Vec3> PositioningTrainingPasser::AimedPoint(const Ray& sight) const {
  const float along = TargetPlane().DistanceAlong(sight);
  // Zero or less means that the line does not meet his plane ahead of the viewer.
  if (along <= 0) {
    return std::nullopt;
  }
  // Starts as the single point where he stands and grows to take in each of his colliders. Without
  // colliders only that point is left.
  Bounds reach{Owner().Position(), Owner().Position()};
  for (const Handle<Collider>& collider : Owner().GetComponents<Collider>()) {
    const Bounds bounds = collider->WorldBounds();
    reach.Encapsulate(bounds.min);
    reach.Encapsulate(bounds.max);
  }
  Vec3 point = sight.PointAt(along);
  // A line that ends on the grass before him crosses his plane below the ground, say at y = -0.4.
  // Lifting the point to the ball's radius turns it into a pass along the grass, and this must
  // come before the reach test, which could reject the buried point.
  point.y = std::max(point.y, Football::kRadius);
  if (!reach.Contains(point)) {
    return std::nullopt;
  }
  return point;
}

// Readies him for the next attempt. A lay-off still running is stopped, or it would pull away the
// ball that Prepare has just put at the player's feet.
void PositioningTrainingPasser::ResetSelf() {
  _gotHit = false;
  _moveTween.Kill();
  _lookAtTween.Kill();
  if (_anim) {
    _anim->Reset();
  }
}

void PositioningTrainingPasser::Pause() {
  _moveTween.Pause();
  _lookAtTween.Pause();
}

void PositioningTrainingPasser::Resume() {
  _moveTween.Play();
  _lookAtTween.Play();
}

void OneTwoInitializer::Describe(Type<OneTwoInitializer>& type) {
  using Self = OneTwoInitializer;
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinOffset", &Self::_zoneMinOffset).Field("zoneMaxOffset", &Self::_zoneMaxOffset);
  type.Field("passer", &Self::_passer);
  type.Field("passerMinOffset", &Self::_passerMinOffset).Field("passerMaxOffset", &Self::_passerMaxOffset);
}
HG_REGISTER(OneTwoInitializer, PositioningInitializer)
HG_FORMER_NAME(OneTwoInitializer, "PositioningLevel2Initializer")

// The team-mate stands off to the zone's side; the ball lies at the player's feet, ready for the pass.
void OneTwoInitializer::Prepare() {
  _zone->SetActive(true);
  const Vec3 start{DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_playerMinZ, _playerMaxZ)};
  _player->SetPosition(start);
  const Vec3 zoneOffset = DrawOffset(_zoneMinOffset, _zoneMaxOffset);
  // No limit on the distance is needed here, since OneTwoManager draws a new delay from the actual
  // run each time the pass is struck.
  const Vec3 zone{start.x + zoneOffset.x, zoneOffset.y, start.z + zoneOffset.z};
  _zone->SetPosition(zone);
  Vec3 passerOffset = DrawOffset(_passerMinOffset, _passerMaxOffset);
  // Puts the team-mate on the side of the pitch where the zone lies. His offset counts from the
  // player's start, not from the zone.
  passerOffset.x *= SignOf(zone.x);
  _passer->SetPosition(Flat(start + passerOffset));
  FaceLevel(*_passer, start);
  FaceLevel(*_player, _passer->Position());
  // The ball goes 0.3 ahead along the player's facing, so he has to be turned to the team-mate
  // first; it then takes his rotation too.
  _football->SetPosition(start + _player->Forward() * 0.3f + Vec3(0, 0.3f, 0));
  _football->SetRotation(_player->Rotation());
}

void LateRunInitializer::Describe(Type<LateRunInitializer>& type) {
  using Self = LateRunInitializer;
  type.Field("playerMinZ", &Self::_playerMinZ).Field("playerMaxZ", &Self::_playerMaxZ);
  type.Field("playerMaxX", &Self::_playerMaxX);
  type.Field("zoneMinOffset", &Self::_zoneMinOffset).Field("zoneMaxOffset", &Self::_zoneMaxOffset);
  type.Field("zone2", &Self::_zone2).Field("zone3", &Self::_zone3);
  type.Field("passingTeamMate", &Self::_passingTeamMate).Field("corners", &Self::_corners);
}
HG_REGISTER(LateRunInitializer, PositioningInitializer)
HG_FORMER_NAME(LateRunInitializer, "PositioningLevel3Initializer")

// Each zone lies a new offset on from the one before; the ball waits at one of the corner flags.
void LateRunInitializer::Prepare() {
  const Vec3 start{DrawBetween(-_playerMaxX, _playerMaxX), 0, DrawBetween(_playerMinZ, _playerMaxZ)};
  _player->SetPosition(start);
  _player->SetEulerAngles({0, 0, 0});
  // The offsets add up: depths of 4, 5 and 4 put the zones 4, 9 and 13 beyond the start.
  Vec3 at = start;
  for (GameObject* zone : {_zone.Get(), _zone2.Get(), _zone3.Get()}) {
    at += DrawOffset(_zoneMinOffset, _zoneMaxOffset);
    zone->SetPosition(at);
  }
  // Only the first zone shows. LateRunManager reveals the others as he reaches each in time.
  _zone->SetActive(true);
  _zone2->SetActive(false);
  _zone3->SetActive(false);
  // With no corners set the ball stays where it is, and the team-mate is still placed beside it.
  if (!_corners.empty()) {
    // The upper end is taken as exclusive, so four corners give an index from 0 to 3.
    const auto corner = static_cast<size_t>(Rng().Range(0, static_cast<int>(_corners.size())));
    _football->SetPosition(_corners[corner]->Position());
  }
  _passingTeamMate->SetPosition(Flat(_football->Position()));
  // He faces the first zone, although the cross is played only after the last one. The step back
  // below follows this facing, so the turn comes first.
  FaceLevel(*_passingTeamMate, _zone->Position());
  _passingTeamMate->SetPosition(_passingTeamMate->Position() - _passingTeamMate->Forward() * 0.5f);
}

}  // namespace hg
