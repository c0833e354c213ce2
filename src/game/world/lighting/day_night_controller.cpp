/*
 * Switches sky tint, light, post-processing profile, reflection probes and a list of objects
 * between two looks. Activate sets a look at once, while SmoothDayNightTransition fades to the
 * other one over several frames and finishes with Activate. Both go through Blend and
 * SwitchProbes. _isNight holds the look at the start and changes only when a transition has
 * finished.
 */
#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/input/input_devices.h"
#include "engine/render/lighting.h"
#include "game/world/utilities/scene_events.h"

namespace hg {

// Flips a scene between a day and a night look at a key press, apart from the clock. No scene has one yet.
class DayNightController final : public Component {
 public:
  static void Describe(Type<DayNightController>& type) {
    using Self = DayNightController;
    type.Field("skyboxMaterial", &Self::_skyboxMaterial);
    type.Field("dayTintColor", &Self::_dayTintColor).Field("nightTintColor", &Self::_nightTintColor);
    type.Field("directionalLight", &Self::_directionalLight);
    type.Field("dayLightIntensity", &Self::_dayLightIntensity)
        .Field("nightLightIntensity", &Self::_nightLightIntensity);
    type.Field("postProcessVolume", &Self::_postProcessVolume);
    type.Field("dayProfile", &Self::_dayProfile).Field("nightProfile", &Self::_nightProfile);
    type.Field("dayReflectionProbe", &Self::_dayReflectionProbe);
    type.Field("nightReflectionProbe", &Self::_nightReflectionProbe);
    type.Field("objectToToggle", &Self::_objectToToggle).Field("transitionDuration", &Self::_transitionDuration);
    type.Field("toggleKey", &Self::_toggleKey).Field("isNight", &Self::_isNight);
    type.Method("ActivateDaySettings", &Self::ActivateDaySettings);
    type.Method("ActivateNightSettings", &Self::ActivateNightSettings);
  }

  void SetInitialSettings() { Activate(_isNight); }
  void ActivateDaySettings() { Activate(false); }
  void ActivateNightSettings() { Activate(true); }

  Task<> SmoothDayNightTransition() {
    const bool toNight = !_isNight;
    ToggleObjects(_objectToToggle, toNight);
    if (_dayReflectionProbe && _nightReflectionProbe) {
      // Both probes are on during the wait, then the old one goes. The wait comes on top of the
      // fade, so a duration of 3 makes the whole change take about 6 seconds.
      ToggleObjects({_dayReflectionProbe, _nightReflectionProbe}, true);
      co_await Delay(_transitionDuration);
      SwitchProbes(toNight);
    }
    // With a duration of zero the loop is skipped, so nothing is divided by zero and the new look
    // is set at once below.
    for (float elapsed = 0; elapsed < _transitionDuration;) {
      elapsed += Time::Delta();
      const float t = Clamp01(elapsed / _transitionDuration);
      // The colours fade but the profile jumps halfway. Going to night with a duration of 3, 1.2
      // seconds give a share of 0.4 with the day profile, and 1.8 seconds give 0.6 with the night
      // one. Going to day, the share runs from 1 down to 0.
      Blend(toNight ? t : 1 - t, t > 0.5f ? toNight : _isNight);
      co_await NextFrame();
    }
    // Sets the exact end values, and switches the probes where the wait above was skipped for lack
    // of a pair.
    Activate(toNight);
    // Set last, because the loop reads the old value as the look being left.
    _isNight = toNight;
  }

 private:
  void OnStart() override { SetInitialSettings(); }

  void OnUpdate() override {
    // A press during a running transition is dropped, not queued, so two fades never work against
    // each other.
    if (Use<InputDevices>().WasPressed(_toggleKey) && _transition.IsDone()) {
      _transition = StartRoutine(SmoothDayNightTransition());
    }
  }

  void Activate(bool night) {
    Blend(night ? 1 : 0, night);
    SwitchProbes(night);
    // These objects belong to the night: they are on at night and off by day.
    ToggleObjects(_objectToToggle, night);
  }

  // A share of 0 is full day and 1 full night; with the default intensities, 0.4 gives a light of
  // 0.68. Parts that a scene leaves unset are skipped.
  void Blend(float nightShare, bool nightProfile) {
    if (_skyboxMaterial) {
      _skyboxMaterial->SetColor("_Tint", Lerp(_dayTintColor, _nightTintColor, nightShare));
    }
    if (_directionalLight) {
      _directionalLight->intensity = Lerp(_dayLightIntensity, _nightLightIntensity, nightShare);
    }
    if (_postProcessVolume) {
      _postProcessVolume->profile = nightProfile ? _nightProfile : _dayProfile;
    }
  }

  void SwitchProbes(bool night) {
    ToggleObjects({_dayReflectionProbe}, !night);
    ToggleObjects({_nightReflectionProbe}, night);
  }

  std::shared_ptr<Material> _skyboxMaterial;
  Color _dayTintColor = Color::White();
  Color _nightTintColor = Color::Black();
  Handle<Light> _directionalLight;
  float _dayLightIntensity = 1;
  float _nightLightIntensity = 0.2f;
  Handle<PostProcessVolume> _postProcessVolume;
  std::shared_ptr<PostProcessProfile> _dayProfile;
  std::shared_ptr<PostProcessProfile> _nightProfile;
  // The objects that carry each look's Environment.
  Handle<GameObject> _dayReflectionProbe;
  Handle<GameObject> _nightReflectionProbe;
  std::vector<Handle<GameObject>> _objectToToggle;
  float _transitionDuration = 3;
  Key _toggleKey = Key::G;
  bool _isNight = false;
  Task<> _transition;
};
HG_REGISTER(DayNightController, Component)

}  // namespace hg
