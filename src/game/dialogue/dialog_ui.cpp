/*
 * Gives dialogue UIs their default ending: hide at once, then report.
 */
#include "game/dialogue/dialog_ui.h"

namespace hg {

HG_REGISTER(DialogUIBase, UIElement)

void DialogUIBase::EndDialog(std::function<void()> endAction) {
  Hide();
  if (endAction) {
    endAction();
  }
}

}  // namespace hg
