// The tasks through which quests use the reminder board.

#include "engine/base/guid.h"
#include "engine/localization/localization.h"
#include "game/people_lookup/npc_world.h"
#include "game/quests/tasks/saved_tasks.h"
#include "game/town/reminders/reminders.h"
#include "game/world/input/key_text.h"

namespace hg {
namespace {

// Keeps its term rather than its text, so that it follows the language.
struct QuestReminder final : IReminder {
  std::string GetId() const override { return Id; }
  ReminderGroupType GetGroup() const override { return Group; }
  int GetPriority() const override { return Priority; }
  std::string GetMessage() const override {
    // Works on a copy, so the stored parameters keep their original form and the names are looked
    // up afresh each time the message is asked for.
    std::vector<std::string> arguments = Parameters;
    // Without an NPC manager the parameters go into the message as they were written. With one,
    // every parameter is replaced by what GetNPCName returns for it.
    if (const Handle<INPCManager> npcs = FindService<INPCManager>()) {
      for (std::string& argument : arguments) {
        argument = npcs->GetNPCName(argument);
      }
    }
    return CustomFormat(Translate(Message), arguments);
  }

  // Made anew for each object, so two runs of the same ReminderAddTask produce two reminders with
  // different ids.
  std::string Id = Guid::New().ToString();
  ReminderGroupType Group = ReminderGroupType::Top;
  int Priority = 0;
  std::string Message;
  std::vector<std::string> Parameters;
};

// Writes the new reminder's id to `reminderId`, for a ReminderRemoveTask to read.
class ReminderAddTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<ReminderAddTask>& type) {
    using Self = ReminderAddTask;
    type.Field("reminderId", &Self::_reminderId).Field("reminderAddMethod", &Self::_reminderAddMethod);
    type.Field("reminderGroupType", &Self::_reminderGroupType).Field("priority", &Self::_priority);
    type.Field("message", &Self::_message).Field("parameters", &Self::_parameters);
  }

 private:
  void OnExecute() override {
    // When a record exists, the graph's own copy adds no reminder and does not touch `reminderId`.
    // The record does both when it runs again, and as it builds a new reminder, the variable then
    // receives a new id.
    if (!CheckSaved()) {
      const auto reminder = std::make_shared<QuestReminder>();
      reminder->Group = _reminderGroupType;
      reminder->Priority = _priority;
      // Message and parameters are resolved now, so later changes to the quest's variables do not
      // reach a reminder that was already added. Only translation and name lookup wait until
      // GetMessage.
      reminder->Message = Get(_message);
      for (const Param<std::string>& parameter : _parameters) {
        reminder->Parameters.push_back(Get(parameter));
      }
      // The id is stored before the reminder is handed over, so whatever AddReminder sets off can
      // already read it.
      Set(_reminderId, reminder->Id);
      Service<IReminderManager>()->AddReminder(reminder, _reminderAddMethod);
    }
    End();
  }

  Param<std::string> _reminderId;
  ReminderAddMethod _reminderAddMethod = ReminderAddMethod::Immediate;
  ReminderGroupType _reminderGroupType = ReminderGroupType::Top;
  int _priority = 0;
  Param<std::string> _message;
  std::vector<Param<std::string>> _parameters;
};
HG_REGISTER(ReminderAddTask, SavableActionTaskBase)

class ReminderRemoveTask final : public SavableActionTaskBase {
 public:
  static void Describe(Type<ReminderRemoveTask>& type) {
    type.Field("reminderId", &ReminderRemoveTask::_reminderId);
    type.Field("reminderRemoveMethod", &ReminderRemoveTask::_reminderRemoveMethod);
  }

 private:
  void OnExecute() override {
    if (!CheckSaved()) {
      // The id is read at this moment, so `reminderId` must be bound to the variable that
      // ReminderAddTask wrote, and that task must have run before.
      Service<IReminderManager>()->RemoveReminder(Get(_reminderId), _reminderRemoveMethod);
    }
    End();
  }

  Param<std::string> _reminderId;
  ReminderRemoveMethod _reminderRemoveMethod = ReminderRemoveMethod::Immediate;
};
HG_REGISTER(ReminderRemoveTask, SavableActionTaskBase)

}  // namespace
}  // namespace hg
