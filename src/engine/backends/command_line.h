#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/context.h"
#include "engine/base/error.h"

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

// Another game is running on the data folder, and would save over what this one saves.
class DataFolderInUse final : public Error {
 public:
  using Error::Error;
};

// The file in the data folder that a running game holds locked.
inline constexpr char kDataFolderLockName[] = "homegrown.lock";

// Takes the data folder for the context's game, until the context goes; a game killed lets go of it as it dies. Nothing
// happens when the context holds it already. Throws DataFolderInUse, having changed nothing in the folder, when another
// game holds it, and an Error when it cannot be locked.
void TakeDataFolder();

// Takes the data folder, then prints the context's log and writes it to homegrown.log in the data folder. The last
// run's log is kept beside it, as homegrown.previous.log.
void OpenLog();

}  // namespace hg
