/*
 * Describes conversations as assets and picks among them. A container either filters its list by
 * the requirements of each dialogue, for a random pick, or hands out an entry by its place in the
 * full list.
 */
#include "game/dialogue/scenario_dialogue.h"

#include "engine/assets/assets.h"
#include "engine/graph/dialogue_tree.h"
#include "game/core/helpers/random_picks.h"
#include "game/core/helpers/rewards.h"

namespace hg {

HG_REGISTER(DialogUserNameGetter)

void RewardContainer::Describe(Type<RewardContainer>& type) {
  type.Field("rewards", &RewardContainer::Rewards);
}

void ScenarioDialogue::Describe(Type<ScenarioDialogue>& type) {
  using Self = ScenarioDialogue;
  type.Field("dialogueTree", &Self::DialogueTree).Field("requirementController", &Self::RequirementController);
  type.Field("rewardContainers", &Self::RewardContainers).Field("dialogueDuration", &Self::DialogueDuration);
  type.Field("userNameGetter", &Self::UserNameGetter);
}
HG_REGISTER(ScenarioDialogue, Asset)

void ScenarioDialogueContainer::Describe(Type<ScenarioDialogueContainer>& type) {
  type.Field("scenarioDialogues", &ScenarioDialogueContainer::ScenarioDialogues);
}
HG_REGISTER(ScenarioDialogueContainer, Asset)

ScenarioDialogueContainer::Dialogues ScenarioDialogueContainer::GetPossibleDialogues() const {
  // The filter works on a copy, because erasing from the member would remove dialogues from the
  // asset itself. The requirements are tested anew on each call.
  Dialogues possible = ScenarioDialogues;
  std::erase_if(possible, [](const auto& dialogue) { return !dialogue->RequirementController.CheckRequirements(); });
  return possible;
}

std::shared_ptr<ScenarioDialogue> ScenarioDialogueContainer::GetRandomAvailableDialogue() const {
  return GetRandom(GetPossibleDialogues());
}

std::shared_ptr<ScenarioDialogue> ScenarioDialogueContainer::GetDialogueByIndex(int index) const {
  // The index counts the full list and ignores requirements: if the first of two dialogues is not
  // available, 0 still gives that first one. The sign is tested before the cast to an unsigned
  // type.
  return index >= 0 && index < std::ssize(ScenarioDialogues) ? ScenarioDialogues[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

}  // namespace hg
