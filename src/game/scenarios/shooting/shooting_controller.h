#pragma once

#include <memory>

#include "game/core/runtime/state_machine.h"
#include "game/scenarios/shooting/shootable_item.h"

namespace hg {

class LineRenderer;
class SpinHandler;
class TargetingHandler;

// The random scatter round the aimed point.
struct TargetingData {
  static void Describe(Type<TargetingData>& type);

  // From the "min" size at 0 to the "max" size at 1.
  float SizeAt(float share) const { return Lerp(AccuracyIndicatorMinSize, AccuracyIndicatorMaxSize, share); }

  float AccuracyIndicatorMaxSize = 0;
  float AccuracyIndicatorMinSize = 0;
  // How much more accurate the middle of the power meter's swing is.
  float AccuracyPressAndHoldDifference = 0;
  float PlayerAccuracy = 0;
};

struct SpinningData {
  static void Describe(Type<SpinningData>& type);

  float PlayerSpinStat = 0;
  // How far along the way an aimed shot's handle lies.
  float SpinHandleDistanceOnPath = 0.5f;
  // The handle's sideways reach, in metres.
  float MinSpin = 0;
  float MaxSpin = 0;
  float HandleMovementSpeed = 0;
};

struct ShootPowerData {
  static void Describe(Type<ShootPowerData>& type);

  // Metres beyond the aimed point at which the curve ends.
  float ShootForwardOffset = 0;
  // Seconds per swing of the power meter.
  float ShootPowerIncrement = 1;
};

// Turns the player's input into one shot of an item at a target. Its user initialises it, starts a sequence, waits
// for the item's outcome and resets it. A pointer draws the shot; a gamepad aims it.
class ShootingController final : public Component, public IPausable {
 public:
  static void Describe(Type<ShootingController>& type);

  void Initialize(hg::ShootableItem& item, ShootingTarget& shootingTarget, bool effectedByPlayerStats);
  void StartShootingSequence();
  void ShootWithLatestTrajectory();
  void ResetSequence();
  // Fires `TrajectoryData`.
  void Shoot();
  void HideHologram() const;

  bool IsActive() const { return _isActive; }
  // Waiting for the player to shoot.
  bool IsAiming() const;
  // Aiming with a stick, before the power swings.
  bool IsTargeting() const;
  // In the middle of a shot: a line half drawn, a meter swinging, a curve being set.
  bool IsStrokeUnderWay() const;
  const ShootTrajectoryData& PreviousTrajectory() const { return _previousTrajectory; }
  void Pause() override;
  void Resume() override;

  // The secondary button curves an aimed shot; otherwise it does what the primary does.
  bool SpinEnabled = false;
  // Keeps the aim point within the target's outline.
  bool LimitTargeting = false;
  Handle<hg::TargetingHandler> TargetingHandler;
  Handle<hg::SpinHandler> SpinHandler;
  Handle<GameObject> FootballHologram;
  Handle<hg::LineRenderer> LineRenderer;
  // For a drawn shot: a radius in metres, at the "max" size for the most accurate player.
  hg::TargetingData TargetingData;
  // For an aimed shot: a diameter in canvas units, at the "min" size for the most accurate player.
  hg::TargetingData AimTargetingData;
  SpinningData SpiningData;
  hg::ShootPowerData ShootPowerData;

  // What the states work on.
  ShootTrajectoryData TrajectoryData;
  Vec2 TargetVirtualPos{0};
  Handle<ShootingTarget> Target;
  Handle<hg::ShootableItem> ShootableItem;

  Event<const ShootTrajectoryData&> OnShotPerformed;

 private:
  void OnCreate() override { RegisterToPauseService(); }
  void OnUpdate() override;
  void BuildStateMachine();

  Handle<GameObject> _shootingCanvas;
  ShootTrajectoryData _previousTrajectory;
  std::shared_ptr<StateMachine> _stateMachine;
  bool _isActive = false;
  bool _isPaused = false;
};

// No state changes by itself: every change is asked for.
class ShootingStateBase : public StateBase {
 public:
  ShootingStateBase(ShootingController& controller, StateMachine& machine)
      : StateBase(machine), _shootingController(controller) {}

  void Update() override {}
  virtual bool IsStrokeUnderWay() const { return false; }

 protected:
  template <class... States>
  void AlwaysLeadsTo() {
    (AddTransition<States>([] { return true; }), ...);
  }

  ShootingController& _shootingController;
};

class ShootingIdleState final : public ShootingStateBase {
 public:
  ShootingIdleState(ShootingController& controller, StateMachine& machine);
  void Enter() override { _shootingController.HideHologram(); }
};

class ShotState final : public ShootingStateBase {
 public:
  ShotState(ShootingController& controller, StateMachine& machine);
  void Enter() override { _shootingController.Shoot(); }
};

// A random offset within the radius, likelier near the middle.
Vec2 RandomScatter(float radius);

}  // namespace hg
