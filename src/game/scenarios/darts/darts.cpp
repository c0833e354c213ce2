#include "game/scenarios/darts/darts.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/input/input_action.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/text.h"
#include "game/core/helpers/geometry.h"
#include "game/core/runtime/cursor_service.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_kinds.h"
#include "game/scenarios/scenario_overlays.h"
#include "game/scenarios/shooting/shooting_controller.h"
#include "game/ui/popups/floating_text_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/input/input_manager.h"
#include "game/world/input/inputs.h"
#include "game/world/interaction/interaction.h"
#include "game/world/player/player_body.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/player_interface.h"

namespace hg {
namespace {

constexpr float kFirstThrowDelay = 0.1f;
constexpr float kBetweenThrows = 1;
constexpr float kStartBack = 2.4f;
constexpr float kStartRight = 0.23f;
constexpr float kInsideParticleOffset = 0.1f;
constexpr float kHitParticleOffset = 0.05f;
// How far the stick moves the waiting dart, in metres a second at full tilt, and how far it may stray from its spot.
constexpr float kAimFollowSpeed = 0.1f;
constexpr float kAimFollowReach = 0.03f;
// The dart points at this many metres along the aim.
constexpr float kAimFacingDistance = 3;
constexpr const char* kMissed = "Common/Missed!";

InputAction* ExitAction() {
  return Service<IInputManager>()->GetActionFromMaps("UI", "Exit");
}

}  // namespace

void DartBoard::Describe(Type<DartBoard>& type) {
  using Self = DartBoard;
  type.Field("resultText", &Self::_resultText).Field("centerTransform", &Self::_centerTransform);
  type.Field("innerBullRadius", &Self::_innerBullRadius).Field("outerBullRadius", &Self::_outerBullRadius);
  type.Field("tripleRingInnerRadius", &Self::_tripleRingInnerRadius);
  type.Field("tripleRingOuterRadius", &Self::_tripleRingOuterRadius);
  type.Field("doubleRingInnerRadius", &Self::_doubleRingInnerRadius);
  type.Field("doubleRingOuterRadius", &Self::_doubleRingOuterRadius);
  type.Field("boardOuterRadius", &Self::_boardOuterRadius);
  type.Method("SpreadCorners", &Self::SpreadCorners);
}
HG_REGISTER(DartBoard, ShootingTarget)

std::vector<Vec3> DartBoard::GetAreaCorners3D() const {
  std::vector<Vec3> corners;
  for (const Handle<GameObject>& corner : Corners()) {
    corners.push_back(corner->Position());
  }
  return corners;
}

float DartBoard::CalculateEarnedPoint(Vec3 position) const {
  const Vec3 local = _centerTransform->InverseTransformPoint(position);
  const float radius = glm::length(Vec2(local.x, local.y));
  if (radius <= _innerBullRadius) {
    return 50;
  }
  if (radius <= _outerBullRadius) {
    return 25;
  }
  float angle = glm::degrees(std::atan2(-local.y, local.x)) + 90 + 15;
  if (angle < 0) {
    angle += 360;
  }
  const int sector = static_cast<int>(std::floor(angle / 30)) % 12;
  const float value = static_cast<float>(kSectorValues[sector]);
  if (_tripleRingInnerRadius <= radius && radius <= _tripleRingOuterRadius) {
    return 3 * value;
  }
  if (_doubleRingInnerRadius <= radius && radius <= _doubleRingOuterRadius) {
    return 2 * value;
  }
  return radius <= _boardOuterRadius ? value : 0;
}

Plane DartBoard::TargetPlane() const {
  const std::vector<Vec3> corners = GetAreaCorners3D();
  if (corners.size() < 3) {
    Fail("The dart board needs at least three corners.");
  }
  return Plane::Through(corners[0], corners[1], corners[2]);
}

std::optional<Vec3> DartBoard::AimedPoint(const Ray& sight) const {
  const float along = TargetPlane().DistanceAlong(sight);
  return along > 0 ? std::optional(sight.PointAt(along)) : std::nullopt;
}

void DartBoard::RegisterResult(float score) {
  if (_resultText) {
    _resultText->Play(score > 0 ? std::to_string(static_cast<int>(score)) : kMissed, Color::White());
  }
}

void DartBoard::SpreadCorners() {
  const int count = static_cast<int>(Corners().size());
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(i));
    Corners()[i]->SetPosition(_centerTransform->Position() +
                              Vec3(std::cos(angle), std::sin(angle), 0) * _boardOuterRadius);
  }
}

