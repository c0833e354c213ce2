#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/runtime/pause_service.h"
#include "game/core/time/timers.h"
#include "game/drills/shooting_drills.h"
#include "game/drills/training_manager.h"
#include "game/scenarios/slow_motion_service.h"
#include "game/world/setup/game_world.h"

namespace hg {

class CameraNoise;
class CharacterController;
class FixedTouchField;
class FootstepAudioPlayer;
class ImpulseSource;

// A first-person runner's pace: from the slowest at no positioning to the fastest at a hundred or more.
float PositioningPace(float minSpeed, float maxSpeed);
// The still view of a first-person runner: its noise, found among the runner's children, off.
Handle<CameraNoise> QuietCameraNoise(GameObject& runner);

// A bobbing arrow over the zone, turned towards the player.
class IndicatorArrow3D final : public Component {
 public:
  static void Describe(Type<IndicatorArrow3D>& type);

  void SetTarget(Handle<GameObject> target) { _target = std::move(target); }

 private:
  void OnUpdate() override;

  Handle<GameObject> _arrow;
  float _speed = 1;
  Handle<GameObject> _target;
};

// The green zone the player runs into; its arrow shows only while he is outside.
class PositioningZone final : public Component, public IPausable {
 public:
  static void Describe(Type<PositioningZone>& type);

  // Inclusive: a player exactly `Range` away is in.
  bool IsInRange(Vec3 position) const;
  float Range() const { return _range; }
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

 private:
  void OnCreate() override;
  void OnDestroy() override { UnregisterFromPauseService(); }
  void OnUpdate() override;

  Handle<GameObject> _player;
  Handle<IndicatorArrow3D> _arrow;
  float _range = 3;
  bool _isPaused = false;
};

// The first-person runner of the positioning drills: the move keys, stick or thumb stick walk him at a pace that
// his positioning decides.
class PositioningTrainingPlayerController final : public Component, public IWorldSystemToGameWorld, public IPausable {
 public:
  static void Describe(Type<PositioningTrainingPlayerController>& type);

  void Init() override;
  void ConstructSystem() override {}
  void DeconstructSystem() override;
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }

  void Activate();
  void Deactivate();
  void ResetCam() const;
  // Seconds to run straight to the point.
  float TimeToTarget(Vec3 target) const;
  void GenerateImpuse() const;
  // One frame of running with that movement input.
  void Step(Vec2 move, float deltaTime);
  GameObject& Cam() const;
  float Speed() const { return _speed; }
  bool IsActive() const { return _isActive; }

 private:
  void OnUpdate() override;
  void OnDestroy() override { DeconstructSystem(); }

  Handle<CharacterController> _controller;
  Handle<GameObject> _cam;
  float _minSpeed = 4;
  float _maxSpeed = 7;
  float _speed = 6;
  Handle<ImpulseSource> _impulseSource;
  Handle<FootstepAudioPlayer> _footstepPlayer;
  Handle<CameraNoise> _multiChannelPerlin;
  Quat _vCamStartRotation{1, 0, 0, 0};
  bool _isActive = false;
  bool _isPaused = false;
  bool _isRegistered = false;
};

// Turns the drill's view with a finger's drag on the look area, and with the captured mouse or the right stick: the
// camera pitches and the player turns. It looks only while it is enabled.
class TrainingCameraController final : public Component {
 public:
  static void Describe(Type<TrainingCameraController>& type);

  // One frame's turn by a drag in pixels.
  void Look(Vec2 drag, float deltaTime);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<FixedTouchField> _fixedTouchField;
  Handle<GameObject> _playerObject;
  float _sensetivityY = 9;
  float _sensetivityX = 9;
  Vec2 _lockAxis{0};
  float _xRotation = 0;
  float _yRotation = 0;
  float _bottomClamp = -90;
  float _topClamp = 90;
  float _sensitivitySetting = 1;
};

// Lays out a new attempt of a positioning drill: the player, the zone, the ball and the team-mate.
class PositioningInitializer : public Component {
 public:
  static void Describe(Type<PositioningInitializer>& type);

  virtual void Prepare() = 0;
  // From the next attempt on, a zone is laid no farther from the player than this, in metres, as a drill whose wait
  // before the pass stays the same needs.
  void KeepZoneWithin(float metres) { _zoneReach = metres; }

