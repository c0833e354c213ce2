#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/player/requirements/requirement.h"

namespace hg {

class DialogueTree;
class IReward;

// The name shown for whoever speaks a dialogue.
class DialogUserNameGetter {
 public:
  virtual ~DialogUserNameGetter() = default;
  virtual std::string GetUserName() const = 0;
};

struct RewardContainer {
  static void Describe(Type<RewardContainer>& type);

  std::vector<std::shared_ptr<IReward>> rewards;
};

// A conversation that a cut-scene may hold.
class ScenarioDialogue final : public Asset {
 public:
  static void Describe(Type<ScenarioDialogue>& type);

  std::string GetUserName() const { return userNameGetter ? userNameGetter->GetUserName() : std::string(); }

  std::shared_ptr<DialogueTree> dialogueTree;
  RequirementController requirementController;
  // Graph tasks and cut-scene players grant them by index.
  std::vector<RewardContainer> rewardContainers;
  float dialogueDuration = 1;
  std::shared_ptr<DialogUserNameGetter> userNameGetter;
};

class ScenarioDialogueContainer final : public Asset {
 public:
  using Dialogues = std::vector<std::shared_ptr<ScenarioDialogue>>;

  static void Describe(Type<ScenarioDialogueContainer>& type);

  // Those whose requirements are met now.
  Dialogues GetPossibleDialogues() const;
  // These two give null when there is no such dialogue.
  std::shared_ptr<ScenarioDialogue> GetRandomAvailableDialogue() const;
  std::shared_ptr<ScenarioDialogue> GetDialogueByIndex(int index) const;
  const Dialogues& GetAllDialogues() const { return scenarioDialogues; }

  Dialogues scenarioDialogues;
};

}  // namespace hg
