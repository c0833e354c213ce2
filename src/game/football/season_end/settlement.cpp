/*
 * Settles what follows from a finished half or season: the winter break quest, the final table,
 * the champion's rewards, the player's contract and the exchange of clubs between two leagues. The
 * table comes first, because ExchangeTeams takes the last clubs of one list and the first of the
 * other purely by position. The player's own league stat is changed along with the lists when his
 * club moves.
 */
#include "game/football/season_end/settlement.h"

#include <algorithm>

#include "game/core/helpers/sprite_library.h"
#include "game/core/platform.h"
#include "game/core/quest_signals.h"
#include "game/core/quests.h"
#include "game/economy/items/inventory.h"
#include "game/football/contracts/contract_managers.h"
#include "game/football/football_system.h"
#include "game/football/league/career_loaded.h"
#include "game/football/news_flash.h"
#include "game/football/transfers/transfers.h"
#include "game/player/player_system.h"

namespace hg {
namespace {

// A first half that ends while the career loads, as its league catches up with the clock, would find no quests yet.
Task<> OfferWinterBreak(std::string skipTime) {
  co_await CareerLoaded();
  Service<IQuestManager>()->StartQuest("LeagueSystem", "FirstHalf_OnExit", {{"SkipTime", skipTime}});
}

}  // namespace

void StartWinterBreak(const LeagueData& league) {
  // The date is turned into text before the task starts, so the waiting task holds no reference to
  // the league. A second half on 15 January gives a skip time of 12 January.
  Run(CareerScope(), OfferWinterBreak(league.ImportantDate("SecondHalf").AddDays(-3).ToString("MM/dd/yyyy HH:mm:ss")));
}

void SortIntoFinalTable(LeagueData& league) {
  if (!league.BasicHistory) {
    return;
  }
  const auto& results = league.BasicHistory->TeamResults;
  std::vector<std::string> table;
  for (const auto& [teamId, line] : results) {
    table.push_back(teamId);
  }
  // Pairs compare by score first and by average when the scores are equal. Clubs level on both
  // keep the order they had in TeamResults.
  std::ranges::stable_sort(table, std::greater(), [&results](const std::string& teamId) {
    return std::pair(results.at(teamId).Score(), results.at(teamId).Average());
  });
  // These clubs keep their old order among themselves. They are read from Teams, so this must come
  // before the new table replaces it.
  std::ranges::copy_if(league.Teams, std::back_inserter(table),
                       [&results](const std::string& teamId) { return !results.contains(teamId); });
  league.Teams = std::move(table);
}

void GiveAchievement(const std::string& championTeam) {
  constexpr int kChampionDrop = 103;
  if (championTeam == PlayerTeamId()) {
    PlatformHandler::DropLootAndRefreshInventory(kChampionDrop).Forget();
  }
}

void ResetAndContractQuests() {
  FootballSystem().TransferManager().ClearTransferBoard();
  TeamContractManager& contract = FootballSystem().ContractManager().TeamContractManager();
  // Checked once, before the renewal, so that the rewards and the new contract go by the same
  // answer.
  const bool isSuccess = contract.CheckAll();
  if (isSuccess) {
    contract.GiveRewards();
  }
  contract.Renew(isSuccess);
}

void CrownChampion(const LeagueData& league) {
  constexpr int kDaysInTheNews = 7;
  PlayerStash().Add("etc_cup_league-champion");
  SendQuestSignal("League", "Title");
  Service<INewsFlashManager>()->Schedule({
      .NewsTitleText = "Newsflash/NewsTitle/LeagueChampion",
      .NewsInfoText = "Newsflash/NewsInfo/LeagueChampion",
      .NewsImage = Service<ISpriteLibrary>()->GetSprite("NewsFlash/LeagueChampion"),
      .ExpirationDate = league.ImportantDate(LeagueState::kNextLastChange).AddDays(kDaysInTheNews),
      .ScheduledDate = league.ImportantDate(LeagueState::kEnd),
  });
}

void ExchangeTeams(LeagueData& upper, LeagueData& lower) {
  // The minimum keeps the iterators in range when a league has fewer than three clubs.
  const auto firstRelegated = upper.Teams.end() - std::min<std::ptrdiff_t>(kExchangedTeams, std::ssize(upper.Teams));
  const auto firstToStay = lower.Teams.begin() + std::min<std::ptrdiff_t>(kExchangedTeams, std::ssize(lower.Teams));
  // Both groups are copied before either list changes, since erasing invalidates the iterators.
  // Upper A B C D E and lower P Q R S T become A B P Q R and C D E S T.
  const std::vector<std::string> relegated(firstRelegated, upper.Teams.end());
  const std::vector<std::string> promoted(lower.Teams.begin(), firstToStay);
  upper.Teams.insert(upper.Teams.erase(firstRelegated, upper.Teams.end()), promoted.begin(), promoted.end());
  lower.Teams.insert(lower.Teams.erase(lower.Teams.begin(), firstToStay), relegated.begin(), relegated.end());

  const std::string playerTeam = PlayerTeamId();
  if (std::ranges::count(relegated, playerTeam) > 0) {
    PlayerStat<LeagueStat>().SetBaseValue(lower.Id);
  } else if (std::ranges::count(promoted, playerTeam) > 0) {
    PlayerStat<LeagueStat>().SetBaseValue(upper.Id);
  }
}

}  // namespace hg
