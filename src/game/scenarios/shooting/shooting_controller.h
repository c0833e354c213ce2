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
  float SizeAt(float share) const { return Lerp(accuracyIndicatorMinSize, accuracyIndicatorMaxSize, share); }

  float accuracyIndicatorMaxSize = 0;
  float accuracyIndicatorMinSize = 0;
  // How much more accurate the middle of the power meter's swing is.
  float accuracyPressAndHoldDifference = 0;
  float playerAccuracy = 0;
};

struct SpinningData {
  static void Describe(Type<SpinningData>& type);

  float playerSpinStat = 0;
  // How far along the way an aimed shot's handle lies.
  float spinHandleDistanceOnPath = 0.5f;
  // The handle's sideways reach, in metres.
  float minSpin = 0;
  float maxSpin = 0;
  float handleMovementSpeed = 0;
};

struct ShootPowerData {
  static void Describe(Type<ShootPowerData>& type);

  // Metres beyond the aimed point at which the curve ends.
  float shootForwardOffset = 0;
  // Seconds per swing of the power meter.
  float shootPowerIncrement = 1;
};

// Turns the player's input into one shot of an item at a target. Its user initialises it, starts a sequence, waits
// for the item's outcome and resets it. A pointer draws the shot; a gamepad aims it.
class ShootingController final : public Component, public IPausable {
 public:
  static void Describe(Type<ShootingController>& type);

  void Initialize(ShootableItem& item, ShootingTarget& shootingTarget, bool effectedByPlayerStats);
  void StartShootingSequence();
  void ShootWithLatestTrajectory();
  void ResetSequence();
  // Fires `trajectoryData`.
  void Shoot();
  void HideHologram() const;

  bool IsActive() const { return _isActive; }
  // Waiting for the player to shoot.
  bool IsAiming() const;
  const ShootTrajectoryData& PreviousTrajectory() const { return _previousTrajectory; }
  void Pause() override;
  void Resume() override;

  // The secondary button curves an aimed shot; otherwise it does what the primary does.
  bool spinEnabled = false;
  // Keeps the aim point within the target's outline.
  bool limitTargeting = false;
  Handle<TargetingHandler> targetingHandler;
  Handle<SpinHandler> spinHandler;
  Handle<GameObject> footballHologram;
  Handle<LineRenderer> lineRenderer;
  // For a drawn shot: a radius in metres, at the "max" size for the most accurate player.
  TargetingData targetingData;
  // For an aimed shot: a diameter in canvas units, at the "min" size for the most accurate player.
  TargetingData aimTargetingData;
  SpinningData spiningData;
  ShootPowerData shootPowerData;

  // What the states work on.
  ShootTrajectoryData trajectoryData;
  Vec2 targetVirtualPos{0};
  Handle<ShootingTarget> target;
  Handle<ShootableItem> shootableItem;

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
