#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/data/records.h"
#include "game/football/records/league.h"
#include "game/football/records/relationships.h"

// The six tables of a career's football world. Each is the only record of its save root. For an id that is not there
// Get answers null and Require throws an Error.
namespace hg {

class FootballerTable final : public BaseAbstractData {
 public:
  static void Describe(Type<FootballerTable>& type);

  std::string RootID() const override { return "FootballerCollection"; }
  std::shared_ptr<FootballerData> Get(const std::string& id) const;

  std::vector<std::shared_ptr<FootballerData>> Footballers;

 private:
  // Built at the first lookup; the table never changes once it is seeded.
  mutable std::unordered_map<std::string, std::shared_ptr<FootballerData>> _byId;
};

class TeamTable final : public BaseAbstractData {
 public:
  static void Describe(Type<TeamTable>& type);

  std::string RootID() const override { return "TeamCollection"; }
  std::shared_ptr<TeamData> Get(const std::string& teamId) const;
  std::shared_ptr<TeamData> Require(const std::string& teamId) const;
  std::shared_ptr<TeamData> GetRandom() const;

  OrderedMap<std::string, std::shared_ptr<TeamData>> TeamDictionary;
};

class LeagueTable final : public BaseAbstractData {
 public:
  static void Describe(Type<LeagueTable>& type);

  std::string RootID() const override { return "LeagueCollection"; }
  std::shared_ptr<LeagueData> Get(const std::string& id) const;
  std::shared_ptr<LeagueData> Require(const std::string& id) const;
  std::shared_ptr<LeagueData> GetLeagueFromTeam(const std::string& teamId) const;
  // A league without clubs counts as absent for these two.
  std::shared_ptr<LeagueData> GetDivision(CountryCode country, int order) const;
  std::shared_ptr<LeagueData> GetRandomLeague() const;

  std::vector<std::shared_ptr<LeagueData>> Leagues;
};

class CoachTable final : public BaseAbstractData {
 public:
  static void Describe(Type<CoachTable>& type);

  std::string RootID() const override { return "CoachCollection"; }
  std::shared_ptr<CoachData> Get(const std::string& coachId) const;

  std::vector<std::shared_ptr<CoachData>> CoachList;
};

// The player's standing, 0 to 100, with each party around his club.
class RelationshipTable final : public BaseAbstractData {
 public:
  static void Describe(Type<RelationshipTable>& type);

  std::string RootID() const override { return "RelationshipCollection"; }
  // The club's parties start again. Sponsors and press do so only when asked.
  void SetDefault(bool withSponsorship, bool withPress);
  void AddOrUpdate(FootballRelationshipType relationship, float value);
  float Get(FootballRelationshipType relationship) const;
  // Both answer the new value before it is clamped, and 0 for a party without an entry.
  float Increase(FootballRelationshipType relationship, float value);
  float Decrease(FootballRelationshipType relationship, float value) { return Increase(relationship, -value); }

  // In the order screens list them.
  OrderedMap<FootballRelationshipType, float> RelationshipDictionary;
};

// The player's league matches.
class StatisticsTable final : public BaseAbstractData {
 public:
  static void Describe(Type<StatisticsTable>& type);

  std::string RootID() const override { return "StatisticsCollection"; }
  void SetDefault();
  void Addition(const MatchStatistic& last);

  MatchStatistics AllTimeStatistics;
  MatchStatistics CurrentSeasonStatistics;
};

// Points at the tables of the loaded save roots. None is null: a root without its table gives an empty one.
struct WorldFootballDatabase {
  std::shared_ptr<hg::FootballerTable> FootballerTable;
  std::shared_ptr<hg::TeamTable> TeamTable;
  std::shared_ptr<hg::LeagueTable> LeagueTable;
  std::shared_ptr<hg::CoachTable> CoachTable;
  std::shared_ptr<hg::RelationshipTable> RelationshipTable;
  std::shared_ptr<hg::StatisticsTable> StatisticsTable;
};

}  // namespace hg
