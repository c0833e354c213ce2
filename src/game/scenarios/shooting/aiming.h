#pragma once

#include "game/scenarios/shooting/shooting_controller.h"

// The other way to shoot: move an aim point over the target, then hold one button for power or the other for curve.
namespace hg {

class RectTransform;

bool IsAimingWithGamepad();

// The aim indicator and the disc within which the shot will land. Sizes are diameters in canvas units.
class TargetingHandler final : public Component {
 public:
  static void Describe(Type<TargetingHandler>& type);

  void Initialize(ShootingController& shootingController) { _shootingController = &shootingController; }
  bool IsActive() const { return _isActive; }
  void Toggle(bool isActive);
  void ToggleVisuals(bool isActive) const;

  // Follows the mouse or the stick.
  void UpdateTargetingUI() const;
  // From the tightest disc at 0 to the player's usual one at 1. Gives the size.
  float UpdateTargetingUISize(float power) const;
  void SetInitialAccuracyVisualSize(float size) const;
  void SetTargetingIndicatorPosition(Vec3 worldPosition) const;

  // The aimed point in the world, without and with scatter.
  Vec3 GetTargetingIndicatorGoalPosition() const;
  Vec3 CalculateShotPointWithAccuracy(float indicatorSize) const;

 private:
  Vec3 PointOnTarget(Vec2 screen) const;

  Handle<RectTransform> _targetingIndicator;
  Handle<RectTransform> _accuracyIndicator;
  Handle<ShootingController> _shootingController;
  bool _isActive = false;
};

// Moves the curve's handle and shows the curve.
class SpinHandler final : public Component {
 public:
  static void Describe(Type<SpinHandler>& type);

  void Initialize(const SpinningData& data, const ShootTrajectoryData& trajectoryData);
  bool IsActive() const { return _isActive; }
  void Toggle(bool isActive);
  void ToggleVisuals(bool isActive) const;

  Vec3 CalculateHandlePosition(const ShootTrajectoryData& trajectoryData, Vec2 moveDelta);
  void VisualizeCurve() const;
  void ResetCurve() const;

 private:
  Handle<LineRenderer> _spinTrajectoryRenderer;
  SpinningData _spinningData;
  ShootTrajectoryData _trajectoryData;
  Vec3 _handlePosition{0};
  Vec3 _handleStartPosition{0};
  bool _isActive = false;
};

struct ShotPowerProcessor {
  static Vec3 CalculateEndPointWithShotPower(const ShootPowerData& shootPowerData, Vec3 startPoint, Vec3 curEndPoint) {
    return curEndPoint + Normalized(curEndPoint - startPoint) * shootPowerData.ShootForwardOffset;
  }
};

class TargetingState final : public ShootingStateBase {
 public:
  TargetingState(ShootingController& controller, StateMachine& machine);

  void Enter() override;
  void Update() override;
};

// Releasing in the middle of the meter's swing is accurate and soft; at either end it is wild and hard.
class ShootPowerControlState final : public ShootingStateBase {
 public:
  ShootPowerControlState(ShootingController& controller, StateMachine& machine);

  void Enter() override { _heldTime = 0; }
  void Update() override;
  void Exit() override;
  void OnUnpause() override { _shootAfterPause = true; }
  bool IsStrokeUnderWay() const override { return true; }

 private:
  void Swing();

  float _heldTime = 0;
  float _clampedSpeedModifier = 0;
  float _targetingUISize = 0;
  bool _shootAfterPause = false;
};

class SpinControlState final : public ShootingStateBase {
 public:
  SpinControlState(ShootingController& controller, StateMachine& machine);

  void Enter() override;
  void Update() override;
  void Exit() override;
  void OnUnpause() override { _shootAfterPause = true; }
  bool IsStrokeUnderWay() const override { return true; }

 private:
  void MoveHandle();

  Vec2 _previousMousePosition{0};
  bool _shootAfterPause = false;
  bool _spinSelected = false;
};

}  // namespace hg
