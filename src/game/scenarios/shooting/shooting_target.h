#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/helpers/geometry.h"

namespace hg {

class GoalPostResultText;
class Text;

// What a shot is aimed at and judged against.
class IShootingTarget {
 public:
  virtual ~IShootingTarget() = default;

  virtual const std::vector<Handle<GameObject>>& Corners() const = 0;
  // The corners as the main camera sees them.
  virtual std::vector<Vec3> GetTargetingLimitsOnScreen() const = 0;
  virtual Vec3 Center() const = 0;
  virtual float CalculateEarnedPoint(Vec3 position) const = 0;
  // Its normal points at the shooter.
  virtual Plane TargetPlane() const = 0;
};

class ShootingTarget : public Component, public IShootingTarget {
 public:
  static void Describe(Type<ShootingTarget>& type);

  const std::vector<Handle<GameObject>>& Corners() const override { return _corners; }
  std::vector<Vec3> GetTargetingLimitsOnScreen() const override;
  Vec3 Center() const override;
  virtual std::vector<Vec3> GetAreaCorners3D() const = 0;
  // Shows how a shot went; a miss is -1.
  virtual void RegisterResult(float /*points*/) {}
  // Where a line drawn over the target ends when the pointer lets go along `sight`. None for a target that is aimed
  // at on the pitch's aim plane, as a goal is.
  virtual std::optional<Vec3> AimedPoint(const Ray& /*sight*/) const { return std::nullopt; }
  // Whether the player's technique bends a ball played at it further than the drawn line swerves: a shot does, a
  // pass to a team-mate goes where the line sends it.
  virtual bool TakesSpin() const { return true; }

 private:
  std::vector<Handle<GameObject>> _corners;
};

// Its width runs along the world's x. The corners are bottom-left, top-left, top-right and bottom-right.
class Goal : public ShootingTarget {
 public:
  static void Describe(Type<Goal>& type);

  std::vector<Vec3> GetAreaCorners3D() const override;
  float CalculateEarnedPoint(Vec3 /*position*/) const override { return 1; }
  Plane TargetPlane() const override;
  void RegisterResult(float points) override;

 protected:
  void ShowOutcome(bool scored) const;
  void ShowWord(const char* term, Color color) const;

 private:
  Handle<GoalPostResultText> _resultText;
  Color _missedColor = Color::White();
  Color _goalColor = Color::White();
};

// The goal of the training ground's drills and free pitch, whose corners are worth more.
class TrainingGoal final : public Goal {
 public:
  static void Describe(Type<TrainingGoal>& type);

  float CalculateEarnedPoint(Vec3 position) const override;
  void RegisterResult(float points) override;

  float CornerPointRadius = 1;
  float TopCornerPoint = 90;
  float BottomCornerPoint = 75;
  float CenterPoint = 5;

 private:
  void OnCreate() override;

  Color _awesomeColor = Color::White();
  Color _greatColor = Color::White();
  std::vector<Handle<Text>> _topCornerPointTexts;
  std::vector<Handle<Text>> _bottomCornerPointTexts;
  std::vector<Handle<Text>> _centerPointTexts;
};

}  // namespace hg
