#pragma once

#include <vector>

#include "game/scenarios/shooting/shooting_controller.h"

namespace hg {

class RectTransform;

// The player draws a line at the goal and lets go. Its end is where the shot is aimed, and its swerve bends it.
class DrawControllerState final : public ShootingStateBase {
 public:
  DrawControllerState(ShootingController& controller, StateMachine& machine);

  void Enter() override { Reset(); }
  void Exit() override { Reset(); }
  // The button may be let go unseen during the pause.
  void OnPause() override { Reset(); }
  void OnUnpause() override { _hasJustResumed = true; }
  void Update() override;
  bool IsStrokeUnderWay() const override { return _isDrawing && !_linePoints.empty(); }
  // Takes a sample in the air, ten metres ahead of the camera, for a scene with nothing to draw on. Not in use.
  void DrawLineWorld(Vec2 pointer);

 private:
  void Reset();
  void DrawLine(Vec2 pointer);
  void KickTheBall();
  // How much further than the drawn swerve the player's technique bends the shot.
  Vec3 Bend(Vec3 start, Vec3 middle) const;
  // The line that is shown: where the pointer's ray met the pitch or a player, under the pointer.
  std::vector<Vec3>& ShownLine() const;
  void AddSample(Vec3 sample, Vec3 seenAt);

  // The samples that the shot is made from, each after the first a little further towards the goal than the point
  // shown for it.
  std::vector<Vec3> _linePoints;
  bool _isDrawing = false;
  bool _hasJustResumed = false;
  Vec3 _lastPoint{0};
  // Where the pointer let go of the line.
  Vec2 _releasedAt{0};
};

// Shows how to shoot until the player starts: a prompt, and a finger that traces a line from the ball to the goal.
class ShootingHint final : public Component {
 public:
  static void Describe(Type<ShootingHint>& type);

 private:
  void OnEnable() override { _elapsed = 0; }
  void OnLateUpdate() override;
  Vec2 GuidePoint(float share) const;
  void PlaceBesideTheBall(RectTransform& prompt) const;

  Handle<ShootingController> _controller;
  Handle<GameObject> _drawPrompt;
  Handle<GameObject> _aimPrompt;
  Handle<GameObject> _guide;
  Handle<RectTransform> _finger;
  // Its children mark the way.
  Handle<GameObject> _dots;
  float _strokeSeconds = 1;
  float _elapsed = 0;
};

}  // namespace hg
