/*
 * Holds the rendering options as a table and applies them to the graphics settings. An option ties
 * a preference key to one set of values in the config and to a setter. Process picks the value for
 * a level, applies it and stores it, and Load later applies the stored number without knowing the
 * level. A stored number therefore wins over a changed config until Process runs again.
 */
#include "game/hud/quality/quality_config.h"

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/render/screen.h"

namespace hg {
namespace {

// Each setting gets its own instance of this function, so a plain function pointer in the option
// is enough to name the setting. The rounded number is cast to the member's own type, so the same
// code serves integers, enums and flags.
template <auto Setting>
void SetWhole(float value) {
  auto& setting = Use<GraphicsSettings>().*Setting;
  setting = static_cast<std::remove_reference_t<decltype(setting)>>(RoundToInt(value));
}

void SetShadowDistance(float value) {
  Use<GraphicsSettings>().shadowDistance = value;
}

// With no saved frame rate, Load takes the low value, where the other options take the fallback.
// In the default config both are 30.
const QualityOption kFrameRateOption = {"QualitySystem_FrameRate", &QualityConfig::frameRate,
                                        SetWhole<&GraphicsSettings::targetFrameRate>, true, &QualityValues::low};
const QualityOption kAntiAliasingOption = {"QualitySystem_AntiAliasing", &QualityConfig::antiAliasing,
                                           SetWhole<&GraphicsSettings::antiAliasing>};
const QualityOption kAnisotropicFilteringOption = {"QualitySystem_AnisotropicFiltering",
                                                   &QualityConfig::anisotropicFiltering,
                                                   SetWhole<&GraphicsSettings::anisotropicFiltering>};
const QualityOption kTextureStreamingOption = {"QualitySystem_TextureStreaming", &QualityConfig::textureStreaming,
                                               SetWhole<&GraphicsSettings::textureStreaming>};
const QualityOption kShadowQualityOption = {"QualitySystem_ShadowQuality", &QualityConfig::shadowQuality,
                                            SetWhole<&GraphicsSettings::shadows>};
const QualityOption kShadowResolutionOption = {"QualitySystem_ShadowResolution", &QualityConfig::shadowResolution,
                                               SetWhole<&GraphicsSettings::shadowResolution>};
// The one option that keeps fractions: its setter does not round, and the false flag has it saved
// as a float.
const QualityOption kShadowDistanceOption = {"QualitySystem_ShadowDistance", &QualityConfig::shadowDistance,
                                             SetShadowDistance, false};
const QualityOption kShadowProjectionOption = {"QualitySystem_ShadowProjection", &QualityConfig::shadowProjection,
                                               SetWhole<&GraphicsSettings::shadowProjection>};

}  // namespace

// A new option takes effect for users of this table only when listed here, and the count in the
// header has to grow with it.
const std::array<const QualityOption*, 8> kQualityOptions = {
    &kFrameRateOption,     &kAntiAliasingOption,     &kAnisotropicFilteringOption, &kTextureStreamingOption,
    &kShadowQualityOption, &kShadowResolutionOption, &kShadowDistanceOption,       &kShadowProjectionOption};

void QualityValues::Describe(Type<QualityValues>& type) {
  type.Field("low", &QualityValues::low).Field("medium", &QualityValues::medium).Field("high", &QualityValues::high);
  // The content calls this field "default", which is a keyword in C++, hence the different member
  // name.
  type.Field("default", &QualityValues::fallback);
}

float QualityValues::At(int qualityLevel) const {
  const std::array byLevel = {low, medium, high};
  // Levels 0, 1 and 2 pick low, medium and high, and anything else the fallback. With the default
  // shadow distances, level 1 gives 20, while -1 or 3 gives 10.
  return qualityLevel >= 0 && qualityLevel < std::ssize(byLevel) ? byLevel[qualityLevel] : fallback;
}

void EnvironmentConfig::Describe(Type<EnvironmentConfig>& type) {
  type.Field("enabled", &EnvironmentConfig::enabled)
      .Field("androidMinRam", &EnvironmentConfig::androidMinRam)
      .Field("androidHiRam", &EnvironmentConfig::androidHiRam)
      .Field("iOSMinRam", &EnvironmentConfig::iOSMinRam)
      .Field("iOSHiRam", &EnvironmentConfig::iOSHiRam);
}

void QualityConfig::Describe(Type<QualityConfig>& type) {
  type.Field("environmentVariables", &QualityConfig::environmentVariables)
      .Field("frameRate", &QualityConfig::frameRate)
      .Field("antiAliasing", &QualityConfig::antiAliasing)
      .Field("anisotropicFiltering", &QualityConfig::anisotropicFiltering)
      .Field("textureStreaming", &QualityConfig::textureStreaming)
      .Field("shadowQuality", &QualityConfig::shadowQuality)
      .Field("shadowResolution", &QualityConfig::shadowResolution)
      .Field("shadowDistance", &QualityConfig::shadowDistance)
      .Field("shadowProjection", &QualityConfig::shadowProjection);
}
HG_REGISTER(QualityConfig, Asset)

std::shared_ptr<QualityConfig> QualityConfig::GetInstance() {
  const std::shared_ptr<QualityConfig> config = Load<QualityConfig>("QualityConfig");
  // Without the asset each call builds a new object, so a change made to one result does not show
  // in the next.
  return config ? config : std::make_shared<QualityConfig>();
}

void QualityOption::Load(const QualityConfig& config) const {
  const Preferences& preferences = Use<Preferences>();
  // Two member pointers in a row: the first picks this setting's values in the config, the second
  // picks one number among them.
  const float first = (config.*values).*firstValue;
  // The flag chooses the same preference type here as in Process. Changing it for an existing key
  // would read a number that was saved as the other type.
  apply(isWholeNumber ? static_cast<float>(preferences.GetInt(saveKey, RoundToInt(first)))
                      : preferences.GetFloat(saveKey, first));
}

void QualityOption::Process(const QualityConfig& config, int qualityLevel) const {
  const float value = (config.*values).At(qualityLevel);
  // The value goes out unrounded. SetWhole rounds it with the same RoundToInt that is used for
  // saving, so the applied and the saved number agree.
  apply(value);
  if (isWholeNumber) {
    Use<Preferences>().SetInt(saveKey, RoundToInt(value));
  } else {
    Use<Preferences>().SetFloat(saveKey, value);
  }
}

}  // namespace hg
