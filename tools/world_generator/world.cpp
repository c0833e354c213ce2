/*
 * Generates leagues, clubs, coaches and players from the lists and returns them as JSON tables,
 * SVG pictures and name lists. Generate runs one WorldBuilder over the countries: AddCountry walks
 * divisions and ranks, AddClub writes a club with its coach and squad, and Finish wraps the
 * collected records into tables. Each country and each club has a generator of its own, seeded by
 * position. The order of draws is therefore part of the result, and moving one changes whatever is
 * drawn after it.
 */
#include "world.h"

#include <array>
#include <cmath>

#include "crests.h"
#include "engine/base/text.h"
#include "engine/reflect/value.h"

namespace hg::world_generator {
namespace {

// The seeds of all countries and clubs are counted up from this one, so another value gives
// another world.
constexpr std::uint64_t kSeed = 20250731;
constexpr int kSuggestedNames = 120;
// A career begins on the last day of July, so that the first match is only days away.
constexpr int kStartMonth = 8;
constexpr int kBreakWeeks = 2;

// AddCountry gives the first club of a division the strongest value, the last one the weakest, and
// spaces the others evenly between.
struct PowerRange {
  float strongest;
  float weakest;
};
// From the top division down. They overlap, so that a promoted club stands a chance.
constexpr std::array<PowerRange, 3> kDivisionPower = {{{86, 68}, {72, 59}, {63, 52}}};

struct Shirt {
  int number;
  const char* position;
};
// The first eleven make a side by themselves.
constexpr std::array<Shirt, 16> kShirts = {{{1, "Goalkeeper"},
                                            {2, "Defender"},
                                            {3, "Defender"},
                                            {4, "Defender"},
                                            {5, "Defender"},
                                            {6, "Midfielder"},
                                            {7, "Midfielder"},
                                            {8, "Midfielder"},
                                            {9, "Forward"},
                                            {11, "Forward"},
                                            {14, "Midfielder"},
                                            {13, "Goalkeeper"},
                                            {15, "Defender"},
                                            {17, "Midfielder"},
                                            {19, "Forward"},
                                            {21, "Forward"}}};
// One goalkeeper, four defenders, four midfielders and two forwards. They must stay in front in
// kShirts, because AddClub tells starters from substitutes by index.
constexpr int kStartingEleven = 11;

int RoundToTens(double amount) {
  return 10 * RoundToInt(amount / 10);
}

// Every club pays a little more than the first flat's rent. What it adds doubles with every 4.5 points of power, so
// the clubs that sign a newcomer pay hundreds a week and the champions thousands. Much of what a player earns is his
// goals' and his wins' bonuses: a week lived well pays more than one let slide.
Value ContractTerms(float power, Random& random) {
  // At power 50 the exponential is 1 and the salary 340; at 68 it is 16 and 490; at 86 it is 256
  // and 2890.
  const double salary = 330 + 10 * std::exp2((power - 50) / 4.5);
  // Some clubs would rather pay by the week, others up front and by the goal.
  const double caution = random.Range(-1.0f, 1.0f);
  // With a salary of 2890, caution 1 gives a base salary of 2660 and a sign-on fee of 2600, while
  // caution -1 gives 3120 and 870. The match bonus ignores caution: 722.5 is rounded to 720.
  return Value::Map{{"BaseSalary", RoundToTens(salary * (1 - 0.08 * caution))},
                    {"BaseBonus", RoundToTens(salary * (0.4 + 0.1 * caution))},
                    {"SignOnFee", RoundToTens(salary * (0.6 + 0.3 * caution))},
                    {"MatchBonus", RoundToTens(salary * 0.25)},
                    {"ContractLength", 1}};
}

// One record a line keeps the files readable and their differences small.
std::string Table(std::string_view name, std::string_view brackets, const std::vector<std::string>& records) {
  // Doubled braces print as single ones, so "Leagues" with "[]" gives {"Leagues":[ and the
  // records, then ]}. Records must be finished JSON, and with "{}" each must bring its own key.
  return fmt::format("{{\"{}\":{}\n{}\n{}}}\n", name, brackets.front(), Join(records, ",\n"), brackets.back());
}

// Collects finished JSON records as text while countries are added. Call AddCountry once per
// country, then Finish once.
class WorldBuilder {
 public:
  WorldBuilder(const Looks& looks, WorldSize size) : _looks(looks), _size(size) {}

