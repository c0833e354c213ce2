#pragma once

#include <array>
#include <memory>

#include "engine/assets/asset.h"

namespace hg {

// One rendering setting's value at each quality level, and for any other.
struct QualityValues {
  static void Describe(Type<QualityValues>& type);
  float At(int qualityLevel) const;

  float low = 0;
  float medium = 0;
  float high = 0;
  float fallback = 0;
};

// The memory, in MB, at which phones get each level.
struct EnvironmentConfig {
  static void Describe(Type<EnvironmentConfig>& type);

  // Whether start-up restores the saved quality.
  bool enabled = true;
  int androidMinRam = 3072;
  int androidHiRam = 6144;
  int iOSMinRam = 3072;
  int iOSHiRam = 5120;
};

class QualityConfig final : public Asset {
 public:
  static void Describe(Type<QualityConfig>& type);
  // The resource "QualityConfig", or these defaults without it.
  static std::shared_ptr<QualityConfig> GetInstance();

  EnvironmentConfig environmentVariables;
  QualityValues frameRate{30, 30, 60, 30};
  QualityValues antiAliasing{0, 0, 2, 0};
  QualityValues anisotropicFiltering{0, 1, 2, 0};
  QualityValues textureStreaming{1, 1, 0, 1};
  QualityValues shadowQuality{0, 1, 2, 0};
  QualityValues shadowResolution{0, 1, 2, 0};
  QualityValues shadowDistance{10, 20, 30, 10};
  QualityValues shadowProjection{0, 0, 1, 0};
};

// Sets one rendering setting by the quality level and remembers it in the preferences.
struct QualityOption {
  // Applies the remembered value.
  void Load(const QualityConfig& config) const;
  // Applies and remembers the level's value.
  void Process(const QualityConfig& config, int qualityLevel) const;

  const char* saveKey;
  QualityValues QualityConfig::* values;
  void (*apply)(float value);
  bool isWholeNumber = true;
  // Which value Load takes when none is remembered.
  float QualityValues::* firstValue = &QualityValues::fallback;
};

// Every option, the frame rate first. The resolver applies them all after the renderer's own level, so that the
// values of "QualityConfig" are the picture's.
extern const std::array<const QualityOption*, 8> kQualityOptions;

}  // namespace hg
