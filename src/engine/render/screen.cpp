/*
 * Keeps the size of the player's picture and turns a quality level into separate graphics
 * settings.
 */
#include "engine/render/screen.h"

#include "engine/base/context.h"

namespace hg {

Screen::Screen() : _size(App().Options().screenWidth, App().Options().screenHeight) {}

void Screen::SetResolution(Vec2i size, ScreenMode screenMode) {
  mode = screenMode;
  // The mode is already stored, so a size of zero or less changes the mode alone.
  if (size.x <= 0 || size.y <= 0) {
    return;
  }
  // Headless, no window would answer the request, so the size counts at once.
  if (App().Options().headless) {
    SetSize(size);
  } else {
    requestedSize = size;
  }
}

void Screen::SetSize(Vec2i size) {
  // Keeps both sides at one pixel or more, since Aspect divides by the height.
  size = glm::max(size, 1);
  if (size != std::exchange(_size, size)) {
    Resized.Raise();
  }
}

void GraphicsSettings::SetQualityLevel(int level) {
  struct Preset {
    int antiAliasing;
    int anisotropicFiltering;
    ShadowQuality shadows;
    int shadowResolution;
    float shadowDistance;
    int maxSceneHeight;
  };
  // The lowest level holds 30 frames a second without a graphics card.
  static constexpr Preset kPresets[kLevels] = {
      {0, 0, ShadowQuality::Hard, 0, 36, 720},
      {4, 1, ShadowQuality::Soft, 1, 50, 0},
      {4, 2, ShadowQuality::Soft, 2, 80, 0},
  };
  // Levels out of range take the nearest preset: 7 becomes 2.
  _level = Clamp(level, 0, kLevels - 1);
  const Preset& preset = kPresets[_level];
  antiAliasing = preset.antiAliasing;
  anisotropicFiltering = preset.anisotropicFiltering;
  shadows = preset.shadows;
  shadowResolution = preset.shadowResolution;
  shadowDistance = preset.shadowDistance;
  maxSceneHeight = preset.maxSceneHeight;
}

}  // namespace hg
