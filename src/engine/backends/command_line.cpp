/*
 * Settles what a game starts with, then claims its data folder and log. Settings from the file,
 * the switches and --set all land in one map, where a later write to a key replaces the earlier
 * one. The helpers throw Error on a mistake; the settings reader adds the file and line to it,
 * while the argument parser prints it and returns an exit code. The folder and log functions read
 * the running context instead, so the options must be final by then.
 */
#include "engine/backends/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/base/build_info.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// An empty variable counts as unset. With HOME=/home/me and no XDG_DATA_HOME, the data folder is
// /home/me/.local/share/homegrown; without HOME it is relative to the working directory.
fs::path XdgFolder(const char* variable, std::string_view underHome) {
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  return (chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / underHome) / "homegrown";
}

// Splits at the first equals sign, so "a=b=c" sets a to "b=c". An empty value is accepted, an
// empty key is not. A repeated key replaces both value and source, so a warning names the place
// that won.
void AddSetting(std::string_view line, ContextOptions& options, std::string source) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || Trim(line.substr(0, equals)).empty()) {
    Fail("A setting is written key=value.");
  }
  const std::string key(Trim(line.substr(0, equals)));
  options.settings[key] = Trim(line.substr(equals + 1));
  options.settingSources[key] = std::move(source);
}

void SetSize(const std::string& text, ContextOptions& options) {
  const std::vector<std::string> sides = Split(text, 'x');
  const auto side = [&](std::size_t index) {
    // A wrong number of sides or an unreadable one becomes 0, which the range check below refuses
    // with the same message: "1280" and "1280x720x2" both end there. The check also makes the
    // narrowing to int lossless.
    const std::int64_t length = sides.size() == 2 ? ParseInteger(sides[index]).value_or(0) : 0;
    if (length < kSmallestSide || length > kLargestSide) {
      Fail("--size is written like 1280x720, with sides of {} to {}.", kSmallestSide, kLargestSide);
    }
    return static_cast<int>(length);
  };
  options.screenWidth = side(0);
  options.screenHeight = side(1);
}

// A switch may be followed by a value of its own, which the game's command-line actions read.
void TakeSwitches(std::vector<std::string>& arguments, ContextOptions& options) {
  // These words must be gone before parsing, since the parser would take -console for a run of
  // one-letter flags. They record no source, unlike --set.
  for (const std::string_view name : {"-console", "--render"}) {
    for (auto word = arguments.begin(); word != arguments.end();) {
      if (*word != name) {
        ++word;
        continue;
      }
      options.settings[std::string(name.substr(name.find_first_not_of('-')))] = "true";
      word = arguments.erase(word);
      // Drops the value too, unless it looks like another flag: "-console shot --seed 3" leaves
      // "--seed 3".
      if (name == "-console" && word != arguments.end() && !word->starts_with('-')) {
        word = arguments.erase(word);
      }
    }
  }
}

}  // namespace

