#pragma once

#include <string>
#include <vector>

#include "engine/base/task.h"

namespace hg {

// Turns an empty context into the running game: the splash scene, the loading screen, every manager, and then the
// saved career or a new one. The task ends when that career begins to load.
Task<> StartApplication();
// The keys that --set and the settings file may give.
std::vector<std::string> KnownSettings();

}  // namespace hg
