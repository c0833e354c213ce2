#include "game/ui/modal_hold.h"

#include <utility>

#include "game/core/runtime/cursor_service.h"
#include "game/core/runtime/pause_service.h"

namespace hg {

void ModalHold::Take(std::string_view inputGroup) {
  if (std::exchange(_isHeld, true)) {
    return;
  }
  if (!inputGroup.empty()) {
    _input.Open(inputGroup);
  }
  PauseService::Pause(this);
  CursorService::FreeCursorRequest(this);
  CursorService::ShowCursorRequest(this);
}

void ModalHold::Release() {
  if (!std::exchange(_isHeld, false)) {
    return;
  }
  _input.Close();
  PauseService::Resume(this);
  CursorService::RemoveLockCursorRequest(this);
  CursorService::RemoveVisibilityCursorRequest(this);
}

}  // namespace hg
