#include "engine/base/sandbox.h"

#include <cstdlib>

#include "engine/base/build_info.h"
#include "engine/base/date_time.h"
#include "engine/base/error.h"

namespace hg {

Sandbox::Sandbox() {
  std::string pattern = std::filesystem::temp_directory_path() / "homegrown-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    Fail("Could not create the folder {}.", pattern);
  }
  _folder = pattern;
  std::filesystem::create_directory(_folder / "data");
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

ContextOptions Sandbox::Options() const {
  return {.dataFolder = _folder / "data",
          .contentFolders = BuildInfo::ShippedContent(),
          .seed = 1,
          .virtualStartTicks = DateTime(2026, 1, 5, 12).Ticks()};
}

}  // namespace hg
