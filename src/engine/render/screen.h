#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/texture.h"

namespace hg {

class Camera;

enum class ScreenMode { ExclusiveFullScreen, FullScreenWindow, Windowed };
HG_ENUM(ScreenMode, ExclusiveFullScreen, FullScreenWindow, Windowed)

// The picture the player sees, with or without a window behind it: Use<Screen>().
class Screen final : public Object {
 public:
  Screen();

  // In pixels.
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  Vec2 Size() const { return _size; }
  float Aspect() const { return Size().x / Size().y; }
  // The part that no notch or rounded corner hides.
  Rect SafeArea() const { return safeArea.value_or(Rect{0, 0, Size().x, Size().y}); }

  // A window follows before its next frame, and calls SetSize with what it got.
  void SetResolution(Vec2i size, ScreenMode screenMode);
  void SetSize(Vec2i size);

  // Draws the screen, or one camera's target texture, and reads it back. Empty when nothing can draw.
  Bitmap Capture(Camera* camera = nullptr) const { return capture ? capture(camera) : Bitmap(); }

  ScreenMode mode = ScreenMode::Windowed;
  Event<> Resized;

  // Between the screen and its window.
  std::optional<Vec2i> requestedSize;
  std::optional<Rect> safeArea;
  std::function<Bitmap(Camera*)> capture;
  // Empty without a window.
  std::string graphicsDeviceName;
  std::vector<Vec2i> resolutions;

 private:
  Vec2i _size{0};
};

enum class ShadowQuality { Off, Hard, Soft };

// Read anew for every frame: Use<GraphicsSettings>().
class GraphicsSettings {
 public:
  static constexpr int kLevels = 3;

  GraphicsSettings() { SetQualityLevel(1); }

  int QualityLevel() const { return _level; }
  // 0 to 2. Sets the values of the second group below.
  void SetQualityLevel(int level);

  int targetFrameRate = -1;  // not above zero: as fast as the display
  int vSyncCount = 1;
  bool textureStreaming = true;  // textures reach the device when first drawn either way
  // How many of the largest sizes a mipmapped texture leaves out, down to its smallest copy: 1 draws every one from
  // its half-size copy. The copies are made once, so a change shows at the next frame.
  int textureMipmapLimit = 0;

  int antiAliasing = 0;          // samples
  int anisotropicFiltering = 0;  // 0 is off
  ShadowQuality shadows = ShadowQuality::Hard;
  int shadowResolution = 0;  // 0 to 3
  int shadowProjection = 1;  // 0 fits closely, 1 holds still as the camera moves
  float shadowDistance = 0;
  int maxSceneHeight = 0;  // above it the 3D picture is drawn smaller and stretched; 0 is no limit

 private:
  int _level = 0;
};

}  // namespace hg
