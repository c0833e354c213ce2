/*
 * Round-trips small records through the reflection layer: the types at the top describe their
 * fields to the registry, and the tests turn them into JSON text, read text back and compare
 * records, text or error messages. Saves are read leniently, with former names, migrated members
 * and unknown ones accepted, while YAML content is read strictly and names the line at fault. The
 * same text is also read by two routes, in place from the parser and through a tree, which must
 * agree. The sample types carry defaults other than zero, so a field that was left out can be told
 * from one that was read.
 */
#include "engine/reflect/json.h"

#include <cstring>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace hg {
namespace {

// Left is the zero value, so a Deal with the default foot saves no Foot member. In JSON both the
// name and the number are read: "Right" and 1 give the same foot.
enum class Foot { Left, Right };
HG_ENUM(Foot, Left, Right)

struct Clause {
  static void Describe(Type<Clause>& type) { type.Namespace("Deal").Field("Years", &Clause::years); }
  // Makes Clause polymorphic, which the dynamic casts in the tests need to get from a Clause back
  // to the derived type.
  virtual ~Clause() = default;
  int years = 2;
};
HG_REGISTER(Clause)

struct BonusClause : Clause {
  static void Describe(Type<BonusClause>& type) {
    type.Namespace("Deal").Field("Amount", &BonusClause::amount);
    // Runs on the written members before the fields are read, so an old record's Sum of 5 is found
    // as Amount by the ordinary field reading. A record without Sum passes through unchanged.
    type.BeforeRead([](BonusClause&, Value& written) {
      if (const Value* old = written.Find("Sum")) {
        // The right side of an assignment is evaluated first, so the copy is taken before the
        // subscript can add a member and disturb what old points to.
        written["Amount"] = Value(*old);
      }
    });
  }
  float amount = 0;
};
HG_REGISTER(BonusClause, Clause)

// Names a field of its base again, as an older record's shape sometimes does.
struct RenewedClause : Clause {
  // Years here leads to renewed and hides the base's field of that name: reading "Years":3 sets
  // renewed to 3 and leaves years at its default of 2.
  static void Describe(Type<RenewedClause>& type) { type.Namespace("Deal").Field("Years", &RenewedClause::renewed); }
  int renewed = 0;
};
HG_REGISTER(RenewedClause, Clause)
HG_FORMER_NAME(RenewedClause, "Deal.ExtendedClause")

struct Stranger {
  // The type is registered without a base, so a clause list that names it must be refused, and
  // refused before an object is made.
  Stranger() { ADD_FAILURE() << "A file made an object that no field asked for."; }
};
HG_REGISTER(Stranger)

struct Deal {
  static void Describe(Type<Deal>& type) {
    type.Field("Name", &Deal::name).Field("Foot", &Deal::foot).Field("Signed", &Deal::signedOn);
    type.Field("Clauses", &Deal::clauses).Field("Goals", &Deal::goals).Field("Notes", &Deal::notes);
    // ZeroKept applies to the field named just before it. Shirt starts at 7, so a zero that was
    // left out would come back as 7; this one must be written.
    type.Field("Shirt", &Deal::shirt).ZeroKept();
  }
  std::string name = "new";
  Foot foot = Foot::Left;
  DateTime signedOn;
  std::vector<std::shared_ptr<Clause>> clauses;
  // Items stay in the order they were added, not in key order: 9 is saved before 1 when it was put
  // in first.
  OrderedMap<int, float> goals;
  // The optional tells a list with nothing in it from no list at all.
  std::optional<std::vector<std::string>> notes;
  int shirt = 7;
};

// Bounds that hold for each number of a list or a map.
struct Scorecard {
  static void Describe(Type<Scorecard>& type) {
    // Each Within bounds the field named just before it, so the order of the chain matters. Both
    // ends belong to the range.
    type.Field("Marks", &Scorecard::marks).Within(0, 10).Field("Ratings", &Scorecard::ratings).Within(0, 10);
  }
  std::vector<float> marks;
  OrderedMap<std::string, float> ratings;
};

using JsonTest = EngineTest;

TEST_F(JsonTest, SavesAreTaggedAndLeaveOutEveryZeroButTheKeptOnes) {
  const auto bonus = std::make_shared<BonusClause>();
  bonus->years = 0;
  // Foot and Signed are not named here and keep their defaults, so neither may appear in the text.
  // The null clause must appear, since leaving it out would shift the places of the items after
  // it.
  Deal deal = {.name = "Zoë \"9\"\n", .clauses = {bonus, nullptr}, .goals = {{9, 6.6f}, {1, 2}}, .shirt = 0};
  const std::string json = ToJson(deal);
  EXPECT_EQ(json, R"({"$type":"Deal, Homegrown","Name":"Zoë \"9\"\n","Clauses":{"$type":"List<Deal.Clause>","$values":)"
                  R"([{"$type":"Deal.BonusClause, Homegrown"},null]},)"
                  R"("Goals":{"$type":"Map<int,float>","9":6.6,"1":2.0},"Shirt":0})");
  // A zero that was left out reads back as the constructor's value.
  const Deal read = FromJson<Deal>(json);
  EXPECT_EQ(read.clauses.at(0)->years, 2);
  EXPECT_EQ(read.shirt, 0);
  // Years of 0 would not survive the round trip: it is left out, comes back as 2 and is then
  // written. With 3 the second text can equal the first.
  bonus->years = 3;
  EXPECT_EQ(ToJson(FromJson<Deal>(ToJson(deal))), ToJson(deal));

  deal.notes.emplace();
  // The text is read back from either style but compared in the default one, so the check is on
  // the record and not on the style.
  for (const JsonStyle style : {JsonStyle::Tagged, JsonStyle::Plain}) {
    EXPECT_EQ(ToJson(FromJson<Deal>(ToJson(deal, style))), ToJson(deal));
  }
  // No number read may be NaN or infinite, though the writer can tell of one.
  for (const float number : {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    // The key is new on the first pass and overwritten on the second, so the map holds a single
    // bad number each time and the place reported is Goals.2.
    deal.goals[2] = number;
    EXPECT_TRUE(ContainsText(FailureOf([&] { FromJson<Deal>(ToJson(deal)); }), "(at Goals.2)"));
  }
  // A float ends near 3.4e38. The text is a sound JSON number that a double could hold, so the
  // refusal has to come from the conversion to float.
  EXPECT_TRUE(ContainsText(FailureOf([] { FromJson<float>("1e39"); }), "not a number that a float can hold"));
}

TEST_F(JsonTest, ARenamedTypeIsReadUnderItsFormerNameAndWrittenUnderItsOwn) {
  const Deal read = FromJson<Deal>(R"({"Clauses":[{"$type":"Deal.ExtendedClause, Homegrown","Years":4}]})");
  ASSERT_EQ(read.clauses.size(), 1u);
  EXPECT_EQ(std::dynamic_pointer_cast<RenewedClause>(read.clauses[0])->renewed, 4);
  // Types are compared by address: a former name leads to the same TypeInfo object, not to a
  // second one.
  EXPECT_EQ(TypeInfo::Find("Deal.ExtendedClause"), &TypeOf<RenewedClause>());
  EXPECT_TRUE(ContainsText(ToJson(read), "Deal.RenewedClause, Homegrown"));
}

TEST_F(JsonTest, TextIsWrittenWholeAndBrokenUtf8IsMended) {
  // The broken cases are a three-byte character cut after two bytes, a continuation byte with no
  // lead, and four bytes that would encode 0x110000, just past the last code point 0x10FFFF. Each
  // gives a single replacement character for the whole faulty run, and the text after it is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"Zoë ⚽🍕", "Zoë ⚽🍕"},
      {"seven \"8\" \\", R"(seven \"8\" \\)"},
      {"tab\there", R"(tab\u0009here)"},
      {"a\xE2\x9A", "a\uFFFD"},
      {"\x80z", "\uFFFDz"},
      {"\xF4\x90\x80\x80", "\uFFFD"},
      // An overlong form is written in its shortest.
      {"\xC0\xAF", "/"},
  };
  for (const auto& [text, written] : cases) {
    SCOPED_TRACE(written);
    EXPECT_EQ(ToJson(text), "\"" + written + "\"");
  }
}

TEST_F(JsonTest, OldFilesAreMigratedAndUnknownMembersIgnored) {
  // Gone matches no field and is passed over. The clause is found by its bare name without the
  // namespace, and the list may be a plain array without the $type and $values wrapping.
  const Deal deal = FromJson<Deal>(R"({"Gone":1,"Foot":"Right","Clauses":[{"$type":"BonusClause","Sum":5}]})");
  EXPECT_EQ(deal.name, "new");
  EXPECT_EQ(deal.foot, Foot::Right);
  EXPECT_EQ(dynamic_cast<BonusClause&>(*deal.clauses.at(0)).amount, 5);
}

TEST_F(JsonTest, AMapsKeysReadAsNumbersAndARepeatedKeyKeepsItsLastItem) {
  const Deal deal = FromJson<Deal>(R"({"Goals":{"$type":"Map<int,float>","007":1,"-3":2,"9":3,"123456789":5,"9":4}})");
  const std::vector<std::pair<int, float>> goals(deal.goals.begin(), deal.goals.end());
  // The second 9 replaces the item but keeps the first one's place, so {9, 4} stands before the
  // key that was written between the two. The key "007" is read as decimal 7.
  EXPECT_EQ(goals, (std::vector<std::pair<int, float>>{{7, 1}, {-3, 2}, {9, 4}, {123456789, 5}}));
  EXPECT_EQ(*deal.goals.Find(9), 4);
}

TEST_F(JsonTest, MembersFindTheirFieldsInAnyOrderAndARepeatedNameIsTheDerivedTypes) {
  // Amount belongs to the derived type and Years to its base, yet Amount comes first here, so
  // reading may not rely on the order in which the fields were described.
  const Deal deal = FromJson<Deal>(
      R"({"Clauses":[{"$type":"BonusClause","Amount":5,"Years":4},{"$type":"RenewedClause","Years":3}],"Name":"x"})");
  EXPECT_EQ(deal.name, "x");
  const auto& bonus = dynamic_cast<BonusClause&>(*deal.clauses.at(0));
  EXPECT_EQ(bonus.years, 4);
  EXPECT_EQ(bonus.amount, 5);
  const auto& renewed = dynamic_cast<RenewedClause&>(*deal.clauses.at(1));
  EXPECT_EQ(renewed.renewed, 3);
  EXPECT_EQ(renewed.years, 2);
}

TEST_F(JsonTest, BadJsonNamesTheFileAndThePlace) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "deal.json:1:1:"},
      {"{\"Name\":\n \"cut", "deal.json:2:6:"},
      {R"({"Name": nope})", "deal.json:1:10:"},
      {std::string(5000, '[') + std::string(5000, ']'), "deal.json:1:129:"},
      {R"({"Clauses":[{"Years":"two"}]})", "deal.json: expected a whole number, found \"two\" (at Clauses.Years)"},
      {R"({"Clauses":[{"Years":3000000000}]})", "lies outside"},
      {R"({"Clauses":[{"$type":"Nobody"}]})", "there is no type \"Nobody\""},
      {R"({"Clauses":[{"$type":"Stranger"}]})", "a Stranger is not registered as a Clause"},
      {R"({"Signed":"2025-13-01"})", "is not a date (at Signed)"},
      {R"({"Goals":{"x":1}})", "expected a whole number, found \"x\""},
      {R"({"Goals":{"9999999999":1}})", "lies outside"}};
  for (const auto& [text, message] : cases) {
    const std::string failure = FailureOf([&] { FromJson<Deal>(text, "deal.json"); });
    EXPECT_TRUE(ContainsText(failure, message)) << failure;
  }
  // The bound is checked for the items of a bare array, a tagged list and a tagged map alike, and
  // the place names the field, not the item.
  const std::pair<const char*, const char*> outOfBounds[] = {
      {R"({"Marks":[1,11]})", "11 lies outside 0..10 (at Marks)"},
      {R"({"Marks":{"$type":"List<float>","$values":[-1]}})", "-1 lies outside 0..10 (at Marks)"},
      {R"({"Ratings":{"$type":"Map<string,float>","pace":4,"vision":-50}})", "-50 lies outside 0..10 (at Ratings)"}};
  for (const auto& [text, message] : outOfBounds) {
    const std::string failure = FailureOf([&] { FromJson<Scorecard>(text, "card.json"); });
    EXPECT_TRUE(ContainsText(failure, message)) << failure;
  }
  // The bounds themselves, 0 and 10, are accepted.
  EXPECT_EQ(FromJson<Scorecard>(R"({"Marks":[0,10],"Ratings":{"pace":4}})").marks.size(), 2);
}