 protected:
  // The zone drawn at `zone`, brought nearer along the way from `start` when it lies beyond the reach.
  Vec3 WithinReach(Vec3 start, Vec3 zone) const;

  Handle<GameObject> _zone;
  Handle<GameObject> _player;
  Handle<GameObject> _football;
  float _zoneReach = std::numeric_limits<float>::infinity();
};

// Finding the space: a team-mate stands on the far side of the zone with the ball.
class FindTheSpaceInitializer final : public PositioningInitializer {
 public:
  static void Describe(Type<FindTheSpaceInitializer>& type);

  void Prepare() override;

 private:
  float _playerMinZ = 20;
  float _playerMaxZ = 30;
  float _playerMaxX = 4;
  Vec3 _zoneMinOffset{-6, 0, 6};
  Vec3 _zoneMaxOffset{6, 0, 10};
  Vec3 _ballMinOffset{3, 0, -2};
  Vec3 _ballMaxOffset{5, 0, 2};
  Handle<GameObject> _passingFootballer;
};

// The offside trap: the defensive line across the pitch, the player five metres behind it and the zone beyond.
class OffsideTrapInitializer final : public PositioningInitializer {
 public:
  static void Describe(Type<OffsideTrapInitializer>& type);

  void Prepare() override;

 private:
  float _offSideLineMinZ = 10;
  float _offSideLineMaxZ = 15;
  float _playerStartOffsetZ = 5;
  float _playerMaxX = 20;
  float _zoneMinZ = 25;
  float _zoneMaxZ = 35;
  Handle<GameObject> _offSideLline;
};

// The one-two's team-mate as the target of the player's pass: he takes it, lays it off towards the zone and turns to
// play it on.
class PositioningTrainingPasser final : public ShootingTarget,
                                        public IShootableItemConnector,
                                        public IPausable,
                                        public ICollisionListener {
 public:
  static void Describe(Type<PositioningTrainingPasser>& type);

  void Hit(ShootableItem& item, const RaycastHit& hit) override;
  Vec3 GetClosestPoint(const ShootableItem& item) const override;
  void OnCollisionEnter(const Collision& collision) override;
  float CalculateEarnedPoint(Vec3 /*position*/) const override { return 0; }
  std::vector<Vec3> GetAreaCorners3D() const override;
  Plane TargetPlane() const override;
  std::optional<Vec3> AimedPoint(const Ray& sight) const override;
  bool TakesSpin() const override { return false; }
  void ResetSelf();
  bool GotHit() const { return _gotHit; }
  void Pause() override;
  void Resume() override;

  // He has the ball.
  Event<> OnReceived;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Handle<GameObject> _zone;
  Handle<PassingFootballerAnimationHandler> _anim;
  Handle<Collider> _collider;
  bool _gotHit = false;
  Tween _moveTween;
  Tween _lookAtTween;
};

// The one-two: the player's pass to the team-mate, who controls it and turns while he runs to the zone.
class OneTwoInitializer final : public PositioningInitializer {
 public:
  static void Describe(Type<OneTwoInitializer>& type);

  void Prepare() override;

 private:
  float _playerMinZ = 20;
  float _playerMaxZ = 30;
  float _playerMaxX = 4;
  Vec3 _zoneMinOffset{-6, 0, 6};
  Vec3 _zoneMaxOffset{6, 0, 10};
  Handle<GameObject> _passer;
  Vec3 _passerMinOffset{6, 0, 2};
  Vec3 _passerMaxOffset{10, 0, 6};
};

// The late run: three zones in a row up the pitch, and a cross from a corner.
class LateRunInitializer final : public PositioningInitializer {
 public:
  static void Describe(Type<LateRunInitializer>& type);

  void Prepare() override;

 private:
  float _playerMinZ = 20;
  float _playerMaxZ = 30;
  float _playerMaxX = 4;
  Vec3 _zoneMinOffset{-5, 0, 5};
  Vec3 _zoneMaxOffset{5, 0, 7};
  Handle<GameObject> _zone2;
  Handle<GameObject> _zone3;
  Handle<GameObject> _passingTeamMate;
  std::vector<Handle<GameObject>> _corners;
};

}  // namespace hg
