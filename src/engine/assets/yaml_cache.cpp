#include "engine/assets/yaml_cache.h"

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// The file starts with these bytes, the parser's build, the text's size and the tree's size and key; the packed tree
// follows.
constexpr std::string_view kMagic = "HGTREE1\n";

struct Header {
  std::uint64_t parser = 0;
  std::uint64_t textBytes = 0;
  std::uint64_t treeBytes = 0;
  std::uint64_t treeKey = 0;
};

std::optional<Value> Read(const fs::path& path, std::string_view text, const std::string* file) {
  std::ifstream stream(path, std::ios::binary);
  const std::optional<Header> header = CacheFileHeader<Header>::Read(stream, kMagic);
  if (!header || header->parser != HashText(YamlParserBuild()) || header->textBytes != text.size() ||
      header->treeBytes > kMostFileBytes) {
    return std::nullopt;
  }
  std::string tree(header->treeBytes, '\0');
  if (!stream.read(tree.data(), static_cast<std::streamsize>(tree.size())) || stream.peek() != EOF ||
      HashText(tree) != header->treeKey) {
    return std::nullopt;
  }
  return UnpackValue(tree, file);
}

// A torn file fails its key, and the text is parsed again.
void Write(const fs::path& path, std::string_view text, const Value& root) {
  const std::string tree = PackValue(root);
  const CacheFileHeader<Header> header(kMagic, {.parser = HashText(YamlParserBuild()),
                                                .textBytes = text.size(),
                                                .treeBytes = tree.size(),
                                                .treeKey = HashText(tree)});
  const std::string_view parts[] = {header.Bytes(), tree};
  WriteCacheFile(path, parts);
}

// Removes the folders of other builds of the parser that have taken no tree for a while, and files of the layout
// before builds had folders. A build still in use only parses its files once more.
void ForgetOldBuilds(const fs::path& folder, const fs::path& kept) {
  constexpr auto kUnused = std::chrono::days(7);
  std::error_code error;
  const fs::file_time_type oldest = fs::file_time_type::clock::now() - kUnused;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path() != kept && entry->last_write_time(error) < oldest && !error) {
      fs::remove_all(entry->path(), error);
    }
    error.clear();
  }
}

}  // namespace

YamlCache::YamlCache() : YamlCache(UserCacheFolder() / "parsed") {}

Value YamlCache::Parse(std::string_view text, std::string_view sourceName) const {
  // Each build of the parser keeps its trees in a folder of its own, so that two builds used in turn, or side by side,
  // do not parse again the files that the other one wrote over.
  const fs::path build = _folder / fmt::format("{:016x}", HashText(YamlParserBuild()));
  const fs::path path = build / fmt::format("{:016x}.tree", HashText(text));
  if (std::optional<Value> kept = Read(path, text, InternFileName(sourceName))) {
    return std::move(*kept);
  }
  Value root = ParseYaml(text, sourceName);
  std::error_code error;
  const bool isNewBuild = !fs::exists(build, error);
  Write(path, text, root);
  if (isNewBuild) {
    ForgetOldBuilds(_folder, build);
  }
  return root;
}

}  // namespace hg
