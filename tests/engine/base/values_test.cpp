/*
 * Checks the engine's value types and helpers against worked examples: text and number formatting,
 * dates, rotations, colours, random ranges, GUIDs, the ordered map and file writing. The tests
 * share no state and lean on edge cases such as ties in rounding, overflow, truncated input and
 * colliding keys. The file tests use the engine fixture for its data folder and put special files
 * in it to force failures that ordinary files would not give.
 */
#include <sys/stat.h>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/guid.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace hg {
namespace {

TEST(TextTest, NumbersFollowTheirPatterns) {
  const std::tuple<float, const char*, const char*> cases[] = {
      {6.6f, "", "6.6"},       {7, "", "7"},          {2.5f, "0.##", "2.5"},         {2.999f, "0.##", "3"},
      {6.65f, "F1", "6.7"},    {-0.04f, "F1", "0.0"}, {1234567, "C0", "$1,234,567"}, {-1200, "C0", "-$1,200"},
      {999.5f, "N0", "1,000"}, {5, "00", "05"},       {0.256f, "P0", "26%"},         {0, "0.#", "0"}};
  // With "0.##" the digits are optional, so 2.999 rounds to 3.00 and prints as "3", while "F1"
  // keeps its one decimal. A negative number that rounds to zero loses its sign: -0.04 gives
  // "0.0".
  for (const auto& [value, pattern, text] : cases) {
    EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
  }
  // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(TextTest, PlaceholdersSurviveStrayBraces) {
  // There is no third argument, so {2} stays as written, as do {x} and the lone braces. The tie
  // 1.25 becomes 1.3, away from zero, unlike RoundToInt. Doubled braces below shrink to one, and
  // an unclosed placeholder is kept.
  EXPECT_EQ(FormatText("{1} {0:F1} { {2} {x} }", 1.25, "a"), "a 1.3 { {2} {x} }");
  EXPECT_EQ(FormatText("{{0}} {0", 1), "{0} {0");
}

TEST(TextTest, WordsCaseAndBrokenUtf8) {
  EXPECT_EQ(SplitWords(R"( say "two \"big\" words" "" )"), (std::vector<std::string>{"say", "two \"big\" words", ""}));
  EXPECT_EQ(ToUpper("çağrı łukasz 1@"), "ÇAĞRI ŁUKASZ 1@");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("é⚽🍕")), "é⚽🍕");
  // The last two bytes begin a three-byte character that never ends; together they become one
  // replacement character.
  EXPECT_EQ(DecodeUtf8("a\xE2\x9A"), U"a\uFFFD");
}

TEST(TextTest, AWholeValueIsNoPartOfALongerWordOrNumber) {
  const std::pair<const char*, bool> lines[] = {
      {"player.stat.money: 1", true},      {"player.stat.money: 1.", true},
      {"player.stat.money: 1 left", true}, {"player.stat.money: 10", false},
      {"player.stat.money: 1.5", false},   {"money: 10 or money: 1", true},  // a later place may hold it whole
  };
  for (const auto& [line, isWhole] : lines) {
    // A full stop ends the number in "1." but continues it in "1.5", so what follows the stop
    // decides.
    EXPECT_EQ(ContainsWholeValue(line, "money: 1"), isWhole) << line;
  }
  EXPECT_FALSE(ContainsWholeValue("Used cons_pizza_big", "Used cons_pizza"));
  EXPECT_FALSE(ContainsWholeValue("unused", "used"));
}

