/*
 * Carries out what the player chooses to do with a townsperson, from the check of its conditions
 * to the reward at its end. FailedRequirement tells whether a choice is open, Start reads its
 * count from the controller and runs the kind's OnStart, and Exit is called later by a timer or a
 * finished graph, or at once by OnStart itself. Exit goes through OnExit, which in the base gives
 * rewards, counts the run and adds its time, before the callback is run. Most of this goes through
 * the controller, so it needs an action made by Copy, which binds it to one.
 */
#include "game/people/actions/npc_actions.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "game/core/platform.h"
#include "game/core/quests.h"
#include "game/core/runtime/fsm_runner.h"
#include "game/core/services.h"
#include "game/people/actions/npc_action_controller.h"
#include "game/people/npc_controller.h"
#include "game/people/npc_data.h"
#include "game/player/exchange_manager.h"
#include "game/player/player_system.h"
#include "game/player/stats/stat_controller.h"
#include "game/world/interaction/interaction_menu.h"

namespace hg {
namespace {

// Does nothing when there is no interaction menu, so an action may start or end without one.
void SetExitAvailable(bool available) {
  if (const Handle<InteractionStateUI> menu = InteractionStateUI::GetInstance()) {
    menu->SetActionAvailability("Exit", available);
  }
}

}  // namespace

void INPCActionRequirement::Describe(Type<INPCActionRequirement>& type) {
  type.Field("requirementFaiDescription", &INPCActionRequirement::RequirementFailDescription);
}
HG_REGISTER(INPCActionRequirement)

std::string INPCActionRequirement::FailText(BaseNPCAction& /*action*/) const {
  return Translate(RequirementFailDescription);
}
HG_REGISTER(ActionNotExhaustedRequirement, INPCActionRequirement)

bool ActionNotExhaustedRequirement::IsRequirementMet(BaseNPCAction& action) const {
  // IsExhausted reads the count afresh from the controller, so the answer holds for an action that
  // was never started.
  return !action.IsExhausted();
}

void SocialScoreRequirement::Describe(Type<SocialScoreRequirement>& type) {
  type.Field("minimumScore", &SocialScoreRequirement::minimumScore);
}
HG_REGISTER(SocialScoreRequirement, INPCActionRequirement)

bool SocialScoreRequirement::IsRequirementMet(BaseNPCAction& action) const {
  // The minimum itself is enough: with a minimumScore of 30, a standing of 30 passes and 29 does
  // not.
  return action.Npc().SocialData.SocialScore >= minimumScore;
}

std::string SocialScoreRequirement::FailText(BaseNPCAction& action) const {
  // Both numbers lose their fraction, so a standing of 29.9 against a minimum of 30 reads as 29.
  return Translate(RequirementFailDescription, static_cast<int>(minimumScore),
                   static_cast<int>(action.Npc().SocialData.SocialScore));
}

void NPCPriceController::Describe(Type<NPCPriceController>& type) {
  type.Field("cost", &NPCPriceController::cost);
}
HG_REGISTER(NPCPriceController, INPCActionRequirement)

bool NPCPriceController::IsRequirementMet(BaseNPCAction& /*action*/) const {
  // Checks the purse and takes nothing. DateQuestStarterAction spends its own dateCost, which is a
  // separate field from this cost.
  return PlayerExchange().HasDiamond(static_cast<float>(cost));
}

void INPCActionReward::Describe(Type<INPCActionReward>& /*type*/) {}
HG_REGISTER(INPCActionReward)

void SocialScoreReward::Describe(Type<SocialScoreReward>& type) {
  type.Field("rewardedSocialScore", &SocialScoreReward::rewardedSocialScore);
}
HG_REGISTER(SocialScoreReward, INPCActionReward)

void SocialScoreReward::GiveReward(BaseNPCAction& action) const {
  // Sends no update signal of its own; BaseNPCAction::GiveReward raises one after the whole list.
  action.Npc().SocialData.ChangeScore(rewardedSocialScore);
}

void StatReward::Describe(Type<StatReward>& type) {
  type.Field("Stat", &StatReward::Stat).Field("Change", &StatReward::Change);
}
HG_REGISTER(StatReward, INPCActionReward)

void StatReward::GiveReward(BaseNPCAction& /*action*/) const {
  const Handle<FloatStat> stat = PlayerStatController().GetStat(Stat).As<FloatStat>();
  // Content names the stat, and the lines below dereference it, so an empty result has to be dealt
  // with here.
  if (!stat) {
    Fail("The player has no number stat \"{}\" to reward.", Stat.Name());
  }
  // Adds to the base value: a base of 20 with a Change of 10 becomes 30, and a negative Change
  // lowers it.
  stat->SetBaseValue(stat->BaseValue() + Change);
  LogInfo("Claimed reward : {}, {}{}", ShortStatName(Stat.Name()), Change > 0 ? "+" : "", Change);
}

// The repeat limit and the minutes are not among the described fields; Copy sets them to 2 and 10.
void BaseNPCAction::Describe(Type<BaseNPCAction>& type) {
  type.Field("requirements", &BaseNPCAction::_requirements).Field("rewards", &BaseNPCAction::_rewards);
  type.Field("actionID", &BaseNPCAction::_actionID).Field("actionName", &BaseNPCAction::_actionName);
  type.Field("spriteID", &BaseNPCAction::_spriteID).Field("ActionPrice", &BaseNPCAction::ActionPrice);
  type.Field("rewardCounter", &BaseNPCAction::_rewardCounter);
}
HG_REGISTER(BaseNPCAction, Object, INPCAction)

// A copy starts from the standard repeat limit and duration, whatever the template holds.
std::shared_ptr<BaseNPCAction> BaseNPCAction::Copy(NPCActionController& runner) const {
  std::shared_ptr<BaseNPCAction> copy = Clone(*this);
  copy->_runner = &runner;
  copy->ParentAction = ParentAction;
  copy->_sequenceRepeatCounter = 2;
  copy->_amountOfMinutesToComplete = 10;
  // Has to follow the binding of _runner, because MultipleNPCAction::CopyInto makes its
  // sub-actions through copy.Runner().
  CopyInto(*copy);
  return copy;
}

NPCData& BaseNPCAction::Npc() const {
  return _runner->Npc().GetNPCData();
}

void BaseNPCAction::Start(std::function<void()> exitCallback) {
  _exitCallback = std::move(exitCallback);
  // Read before OnStart, since some kinds call Exit from within it and OnExit decides on the
  // reward by this number.
  _currentSequenceCounter = _runner->GetSequenceCounter(*this);
  OnStart();
}

void BaseNPCAction::Exit() {
  _runner->UpdateActionUsageTime(*this);
  OnExit();
  _runner->ExitCurrentAction(*this);
  // Run from a local copy, so the function stays alive even if it starts this action again and so
  // replaces _exitCallback.
  if (const std::function<void()> callback = _exitCallback) {
    callback();
  }
}

void BaseNPCAction::OnStart() {
  _runAction = true;
  SetExitAvailable(false);
  _runner->Npc().SwitchToActionState();
}

void BaseNPCAction::OnExit() {
  // Compares the count from before this run. With _rewardCounter at 1 and a limit of 2, the first
  // run has count 0 and is rewarded, the second has count 1 and is not, and then IsExhausted sees
  // 2 and closes the action.
  if (_currentSequenceCounter < _rewardCounter) {
    GiveReward();
  }
  // Follows the rewards, so that the text can take in the new score.
  _runner->UpdateSocialScoreText();
  // A count of -1 stands for an action that is not counted, as in
  // MultipleNPCAction::DefaultSequenceCounter.
  if (_currentSequenceCounter != -1) {
    _runner->IncrementSequenceCounter(*this);
    _currentSequenceCounter = _runner->GetSequenceCounter(*this);
  }
  _runAction = false;
  // A sub-action leaves the menu's exit locked, as its parent had locked it when the sub-menu
  // opened.
  if (!ParentAction) {
    SetExitAvailable(true);
  }
  _runner->AddStackedTime(_amountOfMinutesToComplete);
}

void BaseNPCAction::GiveReward() {
  for (const std::shared_ptr<INPCActionReward>& reward : _rewards) {
    if (!reward) {
      continue;
    }
    // The indicator is started before the reward changes the score, and once for each social
    // reward in the list.
    if (dynamic_cast<const SocialScoreReward*>(reward.get())) {
      _runner->StartRelationshipIndicatorDisplayRoutine();
    }
    reward->GiveReward(*this);
  }
  Npc().InvokeDataUpdated();
}

// Returns the first unmet requirement in list order, so that order decides which reason the player
// reads. Empty entries count as met, and an empty list leaves the action open. The action keeps
// ownership of the result.
const INPCActionRequirement* BaseNPCAction::FailedRequirement() {
  for (const std::shared_ptr<INPCActionRequirement>& requirement : _requirements) {
    if (requirement && !requirement->IsRequirementMet(*this)) {
      return requirement.get();
    }
  }
  return nullptr;
}

std::optional<std::string> BaseNPCAction::FailedRequirementDescription() const {
  // The checks take a changeable action, and IsExhausted does write the count it reads, so this
  // const method can refresh _currentSequenceCounter.
  const INPCActionRequirement* failed = const_cast<BaseNPCAction*>(this)->FailedRequirement();
  if (!failed) {
    return std::nullopt;
  }
  return failed->FailText(*const_cast<BaseNPCAction*>(this));
}

float BaseNPCAction::StandingItBrings() const {
  float standing = 0;
  // The same test as in OnExit, so the forecast matches the run while the count is still the one
  // read at its start. Social rewards of 10 and 5 give 15 on a first run and 0 once the count has
  // reached _rewardCounter.
  if (_currentSequenceCounter < _rewardCounter) {
    for (const std::shared_ptr<INPCActionReward>& reward : _rewards) {
      if (const auto* social = dynamic_cast<const SocialScoreReward*>(reward.get())) {
        standing += social->rewardedSocialScore;
      }
    }
  }
  return standing;
}

bool BaseNPCAction::IsExhausted() {
  _currentSequenceCounter = _runner->GetSequenceCounter(*this);
  return _currentSequenceCounter >= _sequenceRepeatCounter;
}

void GiftAction::OnStart() {
  BaseNPCAction::OnStart();
  _actionDuration = 10;
}

std::optional<float> GiftAction::SecondsLeft() const {
  // With 3.5 seconds gone of 10 this gives 6.5; the floor of 0 covers a last frame that
  // overshoots.
  return IsRunning() ? std::optional(std::max(0.0f, _actionDuration - _currentDuration)) : std::nullopt;
}

void GiftAction::OnUpdate(float deltaTime) {
  // IsRunning is not looked at here, so Update should be called only between Start and Exit, or
  // idle time would count towards the gift.
  _currentDuration += deltaTime;
  if (_actionDuration <= _currentDuration) {
    Exit();
  }
}

void GiftAction::OnExit() {
  BaseNPCAction::OnExit();
  // Cleared for the next run of the same copy, which would otherwise begin with its time already
  // used up.
  _currentDuration = 0;
}
HG_REGISTER(GiftAction, BaseNPCAction)

void FsmRunnerNpcAction::Describe(Type<FsmRunnerNpcAction>& type) {
  type.Field("Fsm", &FsmRunnerNpcAction::Fsm).Field("Blackboard", &FsmRunnerNpcAction::Blackboard);
}
HG_REGISTER(FsmRunnerNpcAction, BaseNPCAction)

void FsmRunnerNpcAction::OnStart() {
  BaseNPCAction::OnStart();
  // This _runner is the graph's and hides the base member of that name; the NPC's controller is
  // reached through Runner().
  _runner = Service<FsmRunnerManager>()->CreateRunner(Fsm);
  _runner->SetBlackboardVariable(Variable::Of("Npc Controller", Handle<NPCController>(&Runner().Npc())));
  _runner->SetBlackboardData(Blackboard);
  // Subscribed before the start, so a graph that finishes while starting still ends the action.
  _runner->Finished.Subscribe(this, [this] { Exit(); });
  _runner->StartFsm();
}

void FsmRunnerNpcAction::OnExit() {
  BaseNPCAction::OnExit();
  // The field is emptied and the subscription dropped before the stop, so a Finished raised by
  // StopFsm could not lead into Exit a second time.
  if (const Handle<FsmRunner> runner = std::exchange(_runner, nullptr)) {
    runner->Finished.Unsubscribe(this);
    runner->StopFsm();
  }
}

void MultipleNPCAction::Describe(Type<MultipleNPCAction>& type) {
  type.Field("Actions", &MultipleNPCAction::Actions).Field("RadialMenuID", &MultipleNPCAction::RadialMenuID);
}
HG_REGISTER(MultipleNPCAction, BaseNPCAction)

void MultipleNPCAction::CopyInto(BaseNPCAction& copy) const {
  auto& multiple = static_cast<MultipleNPCAction&>(copy);
  // The list that came with the clone is dropped, because the sub-actions have to be bound to this
  // copy's controller and point to this copy as their parent.
  multiple.Actions.clear();
  for (const std::shared_ptr<BaseNPCAction>& action : Actions) {
    if (action) {
      std::shared_ptr<BaseNPCAction> sub = copy.Runner().InitializeCopyAction(*action);
      sub->ParentAction = &multiple;
      multiple.Actions.push_back(std::move(sub));
    }
  }
}

void MultipleNPCAction::OpenRadialMenu() {
  Runner().OpenRadialSelectionMenu(RadialMenuID, Actions, [this] { ExitButtonClicked(); });
}

void MultipleNPCAction::OnStart() {
  Runner().CloseActiveRadialMenu();
  OpenRadialMenu();
  if (const Handle<InteractionStateUI> menu = InteractionStateUI::GetInstance()) {
    menu->CloseUI();
  }
  SetExitAvailable(false);
  // The action is over as soon as its menu is open, so the callback runs while the player is still
  // choosing. The base OnStart is not called, so the NPC is not switched to his action state here.
  Exit();
}

// Leaves out the base version on purpose of the sub-menu's rules: no reward, no count, and the
// menu's exit stays locked.
void MultipleNPCAction::OnExit() {
  _runAction = false;
  Runner().AddStackedTime(_amountOfMinutesToComplete);
}

void MultipleNPCAction::ExitButtonClicked() {
  Runner().ReloadTheMainSelectionMenu();
}

void RomanceNpcAction::Describe(Type<RomanceNpcAction>& type) {
  type.Field("EnterAction", &RomanceNpcAction::EnterAction)
      .Field("EnterBlackboard", &RomanceNpcAction::EnterBlackboard);
  type.Field("ExitAction", &RomanceNpcAction::ExitAction).Field("ExitBlackboard", &RomanceNpcAction::ExitBlackboard);
}
HG_REGISTER(RomanceNpcAction, MultipleNPCAction)

void RomanceNpcAction::OnStart() {
  SetExitAvailable(false);
  Runner().CloseActiveRadialMenu();
  // The sub-menu waits for the graph to finish; without a graph it opens at once.
  RunGraph(EnterAction, EnterBlackboard, false, [this] {
    OpenRadialMenu();
    Exit();
  });
}

void RomanceNpcAction::ExitButtonClicked() {
  RunGraph(ExitAction, ExitBlackboard, true, [this] { Runner().ReloadTheMainSelectionMenu(); });
}

// Runs just after the sub-menu has opened, when OnStart's callback calls Exit. Leaving the
// sub-menu goes through ExitButtonClicked and does not come here.
void RomanceNpcAction::OnExit() {
  MultipleNPCAction::OnExit();
  constexpr int kRomanceDrop = 100;
  PlatformHandler::DropLootAndRefreshInventory(kRomanceDrop).Forget();
}

void RomanceNpcAction::RunGraph(const std::shared_ptr<Graph>& graph, const Blackboard& blackboard, bool handOver,
                                std::function<void()> finished) {
  // Drops the earlier graph's subscription, so its late finish cannot set off a callback after a
  // new graph has taken over.
  if (_runner) {
    _runner->Finished.Unsubscribe(this);
  }
  if (!graph) {
    finished();
    return;
  }
  _runner = Service<FsmRunnerManager>()->CreateRunner(graph);
  _runner->SetBlackboardVariable(Variable::Of("Npc Controller", Handle<NPCController>(&Runner().Npc())));
  _runner->SetBlackboardVariable(Variable::Of("Romance Npc Action", Handle<RomanceNpcAction>(this)));
  if (handOver) {
    // These come from SetVariables and go to the exit graph alone, as OnStart passes false for
    // handOver.
    for (const Variable& variable : _variables) {
      _runner->SetBlackboardVariable(variable);
    }
  }
  _runner->SetBlackboardData(blackboard);
  _runner->Finished.Subscribe(this, [this, finished = std::move(finished)] {
    _runner->Finished.Unsubscribe(this);
    finished();
  });
  _runner->StartFsm();
}

void DateQuestStarterAction::Describe(Type<DateQuestStarterAction>& type) {
  type.Field("dateCost", &DateQuestStarterAction::dateCost).Field("groupID", &DateQuestStarterAction::_groupID);
  type.Field("questID", &DateQuestStarterAction::_questID).Field("worldID", &DateQuestStarterAction::_worldID);
  type.Field("dateStationConfig", &DateQuestStarterAction::_dateStationConfig);
}
HG_REGISTER(DateQuestStarterAction, BaseNPCAction)

void DateQuestStarterAction::CopyInto(BaseNPCAction& copy) const {
  static_cast<DateQuestStarterAction&>(copy).dateCost = dateCost;
}

// Pays what it shows; its price requirement has made sure that the player can.
void DateQuestStarterAction::OnStart() {
  PlayerExchange().SpendDiamond(static_cast<float>(dateCost));
  // A world without an entry gives an empty DateStationID and the quest is still started.
  const auto station = _dateStationConfig.find(_worldID);
  NPCController& npc = Runner().Npc();
  BlackBoardDataOverride values = {
      {"WorldSetupID", _worldID},
      {"NpcID", npc.GetNPCData().Id},
      {"DateStationID", station == _dateStationConfig.end() ? std::string() : station->second},
      {"CurrentStationID", npc.StationId()},
  };
  // Copied, like the values above, because Exit hands control to the controller and the callback;
  // nothing of this action is used after it.
  const std::string group = _groupID;
  const std::string quest = _questID;
  // Ends the action first, so its count, rewards and time are settled before the quest begins.
  Exit();
  Service<IQuestManager>()->StartQuest(group, quest, values);
}

}  // namespace hg
