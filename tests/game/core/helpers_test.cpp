/*
 * Checks small helpers one area at a time: texts for amounts and times, date steps, goal geometry,
 * saved values, compressed text, reward parties and attachments. Most tests compare fixed inputs
 * with exact results; saved values and compressed text are also written and read back, and input
 * that is damaged or out of range must be refused. Only the attachment test registers a service,
 * because attachments depend on the current career folder.
 */
#include "engine/reflect/json.h"
#include "engine/render/sprite.h"
#include "game/core/data/json_files.h"
#include "game/core/data/save_storage.h"
#include "game/core/helpers/color_difference.h"
#include "game/core/helpers/geometry.h"
#include "game/core/helpers/media.h"
#include "game/core/helpers/serializable_values.h"
#include "game/core/helpers/text_format.h"
#include "game/core/time/time_utilities.h"
#include "game/football/records/relationships.h"
#include "game/world/input/key_text.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, AmountsAndDurationsReadAsPlayersExpect) {
  // The calls run while this table is built. Some rows pin down edges: 999999 rounds to 1000K and
  // does not move up to M, -0.2 rounds to zero and loses its sign, and 26 hours become one day and
  // two hours. A pair of bars is removed with the text between them, while a single bar stays.
  const std::pair<std::string, std::string> cases[] = {
      {ToShortCurrency(1234567), "1.23M"},
      {ToShortCurrency(999999), "1000K"},
      {ToShortCurrency(-2500), "-2500"},
      {ToShortCurrency(2e18), "2bb"},
      {ToLongCurrency(3e9), "3 billion"},
      {MoneyText(1234567.4), "$1,234,567"},
      {MoneyText(-40), "-$40"},
      {MoneyText(-0.2), "$0"},
      {ToCurrency(ToShortCurrency(5410)), "$5.41K"},
      {NumberExtensions::Format(999.5), "1000"},
      {NumberExtensions::Format(1260), "1.3K"},
      {NumberExtensions::Format(-1500), "-1.5K"},
      {NumberExtensions::Format(5e12), "5000B"},
      {NumberExtensions::Format(std::numeric_limits<float>::max()), "∞"},
      {ToCamelCase("left shift LMB"), "LeftShiftLMB"},
      {ColorToHex({0, 1, 0.5f}), "#00FF80"},
      {CustomFormat("a|malformed|b {0}|", {"c"}), "ab c|"},
      {GetDigitalTimeTextWithDays(TimeSpan(26, 3, 4)), "01:02:03:04"},
      {GetDigitalTimeTextMinutes(75, -5), "75:-5"},
      {FormatTimeSpan(TimeSpan(27, 0, 0)), "1d 3h 1m"},
      {FormatRealTime(DateTime(2025, 7, 31, 15, 0, 9).AsUtc()), "31 Jul 2025 15:00"},
      {FormatRealTime(DateTime::MinValue()), ""},
  };
  for (const auto& [actual, expected] : cases) {
    EXPECT_EQ(actual, expected);
  }
  // Four edits when counted in characters: k to s, e to i, n to ñ, and an added g. Counted in
  // UTF-8 bytes it would be five, since ñ takes two.
  EXPECT_EQ(LevenshteinDistance("kitten", "sittiñg"), 4);
  EXPECT_NEAR(DeltaE(Color::Black(), Color::White()), 100, 0.01f);
}

TEST_F(HelpersTest, DatesAdvanceByUnit) {
  const DateTime saturday(2025, 8, 2, 15);
  // The fraction is dropped, so 1.9 moves one month, and 31 January becomes the last day of a leap
  // February. In the same way -0.5 years moves nothing.
  EXPECT_EQ(AddTime({2024, 1, 31}, 1.9f, TimeChangeTypes::Month), DateTime(2024, 2, 29));
  EXPECT_EQ(AddTime(saturday, -0.5f, TimeChangeTypes::Year), saturday);
  // Weeks start on Sunday at midnight. From Saturday that is the next day, while a Sunday gives
  // the following Sunday, never itself.
  EXPECT_EQ(StartOfNextWeek(saturday), DateTime(2025, 8, 3));
  EXPECT_EQ(StartOfNextWeek({2025, 8, 3, 10}), DateTime(2025, 8, 10));
  EXPECT_EQ(FailureOf([&] { NextDayAtHour(saturday, 24); }), "Hour must be between 0 and 23.");
}

