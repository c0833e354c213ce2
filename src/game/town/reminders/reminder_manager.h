/*
 * Declares the reminder manager and the group structure that links it to the board: the manager
 * changes the list and raises the events, and the group displays subscribe to them.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/town/reminders/reminders.h"

namespace hg {

class ReminderUIController;

struct ReminderGroup {
  // In the order they were added.
  std::vector<std::shared_ptr<IReminder>> Reminders;
  // Raised when the reminder is already in the list.
  Event<std::shared_ptr<IReminder>, ReminderAddMethod> ReminderAdded;
  // Raised after the erasure, and so carries the id, by which the display finds its row.
  Event<std::string, ReminderRemoveMethod> ReminderRemoved;
};

class ReminderManager final : public Object, public IReminderManager, public IInGameManager {
 public:
  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  void AddReminder(std::shared_ptr<IReminder> reminder, ReminderAddMethod method) override;
  void RemoveReminder(const std::string& id, ReminderRemoveMethod method) override;
  void RemoveReminder(ReminderGroupType group, const std::string& id, ReminderRemoveMethod method) override;
  void RemoveReminder(const IReminder& reminder, ReminderRemoveMethod method) override;
  void ClearGroup(ReminderGroupType group, ReminderRemoveMethod method) override;
  void ClearAll(ReminderRemoveMethod method) override;
  void ShowPanel() override;
  void HidePanel() override;
  bool IsPanelShown() const override;

 private:
  // The enum value is the index: Top 0, Mid 1, Low 2. A value beyond the array makes at() throw.
  ReminderGroup& GroupOf(ReminderGroupType type) { return _groups.at(static_cast<size_t>(type)); }
  bool Holds(ReminderGroupType group, const std::string& id);

  // One for each ReminderGroupType; a further type needs a larger array.
  std::array<ReminderGroup, 3> _groups;
  // Null if the UI has no such element; the panel calls then do nothing.
  Handle<ReminderUIController> _panel;
};

}  // namespace hg
