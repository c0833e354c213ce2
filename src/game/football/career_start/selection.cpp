#include "game/football/career_start/selection.h"

#include "game/football/football_system.h"
#include "game/football/transfers/transfers.h"
#include "game/player/player_system.h"

namespace hg {

void SignFirstContract(const SelectionCompletedArgs& args) {
  FootballSystem().TransferManager().Transfer(args.LeagueData->Id, args.TeamData->Id, 1);
  StatController& stats = PlayerStatController();
  stats.GetOrAddStat<PositioningStat>()->SetBaseValue(static_cast<float>(args.Positioning));
  stats.GetOrAddStat<ShootingStat>()->SetBaseValue(static_cast<float>(args.Shooting));
  stats.GetOrAddStat<DribblingStat>()->SetBaseValue(static_cast<float>(args.Dribbling));
  stats.GetOrAddStat<TechniqueStat>()->SetBaseValue(static_cast<float>(args.Technique));
  stats.GetOrAddStat<NameStat>()->SetBaseValue(args.Name);
  stats.GetOrAddStat<NationalityStat>()->SetBaseValue(EnumName(args.NationCode));
}

}  // namespace hg
