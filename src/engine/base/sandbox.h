#pragma once

#include <filesystem>

#include "engine/base/context.h"

namespace hg {

// A temporary folder for a run that must leave nothing behind: a test, a playthrough or a benchmark.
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
};

}  // namespace hg
