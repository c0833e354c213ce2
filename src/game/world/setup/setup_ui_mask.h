#pragma once

#include "engine/reflect/type_info.h"

namespace hg {

struct PausePanelUIData {
  static void Describe(Type<PausePanelUIData>& type);

  bool HidePauseUI = false;
  bool HideReturnToMapButton = false;
  bool HideReturnToMainMenuButton = false;
  bool HideStuckButton = false;
};

// The parts of the HUD that a place hides.
struct SetupUIMask {
  static void Describe(Type<SetupUIMask>& type);

  bool HideReminderUI = false;
  bool HideNotificationUI = false;
  bool HideNewsFlashUI = false;
  PausePanelUIData PausePanel;
};

}  // namespace hg
