#include "engine/backends/open_url.h"

#include <SDL.h>

#include "engine/base/context.h"

namespace hg {

void OpenUrl(const std::string& address) {
  LogInfo("Opening {}", address);
  if (!App().Options().headless && SDL_OpenURL(address.c_str()) != 0) {
    LogWarning("The address could not be opened: {}", SDL_GetError());
  }
}

}  // namespace hg
