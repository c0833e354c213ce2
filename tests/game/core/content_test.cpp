// The shipped content as a whole: every id that one file gives for a thing of another points at something.

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using ContentTest = EngineTest;

// Loading a file checks the ids it gives for the others' things: the townspeople their names in every country, the
// quests their people, items, places, signals and screens, the drills their scenes and scores.
TEST_F(ContentTest, EveryShippedIdThatPointsIntoAnotherFileFindsItsThing) {
  // Counts what was loaded, so that a search which finds no files, or next to none, cannot pass
  // for success.
  std::size_t loaded = 0;
  for (const ContentFile* file : Use<Assets>().Files("resources")) {
    if (file->extension != ".yaml") {
      continue;
    }
    SCOPED_TRACE(file->DisplayName());
    // A failure is caught and compared for each file, so one bad file is reported under its name
    // and the rest are still loaded.
    EXPECT_EQ(FailureOf([&] { loaded += Use<Assets>().LoadFile(*file).size(); }), "");
  }
  EXPECT_GT(loaded, 100u);
}

TEST_F(ContentTest, ATownspersonWithoutANameForALeaguesCountryIsRefusedWhereHeIsWritten) {
  const ContentFile* library = Use<Assets>().FindFile("resources", "NPC Data Library");
  ASSERT_TRUE(library);
  std::string text = library->ReadBytes();
  // The line break belongs to the search text, so a longer name that merely begins with Neighbour
  // does not match.
  const std::string neighbour = "    Name: Neighbour\n";
  // Must hold before the replacement below, which would throw if it were given npos as its
  // position.
  ASSERT_NE(text.find(neighbour), std::string::npos);
  text.replace(text.find(neighbour), neighbour.size(), "    Name: GymTrainer\n");
  WriteContent("resources/NPC Data Library.yaml", text);
  const std::string failure = FailureOf([] { Load<Asset>("NPC Data Library"); });
  // The colon after the file name shows that the message goes on to give a position in that file.
  EXPECT_NE(failure.find("NPC Data Library.yaml:"), std::string::npos) << failure;
  EXPECT_NE(failure.find("\"Names/GymTrainer/TR\""), std::string::npos) << failure;
}

TEST_F(ContentTest, AQuestTaskThatShowsOrHidesAScreenByAnIdThatNoScreenHasIsRefusedWhereItIsWritten) {
  // The second id is the first without its last two letters. Both files are otherwise alike, so
  // only a lookup among the known screens can tell them apart.
  const std::pair<const char*, bool> cases[] = {{"OrderMenuUI", true}, {"OrderMenu", false}};
  for (const auto& [screen, known] : cases) {
    SCOPED_TRACE(screen);
    // Each case has a file of its own, so neither load can meet the content of the other.
    const std::string file = fmt::format("Quests/Notes{}", screen);
    WriteContent(
        "resources/" + file + ".yaml",
        fmt::format("$type: StateGraph\nstates:\n  open:\n    actions: [ShowUITask: {0}, HideUITask: {0}]\n", screen));
    const std::string failure = FailureOf([&file] { Load<Asset>(file); });
    if (known) {
      EXPECT_EQ(failure, "");
    } else {
      // The actions stand on the fourth line of the text written above, after $type, states and
      // open.
      EXPECT_NE(failure.find(file + ".yaml:4:"), std::string::npos) << failure;
      EXPECT_NE(failure.find("there is no screen \"OrderMenu\""), std::string::npos) << failure;
    }
  }
}

// In the unlisted case the vendor sells a cactus while the slot takes only the rubber plant. In
// the virtual case the banana is on both lists but has no World form, so being listed is not
// enough.
TEST_F(ContentTest, ADecorationSlotWhoseVendorSellsAPieceItCannotPlaceIsRefusedWhereItIsWritten) {
  // An empty failure means that the slot must load; otherwise it is a part of the expected
  // message.
  const struct {
    const char* name;
    const char* vendor;
    const char* placeable;
    const char* failure;
  } cases[] = {
      {"placeable", "[deco_plant_rubber]", "deco_plant_rubber", ""},
      {"unlisted", "[deco_plant_rubber, deco_plant_cactus]", "deco_plant_rubber",
       "\"deco_plant_cactus\", which is not among its placeableItems"},
      {"virtual", "[cons_banana]", "cons_banana", "\"cons_banana\", which has no form World"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = fmt::format("decor/slots/test_{}", c.name);
    // Doubled braces come out as single ones, and the vendor text brings its own brackets: the
    // first case gives itemVendor: {items: [deco_plant_rubber]}.
    WriteContent("templates/" + path + ".yaml",
                 fmt::format("name: Slot\nItemPlacementComponent:\n  itemVendor: {{items: {}}}\n"
                             "  placeableItems: [{{itemName: {}}}]\n",
                             c.vendor, c.placeable));
    const std::string failure = FailureOf([&path] { LoadTemplate(path); });
    // The field is a plain char pointer, so it is wrapped to compare its text and not its address.
    if (std::string_view(c.failure).empty()) {
      EXPECT_EQ(failure, "");
    } else {
      EXPECT_NE(failure.find(path + ".yaml:"), std::string::npos) << failure;
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
  }
}

}  // namespace
}  // namespace hg
