/*
 * Stops play when a career cannot be saved, and asks how to leave it. The shared ModalHold marks
 * the popup as open; both answers go through LeaveCareer, which undoes the hold and the frozen
 * clock before it exits to the main menu.
 */
#include "game/hud/menus/corrupted_save.h"

#include "engine/base/time.h"
#include "engine/localization/localization.h"
#include "game/core/game_flow.h"
#include "game/hud/developer/feedback_panel.h"
#include "game/hud/menus/confirmation_popup.h"
#include "game/ui/modal_hold.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

struct CorruptedSavePopup {
  // Holding the game also frees the pointer.
  ModalHold hold;
};

void LeaveCareer() {
  Use<CorruptedSavePopup>().hold.Release();
  // Undoes the scale of 0 set by the report, which would otherwise still apply after the exit.
  Time::SetScale(1);
  Service<IGamePlayFlowManager>()->ExitToMainMenu();
}

}  // namespace

void ReportCorruptedSave(const std::string& description) {
  ModalHold& hold = Use<CorruptedSavePopup>().hold;
  // A report that comes while the first is unanswered is dropped, along with its description.
  if (hold.IsHeld()) {
    return;
  }
  hold.Take(ActionMapGroups::kUIPanelGroup);
  Time::SetScale(0);
  // Captures a copy of the description, since the button is pressed after this call has returned.
  const auto sendFeedback = [description] {
    LeaveCareer();
    Service<UIDebugMenuAdaptor>()->Open("Save bug", description);
  };
  UI().OpenUI<AreYouSurePopUpDesktopUI>(UIIDs::kAreYouSurePopUpDesktopUI)
      ->ApplyData(Translate("UI/DataManager/DataCorrupted/Question"),
                  Translate("UI/DataManager/DataCorrupted/MainMenu"),
                  Translate("UI/DataManager/DataCorrupted/SendFeedBack"), LeaveCareer, sendFeedback);
}

}  // namespace hg
