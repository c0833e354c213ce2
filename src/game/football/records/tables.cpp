/*
 * Looks up and updates the records of the football world. Footballers are found through an index
 * built on demand, teams through their dictionary, and leagues and coaches by scanning a list.
 * Each Require builds on the matching Get and turns its null into an Error. Changes to single
 * standings pass through one clamping method, while match statistics go into two totals side by
 * side.
 */
#include "game/football/records/tables.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "game/core/helpers/random_picks.h"

namespace hg {
namespace {

// The middle of the scale, where the club's own parties start; press and sponsors start at 0
// instead.
constexpr float kNeutralRelationship = 50;
constexpr float kBestRelationship = 100;

// Scans from the front, so the first of two records with the same id wins. Each record passed over
// is dereferenced for its Id, which is why the lists must hold no nulls.
template <class Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& records, const std::string& id) {
  const auto found = std::ranges::find(records, id, &Record::Id);
  return found == records.end() ? nullptr : *found;
}

// Lets callers of Require use the result without a null check. A null stored under an existing id
// fails in the same way as a missing id.
template <class Record>
std::shared_ptr<Record> Required(std::shared_ptr<Record> record, const char* kind, const std::string& id) {
  if (!record) {
    Fail("There is no {} \"{}\".", kind, id);
  }
  return record;
}

}  // namespace

// A null in a damaged file is dropped on reading, so that nobody else has to look out for one.
void FootballerTable::Describe(Type<FootballerTable>& type) {
  type.Field("Footballers", &FootballerTable::Footballers);
  type.AfterRead([](FootballerTable& table) { std::erase(table.Footballers, nullptr); });
}
HG_REGISTER(FootballerTable, BaseAbstractData)

std::shared_ptr<FootballerData> FootballerTable::Get(const std::string& id) const {
  // Emptiness is the sign that the index is unbuilt, so a lookup made before the list is filled
  // does not spoil later ones. Once built it is not refreshed: a footballer added afterwards would
  // not be found.
  if (_byId.empty()) {
    _byId.reserve(Footballers.size());
    for (const std::shared_ptr<FootballerData>& footballer : Footballers) {
      // The first footballer with a repeated id is kept, as in FindById.
      _byId.try_emplace(footballer->Id, footballer);
    }
  }
  const auto found = _byId.find(id);
  return found == _byId.end() ? nullptr : found->second;
}

void TeamTable::Describe(Type<TeamTable>& type) {
  type.Field("TeamDictionary", &TeamTable::TeamDictionary);
}
HG_REGISTER(TeamTable, BaseAbstractData)

std::shared_ptr<TeamData> TeamTable::Get(const std::string& teamId) const {
  const std::shared_ptr<TeamData>* team = TeamDictionary.Find(teamId);
  return team ? *team : nullptr;
}

std::shared_ptr<TeamData> TeamTable::Require(const std::string& teamId) const {
  return Required(Get(teamId), "team", teamId);
}

std::shared_ptr<TeamData> TeamTable::GetRandom() const {
  const int count = static_cast<int>(TeamDictionary.size());
  // The empty table is answered first, because there would be no entry to dereference.
  return count == 0 ? nullptr : (TeamDictionary.begin() + Rng().Range(0, count))->second;
}

void LeagueTable::Describe(Type<LeagueTable>& type) {
  type.Field("Leagues", &LeagueTable::Leagues);
  type.AfterRead([](LeagueTable& table) { std::erase(table.Leagues, nullptr); });
}
HG_REGISTER(LeagueTable, BaseAbstractData)

std::shared_ptr<LeagueData> LeagueTable::Get(const std::string& id) const {
  return FindById(Leagues, id);
}

std::shared_ptr<LeagueData> LeagueTable::Require(const std::string& id) const {
  return Required(Get(id), "league", id);
}

std::shared_ptr<LeagueData> LeagueTable::GetLeagueFromTeam(const std::string& teamId) const {
  const auto found = std::ranges::find_if(Leagues, [&teamId](const auto& league) { return league->HasTeam(teamId); });
  return found == Leagues.end() ? nullptr : *found;
}