void Dart::Describe(Type<Dart>& type) {
  type.Field("scoreParticlePrefab", &Dart::_scoreParticlePrefab);
}
HG_REGISTER(Dart, ShootableItem)

// It flies the drawn line as it is steered, and falls only once it has stopped: a body that kept its gravity while
// steered would sink a few centimetres over the throw, a ring's width at the board.
Task<> Dart::ShootCo() {
  _rb->SetUseGravity(false);
  return ShootableItem::ShootCo();
}

Vec3 Dart::OnTheFace() const {
  const Plane plane = _targetingLimiter->TargetPlane();
  const Vec3 position = Owner().Position();
  // It points along its flight, whatever the contact has done to its body's velocity: a dart's body keeps the turn
  // that its flight gives it (the scene freezes its rotation), so the contact cannot roll it off its line.
  const Vec3 direction = Owner().Forward();
  const float along = plane.DistanceAlong({position, direction});
  // Straight onto the face when it runs parallel to it.
  return along == 0 ? position - plane.normal * plane.SignedDistance(position) : position + direction * along;
}

void Dart::OnLateUpdate() {
  if (!IsActive() || IsPaused() || !_targetingLimiter || _isPastGoalLine) {
    _previousPosition.reset();
    return;
  }
  // The flight's own direction, from the last frame; its body is steered and keeps no velocity of its own.
  const Vec3 moved = _previousPosition ? Owner().Position() - *_previousPosition : Velocity();
  _previousPosition = Owner().Position();
  if (glm::length(moved) > 0) {
    Owner().SetRotation(LookRotation(Normalized(moved)));
  }
  // The plane faces the thrower, as every shooting target's does: the dart is judged once it has gone through.
  const Plane plane = _targetingLimiter->TargetPlane();
  if (plane.SignedDistance(Owner().Position()) >= 0) {
    return;
  }
  const Vec3 direction = glm::length(moved) > 0 ? Normalized(moved) : Normalized(Velocity());
  const float along = plane.DistanceAlong({Owner().Position(), direction});
  // Where the flight crossed the plane: along the line of flight, or the dart itself when it runs parallel.
  const Vec3 crossing = along == 0 ? Owner().Position() : Owner().Position() + direction * along;
  const std::vector<Vec3> area = _targetingLimiter->GetAreaCorners3D();
  if (MathUtilities::IsInsidePolygon(area, static_cast<int>(area.size()), crossing)) {
    OnReachedBehindTargetAreaInside();
  } else {
    OnReachedBehindTargetAreaOutside();
  }
}

void Dart::Stick() {
  _isPastGoalLine = true;
  CancelShotMovement();
  Deactivate();
  SetKinematic(true);
}

void Dart::ScoreAt(Vec3 point, float particleOffset) {
  if (!std::exchange(_eventCalled, true)) {
    const float points = _targetingLimiter->CalculateEarnedPoint(point);
    OnScored.Raise(points);
    _targetingLimiter->RegisterResult(points);
  }
  if (_scoreParticlePrefab) {
    ObjectPool::Spawn(_scoreParticlePrefab.Get(), point - Owner().Forward() * particleOffset, Quat(1, 0, 0, 0));
  }
}

void Dart::OnReachedBehindTargetAreaInside() {
  const Plane plane = _targetingLimiter->TargetPlane();
  Stick();
  // It sticks in the face of the board.
  const Vec3 onFace = Owner().Position() - plane.normal * plane.SignedDistance(Owner().Position());
  Owner().SetPosition(onFace);
  ScoreAt(onFace, kInsideParticleOffset);
}

void Dart::OnReachedBehindTargetAreaOutside() {
  Stick();
  if (!std::exchange(_eventCalled, true)) {
    OnFailedToScore.Raise(ScenarioResult::MissedOffTarget);
    _targetingLimiter->RegisterResult(-1);
  }
}

