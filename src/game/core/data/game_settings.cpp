#include "game/core/data/game_settings.h"

#include "engine/reflect/type.h"
#include "game/core/data/data_manager.h"

namespace hg {

void GameSettings::Describe(Type<GameSettings>& type) {
  type.Field("ShootIndicatorRingColorIndex", &GameSettings::ShootIndicatorRingColorIndex).AlwaysWritten();
  type.Field("ShootIndicatorRingOpacity", &GameSettings::ShootIndicatorRingOpacity).AlwaysWritten();
  type.Field("ShootIndicatorGradientOpacity", &GameSettings::ShootIndicatorGradientOpacity).AlwaysWritten();
  type.Field("Resolution", &GameSettings::Resolution).AlwaysWritten();
  type.Field("ScreenMode", &GameSettings::ScreenMode).AlwaysWritten();
  type.Field("Quality", &GameSettings::Quality).AlwaysWritten();
  type.Field("FrameRate", &GameSettings::FrameRate).AlwaysWritten();
  type.Field("VSync", &GameSettings::VSync).AlwaysWritten();
  type.Field("MasterVolume", &GameSettings::MasterVolume).AlwaysWritten();
  type.Field("MusicVolume", &GameSettings::MusicVolume).AlwaysWritten();
  type.Field("SfxVolume", &GameSettings::SfxVolume).AlwaysWritten();
  type.Field("AmbienceVolume", &GameSettings::AmbienceVolume).AlwaysWritten();
  type.Field("MaxMouseSensitivity", &GameSettings::MaxMouseSensitivity).AlwaysWritten();
  type.Field("MouseSensitivity", &GameSettings::MouseSensitivity).AlwaysWritten();
}
HG_REGISTER(GameSettings, BaseAbstractData)
HG_REGISTER(SettingsData, GameData)

std::shared_ptr<GameSettings> GameSettings::Current() {
  const Handle<IDataManager> data = FindService<IDataManager>();
  const std::shared_ptr<GameData> root = data ? data->FindGameData(RootIDs::kSettingsData) : nullptr;
  return root ? root->GetDataFor<GameSettings>("GameSettings") : nullptr;
}

void SettingsData::OnLoaded() {
  Service<IDataManager>()->GetOrCreateData<GameSettings>();
}

}  // namespace hg