std::optional<int> ParseCommandLine(std::vector<std::string> arguments, ContextOptions& options) {
  // Copied before the switches are taken out, so their values can still be read here.
  options.commandLine = {"homegrown"};
  options.commandLine.insert(options.commandLine.end(), arguments.begin(), arguments.end());
  TakeSwitches(arguments, options);

  CLI::App parser("Homegrown: a young footballer's career.", "homegrown");
  std::string dataFolder = options.dataFolder;
  std::vector<std::string> content;
  std::vector<std::string> settings;
  std::string size;
  parser.add_option("--data-dir", dataFolder, "Where saves and the log are kept")->capture_default_str();
  parser.add_option("--content", content, "A folder laid over the shipped content")->check(CLI::ExistingDirectory);
  parser.add_option("--seed", options.seed, "The seed of all chance");
  parser.add_option("--set", settings, "A setting, as key=value");
  parser.add_option("--size", size, "The window's size, such as 1280x720");
  parser.set_version_flag("--version", fmt::format("Homegrown {}", BuildInfo::Version()));

  try {
    // The parser takes its arguments from the back.
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    // Runs after the switches, so "--set console=false" overrules -console.
    for (const std::string& setting : settings) {
      AddSetting(setting, options, "--set");
    }
    if (!size.empty()) {
      SetSize(size, options);
    }
  } catch (const CLI::ParseError& error) {
    // Help and version requests also arrive as parse errors; exit prints their text and gives code
    // 0.
    return parser.exit(error);
  } catch (const Error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  options.dataFolder = dataFolder;
  options.contentFolders.insert(options.contentFolders.end(), content.begin(), content.end());
  return std::nullopt;
}

ContextOptions PlayerOptions() {
  ContextOptions options = {.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share"),
                            .contentFolders = BuildInfo::ShippedContent(),
                            .seed = std::random_device()(),
                            .headless = false};
  const fs::path file = XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.conf";
  int number = 0;
  // A missing file reads as empty text. Blank and comment lines are counted too, so the number
  // matches what an editor shows.
  for (const std::string& line : Split(NameExists(file) ? ReadFile(file) : "", '\n')) {
    ++number;
    try {
      if (!Trim(line).empty() && !Trim(line).starts_with('#')) {
        AddSetting(line, options, fmt::format("{}:{}", file.string(), number));
      }
    } catch (const Error& error) {
      Fail("{}:{}: {}", file.string(), number, error.what());
    }
  }
  return options;
}

namespace {

// The locks of the context's data folder, for as long as the context lasts: the folder's own, and its lock file's.
struct DataFolderLock {
  // Also marks the folder as taken: while this is empty, the next call tries again.
  std::optional<FileLock> folder;
  std::optional<FileLock> file;
};

}  // namespace

void TakeDataFolder() {
  DataFolderLock& locks = Use<DataFolderLock>();
  if (locks.folder) {
    return;
  }
  const fs::path& folder = App().DataFolder();
  const fs::path file = folder / kDataFolderLockName;
  // What stands in the way is told by the lock's failure.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  // Every failure must empty both locks, or a later call would return early as though the folder
  // were held.
  const auto letGo = [&locks] {
    locks.file.reset();
    locks.folder.reset();
  };
  try {
    locks.folder.emplace(folder, FileLock::Taking{.folder = true});
    // The lock file is touched only once the folder is ours, so a refused game creates nothing in
    // it.
    if (locks.folder->Held()) {
      try {
        locks.file.emplace(file, FileLock::Taking{.create = true});
      } catch (const Error&) {
        // Where no lock file can be made, as in a read-only folder, an older build can make none either, and the
        // folder's lock is enough.
        if (NameExists(file)) {
          throw;
        }
      }
    }
  } catch (const Error& failure) {
    letGo();
    throw DataFolderRefused(
        fmt::format("The data folder {} cannot be used for this game: {}", folder.string(), failure.what()));
  }
  // Stands outside the try block, so DataFolderInUse is not rewrapped as DataFolderRefused. An
  // absent file lock is accepted here, one held elsewhere is not.
  if (!locks.folder->Held() || (locks.file && !locks.file->Held())) {
    letGo();
    throw DataFolderInUse(fmt::format(
        "The data folder {} is in use by another game of Homegrown. Quit that one first, or give this one another "
        "folder with --data-dir.",
        folder.string()));
  }
}

void OpenLog() {
  // Must come before the rename, which would otherwise move the log of a game still running.
  TakeDataFolder();
  const fs::path path = App().DataFolder() / "homegrown.log";
  // On a first run there is no log to move, and that error is ignored.
  std::error_code kept;
  fs::rename(path, App().DataFolder() / "homegrown.previous.log", kept);
  // Shared so that the subscriber, which outlives this call, keeps the stream open.
  const auto file = std::make_shared<std::ofstream>(path);
  App().Logged.Subscribe(&App(), [file](LogLevel level, std::string_view message) {
    const std::string line = LogLine(level, message) + "\n";
    std::fputs(line.c_str(), stdout);
    // Both outputs are flushed at each message, so a crash does not lose the last lines.
    std::fflush(stdout);
    *file << line << std::flush;
  });
}

void WarnOfUnknownSettings(const ContextOptions& options, const std::vector<std::string>& known) {
  for (const auto& [key, source] : options.settingSources) {
    if (std::ranges::count(known, key) == 0) {
      LogWarning("{}: there is no setting \"{}\"; the settings are {}.", source, key, Join(known, ", "));
    }
  }
}

}  // namespace hg
