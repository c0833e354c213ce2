#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace hg {

struct BuildInfo {
  static std::string_view Version();
  // Grows with every version.
  static int Number();
  static std::filesystem::path SourceFolder();
  static std::filesystem::path BuildFolder();

  // The generated content, then the hand-written content.
  static std::vector<std::filesystem::path> ShippedContent() {
    return {BuildFolder() / "content", SourceFolder() / "content"};
  }
};

}  // namespace hg
