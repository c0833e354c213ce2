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

// Logs each setting given by --set or the settings file whose key is none of `known`, with where it was given, so
// that a misspelt key is found also when no terminal shows what the game prints.
void WarnOfUnknownSettings(const ContextOptions& options, const std::vector<std::string>& known);

// Prints the context's log, and writes it to homegrown.log in the data folder. The last run's log is kept beside it,
// as homegrown.previous.log.
void OpenLog();

}  // namespace hg
