/*
 * Reads the options, builds the context from them and then starts the game. The start-up task is
 * let go rather than awaited, and goes on while the window runs.
 */
#include <cstdlib>

#include "app/app_bootstrapper.h"
#include "engine/backends/command_line.h"
#include "engine/backends/window.h"
#include "engine/base/heap.h"
#include "engine/reflect/type_info.h"
#include "engine/render/picture_files.h"

int main(int argc, char** argv) {
  hg::ReturnLargeBlocksToTheSystem();
  const hg::TypesRegisteredAhead typesRegisteredAhead;
  hg::OpenPictureLibraryAhead();
  try {
    hg::ContextOptions options = hg::PlayerOptions();
    // A value ends the run with that exit code, before any context exists.
    if (const std::optional<int> exitCode = hg::ParseCommandLine({argv + 1, argv + argc}, options)) {
      return *exitCode;
    }
    hg::Context context(std::move(options));
    hg::PrepareStart();
    hg::Window& window = hg::Use<hg::Window>();
    hg::StartApplication().Forget();
    window.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Homegrown cannot run: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
