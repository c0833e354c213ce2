/*
 * Lets a dialogue graph give out rewards. The task goes from the graph's agent up to an
 * IDialogueRewardHolder, asks it for the current ScenarioDialogue and claims each reward in the
 * container that RewardIndex picks.
 */
#include "game/dialogue/dialogue_rewards.h"

#include "engine/graph/tasks.h"
#include "game/core/helpers/rewards.h"
#include "game/dialogue/scenario_dialogue.h"
#include "game/ui/popups/floating_text_canvas.h"

namespace hg {
namespace {

// Grants one of the present conversation's reward containers and tells the player.
class ClaimFootballDialogueReward final : public ActionTask {
 public:
  static void Describe(Type<ClaimFootballDialogueReward>& type) {
    type.Field("RewardIndex", &ClaimFootballDialogueReward::_rewardIndex).Shorthand();
  }

 private:
  void OnExecute() override {
    const auto holder = GetGraph().Agent()->GetComponentInParent<IDialogueRewardHolder>();
    const std::shared_ptr<ScenarioDialogue> dialogue = holder ? holder->CurrentDialogueData() : nullptr;
    // A negative index turns into a huge unsigned number, so the single upper bound check below
    // catches it too.
    const auto index = static_cast<std::size_t>(Get(_rewardIndex));
    // Covers both a missing holder and a holder with no conversation chosen yet.
    if (!dialogue) {
      LogError("agent.CurrentDialogueData is null");
    } else if (index >= dialogue->RewardContainers.size()) {
      LogError("agent.CurrentDialogueData.RewardContainers.Count <= RewardIndex.value");
    } else {
      Claim(dialogue->RewardContainers[index]);
    }
    // Errors end the task as well, so a wrong index costs the reward but does not stall the graph.
    End();
  }

  static void Claim(const RewardContainer& container) {
    std::string text;
    for (const std::shared_ptr<IReward>& reward : container.Rewards) {
      reward->ClaimReward();
      // Each reward adds "name : value " to one text, so a container with three rewards gives one
      // toast.
      text += reward->StatNameString() + " : <color=yellow><b>" + reward->ValueString() + "</b></color> ";
    }
    ShowToast(text);
  }

  Param<int> _rewardIndex;
};
HG_REGISTER(ClaimFootballDialogueReward, ActionTask)

}  // namespace
}  // namespace hg
