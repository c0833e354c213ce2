/*
 * Applies what a match event did to the two sides' running totals and keeps the combined score in
 * step. A narrated move reaches Match, which hands it to MatchStats; that picks the two sides, and
 * each side runs its list of modifiers on itself. A modifier only calls the Add methods of the
 * TeamStats it is given, so it never knows which side it works on. Each kind is registered under
 * its base, TeamStatModifier, so that content can name it.
 */
#include "game/football/match_rules/match_stats.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "game/core/helpers/random_picks.h"
#include "game/football/records/team.h"

namespace hg {

HG_REGISTER(TeamStatModifier)

// The kinds differ only in where their amount goes. In content: {TotalAttempsStatModifier: 2}.
template <class Kind, class Number = int>
class AmountModifier : public TeamStatModifier {
 public:
  // Kind is the deriving class itself, so this one function describes each kind under its own type
  // and no kind has to write its own.
  static void Describe(Type<Kind>& type) { type.Field("Amount", &Kind::Amount).Shorthand(); }

  // A kind given without an amount counts once.
  Number Amount = 1;
};

// Possession is measured in minutes and may be a fraction, hence float where the other kinds count
// in whole numbers.
class BallPossesionStatModifier final : public AmountModifier<BallPossesionStatModifier, float> {
 public:
  void Modify(TeamStats& stats) const override { stats.AddBallPossesion(Amount); }
};
HG_REGISTER(BallPossesionStatModifier, TeamStatModifier)

class TotalAttempsStatModifier final : public AmountModifier<TotalAttempsStatModifier> {
 public:
  void Modify(TeamStats& stats) const override { stats.AddTotalAttemps(Amount); }
};
HG_REGISTER(TotalAttempsStatModifier, TeamStatModifier)

class ShootOnTargetStatModifier final : public AmountModifier<ShootOnTargetStatModifier> {
 public:
  // A shot on target is an attempt as well, so an Amount of 2 raises both totals by 2. Listing a
  // TotalAttempsStatModifier beside it for the same shot would count that shot twice.
  void Modify(TeamStats& stats) const override {
    stats.AddTotalAttemps(Amount);
    stats.AddShootOnTarget(Amount);
  }
};
HG_REGISTER(ShootOnTargetStatModifier, TeamStatModifier)

class FaulsCommittedStatModifier final : public AmountModifier<FaulsCommittedStatModifier> {
 public:
  void Modify(TeamStats& stats) const override { stats.AddFaulsCommitted(Amount); }
};
HG_REGISTER(FaulsCommittedStatModifier, TeamStatModifier)

// A booking counts as a foul; the cards themselves are not kept.
class YellowCardStatModifier final : public AmountModifier<YellowCardStatModifier> {
 public:
  void Modify(TeamStats& stats) const override { stats.AddFaulsCommitted(Amount); }
};
HG_REGISTER(YellowCardStatModifier, TeamStatModifier)

void MatchStatsModifier::Describe(Type<MatchStatsModifier>& type) {
  type.Field("ImageType", &MatchStatsModifier::ImageType);
  type.Field("LeadingTeamModifier", &MatchStatsModifier::LeadingTeamModifier);
  type.Field("OpposingTeamModifier", &MatchStatsModifier::OpposingTeamModifier);
}

void TeamStats::AddModifier(const std::vector<std::shared_ptr<TeamStatModifier>>& modifiers) {
  for (const std::shared_ptr<TeamStatModifier>& modifier : modifiers) {
    // Empty entries in the list are passed over.
    if (modifier) {
      modifier->Modify(*this);
    }
  }
}

std::shared_ptr<FootballerData> TeamStats::GetRandomFootballer(FootballerPosition position) const {
  if (!TeamData) {
    return nullptr;
  }
  // This is a local list, so the filter below thins it out without touching the club's own.
  std::vector<std::shared_ptr<FootballerData>> footballers = TeamData->GetFootballerDatas();
  std::erase_if(footballers, [position](const auto& footballer) { return footballer->Position != position; });
  return GetRandom(footballers);
}

// MatchScore is left at its default of 0:0, which agrees with the fresh sides. The braces fill the
// first three fields of TeamStats by position.
MatchStats::MatchStats(std::shared_ptr<TeamData> homeTeam, MatchPositions homePositions,
                       std::shared_ptr<TeamData> awayTeam, MatchPositions awayPositions, TeamType playersTeam)
    : PlayersTeam(playersTeam),
      HomeTeamStats{TeamType::Home, std::move(homeTeam), std::move(homePositions)},
      AwayTeamStats{TeamType::Away, std::move(awayTeam), std::move(awayPositions)} {}

void MatchStats::AddScore(TeamType team, int amount) {
  GetTeamStats(team).AddScore(amount);
  UpdateScore();
}

// The leading team is the side that the caller names, whatever the score says. With Away passed
// in, LeadingTeamModifier goes to the away side and OpposingTeamModifier to the home side.
void MatchStats::AddModifier(const MatchStatsModifier& modifier, TeamType leadingTeam) {
  GetTeamStats(leadingTeam).AddModifier(modifier.LeadingTeamModifier);
  GetOpponentTeamStats(leadingTeam).AddModifier(modifier.OpposingTeamModifier);
  // A modifier receives the whole TeamStats, Score included, so the combined score is taken afresh
  // afterwards.
  UpdateScore();
}

// The total moves together with one of the two parts, which keeps it equal to their sum.
void MatchStats::AddPlayerScenarioCount(int amount, bool successful) {
  PlayerStats->TotalScenarioCount += amount;
  (successful ? PlayerStats->SuccessfulScenarioCount : PlayerStats->UnsuccessfulScenarioCount) += amount;
}

// Each name is kept once, in the order of first play; a repeat changes nothing.
void MatchStats::AddPlayedScenario(const std::string& name) {
  if (std::ranges::find(*PlayedScenarios, name) == PlayedScenarios->end()) {
    PlayedScenarios->push_back(name);
  }
}

std::shared_ptr<MatchStats> MatchStats::Copy() const {
  // The implicit copy constructor does the work. Plain members are duplicated and shared_ptr
  // members copy only the pointer, so the type of a new member decides whether a snapshot freezes
  // it or shares it.
  return std::make_shared<MatchStats>(*this);
}

void MatchStats::UpdateScore() {
  MatchScore = {HomeTeamStats.Score, AwayTeamStats.Score};
}

FieldLocation Match::GetTeamBaseLocation(TeamType team) {
  return team == TeamType::Home ? FieldLocation::HomeTeamBase : FieldLocation::AwayTeamBase;
}

FieldLocation Match::GetOpponentTeamBaseLocation(TeamType team) {
  return GetTeamBaseLocation(GetOpponentTeamType(team));
}

Match::Match(std::shared_ptr<TeamData> homeTeam, MatchPositions homePositions, std::shared_ptr<TeamData> awayTeam,
             MatchPositions awayPositions, TeamType playersTeam)
    : MatchStats(std::move(homeTeam), std::move(homePositions), std::move(awayTeam), std::move(awayPositions),
                 playersTeam) {}

void Match::AddMatchStatsModifier(const MatchStatsModifier& modifier, TeamType leadingTeam) {
  MatchStats.AddModifier(modifier, leadingTeam);
}

}  // namespace hg
