#include "engine/assets/start_up_reads.h"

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

Task<> StartUpReads::LoadKept(Task<> before) {
  try {
    co_await before;
  } catch (const std::exception&) {
    // Its awaiter tells what went wrong.
    co_return;
  }
  const std::vector<std::string> paths = _record.ReadKept(kMostListBytes);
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
    Use<Assets>().NoteLoads(true);
  }
}

void StartUpReads::Note(std::string_view kind, std::string_view path) {
  if (_isNoting) {
    _record.Note(fmt::format("{}\t{}", kind, path));
  }
}

void StartUpReads::NoteAsset(std::string_view path) {
  Note(kAssetKind, path);
}

void StartUpReads::Keep() {
  if (std::exchange(_isKept, true)) {
    return;
  }
  _isNoting = false;
  Use<Assets>().NoteLoads(false);
  _record.Keep();
}

}  // namespace hg
