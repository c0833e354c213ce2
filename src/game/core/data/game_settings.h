#pragma once

#include <memory>

#include "engine/base/math.h"
#include "game/core/data/records.h"

namespace hg {

// The player's settings for this device. Volumes are slider values, where 1 is 0 dB.
class GameSettings final : public BaseAbstractData {
 public:
  static void Describe(Type<GameSettings>& type);
  // Null before start-up has loaded the settings.
  static std::shared_ptr<GameSettings> Current();

  std::string RootID() const override { return RootIDs::kSettingsData; }

  int ShootIndicatorRingColorIndex = 0;
  float ShootIndicatorRingOpacity = 0.5f;
  float ShootIndicatorGradientOpacity = 1;
  Vec2i Resolution{1920, 1080};
  // 0 a full-screen window, 1 exclusive full screen, 2 windowed.
  int ScreenMode = 1;
  int Quality = 2;
  // -1 leaves the platform's default.
  int FrameRate = -1;
  bool VSync = false;
  float MasterVolume = 0.8f;
  float MusicVolume = 0.5f;
  float SfxVolume = 0.8f;
  float AmbienceVolume = 0.8f;
  float MaxMouseSensitivity = 1.2f;
  float MouseSensitivity = 0.8f;
};

class SettingsData final : public GameData {
 public:
  SettingsData() : GameData(RootIDs::kSettingsData, SavePlace::Global, SaveLoadPaths::kSettingsDataPath) {}

  void OnLoaded() override;
};

}  // namespace hg
