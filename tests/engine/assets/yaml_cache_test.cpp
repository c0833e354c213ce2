#include "engine/assets/yaml_cache.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "support/engine_test.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// Anchors, a merge key, quoted and plain scalars, an empty value and nesting: what content's files use.
constexpr std::string_view kContent = R"(_base: &base {price: 2, tag: "7"}
apple:
  <<: *base
  name: Apple
  fresh: true
  weight: 0.25
  note:
list: [1, -3, "x", {deep: [yes]}]
)";

// The same text, the same kinds, plain scalars and places.
void ExpectSameTree(const Value& actual, const Value& expected) {
  ASSERT_EQ(WriteJson(actual), WriteJson(expected));
  EXPECT_EQ(actual.Location().line, expected.Location().line);
  EXPECT_EQ(actual.Location().file, expected.Location().file);
  EXPECT_EQ(actual.IsPlain(), expected.IsPlain());
  if (actual.IsList()) {
    for (std::size_t i = 0; i < actual.Items().size(); ++i) {
      ExpectSameTree(actual.Items()[i], expected.Items()[i]);
    }
  } else if (actual.IsMap()) {
    for (std::size_t i = 0; i < actual.Members().size(); ++i) {
      ExpectSameTree(actual.Members()[i].second, expected.Members()[i].second);
    }
  }
}

// The files under the cache's folder, in every build's folder.
std::vector<fs::path> TreeFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  return files;
}

TEST(YamlCacheTest, APackedTreeReadsBackAsParsedAndAnyDamageReadsAsNothing) {
  const Value parsed = ParseYaml(kContent, "fruit.yaml");
  const std::string packed = PackValue(parsed);
  const std::optional<Value> unpacked = UnpackValue(packed, InternFileName("fruit.yaml"));
  ASSERT_TRUE(unpacked);
  ExpectSameTree(*unpacked, parsed);
  EXPECT_EQ(unpacked->At("apple").At("price").AsInteger(), 2) << "merged";
  EXPECT_FALSE(unpacked->At("apple").At("tag").IsNumber()) << "quoted";
  EXPECT_EQ(FailureOf([&] { unpacked->At("apple").At("name").AsNumber(); }),
            "fruit.yaml:4: expected a number, found \"Apple\"");

  for (std::size_t size = 0; size < packed.size(); ++size) {
    EXPECT_FALSE(UnpackValue(packed.substr(0, size), nullptr)) << "cut at " << size;
  }
  EXPECT_FALSE(UnpackValue(packed + '\0', nullptr)) << "a byte too many";
  std::string wrongKind = packed;
  wrongKind[0] = 9;
  EXPECT_FALSE(UnpackValue(wrongKind, nullptr));
  EXPECT_FALSE(UnpackValue(std::string(200, '\x05'), nullptr)) << "lists nested past any file's depth";
}

