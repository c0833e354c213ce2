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

// The data folder cannot be taken for this game: it is no folder, or what stands where its lock file goes is no file.
class DataFolderRefused : public Error {
 public:
  using Error::Error;
};

// Another game is running on the data folder, and would save over what this one saves.
class DataFolderInUse final : public DataFolderRefused {
 public:
  using DataFolderRefused::DataFolderRefused;
};

// The file in the data folder that a running game holds locked, beside the folder itself, for older builds of the game,
// which lock only the file.
inline constexpr char kDataFolderLockName[] = "homegrown.lock";

// Takes the data folder for the context's game, until the context goes; a game killed lets go of it as it dies. The
// folder's own lock holds whatever becomes of the files in it. Nothing happens when the context holds it already.
// Throws DataFolderInUse, having changed nothing in the folder, when another game holds it, and DataFolderRefused when
// it cannot be locked.
void TakeDataFolder();

// Takes the data folder, then prints the context's log and writes it to homegrown.log in the data folder. The last
// run's log is kept beside it, as homegrown.previous.log.
void OpenLog();

}  // namespace hg
