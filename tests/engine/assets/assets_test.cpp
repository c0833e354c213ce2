/*
 * Loads small assets from content that each test writes, and checks what loading returns, what it
 * reports on failure and what one start of the program leaves for the next. Most tests follow one
 * pattern: write content, load it, restart, and look at what the new start finds. Files are often
 * rewritten between two steps with another price, so that the price loaded tells when the file was
 * read. The notes of a start, the cache of parsed trees, the preferences and the language are each
 * also given damaged, foreign or missing input.
 */
#include "engine/assets/assets.h"

#include "engine/assets/preferences.h"
#include "engine/assets/start_record.h"
#include "engine/assets/start_up_reads.h"
#include "engine/assets/yaml_cache.h"
#include "engine/base/files.h"
#include "engine/localization/localization.h"
#include "support/engine_test.h"

namespace hg {
namespace {

// The asset that these tests load. Its three fields cover a plain number, a reference to another
// asset and a reference to a translated term, the latter two of which can fail to resolve.
class Dish final : public Asset {
 public:
  // The registered names are the keys that the YAML in the tests uses.
  static void Describe(Type<Dish>& type) {
    type.Field("price", &Dish::price).Field("side", &Dish::side).Field("title", &Dish::title);
  }

  int price = 0;
  // Content gives this either as the path of another dish or as a dish written in place.
  std::shared_ptr<Dish> side;
  Term title;
};
HG_REGISTER(Dish, Asset)

using AssetsTest = EngineTest;

TEST_F(AssetsTest, AssetsAreSharedAndFoldersLoadInAStableOrder) {
  WriteContent("resources/Menu/Soups.yaml",
               "{$type: Dish, assets: {tomato: {side: Menu/Bread}, leek: {side: {price: 2}}}}");
  WriteContent("resources/Menu/Bread.yaml", "{$type: Dish, price: 1}");
  // These two names merely begin with "Menu". They lie outside the folder, so loading the folder
  // must not take them.
  WriteContent("resources/Menus.yaml", "$type: Dish");
  WriteContent("resources/Menu Card.yaml", "$type: Dish");

  const auto pathsOf = [](std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::shared_ptr<Dish>& dish : LoadAll<Dish>(folder)) {
      paths.push_back(dish->AssetPath());
    }
    return paths;
  };
  // Files come in order of name, but the assets within one file in the order written there: tomato
  // stands before leek.
  EXPECT_EQ(pathsOf("Menu"), (std::vector<std::string>{"Menu/Bread", "Menu/Soups/tomato", "Menu/Soups/leek"}));
  // A path may also name one asset within a file or a whole file. Below a file that holds a single
  // asset there is nothing, which gives an empty list and no failure.
  EXPECT_EQ(pathsOf("Menu/Soups/leek"), std::vector<std::string>{"Menu/Soups/leek"});
  EXPECT_EQ(pathsOf("Menu/Bread/crust"), std::vector<std::string>{});
  EXPECT_EQ(pathsOf("Menu Card"), std::vector<std::string>{"Menu Card"});
  // This compares pointers: the reference and the direct load give the same object.
  EXPECT_EQ(Load<Dish>("Menu/Soups/tomato")->side, Load<Dish>("Menu/Bread"));
  EXPECT_EQ(Load<Dish>("Menu/Soups/leek")->side->price, 2);
  // A name that is not there, or an asset of another type, loads as null here and does not throw.
  EXPECT_FALSE(Load<Dish>("Menu/Soups/pea"));
  EXPECT_FALSE(Load<TextAsset>("Menu/Bread"));
}

// A start notes the files that it reads until it is ready, and the next start over the same folders finds them parsed.
TEST_F(AssetsTest, TheFilesReadBeforeAStartIsReadyAreParsedAheadOfTheNextOne) {
  WriteContent("resources/Early.yaml", "{$type: Dish, price: 3}");
  WriteContent("resources/Broken.yaml", "{$type: Dish, price: [");
  WriteContent("resources/Late.yaml", "{$type: Dish, price: 4}");
  EXPECT_EQ(Load<Dish>("Early")->price, 3);
  const std::string broken = FailureOf([] { Load<Dish>("Broken"); });
  EXPECT_FALSE(broken.empty());
  // This ends the noting, so the load of Late that follows stays out of the notes.
  Use<ContentListedAhead>().StartIsReady();
  EXPECT_EQ(Load<Dish>("Late")->price, 4);
  // The note names the file and does not hold its content, so the next start must see the new
  // price.
  WriteContent("resources/Early.yaml", "{$type: Dish, price: 5}");

  Restart();
  const auto fileOf = [](std::string_view path) { return *Use<Assets>().FindFile("resources", path); };
  ContentListedAhead& ahead = Use<ContentListedAhead>();
  // Without this wait, a tree that is missing below might merely not have been parsed yet.
  ahead.FinishParsing();
  const std::optional<ParsedTree> early = ahead.TakeParsed(fileOf("Early"));
  ASSERT_TRUE(early);
  EXPECT_EQ(early->root.At("price").AsInteger(), 5) << "parsed as the file is now";
  EXPECT_FALSE(ahead.TakeParsed(fileOf("Early"))) << "taken once";
  EXPECT_FALSE(ahead.TakeParsed(fileOf("Late"))) << "read once the start was ready";
  EXPECT_FALSE(ahead.TakeParsed(fileOf("Broken"))) << "left to its reading";
  // The fault is reported by the load itself, in the same words as on the first start.
  EXPECT_EQ(FailureOf([] { Load<Dish>("Broken"); }), broken);
  // The tree parsed ahead is already taken, so this load has to manage without it.
  EXPECT_EQ(Load<Dish>("Early")->price, 5);
}

// A tree that the cache kept for a file's very text and name, and that reading the file cannot take, is the cache's
// fault: the text is parsed again, its tree kept in place of the other, and only a fault of the text is reported.
TEST_F(AssetsTest, AKeptTreeThatCannotBeReadGivesWayToTheFilesText) {
  // Gives the price as text, so that all the cases below can compare strings, whether they read a
  // price, a name, a translation or a failure.
  const auto priceOf = [](std::string_view path) {
    const std::shared_ptr<Dish> dish = Load<Dish>(path);
    return dish ? std::to_string(dish->price) : "none";
  };
  // Each case pairs a file's text with a wrong tree planted in the cache for it. The wrong trees
  // lack a type, hold a list for a number, name themselves as their own template, or are a list
  // where terms belong. In the last case the text is at fault too: it parses as YAML, but its
  // price is a list, so the expected result is the failure with the line of the text.
  const struct {
    const char* file;
    const char* text;
    const char* kept;
    std::function<std::string()> read;
    const char* expected;
  } cases[] = {
      {"resources/Kept/Plate.yaml", "{$type: Dish, price: 3}", "{title: Menu, price: 3}",
       [&] { return priceOf("Kept/Plate"); }, "3"},
      {"resources/Kept/Menu.yaml", "{$type: Dish, assets: {soup: {price: 4}}}",
       "{$type: Dish, assets: {soup: {price: [4]}}}", [&] { return priceOf("Kept/Menu/soup"); }, "4"},
      {"templates/kept_lamp.yaml", "{children: [{name: Bulb}]}", "{template: kept_lamp}",
       [this] { return Spawn("template: kept_lamp")->Child(0).Name(); }, "Bulb"},
      {"locale/en/kept.yaml", "Kept: {Hello: Hi}", "[Hi]", [] { return Translate("Kept/Hello"); }, "Hi"},
      {"resources/Kept/Broken.yaml", "{$type: Dish,\n price: [3]}", "{title: Menu}",
       [] { return FailureOf([] { Load<Dish>("Kept/Broken"); }); },
       "resources/Kept/Broken.yaml:2: expected a whole number, found a list"},
  };
  for (const auto& testCase : cases) {
    WriteContent(testCase.file, testCase.text);
    // The wrong tree is kept under the right text and name, so the cache has no reason to refuse
    // it; the mistake shows when the content is read.
    Use<YamlCache>().Keep(testCase.text, testCase.file, ParseYaml(testCase.kept, testCase.file));
  }
  // The terms are read as the game starts.
  Restart();
  for (const auto& [file, text, kept, read, expected] : cases) {
    EXPECT_EQ(read(), expected) << file;
    // Reading must come first, as it is what replaces the wrong tree. A kept tree that equals a
    // fresh parse shows that the replacement took place, even where the text itself was refused.
    const ParsedTree tree = Use<YamlCache>().Parse(text, file);
    EXPECT_TRUE(tree.isKept) << file;
    EXPECT_EQ(WriteJson(tree.root), WriteJson(ParseYaml(text, file))) << file << ": kept again as the text's";
    EXPECT_TRUE(WasLogged(fmt::format("The tree that the cache kept of {} could not be used", file))) << file;
  }
}

TEST_F(AssetsTest, ARecordOfTheStartNamesOnlyContentToParseAhead) {
  WriteContent("resources/Early.yaml", "{$type: Dish, price: 3}");
  const ContentFile early = *Use<Assets>().FindFile("resources", "Early");
  const std::filesystem::path outside = DataFolder() / "Outside.yaml";
  // From the file up past "resources" to the content folder.
  WriteFileAtomically(outside, "{$type: Dish, price: 4}");
  // The same file, by way of the content folder.
  const std::filesystem::path content = std::filesystem::path(early.location).parent_path().parent_path();
  // This path begins with the content folder and then climbs out of it, so comparing the
  // beginnings of paths would not be enough to refuse it.
  const std::string escaping = (content / ".." / outside.lexically_relative(content.parent_path())).string();
  ASSERT_TRUE(std::filesystem::exists(escaping));
  // A line of the record is a location, a tab and a path. The good line stands first, then two
  // that lead outside the content, then one without a tab.
  WriteFileAtomically(
      StartNotesFolder() / "start_up.reads",
      fmt::format("{}\tEarly\n{}\tOutside\n{}\tEscaping\nno tab\n", early.location, outside.string(), escaping));
  Restart();
  ContentListedAhead& ahead = Use<ContentListedAhead>();
  ahead.FinishParsing();
  // The bad lines do not cost the good one its place.
  EXPECT_TRUE(ahead.TakeParsed(early));
  for (const std::string& location : {outside.string(), escaping}) {
    EXPECT_FALSE(
        ahead.TakeParsed({.folder = "resources", .path = "Outside", .extension = ".yaml", .location = location}))
        << location;
  }
}

// Every start makes its notes again: they lie in the user's cache, one folder for each data folder, and none among the
// player's files. A note longer than any start makes is not one of ours.
TEST_F(AssetsTest, TheNotesOfAStartLieInTheCacheForItsDataFolderAndAnOverlongOneIsPassedOver) {
  WriteContent("resources/Early.yaml", "{$type: Dish, price: 3}");
  const ContentFile early = *Use<Assets>().FindFile("resources", "Early");
  Load<Dish>("Early");
  // This writes the note of the start, and the noting from here to Keep writes that of the first
  // place, so both files exist for the checks below.
  Use<ContentListedAhead>().StartIsReady();
  Use<StartUpReads>().BeginNoting();
  Load<Dish>("Early");
  Use<StartUpReads>().Keep();
  const std::filesystem::path notes = StartNotesFolder();
  EXPECT_EQ(notes.parent_path(), UserCacheFolder() / "starts");
  for (const char* name : {"start_up.reads", "first_place.reads"}) {
    EXPECT_TRUE(std::filesystem::exists(notes / name)) << name;
    EXPECT_FALSE(NameExists(DataFolder() / name)) << name;
  }
  // Those that an earlier build kept there go, and nothing else.
  for (const char* name : {"start_up.reads", "first_place.draws", "first_place.drawn"}) {
    WriteFileAtomically(DataFolder() / name, "an old note");
  }
  ForgetNotesInTheDataFolder();
  EXPECT_FALSE(NameExists(DataFolder() / "start_up.reads") || NameExists(DataFolder() / "first_place.draws"));
  EXPECT_TRUE(NameExists(DataFolder() / "first_place.drawn"));

  // The same folder by another name reads the same notes; another folder has its own.
  const std::filesystem::path folder = DataFolder();
  // Save_0/.. leads back to the same folder. Save_0 has to exist for the system to follow that
  // path.
  options.dataFolder = folder / "Save_0" / "..";
  std::filesystem::create_directories(options.dataFolder);
  Restart();
  EXPECT_EQ(StartNotesFolder(), notes);
  Use<ContentListedAhead>().FinishParsing();
  EXPECT_TRUE(Use<ContentListedAhead>().TakeParsed(early));
  options.dataFolder = folder / "Save_0";
  Restart();
  EXPECT_NE(StartNotesFolder(), notes);
  // Takes effect at the next restart, which then looks for the note that is made too long below.
  options.dataFolder = folder;

  std::string overlong = ReadFile(notes / "start_up.reads");
  // The padding is empty lines up to 1,048,576 bytes, and the good line still stands at the front.
  // Length alone is thus what makes the note be passed over.
  overlong.resize(std::size_t{1} << 20, '\n');
  WriteFileAtomically(notes / "start_up.reads", overlong);
  Restart();
  Use<ContentListedAhead>().FinishParsing();
  EXPECT_FALSE(Use<ContentListedAhead>().TakeParsed(early));
}

TEST_F(AssetsTest, AMissingAssetOrTermNamesItsLineEveryTime) {
  WriteContent("resources/A.yaml", "$type: Dish\nside: Nowhere");
  WriteContent("resources/B.yaml", "$type: Dish\n\ntitle: No/Such");
  // The second round shows that a failed load leaves nothing behind that would make the next one
  // succeed or fail in other words. The line numbers are those of the field at fault, with the
  // blank line in B counted.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(FailureOf([] { Load<Dish>("A"); }), "resources/A.yaml:2: there is no Dish at \"Nowhere\"");
    EXPECT_EQ(FailureOf([] { Load<Dish>("B"); }), "resources/B.yaml:3: there is no term \"No/Such\"");
  }
}

