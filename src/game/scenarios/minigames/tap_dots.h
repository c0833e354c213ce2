#pragma once

#include <functional>

#include "game/drill_records/training_signals.h"
#include "game/scenarios/minigames/scenario_minigame.h"

namespace hg {

class RectTransform;

enum class ColorBlendState { Empty, InOrange, InBlack };

// A dot whose ring shrinks away. The smaller the ring, the more a tap is worth.
class MinigameDot final : public Component {
 public:
  static void Describe(Type<MinigameDot>& type);

  void StartBlending();
  // Its mini-game drives it, so that it stands still during a pause.
  void Advance(float seconds);

  float ScaleDuration() const { return _scaleDuration; }
  ColorBlendState GetColorBlendState() const;
  bool DidDotShrank() const { return _elapsed >= _scaleDuration; }

 private:
  float RingScale() const { return Lerp(_originalRingScale, 0, _elapsed / _scaleDuration); }

  Handle<GameObject> _ringImage;
  float _originalRingScale = 1;
  float _5pointScale = 0;
  float _10pointScale = 0;
  float _scaleDuration = 1;
  float _elapsed = 0;
};

// A run of dots on alternate sides of the screen, each to be tapped before its ring is gone.
class TapXAmountMinigame final : public ScenarioMinigameBase {
 public:
  static void Describe(Type<TapXAmountMinigame>& type);

  void Activate() override;
  void Deactivate() override;
  // These two only report.
  void MinigameSuccess() const { Report(true); }
  void MinigameFail() const { Report(false); }
  // These two also stop the run.
  void OnMinigameSuccess() { Finish(true); }
  void OnMinigameFail() { Finish(false); }

  // The side of the next dot.
  bool SpawnLeftNext() const { return _spawnLeftNext; }

  // With the pointer's position; every tap also raises a TrainingScoreGainedSignal.
  Event<Vec2> OnDotClick;
  Event<> OnDotShrank;

 private:
  void OnUpdate() override;
  Task<> RunDots();
  // Counts only the time in which the game is not paused. A tap on the dot ends it early.
  Task<> WaitRunning(float seconds);
  void ShowNextDot();
  void RemoveDot();
  Vec2 NextDotPosition();
  void ScoreTap() const;
  void Finish(bool success);

  int _dotCount = 5;
  Handle<MinigameDot> _dotPrefab;
  Handle<RectTransform> _dotParent;
  Handle<RectTransform> _text;
  Handle<GameObject> _prompt;
  float _textYOffset = 200;
  // In canvas units: the margins that dots keep from the edges, and the strip left free in the middle.
  float _upperHeightThreshold = 200;
  float _lowerHeightThreshold = 200;
  float _rightWidthThreshold = 200;
  float _leftWidthThreshold = 200;
  float _midZoneWidth = 150;
  // A dot that runs out does not fail the run.
  bool _continueOnShrink = false;

  Task<> _sequence;
  Handle<MinigameDot> _currentDot;
  bool _isDotClicked = false;
  bool _spawnLeftNext = false;
};

}  // namespace hg
