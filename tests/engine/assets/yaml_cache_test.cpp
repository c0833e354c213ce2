#include "engine/assets/yaml_cache.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/assets/start_record.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "engine/base/text.h"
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
  const ParsedTree parsed = cache.Parse(kContent, "fruit.yaml");
  EXPECT_FALSE(parsed.isKept);
  ExpectSameTree(parsed.root, expected);
  const std::vector<fs::path> files = TreeFiles(sandbox.Folder() / "parsed");
  ASSERT_EQ(files.size(), 1u);
  const ParsedTree kept = cache.Parse(kContent, "fruit.yaml");
  EXPECT_TRUE(kept.isKept);
  ExpectSameTree(kept.root, expected);
  EXPECT_EQ(cache.Parse(kContent, "other.yaml").root.At("apple").Placed("here"), "other.yaml:3: here")
      << "a tree kept from one file names the file that reads it";

  const std::string bytes = ReadFile(files[0]);
  for (const std::string& damaged : {bytes.substr(0, bytes.size() - 3), bytes.substr(0, bytes.size() - 1) + "!"}) {
    WriteFileAtomically(files[0], damaged);
    ExpectSameTree(cache.Parse(kContent, "fruit.yaml").root, expected);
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
  EXPECT_EQ(WriteJson(cache.Parse(first, "resources/First.yaml").root), WriteJson(ParseYaml(first, "x")));
  EXPECT_EQ(WriteJson(cache.Parse(second, "resources/Second.yaml").root), WriteJson(ParseYaml(second, "x")));
  EXPECT_EQ(ReadFile(files[0]), a) << "each written again as it was";
  EXPECT_EQ(ReadFile(files[1]), b);

  // The same text read as another file is kept apart from the first file's.
  EXPECT_EQ(cache.Parse(first, "resources/Copy.yaml").root.At("price").Placed("here"), "resources/Copy.yaml:2: here");
  EXPECT_EQ(TreeFiles(sandbox.Folder() / "parsed").size(), 3u);
  EXPECT_EQ(ReadFile(files[0]), a);
}

// An entry made by hand from two the game wrote: the header of the file's own entry, which names the file and its text,
// and after it the tree of another with that tree's own size and sum. No such tree is read for the file, and the file's
// own is written in its place.
TEST(YamlCacheTest, ATreeSplicedUnderAnotherEntrysHeaderIsNeverRead) {
  const Sandbox sandbox;
  const std::string_view text = "$type: Dish\nprice: 1\n";
  const std::string name = "resources/First.yaml";
  // The only entry of a cache of its own.
  int caches = 0;
  const auto entryOf = [&](std::string_view source, std::string_view sourceName) {
    const fs::path folder = sandbox.Folder() / fmt::format("donor{}", caches++);
    YamlCache(folder).Parse(source, sourceName);
    return ReadFile(TreeFiles(folder).at(0));
  };
  // The kind's eight bytes, then the parser's build, the text's size and key, the name's size, the tree's size and key.
  constexpr std::size_t kTreeFields = 8 + 4 * sizeof(std::uint64_t);
  constexpr std::size_t kHeaderBytes = kTreeFields + 2 * sizeof(std::uint64_t);
  const auto splice = [&](const std::string& host, std::string_view hostName, const std::string& donor,
                          std::string_view donorName) {
    return host.substr(0, kTreeFields) + donor.substr(kTreeFields, kHeaderBytes - kTreeFields) +
           host.substr(kHeaderBytes, hostName.size()) + donor.substr(kHeaderBytes + donorName.size());
  };
  const YamlCache cache(sandbox.Folder() / "parsed");
  cache.Parse(text, name);
  const fs::path entry = TreeFiles(sandbox.Folder() / "parsed").at(0);
  const std::string own = ReadFile(entry);
  const struct {
    const char* what;
    std::string_view text;
    std::string name;
  } donors[] = {
      {"another file's tree", "title: Menu\nassets: {a: 1}\n", "resources/CommandLine.yaml"},
      {"the file's tree from an older text", "$type: Dish\nprice: 7\nside: Bread\n", name},
  };
  for (const auto& [what, donorText, donorName] : donors) {
    WriteFileAtomically(entry, splice(own, name, entryOf(donorText, donorName), donorName));
    const ParsedTree tree = cache.Parse(text, name);
    EXPECT_FALSE(tree.isKept) << what;
    EXPECT_EQ(WriteJson(tree.root), WriteJson(ParseYaml(text, name))) << what;
    EXPECT_EQ(ReadFile(entry), own) << what << ": written again as the file's own";
  }
}