void Dart::OnCollisionEnter(const Collision& collision) {
  if (!IsActive() || !_targetingLimiter) {
    return;
  }
  // The board's body stands in front of its face, so a dart that meets it goes on into the face along its flight and
  // scores there; anything else, such as the wall, scores it where it stopped.
  const bool isTheBoard = collision.collider && &collision.collider->Owner() == &_targetingLimiter->Owner();
  const Vec3 point = isTheBoard ? OnTheFace() : Owner().Position();
  Stick();
  Owner().SetPosition(point);
  ScoreAt(point, kHitParticleOffset);
}

void Dart::ResetSelf() {
  ShootableItem::ResetSelf();
  _previousPosition.reset();
  _isPastGoalLine = false;
  _eventCalled = false;
  SetKinematic(true);
  if (Owner().Parent()) {
    Owner().SetParent(nullptr);
  }
  CancelShotMovement();
}

void DartGameController::Describe(Type<DartGameController>& type) {
  using Self = DartGameController;
  type.Field("shootingController", &Self::_shootingController).Field("shootableItems", &Self::_shootableItems);
  type.Field("target", &Self::_target).Field("replayCount", &Self::_replayCount);
  type.Field("scoreCeiling", &Self::_scoreCeiling).Field("defaultMoodReward", &Self::_defaultMoodReward);
  type.Field("winMoodReward", &Self::_winMoodReward).Field("text", &Self::_text).Field("dartCam", &Self::_dartCam);
  type.Method("Interaction", &Self::Interaction);
}
HG_REGISTER(DartGameController, Component)

void DartGameController::OnCreate() {
  for (const Handle<ShootableItem>& dart : _shootableItems) {
    dart->OnScored.Subscribe(this, &DartGameController::OnScored);
    dart->OnFailedToScore.Subscribe(this, &DartGameController::OnFailed);
  }
  _shootingController->OnShotPerformed.Subscribe(this, [](const ShootTrajectoryData&) { PlaySound("DartThrow"); });
  if (_text) {
    _text->Owner().SetActive(false);
  }
}

void DartGameController::Interaction(Handle<IPlayerController> playerToInteraction, StationExit callback) {
  callback();
  // The hints say how to leave the board, as they do everywhere else.
  _inputKey = Service<IInputManager>()->ActivateActionGroup(
      ActionMapGroups::kDartGroup, {{"UI", {InputActionInfo::Prompt("Exit", LayoutAlignment::Bottom)}}});
  if (InputAction* exit = ExitAction()) {
    exit->Started.Subscribe(this, &DartGameController::OnExitPressed);
  }
  _player = playerToInteraction;
  _player->StartInteraction();
  _player->DisableCollider();
  _player->GetModelController().SetState(PlayerModelController::kFullOff);
  // The board and its score stand where the HUD and the reminders are: they step aside for the game.
  _hudAway.PutAway();
  _originalCam = Service<ICameraManager>()->CurrentVCam();
  Service<ICameraManager>()->SwitchVirtualCamera(_dartCam.Get());
  CursorService::FreeCursorRequest(this);
  _score = _scoreCeiling;
  _isPlaying = true;
  if (_text) {
    _text->Owner().SetActive(true);
  }
  ShowScore();
  _pendingStep.Stop();
  _pendingStep = StartMinigame();
}

void DartGameController::OnUpdate() {
  if (!_isPlaying || !_shootingController->IsTargeting() || !_shootingController->ShootableItem) {
    return;
  }
  GameObject& dart = _shootingController->ShootableItem->Owner();
  const Vec2 look = GetInputs().Player.Look.ReadVector();
  const Vec3 step = (Owner().Right() * look.x - Owner().Up() * look.y) * (kAimFollowSpeed * Time::Delta());
  Vec3 offset = dart.Position() + step - _shootableStartPos;
  if (glm::length(offset) > kAimFollowReach) {
    offset = Normalized(offset) * kAimFollowReach;
  }
  dart.SetPosition(_shootableStartPos + offset);
  if (const Handle<Camera> camera = Camera::Main()) {
    const Ray aim = camera->ScreenPointToRay(_shootingController->TargetVirtualPos);
    const Vec3 facing = aim.PointAt(kAimFacingDistance) - dart.Position();
    if (glm::length(facing) > 0) {
      dart.SetRotation(LookRotation(Normalized(facing)));
    }
  }
}

