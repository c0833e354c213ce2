/*
 * Turns the statistics of a finished league match into what the player earns from it.
 * HonourPlayerForMatch is the entry point: it loads the reward settings, clears the boots, books
 * cup and statistics, signals the result, then has GiverManager::Give hand out money, fame, mood
 * and rating rewards, and ends with the contract quests. The MatchStats must carry PlayerStats,
 * since both functions dereference it.
 */
#include "game/football/league/giver_manager.h"

#include "engine/assets/assets.h"
#include "game/core/quest_signals.h"
#include "game/economy/items/inventory.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/match_rules/end_of_match_rewards.h"
#include "game/football/match_rules/match_stats.h"
#include "game/football/weekly_payment.h"
#include "game/player/equipment.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// Falls back to 100 both without a contract and with one that has no goal bonus clause. A clause
// worth 0 still counts as a clause, so it pays nothing.
float BonusPerGoal() {
  constexpr float kWithoutContract = 100;
  const std::shared_ptr<IContract> contract = FootballSystem().ContractManager().TeamContractManager().Contract();
  const auto* clause =
      contract ? contract->GetContractClause<FloatContractClause>(ContractClause::kGoalBonus) : nullptr;
  return clause ? clause->Value : kWithoutContract;
}

float ByResult(int lead, float win, float draw, float loss) {
  if (lead == 0) {
    return draw;
  }
  return lead > 0 ? win : loss;
}

void FeetContractQuests(const MatchPlayerStats& player) {
  IContractManager& contracts = FootballSystem().ContractManager();
  contracts.Feet(ContractClause::kPlayMatchQuest, 1);
  contracts.Feet(ContractClause::kReachGoalQuest, player.GoalsScored);
  contracts.Feet(ContractClause::kReachPositionQuest, player.TotalScenarioCount);
}

}  // namespace

void GiverManager::Give(const MatchStats& matchStats) const {
  const MatchPlayerStats& player = *matchStats.PlayerStats;
  const auto goals = static_cast<float>(player.GoalsScored);
  // Two goals without a clause make 2 * 100 = 200.
  SetWeeklyPayment(ContractClause::kGoalBonus, goals * BonusPerGoal());

  const int lead = matchStats.PlayersLead();
  const FameChangeDataHolder& fame = _rewards.FameChangeData;
  const MoodChangeDataHolder& mood = _rewards.MoodChangeData;
  // With 4 failed and 6 successful positions, 2 goals and a win, this adds 4 *
  // FamePerFailedPositions + 6 * FamePerPosition + 2 * FamePerGoal + FamePerWin.
  PlayerStat<FameStat>().AddValue(fame.FamePerFailedPositions * static_cast<float>(player.UnsuccessfulScenarioCount) +
                                  fame.FamePerPosition * static_cast<float>(player.SuccessfulScenarioCount) +
                                  fame.FamePerGoal * goals +
                                  ByResult(lead, fame.FamePerWin, fame.FamePerDraw, fame.FamePerLoss));
  PlayerStat<MoodStat>().AddValue(ByResult(lead, mood.MoodPerWin, mood.MoodPerDraw, mood.MoodPerLoss));

  for (const std::shared_ptr<IReward>& reward : _rewards.GetRewardForRatingBase(player.Rating)) {
    // A null entry is skipped, so the rewards after it are still claimed.
    if (reward) {
      reward->ClaimReward();
    }
  }
}

void HonourPlayerForMatch(const MatchStats& matchStats) {
  const auto rewards = LoadRequired<EndOfMatchRewardHolder>(EndOfMatchRewardHolder::kResourcePath);
  const MatchPlayerStats& player = *matchStats.PlayerStats;
  // Boots are chosen for one match.
  PlayerSystem().EquipmentManager().ClearEquipments<ShoesEquipmentGroup>();

  // The comparison is strict: a rating equal to the threshold earns no cup.
  const bool isManOfTheMatch = player.Rating > rewards->RatingForManOfTheMatch;
  if (isManOfTheMatch) {
    // A full trophy shelf must not cost him the rest.
    Guarded([] { PlayerStash().Add(kManOfTheMatchCup); });
  }
  FootballDatabase().StatisticsTable->Addition({player.Rating, 1, player.GoalsScored, isManOfTheMatch ? 1 : 0});
  FootballDatabase().StatisticsTable->UpdateSelf();
  // A draw sends neither signal.
  if (const int lead = matchStats.PlayersLead(); lead != 0) {
    SendQuestSignal("League", lead > 0 ? "MatchWin" : "MatchLose");
  }
  GiverManager(*rewards).Give(matchStats);
  FeetContractQuests(player);
}

}  // namespace hg