TEST(YamlCacheTest, EachBuildKeepsItsOwnTreesAndTheFirstTreeOfANewBuildRemovesThoseUnusedForAWeek) {
  const Sandbox sandbox;
  const fs::path parsed = sandbox.Folder() / "parsed";
  const auto kept = [&](const fs::path& name, int daysAgo) {
    WriteFileAtomically(parsed / name, "a tree of another build");
    fs::last_write_time(parsed / name.begin()->string(), fs::file_time_type::clock::now() - std::chrono::days(daysAgo));
  };
  kept("1111111111111111/0123456789abcdef.tree", 6);
  kept("2222222222222222/0123456789abcdef.tree", 8);
  kept("0123456789abcdef.tree", 30);
  const YamlCache cache(parsed);
  const Value expected = ParseYaml(kContent, "fruit.yaml");
  ExpectSameTree(cache.Parse(kContent, "fruit.yaml").root, expected);
  EXPECT_TRUE(fs::exists(parsed / "1111111111111111/0123456789abcdef.tree"));
  EXPECT_FALSE(fs::exists(parsed / "2222222222222222"));
  EXPECT_FALSE(fs::exists(parsed / "0123456789abcdef.tree")) << "a file of the layout without builds' folders";
  ASSERT_EQ(TreeFiles(parsed).size(), 2u);

  // An old build's folder that turns up later stays until another build begins.
  kept("3333333333333333/0123456789abcdef.tree", 8);
  ExpectSameTree(cache.Parse("other: 1", "other.yaml").root, ParseYaml("other: 1", "other.yaml"));
  EXPECT_TRUE(fs::exists(parsed / "3333333333333333"));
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
  for (const auto& [name, hoursAgo] : {std::pair{"aaaaaaaaaaaaaaaa", 5},
                                       {"bbbbbbbbbbbbbbbb", 1},
                                       {"cccccccccccccccc", 3},
                                       {"dddddddddddddddd", 2},
                                       {"eeeeeeeeeeeeeeee", 4},
                                       {"ffffffffffffffff", 9}}) {
    kept(name, hoursAgo);
  }
  ForgetUnused(folder, folder / "ffffffffffffffff",
               {.isInFolder = [](std::string_view name) { return name == "note"; }}, 3);
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    left.push_back(entry.path().filename().string());
  }
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::string>{"bbbbbbbbbbbbbbbb", "dddddddddddddddd", "ffffffffffffffff"}));
}

// What a cache's clean-up may meet that is none of its own: a user's files of any name and age, some of them named as
// the cache names its own.
class UsersFiles {
 public:
  explicit UsersFiles(fs::path folder) : _folder(std::move(folder)) {
    const auto write = [&](const fs::path& name, int daysAgo) {
      WriteFileAtomically(_folder / name, "the user's " + name.string());
      fs::last_write_time(_folder / *name.begin(), fs::file_time_type::clock::now() - std::chrono::days(daysAgo));
    };
    for (int index = 0; index < 300; ++index) {
      write(fmt::format("letter {}.txt", index), index % 20);
    }
    write("holiday.jpg", 400);
    write("0123456789abcdef.tree", 30);
    write("0123456789abcdef.tree.12.34.tmp", 30);
    write("fedcba9876543210/start_up.reads", 30);
    write("Pictures/old.png", 90);
    _found = Files();
  }

  // What the clean-up found there is there still, untouched; what a cache wrote beside it does not count.
  void ExpectUntouched(std::string_view what) const {
    std::map<fs::path, std::string> now = Files();
    std::erase_if(now, [&](const auto& file) { return !_found.contains(file.first); });
    EXPECT_EQ(now, _found) << what;
  }

 private:
  // Each file's text and time of writing, and each folder's time, by name.
  std::map<fs::path, std::string> Files() const {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) {
      const std::string written = std::to_string(entry.last_write_time().time_since_epoch().count());
      files[entry.path().lexically_relative(_folder)] =
          entry.is_regular_file() ? ReadFile(entry.path()) + " " + written : written;
    }
    return files;
  }

  fs::path _folder;
  std::map<fs::path, std::string> _found;
};

