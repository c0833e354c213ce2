#include "engine/backends/open_url.h"

#include <SDL.h>

#include "engine/base/context.h"
#include "engine/base/text.h"

namespace hg {

void OpenUrl(const std::string& address) {
  // Anything else would let an address from a setting or a file start a program or open a local file.
  const std::string lower = ToLower(address.substr(0, address.find(':') + 1));
  if (lower != "http:" && lower != "https:") {
    LogWarning("Only http and https addresses are opened, not {:.200}", address);
    return;
  }
  LogInfo("Opening {}", address);
  if (!App().Options().headless && SDL_OpenURL(address.c_str()) != 0) {
    LogWarning("The address could not be opened: {}", SDL_GetError());
  }
}

}  // namespace hg
