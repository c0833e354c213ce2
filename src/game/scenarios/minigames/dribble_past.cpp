/*
 * Runs a timing game of several turns, in which a moving arrow has to be stopped near a random
 * zone. Initialize sets the arrow's speed from the player's skill, and Activate lays out a turn.
 * OnUpdate moves the arrow until a tap or the end of its swing, scores the turn and then either
 * starts the next or reports the total. The points carry over from turn to turn.
 */
#include "game/scenarios/minigames/dribble_past.h"

#include "engine/animation/animation_player.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// To either side of upright.
constexpr float kSwing = 27;

}  // namespace

void DribblePastMinigame::Describe(Type<DribblePastMinigame>& type) {
  using Self = DribblePastMinigame;
  type.Field("indicator", &Self::_indicator).Field("indicatorGraph", &Self::_indicatorGraph);
  type.Field("indicatorArrow", &Self::_indicatorArrow).Field("imageIndicatorArrow", &Self::_imageIndicatorArrow);
  type.Field("spriteIndicatorArrowRightArea", &Self::_spriteIndicatorArrowRightArea);
  type.Field("spriteIndicatorArrowWrongArea", &Self::_spriteIndicatorArrowWrongArea);
  type.Field("colorIndicatorArrowRightNearArea", &Self::_colorIndicatorArrowRightNearArea);
  type.Field("successEffect", &Self::_successEffect).Field("failEffect", &Self::_failEffect);
  type.Field("turnCount", &Self::_turnCount).Field("pointsRequiredForSuccess", &Self::_pointsRequiredForSuccess);
  type.Field("greenZonePoints", &Self::_greenZonePoints).Field("yellowZonePoints", &Self::_yellowZonePoints);
  type.Field("minIndicatorArrowSpeed", &Self::_minIndicatorArrowSpeed);
  type.Field("maxIndicatorArrowSpeed", &Self::_maxIndicatorArrowSpeed);
  type.Field("minIndicatorAngle", &Self::_minIndicatorAngle).Field("maxIndicatorAngle", &Self::_maxIndicatorAngle);
  type.Field("greenZoneRange", &Self::_greenZoneRange).Field("yellowZoneRange", &Self::_yellowZoneRange);
  // Calls by the name EndMiniGame reach Deactivate, so they report a result as well as hiding the
  // dial.
  type.Method("RepeatOrFinishSession", &Self::RepeatOrFinishSession).Method("EndMiniGame", &Self::Deactivate);
}
HG_REGISTER(DribblePastMinigame, ScenarioMinigameBase)

void DribblePastMinigame::Initialize() {
  _side = static_cast<float>(Rng().Range(-1, 2));
  const float skill = PlayerStat<DribblingStat>().ModifiedValue() / 100;
  // More skill gives a slower arrow: with speeds from 100 to 200, a stat of 80 gives 120.
  _indicatorArrowSpeed = Lerp(_minIndicatorArrowSpeed, _maxIndicatorArrowSpeed, 1 - skill);
}

void DribblePastMinigame::Activate() {
  _isActive = true;
  _indicator->SetActive(true);
  ++_currentTurn;
  // Any starting value below 1 becomes 1, and from then on the side alternates.
  _side = _side < 1 ? 1 : -1;
  // The zone takes the sign of the side that the arrow is heading for. On side 1 the arrow runs
  // from -27 to 27.
  _zoneAngle = Rng().Range(_minIndicatorAngle, _maxIndicatorAngle) * _side;
  _arrowAngle = -_side * kSwing;
  _indicatorGraph->SetLocalEuler({0, 0, _zoneAngle});
  ShowArrow();
}

void DribblePastMinigame::Deactivate() {
  _currentTurn = 0;
  _isActive = false;
  _indicator->SetActive(false);
  // Comes last, so that listeners find the game already stopped. A call before any turn reports
  // too, with no points.
  Report(_currentPoints >= _pointsRequiredForSuccess);
}

void DribblePastMinigame::RepeatOrFinishSession() {
  // Activate has already counted the current turn, so with three turns the third one ends the run.
  if (_currentTurn < _turnCount) {
    Activate();
  } else {
    Deactivate();
  }
}

void DribblePastMinigame::OnUpdate() {
  if (!IsRunning()) {
    return;
  }
  _arrowAngle = MoveTowards(_arrowAngle, _side * kSwing, _indicatorArrowSpeed * Time::Delta());
  ShowArrow();
  // The exact comparison works because MoveTowards lands on its goal and does not overshoot. An
  // arrow that is never stopped is scored where it ends.
  if (WasTapped() || _arrowAngle == _side * kSwing) {
    // Has to come before the next turn, which replaces both angles.
    ScoreTurn();
    RepeatOrFinishSession();
  }
}

void DribblePastMinigame::ShowArrow() const {
  _indicatorArrow->SetLocalEuler({0, 0, _arrowAngle});
  if (_imageIndicatorArrow) {
    const bool onZone = AngleOffZone() <= _yellowZoneRange;
    // With the default ranges, 5 degrees off shows plain white, 20 shows the near colour, and 50
    // shows the wrong-area sprite.
    const bool near = onZone && AngleOffZone() > _greenZoneRange;
    _imageIndicatorArrow->SetSprite(onZone ? _spriteIndicatorArrowRightArea : _spriteIndicatorArrowWrongArea);
    _imageIndicatorArrow->SetColor(near ? _colorIndicatorArrowRightNearArea : Color::White());
  }
}

void DribblePastMinigame::ScoreTurn() {
  const bool green = AngleOffZone() <= _greenZoneRange;
  if (green) {
    _currentPoints += _greenZonePoints;
  } else {
    // A miss costs a point: by default green, miss and yellow make 2 - 1 + 1 = 2, which is just
    // enough.
    _currentPoints += AngleOffZone() <= _yellowZoneRange ? _yellowZonePoints : -1;
  }
  PlayTapSound(AngleOffZone() <= _yellowZoneRange);
  if (const Handle<AnimationPlayer>& effect = green ? _successEffect : _failEffect) {
    effect->Replay();
  }
}

}  // namespace hg