// Sets a variable of the environment for the life of the object, and puts back what it was.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const char* value) : _name(name) {
    if (const char* was = std::getenv(name)) {
      _was = was;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvironmentSetting() { _was ? setenv(_name, _was->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _was;
};

TEST(YamlCacheTest, CachesKeepTheirFilesInTheUsersCacheFolder) {
  const Sandbox sandbox;
  const fs::path home = sandbox.Folder() / "home";
  const fs::path cache = sandbox.Folder() / "cache";
  const EnvironmentSetting homeSetting("HOME", home.c_str());
  const struct {
    const char* xdg;
    fs::path expected;
  } cases[] = {
      {cache.c_str(), cache / "homegrown"},
      {nullptr, home / ".cache/homegrown"},
      {"", home / ".cache/homegrown"},
      {"relative/cache", home / ".cache/homegrown"},
  };
  for (const auto& [xdg, expected] : cases) {
    const EnvironmentSetting xdgSetting("XDG_CACHE_HOME", xdg);
    EXPECT_EQ(UserCacheFolder(), expected) << (xdg ? xdg : "unset");
  }

  const EnvironmentSetting xdgSetting("XDG_CACHE_HOME", cache.c_str());
  const YamlCache yaml;
  yaml.Parse(kContent, "fruit.yaml");
  EXPECT_EQ(std::distance(fs::directory_iterator(cache / "homegrown/parsed"), fs::directory_iterator()), 1);
}

TEST(YamlCacheTest, AFileIsParsedOnceAndAKeptTreeThatIsDamagedIsMadeAgain) {
  const Sandbox sandbox;
  const YamlCache cache(sandbox.Folder() / "parsed");
  const Value expected = ParseYaml(kContent, "fruit.yaml");
  ExpectSameTree(cache.Parse(kContent, "fruit.yaml"), expected);
  const std::vector<fs::path> files = TreeFiles(sandbox.Folder() / "parsed");
  ASSERT_EQ(files.size(), 1u);
  ExpectSameTree(cache.Parse(kContent, "fruit.yaml"), expected);
  EXPECT_EQ(cache.Parse(kContent, "other.yaml").At("apple").Placed("here"), "other.yaml:3: here")
      << "a tree kept from one file names the file that reads it";

  const std::string bytes = ReadFile(files[0]);
  for (const std::string& damaged : {bytes.substr(0, bytes.size() - 3), bytes.substr(0, bytes.size() - 1) + "!"}) {
    WriteFileAtomically(files[0], damaged);
    ExpectSameTree(cache.Parse(kContent, "fruit.yaml"), expected);
    EXPECT_EQ(ReadFile(files[0]), bytes) << "and written whole again";
  }

  EXPECT_NE(FailureOf([&] { cache.Parse("a: [1,", "broken.yaml"); }).find("broken.yaml:"), std::string::npos);
  EXPECT_EQ(TreeFiles(sandbox.Folder() / "parsed").size(), 2u) << "a text that does not parse is never kept";
}

// Each kept tree passes every check of its own, the tree's sum included; what it was made from decides.
TEST(YamlCacheTest, AKeptTreeIsReadOnlyForTheTextAndTheFileItWasMadeFrom) {
  const Sandbox sandbox;
  const YamlCache cache(sandbox.Folder() / "parsed");
  const std::string_view first = "$type: Dish\nprice: 1\n";
  const std::string_view second = "kind: Dish\nprices: 2\n";
  ASSERT_EQ(first.size(), second.size());
  cache.Parse(first, "resources/First.yaml");
  cache.Parse(second, "resources/Second.yaml");
  const std::vector<fs::path> files = TreeFiles(sandbox.Folder() / "parsed");
  ASSERT_EQ(files.size(), 2u);
  const std::string a = ReadFile(files[0]);
  const std::string b = ReadFile(files[1]);
  WriteFileAtomically(files[0], b);
  WriteFileAtomically(files[1], a);
  EXPECT_EQ(WriteJson(cache.Parse(first, "resources/First.yaml")), WriteJson(ParseYaml(first, "x")));
  EXPECT_EQ(WriteJson(cache.Parse(second, "resources/Second.yaml")), WriteJson(ParseYaml(second, "x")));
  EXPECT_EQ(ReadFile(files[0]), a) << "each written again as it was";
  EXPECT_EQ(ReadFile(files[1]), b);

  // The same text read as another file is kept apart from the first file's.
  EXPECT_EQ(cache.Parse(first, "resources/Copy.yaml").At("price").Placed("here"), "resources/Copy.yaml:2: here");
  EXPECT_EQ(TreeFiles(sandbox.Folder() / "parsed").size(), 3u);
  EXPECT_EQ(ReadFile(files[0]), a);
}

TEST(YamlCacheTest, EachBuildKeepsItsOwnTreesAndTheFirstTreeOfANewBuildRemovesThoseUnusedForAWeek) {
  const Sandbox sandbox;
  const fs::path parsed = sandbox.Folder() / "parsed";
  const auto kept = [&](const fs::path& name, int daysAgo) {
    WriteFileAtomically(parsed / name, "a tree of another build");
    fs::last_write_time(parsed / name.begin()->string(), fs::file_time_type::clock::now() - std::chrono::days(daysAgo));
  };
  kept("recent/0123456789abcdef.tree", 6);
  kept("stale/0123456789abcdef.tree", 8);
  kept("0123456789abcdef.tree", 30);
  const YamlCache cache(parsed);
  const Value expected = ParseYaml(kContent, "fruit.yaml");
  ExpectSameTree(cache.Parse(kContent, "fruit.yaml"), expected);
  EXPECT_TRUE(fs::exists(parsed / "recent/0123456789abcdef.tree"));
  EXPECT_FALSE(fs::exists(parsed / "stale"));
  EXPECT_FALSE(fs::exists(parsed / "0123456789abcdef.tree")) << "a file of the layout without builds' folders";
  ASSERT_EQ(TreeFiles(parsed).size(), 2u);

  // An old build's folder that turns up later stays until another build begins.
  kept("later/0123456789abcdef.tree", 8);
  ExpectSameTree(cache.Parse("other: 1", "other.yaml"), ParseYaml("other: 1", "other.yaml"));
  EXPECT_TRUE(fs::exists(parsed / "later"));
  EXPECT_EQ(TreeFiles(parsed).size(), 4u);
}

// As the notes of starts on data folders that tests made and removed: the folders beyond a number go, the oldest first.
TEST(YamlCacheTest, AFolderOfCachesKeepsOnlyTheFoldersWrittenToLast) {
  const Sandbox sandbox;
  const fs::path folder = sandbox.Folder() / "starts";
  const auto kept = [&](const std::string& name, int hoursAgo) {
    WriteFileAtomically(folder / name / "note", "a note");
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
  };
  for (const auto& [name, hoursAgo] : {std::pair{"a", 5}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 4}, {"new", 9}}) {
    kept(name, hoursAgo);
  }
  ForgetUnused(folder, folder / "new", 3);
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    left.push_back(entry.path().filename().string());
  }
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"b", "d", "new"}));
}

}  // namespace
}  // namespace hg
