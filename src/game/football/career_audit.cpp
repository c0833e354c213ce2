#include "game/football/career_audit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "game/core/data/data_container.h"
#include "game/core/time/game_clock.h"
#include "game/economy/finance/finance.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/records/league.h"
#include "game/player/player_system.h"
#include "game/player/stats/player_stat_manager.h"
#include "game/player/stats/stat_kinds.h"

namespace hg {
namespace {

using Faults = std::vector<std::string>;

float StartingMoney() {
  for (const std::shared_ptr<IStat>& stat : LoadRequired<BaseStatHolderSO>("BaseStats/PlayerBaseStats")->Stats) {
    if (const auto money = std::dynamic_pointer_cast<MoneyStat>(stat)) {
      return money->BaseValue();
    }
  }
  return 0;
}

int AdBreaksPaid() {
  const std::shared_ptr<DataContainer> payments = Service<IDataContainerManager>()->GetContainer(kUnbookedPayments);
  const int* paid = payments->intDatas ? payments->intDatas->Find(kAdBreaksPaid) : nullptr;
  return paid ? *paid : 0;
}

void CheckMoney(Faults& faults) {
  const std::vector<MoneyTransactionLog> logs = Service<IFinanceManager>()->GetMoneyTransactionLogs(
      TransactionTopic::All, std::numeric_limits<int>::max(), 0, TransactionType::All);
  double balance = StartingMoney();
  for (const MoneyTransactionLog& entry : logs) {
    if (entry.TransactionType == TransactionType::Set) {
      balance = entry.Amount;
    } else if (entry.TransactionType == TransactionType::Spend) {
      balance -= std::abs(entry.Amount);
    } else {
      balance += entry.Amount;
    }
  }
  const double money = PlayerStat<MoneyStat>().BaseValue();
  // Floats add up with rounding, a cent or so in a hundred thousand.
  const double tolerance = std::max(1.0, std::abs(money) * 1e-5);
  const auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
  if (near(money, balance)) {
    return;
  }
  // Two payments go straight to the money with no bank entry. The first club's sign-on fee: a career keeps no note of
  // which club that was, but a fault that comes to exactly some club's fee is unlikely. And each ad break's reward,
  // which the career counts. Money set by a later entry has the fee and the rewards before it inside it.
  const bool setSince = std::ranges::any_of(
      logs, [](const MoneyTransactionLog& entry) { return entry.TransactionType == TransactionType::Set; });
  const int breaks = AdBreaksPaid();
  const auto byBreaks = [&](double rest) {
    if (!setSince) {
      return near(rest, breaks * kAdBreakReward);
    }
    const double count = std::round(rest / kAdBreakReward);
    return count >= 0 && count <= breaks && near(rest, count * kAdBreakReward);
  };
  const auto& teams = FootballDatabase().TeamTable->TeamDictionary;
  const bool signOnFee = !setSince && std::ranges::any_of(teams, [&](const auto& team) {
    return byBreaks(money - balance - team.second->ContractData.SignOnFee);
  });
  if (!byBreaks(money - balance) && !signOnFee) {
    faults.push_back(
        fmt::format("The money is {}, but its {} bank entries come to {}, and no club's sign-on fee more, nor {} ad "
                    "breaks' rewards.",
                    money, logs.size(), balance, breaks));
  }
}

std::vector<MatchHistory> RecordedMatches(const LeagueData& league) {
  std::vector<MatchHistory> matches;
  for (const auto& [halfNumber, half] : league.History->SeasonDictionary) {
    for (const auto& [weekNumber, week] : half.WeekDictionary) {
      matches.insert(matches.end(), week.Matches.begin(), week.Matches.end());
    }
  }
  return matches;
}

void CheckMatchesOnce(const std::vector<MatchHistory>& matches, Faults& faults) {
  std::set<std::pair<std::string, DateTime>> busy;
  for (const MatchHistory& match : matches) {
    for (const std::string& team : {match.Team1Id, match.Team2Id}) {
      if (!busy.emplace(team, match.Date.Date()).second) {
        faults.push_back(fmt::format("{} has two matches recorded on {}.", team, match.Date.Date().ToIso()));
      }
    }
  }
}

void CheckTable(const LeagueData& league, const std::vector<MatchHistory>& matches, Faults& faults) {
  std::map<std::string, TeamBasicMatchHistory> recomputed;
  for (const MatchHistory& match : matches) {
    recomputed[match.Team1Id].AddResult({match.Team1Result.ScoredGoals, match.Team2Result.ScoredGoals});
    recomputed[match.Team2Id].AddResult({match.Team2Result.ScoredGoals, match.Team1Result.ScoredGoals});
  }
  const auto describe = [](const TeamBasicMatchHistory& line) {
    return fmt::format("{} played, {}-{}-{}, goals {}:{}", line.Played, line.Won, line.Drawn, line.Lost,
                       line.TeamMatchHistory.ScoredGoals, line.TeamMatchHistory.OpponentGoals);
  };
  for (const std::string& team : league.Teams) {
    const TeamBasicMatchHistory* line = league.BasicHistory ? league.BasicHistory->TeamResults.Find(team) : nullptr;
    const TeamBasicMatchHistory kept = line ? *line : TeamBasicMatchHistory();
    const TeamBasicMatchHistory made = recomputed[team];
    if (describe(kept) != describe(made)) {
      faults.push_back(fmt::format("The table of {} gives {} {}, but its recorded matches {}.", league.Id, team,
                                   describe(kept), describe(made)));
    }
  }
}

struct SeasonLine {
  int played = 0;
  int goals = 0;
};

SeasonLine CheckPlayerSeason(const LeagueData& league, const std::vector<MatchHistory>& matches, Faults& faults) {
  SeasonLine recorded;
  for (const MatchHistory& match : matches) {
    if (match.PlayerHistory) {
      recorded.played += match.PlayerHistory->PlayedMatchCount;
      recorded.goals += match.PlayerHistory->Goals;
    }
  }
  const PlayerMatchHistory kept = league.PlayerMatchHistory.value_or(PlayerMatchHistory());
  if (kept.PlayedMatchCount != recorded.played || kept.Goals != recorded.goals) {
    faults.push_back(fmt::format("His season in {} counts {} matches and {} goals, but his recorded matches {} and {}.",
                                 league.Id, kept.PlayedMatchCount, kept.Goals, recorded.played, recorded.goals));
  }
  return recorded;
}

void CheckStatistics(const LeagueData& league, SeasonLine season, Faults& faults) {
  const MatchStatistics& career = FootballDatabase().StatisticsTable->AllTimeStatistics;
  const DateTime* firstHalf = league.ImportantDateDictionary.Find(LeagueState::kFirstHalf);
  constexpr int kHalfAYear = 183;
  const bool isFirstSeason = firstHalf && *firstHalf < ITimeManager::GameStartTime().AddDays(kHalfAYear);
  const bool isShort = career.PlayedMatchCount < season.played || career.Goals < season.goals;
  const bool isOver = isFirstSeason && (career.PlayedMatchCount > season.played || career.Goals > season.goals);
  if (isShort || isOver) {
    faults.push_back(fmt::format("His career statistics count {} matches and {} goals, against {} and {} this season.",
                                 career.PlayedMatchCount, career.Goals, season.played, season.goals));
  }
}

// A contract's counters start at its signing or renewal, so they never pass the career's totals.
void CheckContractCounters(Faults& faults) {
  const MatchStatistics& career = FootballDatabase().StatisticsTable->AllTimeStatistics;
  IContractManager& contracts = FootballSystem().ContractManager();
  for (const std::shared_ptr<IContract>& contract :
       {contracts.TeamContractManager().Contract(), contracts.TransferContractManager().Contract()}) {
    if (!contract) {
      continue;
    }
    for (const auto& [name, count] : {std::pair(ContractClause::kPlayMatchQuest, career.PlayedMatchCount),
                                      std::pair(ContractClause::kReachGoalQuest, career.Goals)}) {
      const auto* quest = contract->GetContractClause<ContractQuestClause>(name);
      if (quest && quest->Value.CurrentValue > count) {
        faults.push_back(fmt::format("The contract {} counts {} for {}, more than the career's {}.",
                                     contract->ReferenceId, quest->Value.CurrentValue, name, count));
      }
    }
  }
}

}  // namespace

std::vector<std::string> FindCareerFaults() {
  Faults faults;
  CheckMoney(faults);
  CheckContractCounters(faults);
  const std::shared_ptr<LeagueData> league = PlayerLeague();
  if (league && !league->HasTeam(PlayerTeamId())) {
    faults.push_back(
        fmt::format("His club {} does not play in {}, the league of his record.", PlayerTeamId(), league->Id));
  }
  // The season's matches are kept from its first kick-off on, and only in his league.
  if (!league || !league->History) {
    return faults;
  }
  const std::vector<MatchHistory> matches = RecordedMatches(*league);
  CheckMatchesOnce(matches, faults);
  CheckTable(*league, matches, faults);
  const SeasonLine season = CheckPlayerSeason(*league, matches, faults);
  CheckStatistics(*league, season, faults);
  return faults;
}

}  // namespace hg
