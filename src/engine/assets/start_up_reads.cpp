#include "engine/assets/start_up_reads.h"

#include <array>
#include <chrono>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {
namespace {

// Of each frame of the rest: enough for a few files, with most of a frame left for the loading screen.
constexpr auto kLoadingPerFrame = std::chrono::milliseconds(4);
// A list is a few hundred paths; a longer file is not one of ours.
constexpr std::size_t kMostListBytes = 64 << 10;

}  // namespace

std::filesystem::path StartUpReads::FilePath() {
  const std::filesystem::path& folder = App().DataFolder();
  return folder.empty() ? folder : folder / "first_place.reads";
}

Task<> StartUpReads::LoadKept(Task<> before) {
  try {
    co_await before;
  } catch (const std::exception&) {
    // Its awaiter tells what went wrong.
    co_return;
  }
  std::vector<std::string> paths;
  try {
    if (!FilePath().empty() && NameExists(FilePath())) {
      paths = Split(ReadFile(FilePath(), kMostListBytes), '\n');
    }
  } catch (const Error&) {
    // A list that cannot be read is made again at this start.
  }
  auto next = paths.begin();
  while (next != paths.end()) {
    const auto end = std::chrono::steady_clock::now() + kLoadingPerFrame;
    for (; next != paths.end() && std::chrono::steady_clock::now() < end; ++next) {
      try {
        Use<Assets>().Load(*next, TypeOf<Asset>());
      } catch (const Error&) {
      }
    }
    co_await NextFrame();
  }
}

void StartUpReads::BeginNoting() {
  if (!_isKept) {
    Use<Assets>().BeginNoting();
  }
}

void StartUpReads::Keep() {
  if (std::exchange(_isKept, true) || FilePath().empty()) {
    return;
  }
  const std::string list = Join(Use<Assets>().TakeNoted(), "\n");
  const std::array<std::string_view, 1> parts{list};
  WriteCacheFile(FilePath(), parts);
}

}  // namespace hg
