#pragma once

#include <string>
#include <vector>

#include "engine/base/task.h"

namespace hg {

// Turns an empty context into the running game: the splash scene, the loading screen, every manager, and then the
// saved career or a new one. The task ends when that career begins to load.
Task<> StartApplication();
// What the start does before the window opens: takes the data folder, opens the log there, warns of unknown settings
// and reads ahead. When the folder cannot be taken the terminal is told why and nothing is read from the folder or
// written there; StartApplication then shows why on the window.
void PrepareStart();
// Starts on other threads what the first frames need and can be made before the window is open: the content folders'
// listing and the picture behind the splash and the loading screen.
void ReadStartAhead();
// That picture, as its file is named below the content folders.
inline constexpr char kSplashPicture[] = "art/menus/night_ground.svg";
// The keys that --set and the settings file may give.
std::vector<std::string> KnownSettings();

}  // namespace hg