// Saves are read in place from the parser's values; a tree of the same text must give the same record or failure.
TEST_F(JsonTest, ParsedValuesReadAsTheirTreeDoes) {
  const char* texts[] = {
      R"({"$type":"Deal, Homegrown","Name":"Zoë","Foot":1,"Shirt":12,"Signed":"2025-08-03T18:00:00"})",
      R"({"Clauses":{"$type":"List<Deal.Clause>","$values":[{"$type":"Deal.BonusClause, Homegrown","Amount":2.5},null]}})",
      R"({"Goals":{"$type":"Map<int,float>","9":6.6,"1":"NaN"},"Notes":["a","b\n\u00e9"]})",
      R"({"Goals":{"3":1e3,"4":-0.0},"Notes":null,"Clauses":[{"Years":18446744073709551615}]})",
      R"({"Foot":"Right","Shirt":7.0,"Clauses":[{"$type":"BonusClause","Sum":5,"Years":1.5}]})",
      R"({"Name":["not","text"]})",
      R"({"Clauses":{"Years":1}})",
  };
  // One parser serves every text in turn, as a load's roots share one.
  JsonParser parser;
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Turns a record or an error into text, so that both routes can be compared in one line
    // whether the read succeeds or fails. It is generic because the two roots are of different
    // types.
    const auto read = [](const auto& source) {
      try {
        return ToJson(FromValue<Deal>(source));
      } catch (const Error& error) {
        return std::string(error.what());
      }
    };
    const JsonDocument document(text, "deal.json");
    EXPECT_EQ(read(document.Root()), read(ParseJson(text, "deal.json")));
    // A file's text, with the room that ReadFile leaves, is read where it lies.
    std::string file;
    file.reserve(std::strlen(text) + kReadAheadBytes);
    // The text fits the reserved capacity, so assigning it does not reallocate and the spare bytes
    // stay behind its end.
    file = text;
    const JsonDocument inPlace(file, "deal.json");
    EXPECT_EQ(read(inPlace.Root()), read(ParseJson(text, "deal.json")));
    const JsonDocument shared(file, "deal.json", parser);
    EXPECT_EQ(read(shared.Root()), read(ParseJson(text, "deal.json")));
  }
  // It serves on after a text that it refused, and a larger text than any before it.
  const std::string cut = R"({"Name":"cu)";
  EXPECT_TRUE(ContainsText(FailureOf([&] { FromJson<Deal>(cut, "deal.json", parser); }), "deal.json:1:"));
  // The doubled braces are fmt's escape for single ones; the middle pair takes the 10,000 letters.
  const std::string longer = fmt::format(R"({{"Name":"{}","Shirt":9}})", std::string(10'000, 'x'));
  const Deal deal = FromJson<Deal>(longer, "deal.json", parser);
  EXPECT_EQ(deal.name.size(), 10'000u);
  EXPECT_EQ(deal.shirt, 9);
}

// Each line's list holds the one above ten times: nine lines would make a billion values.
std::string Laughs() {
  std::string text = "a0: &a0 [x]\n";
  for (int line = 1; line < 9; ++line) {
    text += fmt::format("a{}: &a{} [", line, line);
    for (int copy = 0; copy < 10; ++copy) {
      text += fmt::format("{}*a{}", copy ? ", " : "", line - 1);
    }
    text += "]\n";
  }
  return text + "Notes: [*a8]\n";
}

TEST_F(JsonTest, BadContentNamesTheFileAndTheLine) {
  // Content is held to more than a save: an unknown member, a repeated name and a number in quotes
  // are errors here. A clause's type is given by the key around its fields, not by $type. An alias
  // inside its own anchor must be refused, since expanding it would never end.
  const std::pair<std::string, const char*> cases[] = {
      {"Name: a\nNmae: b", "deal.yaml:2: Deal has no field \"Nmae\""},
      {"Name: a\nName: b", "deal.yaml:2: \"Name\" is written twice"},
      {"\n\nFoot: Middle", "deal.yaml:3: \"Middle\" is not a Foot"},
      {"Clauses:\n  - BonusClause: {Amount: \"5\"}", "deal.yaml:2: expected a number"},
      {"Notes: [a, b", "deal.yaml:1:"},
      {"Notes: &loop [*loop]", "deal.yaml:1: an alias cannot"},
      {"Notes: " + std::string(5000, '['), "deal.yaml:1"},
      {Laughs(), "deal.yaml:7: aliases expand to more than"}};
  for (const auto& [text, message] : cases) {
    const std::string failure =
        FailureOf([&] { FromValue<Deal>(ParseYaml(text, "deal.yaml"), Reader::Source::Content); });
    EXPECT_TRUE(failure.starts_with(message)) << failure;
  }
  EXPECT_EQ(FailureOf([] { ParseYaml("", "empty.yaml").Members(); }), "empty.yaml:1: expected a map, found nothing");
}

}  // namespace
}  // namespace hg
