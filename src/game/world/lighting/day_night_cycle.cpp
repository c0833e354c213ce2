/*
 * Drives scene and map lighting from the game clock, with the time of day as a fraction from 0 to
 * 1. The scene handler gets minute ticks and passes them through UpdateTime to SetProgress, which
 * evaluates the tint and intensity and swaps the day and night objects only when the half changes.
 * The map handler gets hour ticks, colours its light and street lamps, and keeps the fitting
 * ambience playing. Each handler unsubscribes from the clock in DeconstructSystem.
 */
#include "game/world/lighting/day_night_cycle.h"

#include "engine/assets/assets.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/utilities/scene_events.h"

namespace hg {

float DayFraction(DateTime time) {
  // 06:30 gives 390 / 1440, about 0.27. The last minute, 23:59, stays just below 1.
  return float(time.Hour() * 60 + time.Minute()) / 1440;
}

void DayNightCycleHandler::Describe(Type<DayNightCycleHandler>& type) {
  using Self = DayNightCycleHandler;
  type.Field("dayNightTintColor", &Self::_dayNightTintColor).Field("directionalLight", &Self::_directionalLight);
  type.Field("directionalLightIntensity", &Self::_directionalLightIntensity);
  type.Field("postProcessVolume", &Self::_postProcessVolume);
  type.Field("dayProfile", &Self::_dayProfile).Field("nightProfile", &Self::_nightProfile);
  type.Field("dayObjects", &Self::_dayObjects).Field("nightObjects", &Self::_nightObjects);
  type.Field("dayStartRatio", &Self::_dayStartRatio).Field("nightStartRatio", &Self::_nightStartRatio);
  type.Method("EnableDayNightCycle", &Self::EnableDayNightCycle);
  type.Method("DisableDayNightCycle", &Self::DisableDayNightCycle);
}
HG_REGISTER(DayNightCycleHandler, Component)

void DayNightCycleHandler::ConstructSystem() {
  GameClock()->Subscribe(this, TimeChangeTypes::Minute, true);
  // Must be set before the UpdateTime call below, which would otherwise do nothing and leave the
  // look waiting for a later tick.
  _followsClock = true;
  RunRoutine(CopySky());
  SetDay();
  UpdateTime(GameTime());
}

void DayNightCycleHandler::DeconstructSystem() {
  GameClock()->Unsubscribe(this);
  // Also stops a CopySky that is still waiting for its frame, so no copy is put in place after the
  // teardown.
  StopAllRoutines();
  _skyboxMaterialInstance.reset();
}

// The tint goes on a copy, since other places share the sky.
Task<> DayNightCycleHandler::CopySky() {
  co_await NextFrame();
  const Handle<Environment> environment = Environment::Current();
  if (environment && environment->sky) {
    _skyboxMaterialInstance = std::make_shared<Material>(*environment->sky);
    // SetProgress skips the sky until the copy exists, so the copy catches up here with the latest
    // progress from the clock.
    _skyboxMaterialInstance->SetColor("_Tint", _dayNightTintColor.Evaluate(_dayProgress));
    environment->sky = _skyboxMaterialInstance;
  }
}

void DayNightCycleHandler::UpdateTime(DateTime time) {
  if (_followsClock) {
    _dayProgress = DayFraction(time);
    SetProgress(_dayProgress);
  }
}

void DayNightCycleHandler::SetProgress(float progress) {
  CheckDay(progress);
  if (_skyboxMaterialInstance) {
    _skyboxMaterialInstance->SetColor("_Tint", _dayNightTintColor.Evaluate(progress));
  }
  if (_directionalLight) {
    _directionalLight->intensity = _directionalLightIntensity.Evaluate(progress);
  }
}

void DayNightCycleHandler::CheckDay(float progress) {
  // Both ends count as day. With ratios of 0.25 and 0.75, day runs from 06:00 through 18:00, and
  // 18:01 is night. The day ratio must not exceed the night ratio, or no time would be day.
  const bool isDay = _dayStartRatio <= progress && progress <= _nightStartRatio;
  if (isDay != _isInDay) {
    SetHalf(isDay);
  }
}

void DayNightCycleHandler::SetHalf(bool isDay) {
  _isInDay = isDay;
  ToggleObjects(_dayObjects, isDay);
  ToggleObjects(_nightObjects, !isDay);
  if (_postProcessVolume) {
    _postProcessVolume->profile = isDay ? _dayProfile : _nightProfile;
  }
}

void MapDayNightCycleHandler::Describe(Type<MapDayNightCycleHandler>& type) {
  using Self = MapDayNightCycleHandler;
  type.Field("lightGradient", &Self::_lightGradient).Field("light", &Self::_light);
  type.Field("mapStreetLights", &Self::_mapStreetLights).Field("mapStreetLightCurve", &Self::_mapStreetLightCurve);
}
HG_REGISTER(MapDayNightCycleHandler, Component)

void MapDayNightCycleHandler::Init() {
  GameClock()->Subscribe(this, TimeChangeTypes::Hour, true);
  ApplyLight(GameTime());
}

void MapDayNightCycleHandler::ConstructSystem() {
  // Only fetches the source; UpdateTime picks the clip and starts it.
  _ambienceSource = Service<IAudioManager>()->GetAudioSource("MapAmbience");
}

void MapDayNightCycleHandler::DeconstructSystem() {
  GameClock()->Unsubscribe(this);
  // The handle is emptied as the source goes back, so a second call returns nothing twice and
  // UpdateTime leaves the pooled source alone.
  if (const Handle<GameAudioSource> source = std::exchange(_ambienceSource, nullptr)) {
    source->ReturnToPool();
  }
}

void MapDayNightCycleHandler::UpdateTime(DateTime time) {
  ApplyLight(time);
  if (!_ambienceSource) {
    return;
  }
  // Whole hours count, so the day sound covers 07:00 to 18:59 and the night sound starts at 19:00.
  const std::string_view wanted = time.Hour() >= 7 && time.Hour() <= 18 ? "MapDayAmbience" : "MapNightAmbience";
  // A pooled source still names the clip of its last use, so the name alone does not say that it is heard.
  const std::shared_ptr<GameClip>& clip = _ambienceSource->GetClip();
  if (!clip || clip->name != wanted || !_ambienceSource->IsPlaying()) {
    _ambienceSource->PlayAudio(wanted);
  }
}

void MapDayNightCycleHandler::ApplyLight(DateTime time) const {
  if (_light) {
    _light->color = _lightGradient.Evaluate(DayFraction(time));
  }
  // Unlike the light, the street lights are not optional: they must be assigned before Init, which
  // already comes through here.
  _mapStreetLights->SetAlpha(_mapStreetLightCurve.Evaluate(DayFraction(time)));
}

}  // namespace hg
