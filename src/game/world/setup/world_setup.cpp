/*
 * Lists the fields of the place definitions, their HUD masks and the saved place under the keys
 * they have in data. A nested struct is one field of its owner and lists its own members, so a
 * place reaches the pause panel's flags through its mask.
 */
#include "game/world/setup/world_setup.h"

#include "engine/reflect/type.h"

namespace hg {

void PausePanelUIData::Describe(Type<PausePanelUIData>& type) {
  type.Field("hidePauseUI", &PausePanelUIData::HidePauseUI);
  type.Field("hideReturnToMapButton", &PausePanelUIData::HideReturnToMapButton);
  type.Field("hideReturnToMainMenuButton", &PausePanelUIData::HideReturnToMainMenuButton);
  type.Field("hideStuckButton", &PausePanelUIData::HideStuckButton);
}

void SetupUIMask::Describe(Type<SetupUIMask>& type) {
  type.Field("hideReminderUI", &SetupUIMask::HideReminderUI);
  type.Field("hideNotificationUI", &SetupUIMask::HideNotificationUI);
  // The key and the member differ in name here: the data says pausePanelUIData, the code
  // PausePanel.
  type.Field("hideNewsFlashUI", &SetupUIMask::HideNewsFlashUI).Field("pausePanelUIData", &SetupUIMask::PausePanel);
}

void SetupData::Describe(Type<SetupData>& type) {
  type.Field("setupID", &SetupData::setupID).Field("canStartHere", &SetupData::canStartHere);
  type.Field("canSaveHere", &SetupData::canSaveHere).Field("sceneName", &SetupData::sceneName);
  type.Field("isAdditive", &SetupData::isAdditive).Field("canTimeSkip", &SetupData::canTimeSkip);
  type.Field("setupUIMask", &SetupData::setupUIMask).Field("unlockRequirement", &SetupData::UnlockRequirement);
  type.Field("visibilityRequirement", &SetupData::VisibilityRequirement);
}

void WorldSetupSaveData::Describe(Type<WorldSetupSaveData>& type) {
  type.Field("CurrentSetup", &WorldSetupSaveData::CurrentSetup);
}
// WorldSetupManager::ReadAhead finds this record by its simple class name, so renaming the class
// changes the key it looks for.
HG_REGISTER(WorldSetupSaveData, BaseAbstractData)

}  // namespace hg
