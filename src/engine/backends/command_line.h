#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/context.h"

namespace hg {

// Lays the game's flags over `options`. A switch such as -console or --render becomes the setting of that name.
// Gives the program's exit code when it should stop here: after --help, --version or a mistake.
std::optional<int> ParseCommandLine(std::vector<std::string> arguments, ContextOptions& options);

// What a player starts with: a window, the shipped content, the XDG data folder, a fresh seed and the settings of
// $XDG_CONFIG_HOME/homegrown/settings.conf.
ContextOptions PlayerOptions();

// Prints the context's log, and writes it to homegrown.log in the data folder. The last run's log is kept beside it,
// as homegrown.previous.log.
void OpenLog();

}  // namespace hg
