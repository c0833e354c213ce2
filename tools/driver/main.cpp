#include <cstdlib>

#include "driver/playthrough.h"
#include "engine/backends/command_line.h"
#include "engine/base/sandbox.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[argc - 1]).starts_with("--")) {
    fmt::print(stderr, "Usage: ./dev drive [the game's flags] [--render] SCRIPT\nSee docs/driver.md.\n");
    return EXIT_FAILURE;
  }
  try {
    const hg::Sandbox sandbox;
    hg::ContextOptions options = sandbox.Options();
    // Every save also writes out the roots that no record said had changed, and fails the run when one had.
    options.settings["saves.check_changes"] = "1";
    if (const std::optional<int> exitCode = hg::ParseCommandLine({argv + 1, argv + argc - 1}, options)) {
      return *exitCode;
    }
    const std::vector<hg::Statement> script = hg::ReadScript(argv[argc - 1]);
    return hg::Playthrough(std::move(options)).Play(script) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
