#pragma once

#include <memory>

namespace hg {

class ScenarioDialogue;

// A cut-scene player whose conversations give rewards. The task ClaimFootballDialogueReward looks for it on the
// speaker's object and above.
class IDialogueRewardHolder {
 public:
  virtual ~IDialogueRewardHolder() = default;
  // Null while no conversation has been chosen.
  virtual std::shared_ptr<ScenarioDialogue> CurrentDialogueData() const = 0;
};

}  // namespace hg
