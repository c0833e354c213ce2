#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/context.h"
#include "engine/base/files.h"

namespace hg {

// A temporary folder for a run that must leave nothing behind: a test, a playthrough or a benchmark. It is locked while
// the run lasts, so that the next sandbox removes it when the run was killed.
class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox();

  const std::filesystem::path& Folder() const { return _folder; }
  // No window, a fixed seed, virtual time, the shipped content and an empty data folder in here.
  ContextOptions Options() const;

 private:
  std::filesystem::path _folder;
  std::optional<FileLock> _lock;
};

}  // namespace hg
