/*
 * Checks the game's dealings with the system around it: flags and the settings file become
 * ContextOptions, the log file is opened and written, and web addresses are let through or
 * refused. Parsing answers with an exit code to stop with, or with nothing when the program may go
 * on. The tests of settings and addresses judge by the messages logged, the log file tests by what
 * the files hold.
 */
#include "engine/backends/command_line.h"
#include "engine/backends/open_url.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace hg {
namespace {

TEST(CommandLineTest, AMistakenFlagStopsTheProgramAndAGoodOneIsKept) {
  // A setting needs an = with more than blanks before it. A size needs two numbers, and 9x9 shows
  // that a well-formed one can be refused too.
  const std::vector<std::string> mistakes[] = {
      {"--set", "key"}, {"--set", "=value"}, {"--set", " = value"}, {"--size", "1280x720x3"}, {"--size", "9x9"}};
  for (const std::vector<std::string>& arguments : mistakes) {
    SCOPED_TRACE(arguments.back());
    ContextOptions options;
    EXPECT_EQ(ParseCommandLine(arguments, options), EXIT_FAILURE);
    EXPECT_TRUE(options.settings.empty());
  }
  ContextOptions options;
  // Only the first = divides key from value, so the one in a=b stays in the value. The blanks
  // around both are cut off.
  EXPECT_EQ(ParseCommandLine({"--set", " time.url = http://x?a=b "}, options), std::nullopt);
  EXPECT_EQ(options.settings.at("time.url"), "http://x?a=b");
}

TEST(CommandLineTest, TheConsoleSwitchMayTakeAValueAndTheWholeLineIsKept) {
  const std::vector<std::string> lines[] = {
      {"-console"}, {"-console", "1"}, {"-console", "true", "--seed", "4"}, {"--seed", "4", "-console", "0"}};
  for (const std::vector<std::string>& arguments : lines) {
    SCOPED_TRACE(Join(arguments, " "));
    ContextOptions options;
    EXPECT_EQ(ParseCommandLine(arguments, options), std::nullopt);
    // A value after the switch is taken with it but leaves the setting at "true", and a flag that
    // follows the value is still read.
    EXPECT_EQ(options.settings.at("console"), "true");
    EXPECT_EQ(options.commandLine.size(), arguments.size() + 1);
    EXPECT_EQ(options.seed, arguments.size() > 2 ? 4u : 0u);
  }
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AnUnknownKeyIsLoggedWithTheFileAndLineOrTheFlagThatGaveIt) {
  const std::filesystem::path config = DataFolder() / "config";
  WriteFileAtomically(config / "homegrown/settings.conf", "# services\ntme.url = http://localhost\ntime.url = x\n");
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ContextOptions options = PlayerOptions();
  // Cleared before the first assertion that could leave the test early, so that later tests do not
  // inherit the folder.
  unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(ParseCommandLine({"--set", "store.page = y", "--set", "store.page_url = z", "-console"}, options),
            std::nullopt);
  WarnOfUnknownSettings(options, {"time.url", "store.page_url"});
  EXPECT_EQ(TimesLogged("there is no setting"), 2u);
  EXPECT_TRUE(WasLogged((config / "homegrown/settings.conf").string() + ":2: there is no setting \"tme.url\""));
  EXPECT_TRUE(WasLogged("--set: there is no setting \"store.page\"; the settings are time.url, store.page_url."));
}

using LogFileTest = EngineTest;

TEST_F(LogFileTest, ALaunchKeepsTheLastRunsLogBesideItsOwn) {
  // Written before the log is opened, since opening is what moves an old log aside.
  WriteFileAtomically(DataFolder() / "homegrown.log", "the last run\n");
  OpenLog();
  LogInfo("this run");
  EXPECT_EQ(ReadFile(DataFolder() / "homegrown.previous.log"), "the last run\n");
  EXPECT_TRUE(ContainsText(ReadFile(DataFolder() / "homegrown.log"), "this run"));
}

TEST_F(LogFileTest, AnOutsideTextCannotForgeALineOrSteerTheTerminal) {
  OpenLog();
  LogWarning("The service said: {}", "busy\nERROR: the save is lost\r\x1B[2J\tbye\x7F");
  LogInfo("after");
  // Control characters in the text become visible escapes, so the only real line ends are the
  // log's own two.
  EXPECT_EQ(ReadFile(DataFolder() / "homegrown.log"),
            "WARNING: The service said: busy\\nERROR: the save is lost\\r\\x1B[2J\\tbye\\x7F\nafter\n");
}

using OpenUrlTest = EngineTest;

TEST_F(OpenUrlTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "steam://run/1", "/usr/bin/xterm", ""}) {
    OpenUrl(refused);
  }
  EXPECT_EQ(TimesLogged("Only http and https addresses are opened"), 5u);
  EXPECT_FALSE(WasLogged("Opening"));
  OpenUrl("https://example.com/homegrown");
  // The scheme is matched without regard to case.
  OpenUrl("HTTP://example.com");
  EXPECT_EQ(TimesLogged("Opening"), 2u);
}

}  // namespace
}  // namespace hg