  void AddCountry(const Country& country, std::uint64_t seed) {
    Random random(seed);
    // The towns and the suggested names take the same draws in a world of any size, so the kits
    // shuffled after them come out the same too.
    const std::vector<std::string> towns = country.towns.Words(random);
    AddSuggestedNames(country, random);
    // Dealt in turn, so that no two clubs start in one division in the same colour.
    std::vector<Kit> kits = _looks.kits;
    // Only the copy is shuffled, so the next country starts from the list's own order. Colours
    // stay apart only if there are at least as many kits as clubs in a division, and there must be
    // at least one for the modulo below.
    random.Shuffle(kits);
    // Runs on across divisions: with 16 clubs in each, the second division starts at index 16,
    // whose id ends in -17.
    int club = 0;
    for (int division = 0; division < _size.divisions; ++division) {
      const PowerRange range = kDivisionPower.at(division);
      Value::List teamIds;
      for (int rank = 0; rank < _size.clubs; ++rank, ++club) {
        // Goes from 0 for the first club to 1 for the last, so a division needs at least two
        // clubs. With 16 clubs, rank 5 gives a third, and the top division's 86 to 68 becomes 80.
        const float weakness = static_cast<float>(rank) / static_cast<float>(_size.clubs - 1);
        const float power = Round(Lerp(range.strongest, range.weakest, weakness)) + static_cast<float>(country.power);
        const std::string id = fmt::format("{}-{:02}", country.code, club + 1);
        // A generator for each club keeps it independent of how much the clubs before it have
        // drawn.
        AddClub(country, id, towns.at(club), kits[club % kits.size()], power, Random(seed + club + 1));
        teamIds.emplace_back(id);
      }
      AddLeague(country, division, std::move(teamIds));
    }
  }

  // Moves the world out, which leaves the builder spent.
  World Finish() {
    _world.seeds = {{"football/player.json", Table("Footballers", "[]", _footballers)},
                    {"football/team.json", Table("TeamDictionary", "{}", _teams)},
                    {"football/league.json", Table("Leagues", "[]", _leagues)},
                    {"football/coach.json", Table("CoachList", "[]", _coaches)}};
    return std::move(_world);
  }

 private:
  // Nobody in the list shares a surname, as long as the country has enough of them.
  static std::vector<std::string> People(const Country& country, int count, Random& random) {
    const std::vector<std::string> surnames = country.surnames.Words(random);
    std::vector<std::string> people;
    for (int i = 0; i < count; ++i) {
      // Surnames start over when they run out: with 100 of them, person 100 gets the first one
      // again. First names are drawn freely and may repeat.
      people.push_back(Pick(country.firstNames, random) + " " + surnames.at(i % surnames.size()));
    }
    return people;
  }

  void AddSuggestedNames(const Country& country, Random& random) {
    _world.extras["football/Names/" + country.code + ".txt"] = Join(People(country, kSuggestedNames, random), "\n");
  }

  void AddLeague(const Country& country, int division, Value::List teamIds) {
    const std::string logo = fmt::format("Crests/Division-{}", division + 1);
    // The badge depends on the division alone, so countries share one file per division and each
    // writes the same entry again.
    _world.extras["art/" + logo + ".svg"] = DrawLeagueBadge(_looks, division);
    _leagues.push_back(WriteJson(
        Value::Map{{"Id", fmt::format("{}-L{}", country.code, division + 1)},
                   {"Name", country.divisions.at(division)},
                   {"LogoPath", logo},
                   {"Country", country.code},
                   {"Order", division + 1},
                   {"Teams", std::move(teamIds)},
                   {"Config", Value::Map{{"HalfTimeWeek", kBreakWeeks}, {"MonthOfLeagueStart", kStartMonth}}}}));
  }

