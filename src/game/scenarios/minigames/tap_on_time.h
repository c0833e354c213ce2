#pragma once

#include "engine/tween/tween.h"
#include "game/scenarios/minigames/scenario_minigame.h"

namespace hg {

class AnimationPlayer;
class Image;

// A ring that closes on a tap zone. It only shows the timing; its owner judges the tap.
class TapTimingIndicator final : public Component, public IPausable {
 public:
  static void Describe(Type<TapTimingIndicator>& type);

  // The ring is closed 1 + `tolerance` seconds from now. The zone widens with `ratio`, up to 1.
  void Activate(float tolerance, float ratio);
  void DeActivate();
  // For DeActivate to celebrate.
  void RegisterSuccess(bool isSuccessful) { _isSuccessful = isSuccessful; }

  void Pause() override { _s.Pause(); }
  void Resume() override { _s.Play(); }

 private:
  void OnCreate() override { RegisterToPauseService(); }
  void ShowCircles(bool shown) const;

  Handle<Image> _circleImage;
  Handle<GameObject> _deadzoneCircleImage;
  Handle<GameObject> _clickzoneCircleImage;
  Handle<AnimationPlayer> _successEffect;
  bool _isSuccessful = false;
  Tween _s;
};

// One tap, which must not come too early. Too late is the scenario's own time-out.
class TapOnTimeMinigame final : public ScenarioMinigameBase {
 public:
  static void Describe(Type<TapOnTimeMinigame>& type);

  void Activate() override;
  void Deactivate() override;

 private:
  void OnUpdate() override;

  Handle<TapTimingIndicator> _indicator;
  Handle<GameObject> _prompt;
  float _perfectTapTime = 1;
  float _timer = 0;
};

}  // namespace hg