TEST(DateTimeTest, CalendarArithmeticAndText) {
  const DateTime start(2025, 7, 31, 15);
  EXPECT_EQ(start.Ticks(), 638'895'708'000'000'000);
  EXPECT_EQ(start.DayOfWeek(), DayOfWeek::Thursday);
  // Seven months on is February, which has no 31st, so the day is cut to the 28th.
  EXPECT_EQ(start.AddMonths(7), DateTime(2026, 2, 28, 15));
  EXPECT_EQ(start.ToString("ddd dd MMM yyyy 'at' h:mm tt"), "Thu 31 Jul 2025 at 3:00 PM");
  EXPECT_EQ(DateTime::MaxValue().ToIso(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime::Parse("2025-07-31T18:00:00.25+03:00")->ToIso(), "2025-07-31T15:00:00.25Z");
  EXPECT_THROW(DateTime::MinValue().AddDays(-1), Error);
  // In turn: a day the month lacks, an hour past 23, a missing day, a year too large, and trailing
  // text.
  for (const char* text : {"2025-02-30", "2025-07-31T24:00:00", "2025-07", "99999999999-01-01", "2025-07-31x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  for (const TimeSpan span : {TimeSpan(26, 3, 4), -TimeSpan(5), TimeSpan::MinValue(), TimeSpan::MaxValue()}) {
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
  }
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  // Right turns to up about Z, to forward about X, and back to right about Y. The reverse order
  // would end at left.
  EXPECT_LT(glm::distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(Euler(-20, 200, -30)), Vec3(340, 200, 330)), 1e-3f);
  // At a pitch of 90 degrees, Y and Z turn about the same line, so many angles give one rotation.
  // The rotations are compared, not the angles.
  EXPECT_LT(Angle(Euler(ToEuler(Euler(90, 40, 10))), Euler(90, 40, 10)), 0.1f);
  // Looking straight down leaves the usual up direction parallel to the view, where a plain cross
  // product would vanish.
  EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), 1e-5f);
}

TEST(TextTest, ShortTextsDifferWhereverTheyDifferInOneByte) {
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string text(size, 'k');
    EXPECT_TRUE(SameShortText(text, std::string(size, 'k'))) << size;
    EXPECT_FALSE(SameShortText(text, text + "k")) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = text;
      // Upper and lower case differ in a single bit, the smallest difference a byte can have, and
      // it is tried at every position of every length.
      other[at] = 'K';
      EXPECT_FALSE(SameShortText(text, other)) << size << " at " << at;
    }
  }
}

TEST(MathTest, AColourIsReadFromThreeFourSixOrEightHexDigits) {
  const std::pair<const char*, std::optional<Color>> cases[] = {
      {"#F0C", Color{1, 0, 204 / 255.0f, 1}},
      {"f0c8", Color{1, 0, 204 / 255.0f, 136 / 255.0f}},
      {"FF8000", Color{1, 128 / 255.0f, 0, 1}},
      {"#00FF0080", Color{0, 1, 0, 128 / 255.0f}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"FF80", Color{1, 1, 136 / 255.0f, 0}},
      {"FF800", std::nullopt},
      {"GG0000", std::nullopt},
      {"FF00 0", std::nullopt},
      {"00FF00F", std::nullopt},
  };
  // Short forms double each digit, so C is CC, or 204, and 8 is 88, or 136. Four digits include
  // alpha: "FF80" reads as FF, FF, 88, 00. Without alpha digits the colour is opaque.
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    const std::optional<Color> color = Color::Parse(text);
    ASSERT_EQ(color.has_value(), expected.has_value());
    if (color) {
      EXPECT_EQ(color->ToVec4(), expected->ToVec4());
    }
  }
}

TEST(MathTest, AColoursHexDigitsRoundAsRoundToIntDoes) {
  // Every level, the halves between them, and a little beyond either end.
  for (int step = -20; step <= 2 * 255 * 4 + 20; ++step) {
    // Level times 255 is step / 8, so step 4 lies at 0.5 and step 12 at 1.5, which round to 0 and
    // 2.
    const float level = static_cast<float>(step) / (2 * 255 * 4);
    const int expected = RoundToInt(Clamp01(level) * 255);
    const Color color{level, 0, 1};
    char room[8];
    EXPECT_EQ(color.HexDigits(room), fmt::format("{:02X}00FF", expected)) << level;
  }
}

TEST(RandomTest, IntegerRangesExcludeTheirTop) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.Range(-1, 2));
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its bottom instead of failing.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(RandomTest, AFloatRangeReachesItsTopButNeverPassesIt) {
  // The 21st number of this seed is the largest there is, where rounding would carry the sum past the top.
  Random random(70656);
  // Uses up twenty numbers so that Range below draws the 21st.
  for (int i = 0; i < 20; ++i) {
    random.Next();
  }
  EXPECT_EQ(random.Range(-9.5f, 0.8f), 0.8f);
}

