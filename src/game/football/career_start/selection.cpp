/*
 * Turns the wizard's finished choices into player state. One function makes the transfer and
 * writes the chosen values as base stats; the other sets up the rent and records the home. Both
 * write through the player's stat controller.
 */
#include "game/football/career_start/selection.h"

#include "game/economy/house_data.h"
#include "game/football/football_system.h"
#include "game/football/transfers/transfers.h"
#include "game/football/weekly_payment.h"
#include "game/player/player_system.h"

namespace hg {

void SignFirstContract(const SelectionCompletedArgs& args) {
  // Both records are dereferenced, so a league and a club must have been chosen by now.
  FootballSystem().TransferManager().Transfer(args.LeagueData->Id, args.TeamData->Id, 1);
  StatController& stats = PlayerStatController();
  stats.GetOrAddStat<PositioningStat>()->SetBaseValue(static_cast<float>(args.Positioning));
  stats.GetOrAddStat<ShootingStat>()->SetBaseValue(static_cast<float>(args.Shooting));
  stats.GetOrAddStat<DribblingStat>()->SetBaseValue(static_cast<float>(args.Dribbling));
  stats.GetOrAddStat<TechniqueStat>()->SetBaseValue(static_cast<float>(args.Technique));
  stats.GetOrAddStat<NameStat>()->SetBaseValue(args.Name);
  stats.GetOrAddStat<NationalityStat>()->SetBaseValue(EnumName(args.NationCode));
}

void MoveIntoFirstHome(const HouseData& house) {
  // Negated because rent is a cost: an amount of 200 becomes a payment of -200.
  ReplaceWeeklyPayment("HouseRent", -house.RentAmount, "Common/House Rent");
  const Handle<OwnedHousesStat> houses = PlayerStatController().GetOrAddStat<OwnedHousesStat>();
  // The list is copied, extended and set as a whole, so homes already owned stay in it.
  std::vector<std::string> names = houses->BaseValue();
  names.push_back(house.Name);
  houses->SetBaseValue(std::move(names));
  PlayerStatController().GetOrAddStat<LocationStat>()->SetBaseValue("UI/Map/CheapHouse");
}

}  // namespace hg
