#pragma once

#include <filesystem>
#include <string_view>

#include "engine/reflect/value.h"

namespace hg {

// Keeps the trees that content's YAML files parse into, in the user's cache folder, in a folder for the build of the
// parser and named by the text and the file's name, so that a file is parsed once rather than at every start. A tree
// is read back only for the text and the file it was made from. The first tree of a new build removes the trees of
// builds unused for a week. A kept file that cannot be read, or is anything else, only costs the time to parse again;
// a text that does not parse is never kept.
class YamlCache {
 public:
  YamlCache();
  explicit YamlCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  Value Parse(std::string_view text, std::string_view sourceName) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace hg