  void AddClub(const Country& country, const std::string& id, const std::string& town, const Kit& kit, float power,
               Random random) {
    const std::string name = ReplaceAll(Pick(country.clubs, random), "{}", town);
    const std::string& trim = Pick(kit.trims, random);
    const std::string& third = Pick(_looks.keeperColors, random);
    const std::string logo = "Crests/" + id;
    // Must come before anything that depends on the squad's size, or the crest would differ
    // between a squad of 11 and one of 16.
    _world.extras["art/" + logo + ".svg"] = DrawCrest(_looks, kit.main, trim, random);

    // One person more than the squad: the last becomes the coach, so he shares no surname with his
    // players while surnames suffice.
    const std::vector<std::string> people = People(country, _size.squad + 1, random);
    const std::string coachId = id + "-C";
    _coaches.push_back(WriteJson(Value::Map{{"Id", coachId}, {"Name", people.back()}}));
    Value::Map players;
    for (int i = 0; i < _size.squad; ++i) {
      const Shirt shirt = kShirts.at(i);
      const std::string footballerId = fmt::format("{}-{}", id, shirt.number);
      // The upper bound is exclusive: starters land 3 below to 7 above the club's power,
      // substitutes 12 to 4 below, so no substitute outranks a starter.
      const int overall = RoundToInt(power) + (i < kStartingEleven ? random.Range(-3, 8) : random.Range(-12, -3));
      _footballers.push_back(WriteJson(Value::Map{{"Id", footballerId},
                                                  {"Name", people[i]},
                                                  {"Position", shirt.position},
                                                  {"Overall", overall},
                                                  {"ModelData", Appearance(random)}}));
      players.emplace_back(std::to_string(shirt.number), footballerId);
    }

    const Value uniform = Value::Map{{"Color", Value::List{kit.main, trim, third}}};
    const Value team =
        Value::Map{{"Id", id},
                   {"Name", name},
                   {"LogoPath", logo},
                   {"VisualData", Value::Map{{"Color", kit.main}, {"NumberColor", trim}, {"Uniform", uniform}}},
                   {"StatData", Value::Map{{"OverallPower", power}}},
                   {"Coach", coachId},
                   {"ContractData", ContractTerms(power, random)},
                   {"Players", std::move(players)}};
    // The teams form a JSON object, so each record starts with its id as the key.
    _teams.push_back(WriteJson(id) + ":" + WriteJson(team));
  }

  Value Appearance(Random& random) const {
    constexpr int kNone = 1;
    constexpr float kBaldShare = 0.06f;
    constexpr float kShavenShare = 0.65f;
    // Model 1 means none and real models start at 2: with 5 hair models, the result is 1 for the
    // bald and 2 to 6 for the others. Beards work the same way.
    const int hair = kNone + (random.Value() < kBaldShare ? 0 : random.Range(1, _looks.hairModels + 1));
    const int beard = kNone + (random.Value() < kShavenShare ? 0 : random.Range(1, _looks.beardModels + 1));
    return Value::Map{{"SkinColor", Pick(_looks.skinColors, random)},
                      {"HairColor", Pick(_looks.hairColors, random)},
                      {"HairModel", hair},
                      {"BeardModel", beard}};
  }

  // Not a copy, so the lists must outlive the builder, as they do in Generate.
  const Looks& _looks;
  WorldSize _size;
  World _world;
  std::vector<std::string> _footballers;
  std::vector<std::string> _teams;
  std::vector<std::string> _leagues;
  std::vector<std::string> _coaches;
};

}  // namespace

World Generate(const Lists& lists, WorldSize size) {
  constexpr std::uint64_t kSeedsPerCountry = 1000;
  WorldBuilder builder(lists.looks, size);
  for (std::size_t i = 0; i < size.countries; ++i) {
    // A country uses its seed and one more per club, so up to 999 clubs fit before the next
    // country's seeds. The seed follows the position in the list: a country added at the end
    // leaves the others as they were, one inserted earlier changes those after it.
    builder.AddCountry(lists.countries.at(i), kSeed + i * kSeedsPerCountry);
  }
  return builder.Finish();
}

}  // namespace hg::world_generator
