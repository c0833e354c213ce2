#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/blackboard.h"
#include "engine/graph/graph.h"
#include "game/core/helpers/serializable_values.h"
#include "game/people_lookup/npc_world.h"
#include "game/services/store/goods.h"

// What the player can choose to do with a townsperson, what it asks of him and what it gives.
namespace hg {

class BaseNPCAction;
class FsmRunner;
class NPCActionController;
class NPCData;

class INPCActionRequirement {
 public:
  static void Describe(Type<INPCActionRequirement>& type);
  virtual ~INPCActionRequirement() = default;
  virtual bool IsRequirementMet(BaseNPCAction& action) const = 0;
  // The description translated; a requirement with a distance to go fills it in.
  virtual std::string FailText(BaseNPCAction& action) const;

  // A term.
  std::string RequirementFailDescription;
};

// Locked once the action has been done as often as a day allows.
class ActionNotExhaustedRequirement final : public INPCActionRequirement {
 public:
  bool IsRequirementMet(BaseNPCAction& action) const override;
};

class SocialScoreRequirement final : public INPCActionRequirement {
 public:
  static void Describe(Type<SocialScoreRequirement>& type);
  bool IsRequirementMet(BaseNPCAction& action) const override;
  // "{0}" is the standing needed, "{1}" his standing now.
  std::string FailText(BaseNPCAction& action) const override;

  float minimumScore = 0;
};

// The player holds the diamonds.
class NPCPriceController final : public INPCActionRequirement {
 public:
  static void Describe(Type<NPCPriceController>& type);
  bool IsRequirementMet(BaseNPCAction& action) const override;

  int cost = 0;
};

class INPCActionReward {
 public:
  static void Describe(Type<INPCActionReward>& type);
  virtual ~INPCActionReward() = default;
  virtual void GiveReward(BaseNPCAction& action) const = 0;
};

// Raises the NPC's score; the social stat scales the gain.
class SocialScoreReward final : public INPCActionReward {
 public:
  static void Describe(Type<SocialScoreReward>& type);
  void GiveReward(BaseNPCAction& action) const override;

  float rewardedSocialScore = 10;
};

// Changes a stat of the player's base value.
class StatReward final : public INPCActionReward {
 public:
  static void Describe(Type<StatReward>& type);
  void GiveReward(BaseNPCAction& action) const override;

  SerializableType Stat;
  float Change = 10;
};

// One choice of the action wheel. The templates come from content; each NPC runs copies bound to his controller.
class BaseNPCAction : public Object, public INPCAction {
 public:
  static void Describe(Type<BaseNPCAction>& type);

  std::shared_ptr<BaseNPCAction> Copy(NPCActionController& runner) const;

  void Start(std::function<void()> exitCallback);
  void Update(float deltaTime) { OnUpdate(deltaTime); }
  void Exit();

  virtual std::string ActionName() const { return _actionName; }
  virtual std::string SpriteID() const { return _spriteID; }
  virtual int DefaultSequenceCounter() const { return 0; }
  bool CanExecute() { return FailedRequirement() == nullptr; }
  const INPCActionRequirement* FailedRequirement();
  std::optional<std::string> FailedRequirementDescription() const override;
  bool IsExhausted();
  bool IsRunning() const { return _runAction; }
  // What this run will add to the NPC's score: nothing once the rewards of the day have been had.
  float StandingItBrings() const;
  // For an action of a set length, while it runs.
  virtual std::optional<float> SecondsLeft() const { return std::nullopt; }

  const std::string& ActionID() const { return _actionID; }
  NPCActionController& Runner() const { return *_runner; }
  NPCData& Npc() const;
  const PriceBlock& Price() const { return ActionPrice; }
  void AssignActionSequenceCounter(int counter) { _currentSequenceCounter = counter; }

  BaseNPCAction* ParentAction = nullptr;
  PriceBlock ActionPrice;

 protected:
  virtual void OnStart();
  virtual void OnUpdate(float /*deltaTime*/) {}
  virtual void OnExit();
  virtual void GiveReward();
  // For the kinds that build their copy's own parts.
  virtual void CopyInto(BaseNPCAction& /*copy*/) const {}

  std::vector<std::shared_ptr<INPCActionRequirement>> _requirements;
  std::vector<std::shared_ptr<INPCActionReward>> _rewards;
  std::string _actionID;
  std::string _actionName;
  std::string _spriteID;
  int _rewardCounter = 1;
  int _sequenceRepeatCounter = 2;
  int _currentSequenceCounter = 0;
  int _amountOfMinutesToComplete = 10;
  std::function<void()> _exitCallback;
  bool _runAction = false;
  Handle<NPCActionController> _runner;
};

// Gives the NPC a present: it takes ten seconds and ends with the rewards.
class GiftAction final : public BaseNPCAction {
 public:
  std::string ActionName() const override { return "Gift"; }
  std::string SpriteID() const override { return "npcAction_Gift"; }
  std::optional<float> SecondsLeft() const override;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

 private:
  float _actionDuration = 10;
  float _currentDuration = 0;
};

// Runs a state-machine graph with the NPC as "Npc Controller", and ends when it does.
class FsmRunnerNpcAction final : public BaseNPCAction {
 public:
  static void Describe(Type<FsmRunnerNpcAction>& type);

  std::shared_ptr<Graph> Fsm;
  Blackboard Blackboard;

 protected:
  void OnStart() override;
  void OnExit() override;

 private:
  Handle<FsmRunner> _runner;
};

// A sub-menu of further actions. It never counts and never rewards.
class MultipleNPCAction : public BaseNPCAction {
 public:
  static void Describe(Type<MultipleNPCAction>& type);

  int DefaultSequenceCounter() const override { return -1; }
  virtual void ExitButtonClicked();

  std::vector<std::shared_ptr<BaseNPCAction>> Actions;
  std::string RadialMenuID;

 protected:
  void OnStart() override;
  void OnExit() override;
  void CopyInto(BaseNPCAction& copy) const override;
  void OpenRadialMenu();
};

// A sub-menu for two: a graph leads into it, and another out of it when he leaves it, given what the sub-menu's
// graphs handed over.
class RomanceNpcAction final : public MultipleNPCAction {
 public:
  static void Describe(Type<RomanceNpcAction>& type);

  void ExitButtonClicked() override;
  void SetVariables(std::vector<Variable> variables) { _variables = std::move(variables); }

  std::shared_ptr<Graph> EnterAction;
  std::shared_ptr<Graph> ExitAction;
  Blackboard EnterBlackboard;
  Blackboard ExitBlackboard;

 protected:
  void OnStart() override;
  void OnExit() override;

 private:
  // Runs the graph with the NPC and this action, and then calls back; without a graph it calls back at once.
  void RunGraph(const std::shared_ptr<Graph>& graph, const Blackboard& blackboard, bool handOver,
                std::function<void()> finished);

  std::vector<Variable> _variables;
  Handle<FsmRunner> _runner;
};

// Invites the NPC out: pays its price and starts the date quest, which ends the whole interaction.
class DateQuestStarterAction final : public BaseNPCAction {
 public:
  static void Describe(Type<DateQuestStarterAction>& type);

  int dateCost = 20;

 protected:
  void OnStart() override;
  void CopyInto(BaseNPCAction& copy) const override;

 private:
  std::string _groupID;
  std::string _questID;
  std::string _worldID;
  // World setup id to the date station there.
  std::map<std::string, std::string> _dateStationConfig;
};

}  // namespace hg