using CacheCleanUpTest = EngineTest;

// A cache's folder of folders that is a link to a folder of the user's is never walked; in the cache's own folders,
// only what bears a name that the game gives its files goes, and a user's file of another name stays, however old.
TEST_F(CacheCleanUpTest, TheCleanUpNeverFollowsALinkAndRemovesOnlyWhatTheGameNamedItself) {
  const Sandbox sandbox;
  const fs::path cache = sandbox.Folder() / "cache";
  const EnvironmentSetting xdgSetting("XDG_CACHE_HOME", cache.c_str());
  const struct {
    const char* folder;
    std::function<void()> cleanUp;
  } caches[] = {
      {"parsed", [] { YamlCache().Parse(kContent, "fruit.yaml"); }},
      {"starts",
       [] {
         StartRecord record("start_up.reads");
         record.Note("a line");
         record.Keep();
       }},
  };
  for (const auto& [folder, cleanUp] : caches) {
    const fs::path users = sandbox.Folder() / folder;
    const UsersFiles files(users);
    fs::create_directories(cache / "homegrown");
    fs::create_directory_symlink(users, cache / "homegrown" / folder);
    cleanUp();
    files.ExpectUntouched(folder);
    EXPECT_TRUE(fs::is_symlink(cache / "homegrown" / folder)) << folder;
  }
}

// In the cache's own folders, what bears a name that the game gives its files goes when it is old, and nothing else
// does.
TEST_F(CacheCleanUpTest, InItsOwnFoldersTheCleanUpRemovesOnlyTheNamesThatTheGameGives) {
  const Sandbox sandbox;
  const fs::path cache = sandbox.Folder() / "cache" / "homegrown";
  const EnvironmentSetting xdgSetting("XDG_CACHE_HOME", cache.parent_path().c_str());
  const auto write = [&](const fs::path& name) { WriteFileAtomically(cache / name, "old"); };
  const auto age = [&](const fs::path& name) {
    fs::last_write_time(cache / name, fs::file_time_type::clock::now() - std::chrono::days(30));
  };
  for (const char* name : {"parsed/0123456789abcdef.tree", "parsed/1111111111111111/0123456789abcdef.tree",
                           "parsed/1111111111111111/0123456789abcdef.tree.12.34.tmp",
                           "parsed/2222222222222222/0123456789abcdef.tree", "parsed/2222222222222222/mine.txt",
                           "parsed/my notes.txt", "parsed/Photos/a.png", "starts/4444444444444444/start_up.reads",
                           "starts/4444444444444444/first_place.draws", "starts/5555555555555555/first_place.reads",
                           "starts/5555555555555555/diary.txt", "starts/holiday/start_up.reads"}) {
    write(name);
  }
  for (const char* name :
       {"parsed/0123456789abcdef.tree", "parsed/1111111111111111", "parsed/2222222222222222", "parsed/my notes.txt",
        "parsed/Photos", "starts/4444444444444444", "starts/5555555555555555", "starts/holiday"}) {
    age(name);
  }
  YamlCache().Parse(kContent, "fruit.yaml");
  StartRecord record("start_up.reads");
  record.Note("a line");
  record.Keep();
  const auto left = [&](const char* folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cache / folder)) {
      names.push_back(entry.path().lexically_relative(cache / folder).string());
    }
    std::ranges::sort(names);
    return names;
  };
  std::vector<std::string> parsed = left("parsed");
  const std::string build = fmt::format("{:016x}", HashText(YamlParserBuild()));
  std::erase_if(parsed, [&](const std::string& name) { return name.starts_with(build); });
  EXPECT_EQ(parsed, (std::vector<std::string>{"2222222222222222", "2222222222222222/mine.txt", "Photos", "Photos/a.png",
                                              "my notes.txt"}));
  std::vector<std::string> starts = left("starts");
  std::erase_if(starts,
                [](const std::string& name) { return name.starts_with(StartNotesFolder().filename().string()); });
  EXPECT_EQ(starts, (std::vector<std::string>{"5555555555555555", "5555555555555555/diary.txt", "holiday",
                                              "holiday/start_up.reads"}));
}

}  // namespace
}  // namespace hg
