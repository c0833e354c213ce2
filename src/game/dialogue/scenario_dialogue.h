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

  std::vector<std::shared_ptr<IReward>> Rewards;
};

// A conversation that a cut-scene may hold.
class ScenarioDialogue final : public Asset {
 public:
  static void Describe(Type<ScenarioDialogue>& type);

  std::string GetUserName() const { return UserNameGetter ? UserNameGetter->GetUserName() : std::string(); }

  std::shared_ptr<hg::DialogueTree> DialogueTree;
  hg::RequirementController RequirementController;
  // Graph tasks and cut-scene players grant them by index.
  std::vector<RewardContainer> RewardContainers;
  float DialogueDuration = 1;
  std::shared_ptr<DialogUserNameGetter> UserNameGetter;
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
  const Dialogues& GetAllDialogues() const { return ScenarioDialogues; }

  Dialogues ScenarioDialogues;
};

}  // namespace hg