TEST(GuidTest, TheFirstGroupsAreLittleEndian) {
  const std::optional<Guid> guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
  // The group 00112233 is stored as 33 22 11 00, whereas the last eight bytes keep their written
  // order. ToString has to undo the swap.
  EXPECT_EQ(guid->bytes[0], 0x33);
  EXPECT_EQ(guid->bytes[8], 0x88);
  EXPECT_EQ(guid->ToString(), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(OrderedMapTest, KeepsItsOrderAndItsIndexThroughAnErase) {
  OrderedMap<std::string, int> map = {{"z", 1}, {"a", 2}, {"m", 3}};
  // Erasing the first entry moves the others forward, so a lookup of "m" fails if the index keeps
  // old positions.
  map.erase("z");
  map["b"] = 4;
  EXPECT_EQ(map.begin()->first, "a");
  EXPECT_EQ(map.at("m"), 3);
  EXPECT_EQ(std::prev(map.end())->first, "b");
}

// Keys a table's size apart share a slot, and the table grows and is rebuilt by an erase while they are in it.
TEST(OrderedMapTest, KeysThatShareASlotAreFoundThroughGrowthAndErasure) {
  OrderedMap<int, int> map;
  for (int key = 0; key < 200; key += 8) {
    map[key] = key + 1;
  }
  // The key is present, so nothing is stored; the loop below still finds 65 under 64.
  EXPECT_FALSE(map.TryAdd(64, 0));
  map.erase(0);
  map.erase(96);
  // An erased key that returns goes to the end, not to its old place. The 25 keys less two, plus
  // this one, leave 24.
  EXPECT_TRUE(map.TryAdd(96, 7));
  std::vector<int> order;
  for (const auto& [key, item] : map) {
    order.push_back(key);
    EXPECT_EQ(map.at(key), key == 96 ? 7 : key + 1) << key;
  }
  EXPECT_EQ(order.front(), 8);
  EXPECT_EQ(order.back(), 96);
  EXPECT_EQ(map.size(), 24u);
  EXPECT_FALSE(map.contains(0) || map.contains(4) || map.contains(200));
  OrderedMap<int, int> copy = map;
  copy.clear();
  EXPECT_EQ(copy.Find(8), nullptr);
  EXPECT_EQ(*map.Find(8), 9);
}

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndItsBackup) {
  const auto file = DataFolder() / "career/save.json";
  const auto backup = DataFolder() / "career/save_backup.json";
  WriteFileAtomically(file, "first", backup);
  WriteFileAtomically(file, "second", backup);
  // Writing to /dev/full fails for lack of space, and the link sends the temporary file there. The
  // backup must still read "first": had it been replaced before the new text was written, it would
  // read "second".
  std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");

  EXPECT_THROW(WriteFileAtomically(file, "third", backup), Error);
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_EQ(ReadFile(backup), "first");
}

TEST_F(FilesTest, ACopyKeptAgainUnderTheSameNameLeavesNothingBehind) {
  const auto file = DataFolder() / "save.json";
  const auto copy = DataFolder() / "save_backup.json";
  WriteFileAtomically(file, "text");
  KeepCopy(file, copy);
  // POSIX rename does nothing when both names are links to the same file, so a copy made by link
  // and rename could leave its temporary name behind this second time.
  KeepCopy(file, copy);
  EXPECT_EQ(ReadFile(copy), "text");
  EXPECT_FALSE(std::filesystem::exists(copy.string() + ".tmp"));
}

TEST_F(FilesTest, OnlyARegularFileWithinItsBoundIsRead) {
  const auto folder = DataFolder();
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink("/dev/zero", folder / "endless.json");
  ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "loop.json", folder / "loop.json");
  WriteFileAtomically(folder / "large.json", std::string(100, 'x'));
  // The device never ends, and opening a pipe without a writer can block, so both must be refused
  // by kind. The empty name stands for the folder itself.
  const std::pair<std::string, std::string> cases[] = {
      {"endless.json", "is not a regular file"},
      {"pipe.json", "is not a regular file"},
      {"loop.json", "symbolic links"},
      {"", "is not a regular file"},
      {"large.json", "larger than the 99 bytes"},
  };
  for (const auto& [name, told] : cases) {
    SCOPED_TRACE(name);
    const std::string failure = FailureOf([&] { ReadFile(folder / name, 99); });
    EXPECT_TRUE(ContainsText(failure, told)) << failure;
  }
  // The bound is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
  EXPECT_EQ(ReadFile(folder / "large.json", 100).size(), 100u);
  // A link that loops is moved aside as it is.
  SetAside(folder / "loop.json");
  // The moved link still points to loop.json, which is now gone, so a check that followed links
  // would find nothing here.
  EXPECT_TRUE(NameExists(folder / "loop.json.corrupt"));
  EXPECT_FALSE(NameExists(folder / "loop.json"));
}

}  // namespace
}  // namespace hg