Task<> DartGameController::StartMinigame() {
  _shootableStartPos = Owner().Position() - kStartBack * Owner().Forward() + kStartRight * Owner().Right();
  for (const Handle<ShootableItem>& dart : _shootableItems) {
    dart->ResetSelf();
    dart->Owner().SetPosition(_shootableStartPos);
    dart->Owner().SetRotation(Quat(1, 0, 0, 0));
    dart->Owner().SetActive(false);
  }
  co_await Delay(kFirstThrowDelay);
  StartGame();
}

void DartGameController::StartGame() {
  if (_currentSequenceNo >= static_cast<int>(_shootableItems.size())) {
    LogError("There are only {} darts for {} throws.", _shootableItems.size(), _replayCount);
    FinishGame();
    return;
  }
  ShootableItem& dart = *_shootableItems[_currentSequenceNo++];
  dart.Owner().SetActive(true);
  _shootingController->Initialize(dart, *_target, true);
  _shootingController->StartShootingSequence();
}

void DartGameController::OnScored(float points) {
  PlaySound("DartHit");
  _score = std::max(_score - points, 0.0f);
  ShowScore();
  _target->RegisterResult(points);
  _pendingStep.Stop();
  _pendingStep = NextStepLater();
}

void DartGameController::OnFailed(ScenarioResult /*result*/) {
  PlaySound("FootballFail");
  _target->RegisterResult(-1);
  _pendingStep.Stop();
  _pendingStep = NextStepLater();
}

Task<> DartGameController::NextStepLater() {
  co_await Delay(kBetweenThrows);
  const int thrown = _currentSequenceNo;
  ResetGame();
  if (thrown < _replayCount) {
    StartGame();
  } else {
    FinishGame();
  }
}

void DartGameController::ResetGame() {
  if (_currentSequenceNo > 0) {
    _shootableItems[_currentSequenceNo - 1]->ResetSelf();
  }
  _shootingController->ResetSequence();
}

void DartGameController::OnExitPressed() {
  for (const Handle<ShootableItem>& dart : _shootableItems) {
    dart->ResetSelf();
    dart->Owner().SetPosition(_target->Center());
  }
  FinishGame();
}

void DartGameController::FinishGame() {
  if (!std::exchange(_isPlaying, false)) {
    return;
  }
  // Neither the first throw's wait nor the wait after a result may start another throw now.
  _pendingStep.Stop();
  Service<IInputManager>()->DeactivateActionGroup(std::exchange(_inputKey, {}));
  if (InputAction* exit = ExitAction()) {
    exit->Started.Unsubscribe(this);
  }
  if (_originalCam) {
    Service<ICameraManager>()->SwitchVirtualCamera(_originalCam.Get());
  }
  const bool won = _score == 0;
  if (won) {
    LogInfo("CONGRATS! YOU WON DARTS OMG!!!!!11!!11!");
    PlaySound("Clapping");
  }
  const float mood = won ? _winMoodReward : _defaultMoodReward;
  PlayerStat<MoodStat>().AddValue(mood);
  // The board's score leaves with the game: what it came to, and what it brought, stay a moment on the screen.
  ShowToast(won ? Translate("UI/Darts/Won", ToText(mood))
                : Translate("UI/Darts/Finished", ToText(_score), ToText(mood)));
  _hudAway.BringBack();
  if (_player) {
    _player->EnableCollider();
    _player->EndInteraction();
  }
  _currentSequenceNo = 0;
  _shootingController->ResetSequence();
  CursorService::LockCursorRequest(this);
  _score = 0;
  if (_text) {
    _text->Owner().SetActive(false);
  }
}

void DartGameController::ShowScore() const {
  if (_text) {
    _text->SetText(std::to_string(static_cast<int>(_score)));
  }
}

}  // namespace hg
