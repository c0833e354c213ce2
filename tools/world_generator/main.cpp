// Builds the football world that a new career starts from. The build runs it; to renew the tests' small world, run
//   world_generator tools/world_generator/lists tests/fixtures/small_world --small

#include <fmt/format.h>

#include <fstream>
#include <string_view>

#include "engine/base/error.h"
#include "world.h"

namespace hg::world_generator {
namespace {

// Not WriteFileAtomically: flushing a thousand files to disk one by one would hold up every clean build.
void Write(const std::filesystem::path& folder, const Files& files) {
  for (const auto& [name, text] : files) {
    const std::filesystem::path path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
      Fail("Could not write {}.", path.string());
    }
  }
}

void Run(const std::filesystem::path& listFolder, const std::filesystem::path& output, bool small) {
  const Lists lists = Lists::Read(listFolder);
  const WorldSize full{.countries = lists.countries.size(), .divisions = 3, .clubs = 16, .squad = 16};
  const World world =
      Generate(lists, small ? WorldSize{.countries = 1, .divisions = 2, .clubs = 6, .squad = 11} : full);
  // The small world is laid over the full one and borrows its pictures.
  if (!small) {
    Write(output, world.extras);
  }
  Write(output, world.seeds);
}

}  // namespace
}  // namespace hg::world_generator

int main(int argc, char** argv) {
  const bool small = argc == 4 && std::string_view(argv[3]) == "--small";
  if (argc != 3 && !small) {
    fmt::print(stderr, "usage: world_generator LIST_FOLDER OUTPUT_FOLDER [--small]\n");
    return 2;
  }
  try {
    hg::world_generator::Run(argv[1], argv[2], small);
  } catch (const std::exception& error) {
    fmt::print(stderr, "world_generator: {}\n", error.what());
    return 1;
  }
}
