/*
 * Declares the widgets that show a minigame's score, time, trophies and next side. MinigameStatsUX
 * takes its thresholds first and then scores and times; between calls it keeps the previous time,
 * to notice a drop, and the text's own colour, to restore it after a pulse. DirectionIndicatorUX
 * holds just its two indicators and switches between them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/helpers/left_or_right.h"

namespace hg {

class Image;
class PushableButtonVisual;
class Text;
class TrophyUX;

// The points, the time left and a row of trophies that fill as the points near each tier.
class MinigameStatsUX final : public Component {
 public:
  static void Describe(Type<MinigameStatsUX>& type);

  void SetValues(const std::vector<float>& thresholds);
  void SetScoreNumber(float score, bool updateScore);
  // Expects 0..1; a ratio that lies in no range leaves the trophies as they were.
  void SetStarFills(float ratio);
  // Empties the trophies only; the thresholds, texts and background colour stay.
  void Reset();
  void Toggle(bool active) { Owner().SetActive(active); }
  // The limit is inclusive: at the default of 3, a drop to 3 pulses and a drop to 4 does not.
  void SetTimerNumber(int remaining) { SetTimer(remaining, remaining <= _animateWhenBelow); }
  void SetTimer(int remaining, bool animate);
  void SetScoreTitle(const std::string& text);
  void SetTimerTitle(const std::string& text);
  void SetScoreText(const std::string& text);
  // Needs the timer text to be set and its colour already stored by SetTimer.
  void DecreaseRemainingCountAnim();
  void IncreaseRemainingCountAnim() {}

  int AnimateWhenBelow() const { return _animateWhenBelow; }
  const std::vector<float>& ThresholdRatios() const { return _thresholdRatios; }

 protected:
  void OnDisable() override;

 private:
  void SetRatios(const std::vector<float>& values);

  Handle<Text> _scoreTitleText;
  Handle<Text> _scoreNumberText;
  Handle<Text> _timerTitleText;
  Handle<Text> _timerNumberText;
  int _animateWhenBelow = 3;
  Handle<Image> _trophyBgImage;
  Color _trophyBgPassiveColor = Color::White();
  Color _trophyActiveColor = Color::White();
  std::vector<Handle<TrophyUX>> _trophyUXs;
  // Begins with an added 0 once SetValues has run, so it holds one value more than there are
  // tiers.
  std::vector<float> _thresholdValues;
  std::vector<float> _thresholdRatios;
  int _previousTimer = 0;
  Color _timerColor = Color::White();
  bool _timerColorTaken = false;
  Tween _timerPulse;
};

// Which side to press next.
class DirectionIndicatorUX final : public Component {
 public:
  static void Describe(Type<DirectionIndicatorUX>& type);

  void Toggle(bool visible) { Owner().SetActive(visible); }
  void ActivateIndicator(LeftOrRight direction);

 private:
  Handle<PushableButtonVisual> _leftIndicator;
  Handle<PushableButtonVisual> _rightIndicator;
};

}  // namespace hg
