#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/reflect/value.h"

namespace hg {

// A file's tree, and whether the cache kept it rather than parsing the text now.
struct ParsedTree {
  Value root;
  bool isKept = false;
};

// Keeps the trees that content's YAML files parse into, in the user's cache folder, in a folder for the build of the
// parser and named by the text and the file's name, so that a file is parsed once rather than at every start. A tree
// is read back only for the build, the text and the file it was made from. The first tree of a new build removes the
// trees of builds unused for a week. A kept file that cannot be read, or is anything else, only costs the time to
// parse again; a text that does not parse is never kept.
class YamlCache {
 public:
  YamlCache();
  explicit YamlCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // The tree kept for the text, or else the text parsed now, and its tree kept.
  ParsedTree Parse(std::string_view text, std::string_view sourceName) const;
  // The text parsed now whatever is kept, and its tree kept in place of the other: for a kept tree that could not be
  // used, which is the cache's fault rather than the file's.
  Value ParseAgain(std::string_view text, std::string_view sourceName) const;
  // Keeps `root` as the tree of the text read from that file.
  void Keep(std::string_view text, std::string_view sourceName, const Value& root) const;

 private:
  std::filesystem::path BuildFolder() const;
  std::filesystem::path PathOf(std::uint64_t textKey, std::string_view sourceName) const;

  std::filesystem::path _folder;
};

}  // namespace hg
