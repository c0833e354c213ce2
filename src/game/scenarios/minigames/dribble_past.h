#pragma once

#include <memory>

#include "game/scenarios/minigames/scenario_minigame.h"

namespace hg {

class AnimationPlayer;
class Image;
class Sprite;

// An arrow swings across a dial, from alternate sides, and the player stops it on the zone. Angles are in degrees.
class DribblePastMinigame final : public ScenarioMinigameBase {
 public:
  static void Describe(Type<DribblePastMinigame>& type);

  void Initialize() override;
  // Starts a turn.
  void Activate() override;
  // Ends the run and reports it by the points so far.
  void Deactivate() override;
  void RepeatOrFinishSession();

 private:
  void OnUpdate() override;
  void ShowArrow() const;
  void ScoreTurn();
  float AngleOffZone() const { return std::abs(_arrowAngle - _zoneAngle); }

  Handle<GameObject> _indicator;
  Handle<GameObject> _indicatorGraph;
  Handle<GameObject> _indicatorArrow;
  Handle<Image> _imageIndicatorArrow;
  std::shared_ptr<Sprite> _spriteIndicatorArrowRightArea;
  std::shared_ptr<Sprite> _spriteIndicatorArrowWrongArea;
  Color _colorIndicatorArrowRightNearArea = Color::White();
  // Optional flourishes for a turn stopped on the green, and for any other.
  Handle<AnimationPlayer> _successEffect;
  Handle<AnimationPlayer> _failEffect;
  int _turnCount = 3;
  int _pointsRequiredForSuccess = 2;
  int _greenZonePoints = 2;
  int _yellowZonePoints = 1;
  float _minIndicatorArrowSpeed = 0;
  float _maxIndicatorArrowSpeed = 0;
  float _minIndicatorAngle = 0;
  float _maxIndicatorAngle = 0;
  float _greenZoneRange = 9;
  float _yellowZoneRange = 45;

  float _indicatorArrowSpeed = 0;
  float _arrowAngle = 0;
  float _zoneAngle = 0;
  int _currentPoints = 0;
  int _currentTurn = 0;
  float _side = 0;
};

}  // namespace hg
