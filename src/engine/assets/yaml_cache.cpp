#include "engine/assets/yaml_cache.h"

#include <array>
#include <cstring>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// The file starts with these bytes, the parser's build, the size and key of the text and of the name of the file that
// it was parsed from, and the tree's size and key; the name and the packed tree follow. The tree's key is taken from
// the build, the text and the name on, so that a tree is read back only for the very build, text and file that it was
// made from: no tree can pass for another's, whatever lies in the folder, not even one put by hand after another
// entry's header.
constexpr std::string_view kMagic = "HGTREE3\n";

struct Header {
  std::uint64_t parser = 0;
  std::uint64_t textBytes = 0;
  std::uint64_t textKey = 0;
  std::uint64_t nameBytes = 0;
  std::uint64_t treeBytes = 0;
  std::uint64_t treeKey = 0;
};

std::uint64_t TreeKey(std::string_view tree, std::uint64_t parser, std::uint64_t textKey, std::string_view sourceName) {
  return HashText(tree, HashText(sourceName, HashText(fmt::format("{:016x}", parser), textKey)));
}

std::optional<Value> Read(const fs::path& path, std::string_view text, std::uint64_t textKey,
                          std::string_view sourceName) {
  const std::uint64_t parser = HashText(YamlParserBuild());
  CacheFileReader file(path);
  const std::optional<Header> header = CacheFileHeader<Header>::Read(file, kMagic);
  if (!header || header->parser != parser || header->textBytes != text.size() || header->textKey != textKey ||
      header->nameBytes != sourceName.size() || header->treeBytes > kMostFileBytes ||
      file.Left() != header->nameBytes + header->treeBytes) {
    return std::nullopt;
  }
  std::string name(header->nameBytes, '\0');
  std::string tree(header->treeBytes, '\0');
  if (!file.Read(name) || name != sourceName || !file.Read(tree) ||
      TreeKey(tree, parser, textKey, sourceName) != header->treeKey) {
    return std::nullopt;
  }
  return UnpackValue(tree, InternFileName(sourceName));
}

// A torn file fails its size, and the text is parsed again.
void Write(const fs::path& path, std::string_view text, std::uint64_t textKey, std::string_view sourceName,
           const Value& root) {
  const std::string tree = PackValue(root);
  const std::uint64_t parser = HashText(YamlParserBuild());
  const CacheFileHeader<Header> header(kMagic, {.parser = parser,
                                                .textBytes = text.size(),
                                                .textKey = textKey,
                                                .nameBytes = sourceName.size(),
                                                .treeBytes = tree.size(),
                                                .treeKey = TreeKey(tree, parser, textKey, sourceName)});
  const std::string_view parts[] = {header.Bytes(), sourceName, tree};
  WriteCacheFile(path, parts);
}

bool IsTreeName(std::string_view name) {
  constexpr std::string_view kExtension = ".tree";
  return name.ends_with(kExtension) && IsKeyName(name.substr(0, name.size() - kExtension.size()));
}

}  // namespace

YamlCache::YamlCache() : YamlCache(UserCacheFolder() / "parsed") {}

// Each build of the parser keeps its trees in a folder of its own, so that two builds used in turn, or side by side,
// do not parse again the files that the other one wrote over.
fs::path YamlCache::BuildFolder() const {
  return _folder / fmt::format("{:016x}", HashText(YamlParserBuild()));
}

fs::path YamlCache::PathOf(std::uint64_t textKey, std::string_view sourceName) const {
  return BuildFolder() / fmt::format("{:016x}.tree", HashText(fmt::format("{:016x}{}", textKey, sourceName)));
}

ParsedTree YamlCache::Parse(std::string_view text, std::string_view sourceName) const {
  const std::uint64_t textKey = HashText(text);
  if (std::optional<Value> kept = Read(PathOf(textKey, sourceName), text, textKey, sourceName)) {
    return {.root = std::move(*kept), .isKept = true};
  }
  return {.root = ParseAgain(text, sourceName), .isKept = false};
}

Value YamlCache::ParseAgain(std::string_view text, std::string_view sourceName) const {
  Value root = ParseYaml(text, sourceName);
  Keep(text, sourceName, root);
  return root;
}

void YamlCache::Keep(std::string_view text, std::string_view sourceName, const Value& root) const {
  const fs::path build = BuildFolder();
  std::error_code error;
  const bool isNewBuild = !fs::exists(build, error);
  const std::uint64_t textKey = HashText(text);
  Write(PathOf(textKey, sourceName), text, textKey, sourceName, root);
  if (isNewBuild) {
    // The folders of other builds of the parser, and files of the layout before builds had folders. A build still in
    // use only parses its files once more.
    ForgetUnused(_folder, build, {.isInFolder = IsTreeName, .isBeside = IsTreeName});
  }
}

}  // namespace hg
