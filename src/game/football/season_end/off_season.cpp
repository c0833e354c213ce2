/*
 * Runs the summer break as one coroutine around the season-end popup. The game clock and the
 * player's stat changes stand still from before the popup is shown until it reports itself hidden.
 * The clock then jumps to the End date, time and stats run again, the needs are topped up and the
 * map scene starts loading, without being waited for.
 */
#include "game/football/season_end/off_season.h"

#include "game/core/time/game_clock.h"
#include "game/football/league/career_loaded.h"
#include "game/football/season_end/season_end_popup.h"
#include "game/player/player_system.h"
#include "game/ui/ui_manager.h"
#include "game/world/setup/world_setup.h"

namespace hg {
namespace {

template <class... Stats>
void Refill() {
  constexpr float kFull = 100;
  (PlayerStat<Stats>().AddValue(kFull), ...);
}

}  // namespace

Task<> ShowOffSeason(SeasonEndTeleportPopupArgs args) {
  co_await CareerLoaded();
  const Handle<SeasonEndTeleportPopup> popup = UI().GetElement<SeasonEndTeleportPopup>(UIIDs::kSeasonEndTeleportPopup);
  const Scope listening;
  const CompletionSource<> hidden;
  // Subscribed before Show, because a popup without stages hides itself during that very call and
  // the wait below would otherwise miss it.
  popup->Hidden.Subscribe(&listening, [hidden] { hidden.SetResult(); });
  GameClock()->PauseTime();
  PlayerSystem().StatManager().PauseAllStatChanges();
  popup->Show(args);
  co_await hidden.GetTask();

  AdvanceClockTo(args.StageTimes.at(SeasonEndStages::End));
  GameClock()->ResumeTime();
  // The clock reports its jump only frames from now, and the whole summer would then be taken from his needs.
  PlayerSystem().StatManager().ResumeAllStatChanges(/*restartTimers=*/true);
  Refill<EnergyStat, HungerStat, MoodStat, ToiletStat, MatchConditionStat>();
  Service<IWorldSetupManager>()->LoadSetup("MapScene", true).Forget();
}

void AdvanceClockTo(DateTime time) {
  if (time > GameTime()) {
    GameClock()->SetTime(time);
  }
}

}  // namespace hg