TEST_F(HelpersTest, AShotIsJudgedAgainstTheGoalFrame) {
  using namespace MathUtilities;
  // The frame is 6 wide and 2 high and stands at z = 60.
  const std::array<Vec3, 4> frame = {{{-3, 0, 60}, {3, 0, 60}, {3, 2, 60}, {-3, 2, 60}}};
  // The points are start, control and end. Here z is 40 + 20t + 2t², which reaches 60 at t of
  // about 0.92, near x 1.46 and y 1.30, inside the frame.
  const Vec3 crossing = FindBezierIntersectionWithPlane({0, 0, 40}, {4, 3, 50}, {1, 1, 62}, 60, 0.001f);
  EXPECT_NEAR(crossing.z, 60, 0.02f);
  EXPECT_TRUE(IsInsidePolygon(frame, 4, crossing));
  // Depth is ignored: a point 50 in front of the frame still counts as inside.
  EXPECT_TRUE(IsInsidePolygon(frame, 4, {0, 1, 10}));
  EXPECT_FALSE(IsInsidePolygon(frame, 4, {-4, 1, 60}));
  // The answer lies on the outline even for a point inside. The top edge is 0.5 away, the bottom
  // 1.5 and the sides 3.
  EXPECT_EQ(ClosestPointOnPolygon(frame, {0, 1.5f, 60}), Vec3(0, 2, 60));
  EXPECT_EQ(GetIntersectionWithPlane({{0, 1, 0}, kForward}, {kForward, -60}), Vec3(0, 1, 60));
  // A ray that points away from the plane gives the zero vector, so callers must read that as no
  // hit.
  EXPECT_EQ(GetIntersectionWithPlane({{0, 1, 0}, -kForward}, {kForward, -60}), Vec3(0));
}

TEST_F(HelpersTest, SavedValuesComeBack) {
  const SerializableGuid guid(*Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
  // The text is four 32-bit numbers, each read low byte first from the Guid's layout in memory. So
  // 4455-6677 appears as 66774455, and 8899 with aabb as BBAA9988.
  EXPECT_EQ(guid.ToHexString(), "0011223366774455BBAA9988FFEEDDCC");
  EXPECT_EQ(SerializableGuid::FromHexString(guid.ToHexString()), guid);
  EXPECT_EQ(FromJson<SerializableGuid>(ToJson(guid)), guid);

  const UDateTime date = DateTime(2025, 7, 31, 15);
  EXPECT_EQ(ToJson(date, JsonStyle::Plain), R"({"DateTime":"2025-07-31T15:00:00"})");
  EXPECT_EQ(FromJson<UDateTime>(ToJson(date)), date);
  // Alpha is not saved, so a colour reads back fully opaque.
  EXPECT_EQ(ToJson(HexColor({1, 0, 0, 0.5f})), R"("FF0000")");
  // Entries that are no colour are dropped and do not fail the list: 12 and zz vanish, while the
  // short F00 is widened to FF0000.
  const auto colors = FromJson<std::vector<HexColor>>(R"(["F00",12,"zz","00FF00"])");
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[0].ToHex(true), "FF0000FF");
  EXPECT_EQ(colors[1].ToHex(true), "00FF00FF");

  const std::string saved = ToJson(SerializableType(TypeOf<Sprite>()));
  EXPECT_EQ(FromJson<SerializableType>(saved).GetType(), &TypeOf<Sprite>());
  // A type name that cannot be found gives an empty value, not an error.
  EXPECT_FALSE(FromJson<SerializableType>(R"({"assemblyQualifiedName":"Gone"})"));
}

TEST_F(HelpersTest, CompressedTextComesBackAndDamageIsRefused) {
  for (const std::string& text : {std::string(), std::string("ığü"), std::string(100'000, 'x')}) {
    EXPECT_EQ(JsonCompressor::Decompress(JsonCompressor::Compress(text)), text);
  }
  // A fixed text pins the stored format, because a round trip alone would still pass if both
  // directions changed together.
  EXPECT_EQ(JsonCompressor::Decompress("H4sIAAAAAAAAA6uuBQBDv6ajAgAAAA=="), "{}");
  // Empty input is refused, although an empty text survives the round trip above. The last entry
  // is the beginning of the fixed text, cut off.
  for (const char* damaged : {"", "H4s!", "H4sIAAAAAAAAA6uu"}) {
    EXPECT_NE(FailureOf([&] { JsonCompressor::Decompress(damaged); }), "") << damaged;
  }
}

TEST_F(HelpersTest, EveryPartyOfARewardHasANameAndALogo) {
  using enum FootballRelationshipType;
  // None is left out because it has no logo, as the last check shows.
  for (const FootballRelationshipType party : {Coach, Fan, Team, President, Press, Sponsorship}) {
    SCOPED_TRACE(EnumName(party));
    EXPECT_TRUE(GetSprite(party));
    EXPECT_FALSE(GetTranslation(party).starts_with("Common/"));
  }
  EXPECT_FALSE(GetSprite(None));
}

TEST_F(HelpersTest, AttachmentsStayInsideTheCareersFolder) {
  ServiceLocator::Instance().RegisterService<ISaveLoadManager>(std::make_shared<SaveLoadManager>());
  const Sprite photo(std::make_shared<Texture>(Bitmap(5, 3, Color::White())));
  SaveImageAttachment("Photos", "me", photo);
  // No career folder is set yet, so the save above leaves nothing to load. The same call works
  // once the folder is set.
  EXPECT_FALSE(LoadImageAttachment("Photos", "me"));

  Service<ISaveLoadManager>()->SetCurrentDirectory("Save_0");
  SaveImageAttachment("Photos", "me", photo);
  EXPECT_EQ(LoadImageAttachment("Photos", "me")->Size(), Vec2(5, 3));
  // The name climbs out of the career folder. The refusal is reported as an error for TakeError to
  // collect and is not thrown to the caller.
  SaveVideoAttachment("Clips", "../../escape", "bytes");
  EXPECT_TRUE(TakeError("outside the career's folder"));
}

}  // namespace
}  // namespace hg