TEST_F(AssetsTest, ReleasingAnAsynchronousLoadFreesTheAsset) {
  WriteContent("resources/Pie.yaml", "$type: Dish");
  AssetLoad load = AssetLoad::ByAddress("Pie", TypeOf<Dish>());
  // The result is null until the load is done.
  EXPECT_FALSE(load.Result<Dish>());
  Await(load.Done());
  // A weak pointer, as a shared one held here would keep the asset alive past the release.
  const std::weak_ptr<Dish> pie = load.Result<Dish>();
  EXPECT_FALSE(pie.expired());
  load.Release();
  EXPECT_TRUE(pie.expired());
}

TEST_F(AssetsTest, PreferencesSurviveARestartAndADamagedFileIsSetAside) {
  // JSON has no number for infinity, so this value needs a form of its own in the file.
  Use<Preferences>().SetFloat("Volume", -std::numeric_limits<float>::infinity());
  // A stored 0 must be told apart from a missing value, for which the read below would give 2.
  Use<Preferences>().SetInt("Quality", 0);
  Restart();
  EXPECT_EQ(Use<Preferences>().GetFloat("Volume"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(Use<Preferences>().GetInt("Quality", 2), 0);

  // A second damaged file keeps the first one set aside.
  for (const std::string damage : {"{\"Quality\":", "null"}) {
    WriteFileAtomically(DataFolder() / "preferences.json", damage);
    Restart();
    EXPECT_EQ(Use<Preferences>().GetInt("Quality", 2), 2);
    Use<Preferences>().SetInt("Quality", 1);
  }
  EXPECT_EQ(ReadFile(DataFolder() / "preferences.json.corrupt"), "{\"Quality\":");
  // The first name was taken, so the second file got the ending twice.
  EXPECT_EQ(ReadFile(DataFolder() / "preferences.json.corrupt.corrupt"), "null");
}

TEST_F(AssetsTest, TheChosenLanguageIsRememberedAndFallsBackToEnglish) {
  // The two files also cover both ways to write a term, nested or as a path with slashes.
  WriteContent("locale/en/test.yaml", "Test: {Hello: Hello, Bye: Bye, Blank: \"\"}");
  WriteContent("locale/xx/test.yaml", "{Test/Hello: Salut, Language/DecimalSeparator: \",\"}");
  int changes = 0;
  Use<Localization>().LanguageChanged.Subscribe(&App(), [&] { ++changes; });
  // An unknown language is refused and reports no change, which is why the count below is 1.
  EXPECT_FALSE(Use<Localization>().SetLanguageCode("zz"));
  EXPECT_TRUE(Use<Localization>().SetLanguageCode("xx"));
  EXPECT_EQ(changes, 1);

  Restart();
  // The second language has no Bye, so that word comes from English while Hello does not.
  EXPECT_EQ(Translate("Test/Hello") + Translate("Test/Bye"), "SalutBye");
  EXPECT_EQ(FormatNumber(1.5, "F1", Use<Localization>().GetCulture()), "1,5");
  // A term that is there but empty gives an empty string, and a missing one gives no value.
  EXPECT_EQ(Use<Localization>().Find("Test/Blank"), "");
  EXPECT_EQ(Use<Localization>().Find("Test/Missing"), std::nullopt);
}

TEST_F(AssetsTest, WhatAStartLoadedAfterItsRestTheNextLoadsAheadPassingOverWhatItCannotLoad) {
  WriteContent("resources/Menu/Soups.yaml", "{$type: Dish, assets: {tomato: {price: 3}}}");
  WriteContent("resources/Menu/Leek.yaml", "{$type: Dish, price: 4}");
  WriteContent("resources/Menu/Bread.yaml", "{$type: Dish, price: 1}");
  Load<Dish>("Menu/Bread");
  Use<StartUpReads>().BeginNoting();
  // The load is repeated to put a dish that is asked for twice into the note.
  Load<Dish>("Menu/Soups/tomato");
  Load<Dish>("Menu/Soups/tomato");
  Use<StartUpReads>().Keep();
  // Only the first place of a start is kept.
  Use<StartUpReads>().BeginNoting();
  Load<Dish>("Menu/Leek");
  Use<StartUpReads>().Keep();

  Restart();
  Await(Use<StartUpReads>().LoadKept({}));
  // Rewritten once the loading ahead is over: a price of 3 can then come just from before this
  // point, and the tens from a load made after it.
  WriteContent("resources/Menu/Soups.yaml", "{$type: Dish, assets: {tomato: {price: 30}}}");
  WriteContent("resources/Menu/Leek.yaml", "{$type: Dish, price: 40}");
  WriteContent("resources/Menu/Bread.yaml", "{$type: Dish, price: 10}");
  EXPECT_EQ(Load<Dish>("Menu/Soups/tomato")->price, 3) << "loaded ahead, from the file as it was";
  EXPECT_EQ(Load<Dish>("Menu/Bread")->price, 10) << "loaded before the note began";
  EXPECT_EQ(Load<Dish>("Menu/Leek")->price, 40) << "loaded after the first place stood";

  // A damaged line, a kind unknown, a path that names nothing and a broken file: what can be loaded is.
  WriteContent("resources/Menu/Broken.yaml", "{$type: Dish, price: [}");
  // The one good line comes last, so it is reached only if each of the bad ones before it is
  // passed over.
  WriteFileAtomically(StartNotesFolder() / "first_place.reads",
                      "\x01\xFF\nshelf\tMenu/Bread\nasset\tMenu/Nothing\nasset\tMenu/Broken\nasset\tMenu/Bread\n");
  Restart();
  WriteContent("resources/Menu/Broken.yaml", "{$type: Dish, price: [}");
  Await(Use<StartUpReads>().LoadKept({}));
  WriteContent("resources/Menu/Bread.yaml", "{$type: Dish, price: 100}");
  // The file says 100 by now, so 10 shows that the dish was loaded ahead in spite of the lines
  // before it.
  EXPECT_EQ(Load<Dish>("Menu/Bread")->price, 10);
  EXPECT_THROW(Load<Dish>("Menu/Broken"), Error) << "its own load still says what is wrong with it";
}

}  // namespace
}  // namespace hg
