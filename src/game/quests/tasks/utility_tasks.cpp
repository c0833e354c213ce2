// The tasks through which a quest starts another, replays what it recorded, guards a task, counts, shows or hides a
// screen and unlocks an achievement. Each ends at once, except a BoolCheckWrapper that waits for its task.

#include "engine/reflect/type.h"
#include "game/core/platform.h"
#include "game/core/quests.h"
#include "game/player/player_system.h"
#include "game/quests/tasks/content_names.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/ui/ui_manager.h"
#include "game/world/player/player_controller.h"

namespace hg {
namespace {

class StartQuestTask final : public ActionTask {
 public:
  static void Describe(Type<StartQuestTask>& type) {
    type.Field("groupId", &StartQuestTask::_groupId).Field("questId", &StartQuestTask::_questId);
  }

 private:
  void OnExecute() override {
    Service<IQuestManager>()->StartQuest(Get(_groupId), Get(_questId));
    End();
  }

  Param<std::string> _groupId;
  Param<std::string> _questId;
};
HG_REGISTER(StartQuestTask, ActionTask)

// Gives each list that a SaveTaskWrapper recorded one step of a copy of its own, so that its effects come back after a
// load. What does not finish in that step is stopped; the records stay.
class RunTasks final : public ActionTask {
 public:
  static void Describe(Type<RunTasks>& type) { type.Field("Tasks", &RunTasks::_tasks); }

 private:
  void OnExecute() override {
    for (const auto& [id, container] : Get(_tasks)) {
      if (container.Task) {
        const std::shared_ptr<ActionList> copy = Clone(*container.Task);
        copy->Execute(GetGraph());
        copy->Interrupt();
      }
    }
    End();
  }

  Param<SavedTaskLists> _tasks;
};
HG_REGISTER(RunTasks, ActionTask)

// Runs its task, outside the state's own actions, when `checkCondition` differs from `isNot`. With `wait` it ends when
// its task does, and stays without effect when the check fails; otherwise it ends at once and its task goes on alone.
class BoolCheckWrapper final : public ActionTask {
 public:
  static void Describe(Type<BoolCheckWrapper>& type) {
    type.Field("isNot", &BoolCheckWrapper::_isNot).Field("wait", &BoolCheckWrapper::_wait);
    type.Field("checkCondition", &BoolCheckWrapper::_checkCondition);
    type.Field("conditionTask", &BoolCheckWrapper::_conditionTask);
  }

 private:
  void OnExecute() override {
    if (Get(_checkCondition) != Get(_isNot) && _conditionTask && !_conditionTask->IsRunning()) {
      GetGraph().RunAlone(_conditionTask, Bind(this, &BoolCheckWrapper::ActionEnd));
    }
    if (!Get(_wait)) {
      End();
    }
  }

  void ActionEnd(TaskStatus status) {
    if (status != TaskStatus::Running) {
      End();
    }
  }

  Param<bool> _isNot;
  Param<bool> _wait;
  Param<bool> _checkCondition;
  std::shared_ptr<ActionTask> _conditionTask;
};
HG_REGISTER(BoolCheckWrapper, ActionTask)

// A recorded one counts again after every load.
class IncreaseIntTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<IncreaseIntTask>& type) { type.Field("value", &IncreaseIntTask::_value).Shorthand(); }

 private:
  void OnExecute() override {
    Set(_value, Get(_value) + 1);
    End();
  }

  Param<int> _value;
};
HG_REGISTER(IncreaseIntTask, SavableActionTaskBase)

class DecreaseIntTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<DecreaseIntTask>& type) { type.Field("value", &DecreaseIntTask::_value).Shorthand(); }

 private:
  void OnExecute() override {
    Set(_value, Get(_value) - 1);
    End();
  }

  Param<int> _value;
};
HG_REGISTER(DecreaseIntTask, SavableActionTaskBase)

// Shows or hides the screen `ui` by its id; without one, the player's HUD, for a moment that wants the view clear.
class ScreenTask : public SavableActionTaskBase {
 public:
  static void Describe(Type<ScreenTask>& type) {
    type.Field("ui", &ScreenTask::_ui).Shorthand();
    type.AfterContentRead(
        [](const ScreenTask& task, ValueRef written) { QuestNames::RequireScreen(written, "ui", task._ui); });
  }

 protected:
  virtual void Change(const std::string& ui) const = 0;
  virtual void ChangeHud(PlayerController& player) const = 0;

 private:
  void OnExecute() override {
    // Showing and hiding have no lasting effect to keep from repeating.
    CheckSaved();
    if (const std::string ui = Get(_ui); !ui.empty()) {
      Change(ui);
    } else if (const Handle<IPlayerController> player = PlayerSystem().GetPlayerController()) {
      ChangeHud(player->GetPlayer());
    }
    End();
  }

  Param<std::string> _ui;
};
HG_REGISTER(ScreenTask, SavableActionTaskBase)

class ShowUITask final : public ScreenTask {
  void Change(const std::string& ui) const override { UI().OpenUI(ui); }
  void ChangeHud(PlayerController& player) const override { player.ShowPlayerHUD(); }
};
HG_REGISTER(ShowUITask, ScreenTask)

class HideUITask final : public ScreenTask {
  void Change(const std::string& ui) const override { UI().CloseUI(ui); }
  void ChangeHud(PlayerController& player) const override { player.HidePlayerHUD(); }
};
HG_REGISTER(HideUITask, ScreenTask)

// Unlocks it on the store account where there is one; the game has none, so nothing is kept.
class UnlockAchievementTask final : public ActionTask {
 public:
  static void Describe(Type<UnlockAchievementTask>& type) {
    type.Field("AchievementId", &UnlockAchievementTask::_achievementId).Shorthand();
  }

 private:
  void OnExecute() override {
    PlatformHandler::UnlockAchievement(Get(_achievementId));
    End();
  }

  Param<std::string> _achievementId;
};
HG_REGISTER(UnlockAchievementTask, ActionTask)

}  // namespace
}  // namespace hg
