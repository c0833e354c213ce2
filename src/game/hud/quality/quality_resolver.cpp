/*
 * Picks, stores and applies one quality level from 0 to 2. On the first run a recommendation, the
 * lower of a memory level and a chip level, goes through Set. Initialize reads the stored level
 * back through GetLevel and hands it to the renderer and the options. A change goes through Set,
 * which updates the renderer, the preference and the options before it raises the event. Preset
 * names are just another form of the level: their index in one array.
 */
#include "game/hud/quality/quality_resolver.h"

#include "engine/assets/preferences.h"
#include "engine/base/context.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "game/hud/quality/quality_config.h"

namespace hg {
namespace {

using namespace Presets;

constexpr char kLevelKey[] = "QualityLevel_Key";
constexpr char kCheckedKey[] = "CheckSystemRequirements_IsChecked";
constexpr std::array<std::string_view, 3> kPresetNames = {"Low", "Medium", "High"};

struct KnownChips {
  int level;
  std::vector<std::string_view> names;
};

int LevelOfGraphicsChip(const std::string& deviceName) {
  // The first match counts, so a name comes before any name that it contains.
  static const KnownChips kChips[] = {
      {kLowLevel,
       {"adreno505", "adreno506", "adreno508", "adreno509", "adreno512", "adreno308", "adreno330", "adreno405",
        "mali-t720", "mali-t760", "mali-t830", "mali-g31", "mali-g52", "powervrge8100", "powervrge8300"}},
      {kMediumLevel, {"adreno610", "adreno612", "adreno620", "adreno630", "adreno640", "mali-g57", "mali-g68"}},
      {kHighLevel, {"mali-g720"}},
      {kMediumLevel, {"mali-g72", "mali-g76", "powervrge8320", "powervrgm9446"}},
      {kHighLevel,
       {"adreno650", "adreno660", "adreno730", "adreno740", "adreno750", "mali-g78", "mali-g710", "mali-g715",
        "powervrbseries"}}};
  // The table is in lower case, so the device name has to be too. "Mali-G720" contains both
  // "mali-g720" and "mali-g72"; the high entry stands first, so the result is 2 and not 1.
  const std::string name = ToLower(deviceName);
  for (const KnownChips& chips : kChips) {
    if (std::ranges::any_of(chips.names, [&name](std::string_view chip) { return ContainsText(name, chip); })) {
      return chips.level;
    }
  }
  return kLowLevel;
}

// Each threshold that the memory passes is one level up.
int LevelOfMemory(const DeviceInfo& device) {
  const EnvironmentConfig limits = QualityConfig::GetInstance()->environmentVariables;
  switch (device.platform) {
    case DevicePlatform::IOS:
      // Each comparison adds 0 or 1, so the sum is a level from 0 to 2. The limit itself does not
      // pass here, while on Android it does: memory equal to the upper limit, with the lower one
      // below it, gives 1 here and 2 there.
      return (device.memoryMB > limits.iOSMinRam) + (device.memoryMB > limits.iOSHiRam);
    case DevicePlatform::Android:
      return (device.memoryMB >= limits.androidMinRam) + (device.memoryMB >= limits.androidHiRam);
    default:
      return kMediumLevel;
  }
}

struct QualityEvents {
  Event<int> changed;
};

// Applies the recommended level on the very first run. From then on the level is the player's choice.
class SystemRequirementsCheckComponent final : public Component {
  void OnCreate() override {
    // Only a stored 1 counts as checked. Until then the recommendation replaces whatever level the
    // preferences hold.
    if (Use<Preferences>().GetInt(kCheckedKey) != 1) {
      Use<Preferences>().SetInt(kCheckedKey, 1);
      QualityResolver::Set(ConvertPresetToQualityLevel(GetRecommmended()));
    }
  }
};
HG_REGISTER(SystemRequirementsCheckComponent, Component)

}  // namespace

DeviceInfo DeviceInfo::Current() {
  return {DevicePlatform::Other, 0, Use<Screen>().graphicsDeviceName};
}

int Presets::ConvertPresetToQualityLevel(std::string_view preset) {
  const auto found = std::ranges::find(kPresetNames, preset);
  if (found == kPresetNames.end()) {
    Fail("Unknown preset \"{}\"", preset);
  }
  // The index is the level, so the order of the array must follow the level constants: "High" is
  // at index 2. The comparison is case-sensitive, and "high" fails.
  return static_cast<int>(found - kPresetNames.begin());
}

std::string Presets::ConvertQualityLevelToPreset(int qualityLevel) {
  if (qualityLevel < kLowLevel || qualityLevel > kHighLevel) {
    Fail("Unknown quality level {}", qualityLevel);
  }
  return std::string(kPresetNames[qualityLevel]);
}

std::string Presets::GetRecommmended(const DeviceInfo& device) {
  // Either part can only hold the other back. With DeviceInfo::Current() the memory part is 1, so
  // a chip of level 2 gives min(1, 2) = 1, "Medium", and an unknown chip gives "Low".
  return ConvertQualityLevelToPreset(std::min(LevelOfMemory(device), LevelOfGraphicsChip(device.graphicsDeviceName)));
}

void QualityResolver::Initialize() {
  LogInfo("VJ: QualitySystem::QualityResolver::Initialize()");
  const std::shared_ptr<QualityConfig> config = QualityConfig::GetInstance();
  if (config->environmentVariables.enabled) {
    // Unlike Set, this neither writes the preference nor raises QualityChanged. With the
    // configuration disabled, the stored level is not applied here at all.
    Use<GraphicsSettings>().SetQualityLevel(GetLevel());
    for (const QualityOption* option : kQualityOptions) {
      option->Load(*config);
    }
  }
}

void QualityResolver::Set(int qualityLevel) {
  Use<GraphicsSettings>().SetQualityLevel(qualityLevel);
  Use<Preferences>().SetInt(kLevelKey, qualityLevel);
  const std::shared_ptr<QualityConfig> config = QualityConfig::GetInstance();
  for (const QualityOption* option : kQualityOptions) {
    option->Process(*config, qualityLevel);
  }
  // Raised last, so a handler that calls GetLevel already reads the new preference and finds the
  // options processed.
  QualityChanged().Raise(qualityLevel);
}

int QualityResolver::GetLevel() {
  // A stored number outside the range still gives a usable level: 5 reads as 2 and -1 as 0.
  return Clamp(Use<Preferences>().GetInt(kLevelKey), kLowLevel, kHighLevel);
}

Event<int>& QualityResolver::QualityChanged() {
  return Use<QualityEvents>().changed;
}

}  // namespace hg
