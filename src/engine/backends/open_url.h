#pragma once

#include <string>

namespace hg {

// Hands a web address to the system's browser. Without a window it is only logged.
void OpenUrl(const std::string& address);

}  // namespace hg
