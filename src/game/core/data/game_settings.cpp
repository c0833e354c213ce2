/*
 * Lists which of the player's settings are saved, and gives other code one way to reach them.
 * Loading the settings root files a GameSettings record if it has none, and Current then finds
 * that record through the data manager.
 */
#include "game/core/data/game_settings.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {

void GameSettings::Describe(Type<GameSettings>& type) {
  // A silenced volume or a full-screen window is a choice of the player's, not the constructor's value.
  type.Field("ShootIndicatorRingColorIndex", &GameSettings::ShootIndicatorRingColorIndex);
  type.Field("ShootIndicatorRingOpacity", &GameSettings::ShootIndicatorRingOpacity).ZeroKept();
  type.Field("ShootIndicatorGradientOpacity", &GameSettings::ShootIndicatorGradientOpacity).ZeroKept();
  type.Field("Resolution", &GameSettings::Resolution).ZeroKept();
  type.Field("ScreenMode", &GameSettings::ScreenMode).ZeroKept();
  type.Field("Quality", &GameSettings::Quality).ZeroKept();
  type.Field("FrameRate", &GameSettings::FrameRate).ZeroKept();
  // False is already the constructor's value here, as 0 is for the ring's colour index, so neither
  // is marked ZeroKept.
  type.Field("VSync", &GameSettings::VSync);
  type.Field("MasterVolume", &GameSettings::MasterVolume).ZeroKept();
  type.Field("MusicVolume", &GameSettings::MusicVolume).ZeroKept();
  type.Field("SfxVolume", &GameSettings::SfxVolume).ZeroKept();
  type.Field("AmbienceVolume", &GameSettings::AmbienceVolume).ZeroKept();
  type.Field("MaxMouseSensitivity", &GameSettings::MaxMouseSensitivity).ZeroKept();
  type.Field("MouseSensitivity", &GameSettings::MouseSensitivity).ZeroKept();
}
HG_REGISTER(GameSettings, BaseAbstractData)
HG_REGISTER(SettingsData, GameData)

std::shared_ptr<GameSettings> GameSettings::Current() {
  const Handle<IDataManager> data = FindService<IDataManager>();
  const std::shared_ptr<GameData> root = data ? data->FindGameData(RootIDs::kSettingsData) : nullptr;
  // The key must equal the registered class name, under which GameData::KeyOf files the record.
  return root ? root->GetDataFor<GameSettings>("GameSettings") : nullptr;
}

void SettingsData::OnLoaded() {
  // The root must already be with the data manager: GetData raises an Error for one that is not
  // loaded.
  Service<IDataManager>()->GetOrCreateData<GameSettings>();
}

}  // namespace hg
