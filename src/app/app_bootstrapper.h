#pragma once

#include <string>
#include <vector>

#include "engine/base/task.h"

namespace hg {

// Turns an empty context into the running game: the splash scene, the loading screen, every manager, and then the
// saved career or a new one. The task ends when that career begins to load.
Task<> StartApplication();
// Starts on other threads what the first frames need and can be made before the window is open: the content folders'
// listing and the picture behind the splash and the loading screen.
void ReadStartAhead();
// That picture, as its file is named below the content folders.
inline constexpr char kSplashPicture[] = "art/menus/night_ground.svg";
// The keys that --set and the settings file may give.
std::vector<std::string> KnownSettings();

}  // namespace hg
