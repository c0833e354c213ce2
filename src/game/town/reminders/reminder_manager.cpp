/*
 * Stores reminders in groups and announces each change through the group's events, leaving the
 * rows to the board. Initialize connects the groups to the panel, and this has to happen before
 * reminders are added if they are to get rows. Every removal, clearing included, ends in the
 * RemoveReminder overload that takes a group and an id, the one place that erases and raises the
 * event. Leaving a game empties all groups and hides the panel. A small component offers the same
 * operations to scenes.
 */
#include "game/town/reminders/reminder_manager.h"

#include "engine/base/guid.h"
#include "engine/reflect/type.h"
#include "game/town/reminders/reminder_board.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

// Tries the board out from calls wired in a scene.
class ReminderTester final : public Component {
 public:
  static void Describe(Type<ReminderTester>& type) {
    type.Field("reminder", &ReminderTester::_reminder).Field("addMethod", &ReminderTester::_addMethod);
    type.Field("removeMethod", &ReminderTester::_removeMethod).Field("groupToClear", &ReminderTester::_groupToClear);
    type.Method("AddReminder", &ReminderTester::AddReminder).Method("RemoveReminder", &ReminderTester::RemoveReminder);
    type.Method("ClearAll", &ReminderTester::ClearAll).Method("ClearGroup", &ReminderTester::ClearGroup);
  }

 private:
  void AddReminder() {
    const auto copy = std::make_shared<SimpleReminder>(_reminder);
    // The new id goes to the copy only. _reminder.Id stays empty, so each further call adds
    // another reminder instead of being refused as a duplicate.
    if (copy->Id.empty()) {
      copy->Id = Guid::New().ToString();
    }
    Service<IReminderManager>()->AddReminder(copy, _addMethod);
  }
  void RemoveReminder() { Service<IReminderManager>()->RemoveReminder(_reminder.Id, _removeMethod); }
  void ClearAll() { Service<IReminderManager>()->ClearAll(ReminderRemoveMethod::Immediate); }
  void ClearGroup() { Service<IReminderManager>()->ClearGroup(_groupToClear, ReminderRemoveMethod::Immediate); }

  SimpleReminder _reminder;
  ReminderAddMethod _addMethod = ReminderAddMethod::FadeIn;
  ReminderRemoveMethod _removeMethod = ReminderRemoveMethod::FadeOut;
  ReminderGroupType _groupToClear = ReminderGroupType::Top;
};
HG_REGISTER(ReminderTester, Component)

}  // namespace

void SimpleReminder::Describe(Type<SimpleReminder>& type) {
  type.Field("id", &SimpleReminder::Id).Field("groupType", &SimpleReminder::GroupType);
  type.Field("priority", &SimpleReminder::Priority).Field("message", &SimpleReminder::Message);
}

void ReminderManager::Initialize() {
  _panel = UI().GetElement<ReminderUIController>(UIIDs::kReminderUIController);
  // Without a panel the groups still accept and hold reminders, but no rows are made for them.
  if (_panel) {
    for (ReminderGroup& group : _groups) {
      _panel->AddGroup(group);
    }
  }
}

Task<> ReminderManager::InitializeOnGameStartAsync() {
  ShowPanel();
  return {};
}

void ReminderManager::DisposeOnGameExit() {
  // Immediate skips fades and verdicts, and the next game starts with empty groups.
  ClearAll(ReminderRemoveMethod::Immediate);
  HidePanel();
}

void ReminderManager::AddReminder(std::shared_ptr<IReminder> reminder, ReminderAddMethod method) {
  // Looks only in the reminder's own group, so the same id may exist in Top and in Low. The
  // reminder must not be null.
  if (Holds(reminder->GetGroup(), reminder->GetId())) {
    LogError("ReminderManager: the board already holds the reminder \"{}\".", reminder->GetId());
    return;
  }
  ReminderGroup& group = GroupOf(reminder->GetGroup());
  // Stored before the event, so a handler that looks into the list finds it. The pointer is copied
  // because the event needs it too.
  group.Reminders.push_back(reminder);
  group.ReminderAdded.Raise(reminder, method);
}

void ReminderManager::RemoveReminder(const std::string& id, ReminderRemoveMethod method) {
  for (const ReminderGroupType group : EnumValues<ReminderGroupType>()) {
    // Stops at the first match: an id held by two groups takes two calls to remove from both.
    if (Holds(group, id)) {
      RemoveReminder(group, id, method);
      return;
    }
  }
}

void ReminderManager::RemoveReminder(ReminderGroupType group, const std::string& id, ReminderRemoveMethod method) {
  const std::string removed = id;  // The argument may belong to the reminder.
  // The number of erased reminders serves as the condition, so an unknown id raises no event.
  if (std::erase_if(GroupOf(group).Reminders, [&](const auto& reminder) { return reminder->GetId() == removed; })) {
    GroupOf(group).ReminderRemoved.Raise(removed, method);
  }
}

// Matches by group and id, not by address, so a different object with the same two values is
// enough to remove the stored one.
void ReminderManager::RemoveReminder(const IReminder& reminder, ReminderRemoveMethod method) {
  RemoveReminder(reminder.GetGroup(), reminder.GetId(), method);
}

void ReminderManager::ClearGroup(ReminderGroupType group, ReminderRemoveMethod method) {
  // Iterates over a copy, because each removal erases from the group's own list. Going backwards,
  // reminders added as A, B, C leave as C, B, A.
  const std::vector<std::shared_ptr<IReminder>> reminders = GroupOf(group).Reminders;
  for (auto reminder = reminders.rbegin(); reminder != reminders.rend(); ++reminder) {
    RemoveReminder(group, (*reminder)->GetId(), method);
  }
}

void ReminderManager::ClearAll(ReminderRemoveMethod method) {
  for (const ReminderGroupType group : EnumValues<ReminderGroupType>()) {
    ClearGroup(group, method);
  }
}

void ReminderManager::ShowPanel() {
  if (_panel) {
    _panel->Show();
  }
}

void ReminderManager::HidePanel() {
  if (_panel) {
    _panel->Hide();
  }
}

bool ReminderManager::IsPanelShown() const {
  return _panel && _panel->IsVisible();
}

bool ReminderManager::Holds(ReminderGroupType group, const std::string& id) {
  return std::ranges::count(GroupOf(group).Reminders, id, &IReminder::GetId) > 0;
}

}  // namespace hg
