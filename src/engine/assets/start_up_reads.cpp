#include "engine/assets/start_up_reads.h"

#include <array>
#include <chrono>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {
namespace {

// Of each frame of the rest: enough for a few files, with most of a frame left for the loading screen.
constexpr auto kLoadingPerFrame = std::chrono::milliseconds(4);
// A list is a few hundred paths; a longer file is not one of ours.
constexpr std::size_t kMostListBytes = 64 << 10;
// Each line of the list is a kind and a path, with a tab between.
constexpr std::string_view kAssetKind = "asset";

std::map<std::string, StartUpReads::Reader, std::less<>>& Kinds() {
  static std::map<std::string, StartUpReads::Reader, std::less<>> kinds;
  return kinds;
}

void ReadAgain(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    return;
  }
  const std::string_view kind = line.substr(0, tab);
  const std::string_view path = line.substr(tab + 1);
  if (kind == kAssetKind) {
    Use<Assets>().Load(path, TypeOf<Asset>());
  } else if (const auto reader = Kinds().find(kind); reader != Kinds().end()) {
    reader->second(path);
  }
}

}  // namespace

void StartUpReads::AddKind(std::string kind, Reader reader) {
  Kinds().insert_or_assign(std::move(kind), reader);
}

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
        ReadAgain(*next);
      } catch (const Error&) {
      }
    }
    co_await NextFrame();
  }
}

void StartUpReads::BeginNoting() {
  if (!_isKept) {
    _isNoting = true;
    Use<Assets>().BeginNoting();
  }
}

void StartUpReads::Note(std::string_view kind, std::string_view path) {
  if (_isNoting) {
    std::string line = fmt::format("{}\t{}", kind, path);
    if (_notedLines.insert(line).second) {
      _noted.push_back(std::move(line));
    }
  }
}

void StartUpReads::Keep() {
  if (std::exchange(_isKept, true) || FilePath().empty()) {
    return;
  }
  _isNoting = false;
  std::vector<std::string> lines;
  for (const std::string& path : Use<Assets>().TakeNoted()) {
    lines.push_back(fmt::format("{}\t{}", kAssetKind, path));
  }
  std::ranges::move(_noted, std::back_inserter(lines));
  const std::string list = Join(lines, "\n");
  const std::array<std::string_view, 1> parts{list};
  WriteCacheFile(FilePath(), parts);
}

}  // namespace hg
