#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace hg {

enum class DevicePlatform { Android, IOS, Other };

struct DeviceInfo {
  // This machine. Memory only counts on phones.
  static DeviceInfo Current();

  DevicePlatform platform = DevicePlatform::Other;
  int memoryMB = 0;
  std::string graphicsDeviceName;
};

// The three quality levels, which are also the renderer's.
namespace Presets {

inline constexpr int kLowLevel = 0;
inline constexpr int kMediumLevel = 1;
inline constexpr int kHighLevel = 2;

// "Low", "Medium" and "High". Anything else is an Error.
int ConvertPresetToQualityLevel(std::string_view preset);
std::string ConvertQualityLevelToPreset(int qualityLevel);
// The lower of what the memory and the graphics chip allow. An unknown chip gets "Low".
std::string GetRecommmended(const DeviceInfo& device = DeviceInfo::Current());

}  // namespace Presets

// The quality level in force, which the preferences keep between runs.
class QualityResolver {
 public:
  // Restores it, before the first scene.
  static void Initialize();
  static void Set(int qualityLevel);
  static int GetLevel();
  static Event<int>& QualityChanged();
};

}  // namespace hg
