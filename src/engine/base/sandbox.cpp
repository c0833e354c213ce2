#include "engine/base/sandbox.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/build_info.h"
#include "engine/base/date_time.h"
#include "engine/base/error.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "homegrown-";
// What mkdtemp puts in place of the pattern's Xs.
constexpr std::size_t kMadeUpLength = 6;
// Held locked while the run lasts. A folder without it, made by an older build, may still be in use.
constexpr char kLockName[] = "sandbox.lock";

// A folder of this user's that a sandbox made, by its name alone.
bool IsSandboxFolder(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  struct stat status{};
  return name.size() == kPrefix.size() + kMadeUpLength && name.starts_with(kPrefix) &&
         name.find('-', kPrefix.size()) == std::string::npos && lstat(entry.path().c_str(), &status) == 0 &&
         S_ISDIR(status.st_mode) && status.st_uid == getuid();
}

// A run that was killed could not remove its folder. Whichever sandbox starts next removes it, once it finds that no
// process holds its lock.
void RemoveFoldersOfDeadRuns() {
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), failure)) {
    if (!IsSandboxFolder(entry)) {
      continue;
    }
    try {
      const FileLock lock(entry.path() / kLockName, {});
      if (lock.Held() && !lock.IsGone()) {
        fs::remove_all(entry.path(), failure);
      }
    } catch (const Error&) {
      // Without a lock, or gone meanwhile.
    }
  }
}

}  // namespace

Sandbox::Sandbox() {
  RemoveFoldersOfDeadRuns();
  // A run that starts meanwhile may find the folder before it is locked, take it for a dead run's and remove it.
  for (;;) {
    std::string pattern = fs::temp_directory_path() / (std::string(kPrefix) + std::string(kMadeUpLength, 'X'));
    if (!mkdtemp(pattern.data())) {
      Fail("Could not create the folder {}.", pattern);
    }
    _folder = pattern;
    try {
      _lock.emplace(_folder / kLockName, FileLock::Taking{.create = true, .wait = true});
      if (!_lock->IsGone()) {
        break;
      }
    } catch (const Error&) {
      if (NameExists(_folder)) {
        throw;
      }
    }
  }
  fs::create_directory(_folder / "data");
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::remove_all(_folder, ignored);
}

ContextOptions Sandbox::Options() const {
  return {.dataFolder = _folder / "data",
          .contentFolders = BuildInfo::ShippedContent(),
          .seed = 1,
          .virtualStartTicks = DateTime(2026, 1, 5, 12).Ticks()};
}

}  // namespace hg
