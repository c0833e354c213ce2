// Probes of the drills, for what a playthrough can assert on any world: a run's result depends on where the seed put
// the defenders, the keeper and the balls.

#include "engine/scene/scenes.h"
#include "game/core/helpers/rewards.h"
#include "game/drills/training_levels.h"
#include "game/drills/training_manager.h"
#include "steps.h"

namespace hg {
namespace {

// Every reward's amount is on the screen; the energy it costs has a line of its own.
bool AreShown(const std::vector<std::shared_ptr<IReward>>& rewards) {
  bool any = false;
  for (const std::shared_ptr<IReward>& reward : rewards) {
    if (reward && reward->StatTypeString() != "Energy") {
      if (!Steps::All().probes.at("text")(reward->ValueString())) {
        return false;
      }
      any = true;
    }
  }
  return any;
}

// `drill "paid by its medal"`: the end panel shows the rewards of the medal that the run's score won; a run that won
// none shows not even bronze's.
bool IsDrillPaid(const std::string& wanted) {
  if (wanted != "paid by its medal") {
    Fail("A drill can only be asked whether it was \"paid by its medal\".");
  }
  const Handle<TrainingManager> drill = Use<Scenes>().FindComponent<TrainingManager>();
  if (!drill || !Steps::All().probes.at("text")("EARNED")) {
    return false;
  }
  const RewardController& rewards = drill->Rewards();
  const TrainingMedal won = rewards.MedalFor(rewards.Score());
  const TrainingLevelData& level = drill->LevelData();
  return won == TrainingMedal::None ? !AreShown(level.RewardsOf(TrainingMedal::Bronze))
                                    : AreShown(level.RewardsOf(won));
}

HG_AT_STARTUP(Steps::AddProbe("drill", IsDrillPaid))

}  // namespace
}  // namespace hg
