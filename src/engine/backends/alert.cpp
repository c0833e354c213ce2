/*
 * Consults the context's options before any SDL call; a box that fails to open still counts as
 * shown, with SDL's reason logged.
 */
#include "engine/backends/alert.h"

#include <SDL.h>

#include "engine/base/context.h"
#include "engine/base/log.h"

namespace hg {

bool ShowAlert(const std::string& title, const std::string& text) {
  if (App().Options().headless) {
    return false;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
    LogWarning("The message box could not be shown: {}", SDL_GetError());
  }
  return true;
}

}  // namespace hg