std::shared_ptr<LeagueData> LeagueTable::GetDivision(CountryCode country, int order) const {
  const auto found = std::ranges::find_if(Leagues, [=](const std::shared_ptr<LeagueData>& league) {
    // The test for clubs is part of the search, so an empty league does not hide a later one with
    // the same country and order.
    return league->Country == country && league->Order == order && !league->Teams.empty();
  });
  return found == Leagues.end() ? nullptr : *found;
}

std::shared_ptr<LeagueData> LeagueTable::GetRandomLeague() const {
  std::vector<std::shared_ptr<LeagueData>> candidates = Leagues;
  // Works on a copy, so that Leagues keeps its empty leagues and its order.
  std::erase_if(candidates, [](const std::shared_ptr<LeagueData>& league) { return league->Teams.empty(); });
  return GetRandom(candidates);
}

void CoachTable::Describe(Type<CoachTable>& type) {
  type.Field("CoachList", &CoachTable::CoachList);
  type.AfterRead([](CoachTable& table) { std::erase(table.CoachList, nullptr); });
}
HG_REGISTER(CoachTable, BaseAbstractData)

std::shared_ptr<CoachData> CoachTable::Get(const std::string& coachId) const {
  return FindById(CoachList, coachId);
}

void RelationshipTable::Describe(Type<RelationshipTable>& type) {
  type.Field("RelationshipDictionary", &RelationshipTable::RelationshipDictionary);
}
HG_REGISTER(RelationshipTable, BaseAbstractData)

void RelationshipTable::SetDefault(bool withSponsorship, bool withPress) {
  using enum FootballRelationshipType;
  // The new entries are all evaluated before the old dictionary is replaced, so Get still reads
  // the previous press and sponsorship values here. A kept party that had no entry gains one at 0.
  RelationshipDictionary = {{Team, kNeutralRelationship},        {Coach, kNeutralRelationship},
                            {Fan, kNeutralRelationship},         {President, kNeutralRelationship},
                            {Press, withPress ? 0 : Get(Press)}, {Sponsorship, withSponsorship ? 0 : Get(Sponsorship)}};
}

void RelationshipTable::AddOrUpdate(FootballRelationshipType relationship, float value) {
  RelationshipDictionary[relationship] = Clamp(value, 0, kBestRelationship);
}

float RelationshipTable::Get(FootballRelationshipType relationship) const {
  // A missing party reads the same as one whose standing is 0; only the dictionary itself tells
  // them apart.
  const float* value = RelationshipDictionary.Find(relationship);
  return value ? *value : 0;
}

float RelationshipTable::Increase(FootballRelationshipType relationship, float value) {
  // AddOrUpdate would create the entry, so a missing party has to be turned away before it.
  if (!RelationshipDictionary.contains(relationship)) {
    return 0;
  }
  const float changed = Get(relationship) + value;
  AddOrUpdate(relationship, changed);
  // The unclamped sum shows the caller how far the change overshot: 95 plus 10 stores 100 and
  // returns 105, and 3 minus 5 stores 0 and returns -2.
  return changed;
}

void StatisticsTable::Describe(Type<StatisticsTable>& type) {
  type.Field("AllTimeStatistics", &StatisticsTable::AllTimeStatistics);
  type.Field("CurrentSeasonStatistics", &StatisticsTable::CurrentSeasonStatistics);
}
HG_REGISTER(StatisticsTable, BaseAbstractData)

void StatisticsTable::SetDefault() {
  AllTimeStatistics.Reset();
  CurrentSeasonStatistics.Reset();
}

// The season's matches are already in the all-time figures, so the two totals must not be added
// together.
void StatisticsTable::Addition(const MatchStatistic& last) {
  AllTimeStatistics.Addition(last);
  CurrentSeasonStatistics.Addition(last);
}

}  // namespace hg
