/*
 * Holds the state of a match in play: totals for each side, the player's own line, the clock and
 * the score. Match wraps one MatchStats and forwards to it, and MatchStats forwards to the
 * TeamStats of the side asked for. The score exists twice, in each side's Score and in MatchScore,
 * and the first is the source of the second. Snapshots made with Copy part ways with the live
 * match in the sides' totals, but go on sharing the player's line.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/football/match_rules/match_action.h"
#include "game/football/records/footballer.h"
#include "game/football/records/histories.h"

namespace hg {

// TeamStatModifier and TeamStats refer to each other, so one of them has to be announced first.
struct TeamStats;

// What a narrated move does to one side's statistics. Content names the kinds; they are in match_stats.cpp.
class TeamStatModifier {
 public:
  virtual ~TeamStatModifier() = default;
  // It is const because a modifier is only a description: applying the same one again adds the
  // same amount again.
  virtual void Modify(TeamStats& stats) const = 0;
};

// One move can touch both sides, for example an attempt for the side that makes it and a foul for
// the other. Either list may be empty, which leaves that side as it was.
struct MatchStatsModifier {
  static void Describe(Type<MatchStatsModifier>& type);

  MatchActionImageType ImageType = MatchActionImageType::NONE;
  std::vector<std::shared_ptr<TeamStatModifier>> LeadingTeamModifier;
  std::vector<std::shared_ptr<TeamStatModifier>> OpposingTeamModifier;
};

// This stays an aggregate, without constructors, because MatchStats fills it with a braced list.
struct TeamStats {
  void AddScore(int amount) { Score += amount; }
  void AddBallPossesion(float minutes) { BallPossesion += minutes; }
  void AddTotalAttemps(int amount) { TotalAttemps += amount; }
  void AddShootOnTarget(int amount) { ShootOnTarget += amount; }
  void AddFaulsCommitted(int amount) { FoulsCommitted += amount; }
  void AddYellowCard(int amount) { YellowCards += amount; }
  void AddModifier(const std::vector<std::shared_ptr<TeamStatModifier>>& modifiers);
  // None when nobody plays there.
  std::shared_ptr<FootballerData> GetRandomFootballer(FootballerPosition position) const;

  // The type is written with hg:: because the member hides its name in here. This field and the
  // next two are filled by position in the constructor of MatchStats, so their order must not
  // change.
  hg::TeamType TeamType = hg::TeamType::Home;
  std::shared_ptr<hg::TeamData> TeamData;
  MatchPositions AvailablePositions;
  // MatchScore repeats this number. A change made here directly does not show there until
  // MatchStats next updates its score.
  int Score = 0;
  // In match minutes.
  float BallPossesion = 0;
  int TotalAttemps = 0;
  // AddShootOnTarget raises this alone. Whoever calls it directly must add the attempt separately,
  // whereas ShootOnTargetStatModifier does both.
  int ShootOnTarget = 0;
  int FoulsCommitted = 0;
  int YellowCards = 0;
};

// The player's own figures stand apart from his side's: raising GoalsScored here does not raise
// the Score of the team.
struct MatchPlayerStats {
  int GoalsScored = 0;
  int ShootOnTarget = 0;
  int ShootOffTarget = 0;
  // The latest rating replaces the one before it, unlike the counts around it, which add up.
  float Rating = 0;
  int TotalScenarioCount = 0;
  int SuccessfulScenarioCount = 0;
  int UnsuccessfulScenarioCount = 0;
};

struct MatchScore {
  int HomeTeamScore = 0;
  int AwayTeamScore = 0;
};

class MatchStats {
 public:
  MatchStats(std::shared_ptr<TeamData> homeTeam, MatchPositions homePositions, std::shared_ptr<TeamData> awayTeam,
             MatchPositions awayPositions, TeamType playersTeam);

  // The reference leads into this object and lives no longer than it does. Any value other than
  // Home selects the away side.
  TeamStats& GetTeamStats(TeamType team) { return team == TeamType::Home ? HomeTeamStats : AwayTeamStats; }
  const TeamStats& GetTeamStats(TeamType team) const { return team == TeamType::Home ? HomeTeamStats : AwayTeamStats; }
  TeamStats& GetOpponentTeamStats(TeamType team) { return GetTeamStats(GetOpponentTeamType(team)); }
  const TeamStats& GetOpponentTeamStats(TeamType team) const { return GetTeamStats(GetOpponentTeamType(team)); }
  // This reads the side's own Score and not MatchScore, so it is right even between a change and
  // the next update.
  int GetTeamScore(TeamType team) const { return GetTeamStats(team).Score; }
  // Above 0 when the player's side leads.
  int PlayersLead() const { return GetTeamScore(PlayersTeam) - GetOpponentTeamStats(PlayersTeam).Score; }

  // Goals are to be added through here and not through the TeamStats, since this also refreshes
  // MatchScore.
  void AddScore(TeamType team, int amount);
  void AddBallPossesion(TeamType team, float minutes) { GetTeamStats(team).AddBallPossesion(minutes); }
  void AddTotalAttemps(TeamType team, int amount) { GetTeamStats(team).AddTotalAttemps(amount); }
  void AddShootOnTarget(TeamType team, int amount) { GetTeamStats(team).AddShootOnTarget(amount); }
  void AddFaulsCommitted(TeamType team, int amount) { GetTeamStats(team).AddFaulsCommitted(amount); }
  void AddYellowCard(TeamType team, int amount) { GetTeamStats(team).AddYellowCard(amount); }
  void AddModifier(const MatchStatsModifier& modifier, TeamType leadingTeam);

  // The player's line is shared with every snapshot, so this and the methods below also show in
  // copies taken earlier.
  void AddPlayerGoalCount(int amount) { PlayerStats->GoalsScored += amount; }
  void AddPlayerShootOnTarget(int amount) { PlayerStats->ShootOnTarget += amount; }
  void AddPlayerShootOffTarget(int amount) { PlayerStats->ShootOffTarget += amount; }
  void UpdatePlayerRating(float rating) { PlayerStats->Rating = rating; }
  void AddPlayerScenarioCount(int amount, bool successful);
  void AddPlayedScenario(const std::string& name);

  // A snapshot of both sides. The player's line and the played scenarios stay shared with it.
  std::shared_ptr<MatchStats> Copy() const;

  // In match minutes.
  float CurrentTime = 0;
  // This is derived from the two sides and overwritten at each update, so a value set here by hand
  // does not last.
  hg::MatchScore MatchScore;
  TeamType PlayersTeam;
  TeamStats HomeTeamStats;
  TeamStats AwayTeamStats;
  // Neither is ever null.
  std::shared_ptr<MatchPlayerStats> PlayerStats = std::make_shared<MatchPlayerStats>();
  std::shared_ptr<std::vector<std::string>> PlayedScenarios = std::make_shared<std::vector<std::string>>();
  // The goals of others that the commentary has named a scorer for, as it told them.
  std::vector<MatchGoal> NamedScorers;

 private:
  void UpdateScore();
};

// The match being played.
class Match {
 public:
  static FieldLocation GetTeamBaseLocation(TeamType team);
  static FieldLocation GetOpponentTeamBaseLocation(TeamType team);

  Match(std::shared_ptr<TeamData> homeTeam, MatchPositions homePositions, std::shared_ptr<TeamData> awayTeam,
        MatchPositions awayPositions, TeamType playersTeam);

  TeamType PlayersTeam() const { return MatchStats.PlayersTeam; }
  TeamType OpponentTeam() const { return GetOpponentTeamType(PlayersTeam()); }
  TeamStats& GetTeamStats(TeamType team) { return MatchStats.GetTeamStats(team); }
  TeamStats& GetOpponentTeamStats(TeamType team) { return MatchStats.GetOpponentTeamStats(team); }
  // The clock just adds up; nothing here stops it at the length of the match.
  void ProgressTime(float minutes) { MatchStats.CurrentTime += minutes; }
  void AddMatchStatsModifier(const MatchStatsModifier& modifier, TeamType leadingTeam);

  // The member hides the class of the same name, so inside Match a plain MatchStats means this
  // object and the type needs hg::.
  hg::MatchStats MatchStats;
  // Those whose requirements the player meets.
  std::vector<std::shared_ptr<MatchScenario>> MatchScenarios;
};

}  // namespace hg
