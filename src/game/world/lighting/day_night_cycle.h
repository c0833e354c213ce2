#pragma once

#include <memory>
#include <vector>

#include "engine/tween/curve.h"
#include "game/core/time/game_clock.h"
#include "game/world/setup/game_world.h"

namespace hg {

class GameAudioSource;
class Light;
class Material;
class PostProcessProfile;
class PostProcessVolume;
class Renderer;

// From 0 at midnight towards 1, in whole minutes.
float DayFraction(DateTime time);

// Lights a 3D place by the game clock. Its gradient and its curve run over the day's fraction.
class DayNightCycleHandler final : public Component, public IWorldSystemToGameWorld, public ITimeSubscriber {
 public:
  static void Describe(Type<DayNightCycleHandler>& type);

  void Init() override {}
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void UpdateTime(DateTime time) override;

  void EnableDayNightCycle() { _followsClock = true; }
  void DisableDayNightCycle() { _followsClock = false; }
  void SetProgress(float progress);
  void CheckDay(float progress);
  void SetDay() { SetHalf(true); }
  void SetNight() { SetHalf(false); }

 private:
  Task<> CopySky();
  void SetHalf(bool isDay);

  Gradient _dayNightTintColor;
  Handle<Light> _directionalLight;
  Curve _directionalLightIntensity;
  Handle<PostProcessVolume> _postProcessVolume;
  std::shared_ptr<PostProcessProfile> _dayProfile;
  std::shared_ptr<PostProcessProfile> _nightProfile;
  std::vector<Handle<GameObject>> _dayObjects;
  std::vector<Handle<GameObject>> _nightObjects;
  float _dayStartRatio = 0.25f;
  float _nightStartRatio = 0.75f;

  bool _followsClock = true;
  bool _isInDay = false;
  float _dayProgress = 0;
  std::shared_ptr<Material> _skyboxMaterialInstance;
};

// Colours the town map, fades its street lights and picks its ambience, hour by hour.
class MapDayNightCycleHandler final : public Component, public IWorldSystemToGameWorld, public ITimeSubscriber {
 public:
  static void Describe(Type<MapDayNightCycleHandler>& type);

  void Init() override;
  void ConstructSystem() override;
  void DeconstructSystem() override;
  void UpdateTime(DateTime time) override;

 private:
  void ApplyLight(DateTime time) const;

  Gradient _lightGradient;
  Handle<Light> _light;
  Handle<Renderer> _mapStreetLights;
  Curve _mapStreetLightCurve;
  Handle<GameAudioSource> _ambienceSource;
};

}  // namespace hg
