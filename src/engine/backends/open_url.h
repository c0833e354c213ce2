#pragma once

#include <string>

namespace hg {

// Hands an http or https address to the system's browser; any other is refused and logged. Without a window it is
// only logged.
void OpenUrl(const std::string& address);

}  // namespace hg
