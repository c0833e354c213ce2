#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/core/data/game_settings.h"
#include "game/core/services.h"

namespace hg {

// Changes the player's settings and applies them. Nothing here saves: the record goes to disk with its root.
// The settings screen uses the volumes, the sensitivity and the language; the rest has no screen yet.
class ISettingManager : public IManager {
 public:
  virtual const GameSettings& Settings() const = 0;
  float GetMasterVolume() const { return Settings().MasterVolume; }
  float GetMusicVolume() const { return Settings().MusicVolume; }
  float GetSfxVolume() const { return Settings().SfxVolume; }
  float GetAmbienceVolume() const { return Settings().AmbienceVolume; }
  float GetMouseSensitivity() const { return Settings().MouseSensitivity; }
  float GetMaxMouseSensitivity() const { return Settings().MaxMouseSensitivity; }
  int GetWindowMode() const { return Settings().ScreenMode; }
  bool GetVSync() const { return Settings().VSync; }
  int GetFrameRate() const { return Settings().FrameRate; }
  int GetQuality() const { return Settings().Quality; }

  virtual void SetMasterVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetSfxVolume(float volume) = 0;
  virtual void SetAmbienceVolume(float volume) = 0;
  virtual void SetMouseSensitivity(float sensitivity) = 0;

  // By name, such as "English", or by code. An unknown one changes nothing and gives false.
  virtual bool SetLanguage(const std::string& name) = 0;
  virtual std::string GetLanguage() const = 0;
  // Six at most.
  virtual std::vector<std::string> GetAllLanguages() const = 0;

  // The list is the display's, and empty without a window.
  virtual const std::vector<Vec2i>& GetResolutions() const = 0;
  virtual Vec2i GetCurrentResolution() const = 0;
  // That of the stored resolution, or else the last.
  virtual int GetResolutionIndex() const = 0;
  virtual void SetResolution(int index) = 0;
  virtual void SetWindowMode(int mode) = 0;
  virtual void SetVSync(bool on) = 0;
  virtual void SetFrameRate(int rate) = 0;
  virtual void SetQuality(int level) = 0;
  // 0 off, 1 on, 2 forced on; other values are ignored. It is not stored.
  virtual void SetAnisotropicFiltering(int index) = 0;
  virtual int GetAnisotropicFiltering() const = 0;
  // The engine's limit of mipmapped textures: how many of their largest sizes they leave out. It is not stored. Nothing
  // calls these two: the settings screen chooses among the quality levels instead.
  virtual void SetTextureQuality(int limit) = 0;
  virtual int GetTextureQuality() const = 0;

  virtual void SetShootIndicatorRingColor(int index) = 0;
  virtual void SetShootIndicatorRingOpacity(float opacity) = 0;
  virtual void SetShootIndicatorGradientOpacity(float opacity) = 0;

  // The ring's colour index, the ring's opacity and the gradient's.
  Event<int, float, float> ShootIndicatorChanged;
};

class SettingManager final : public Object, public ISettingManager {
 public:
  // Applies the volumes, and only those, as soon as the audio manager is ready.
  void Initialize() override;
  const GameSettings& Settings() const override { return *_settings; }

  void SetMasterVolume(float volume) override;
  void SetMusicVolume(float volume) override;
  void SetSfxVolume(float volume) override;
  void SetAmbienceVolume(float volume) override;
  void SetMouseSensitivity(float sensitivity) override { Edit().MouseSensitivity = sensitivity; }

  bool SetLanguage(const std::string& name) override;
  std::string GetLanguage() const override;
  std::vector<std::string> GetAllLanguages() const override;

  const std::vector<Vec2i>& GetResolutions() const override;
  Vec2i GetCurrentResolution() const override;
  int GetResolutionIndex() const override;
  void SetResolution(int index) override;
  void SetWindowMode(int mode) override;
  void SetVSync(bool on) override;
  void SetFrameRate(int rate) override;
  void SetQuality(int level) override;
  void SetAnisotropicFiltering(int index) override;
  int GetAnisotropicFiltering() const override;
  void SetTextureQuality(int limit) override;
  int GetTextureQuality() const override;

  void SetShootIndicatorRingColor(int index) override;
  void SetShootIndicatorRingOpacity(float opacity) override;
  void SetShootIndicatorGradientOpacity(float opacity) override;

 private:
  void ApplyVolumes();
  void AnnounceShootIndicator();
  // The settings for a change: their record is told of it, so that the next save writes them.
  GameSettings& Edit() {
    _settings->UpdateSelf();
    return *_settings;
  }

  std::shared_ptr<GameSettings> _settings;
};

}  // namespace hg
