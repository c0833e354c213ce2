#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"
#include "game/core/services.h"

namespace hg {

enum class ReminderGroupType { Top, Mid, Low };
HG_ENUM(ReminderGroupType, Top, Mid, Low)

enum class ReminderAddMethod { Immediate, FadeIn };
HG_ENUM(ReminderAddMethod, Immediate, FadeIn)

enum class ReminderRemoveMethod { Immediate, FadeOut, Success, Fail };
HG_ENUM(ReminderRemoveMethod, Immediate, FadeOut, Success, Fail)

// Something the player should do next.
class IReminder {
 public:
  virtual ~IReminder() = default;

  // Unique within the group.
  virtual std::string GetId() const = 0;
  virtual ReminderGroupType GetGroup() const = 0;
  // Higher is shown higher.
  virtual int GetPriority() const = 0;
  // Already translated; asked again after Updated and when the language changes.
  virtual std::string GetMessage() const = 0;

  Event<> Updated;
};

class SimpleReminder final : public IReminder {
 public:
  static void Describe(Type<SimpleReminder>& type);

  std::string GetId() const override { return Id; }
  ReminderGroupType GetGroup() const override { return GroupType; }
  int GetPriority() const override { return Priority; }
  std::string GetMessage() const override { return Message; }
  void ValuesUpdated() const { Updated.Raise(); }

  std::string Id;
  ReminderGroupType GroupType = ReminderGroupType::Top;
  int Priority = 0;
  std::string Message;
};

// The board of reminders. Nothing on it is saved. Removing what is not there changes nothing.
class IReminderManager : public IManager {
 public:
  // An id that its group already holds is logged and refused.
  virtual void AddReminder(std::shared_ptr<IReminder> reminder, ReminderAddMethod method) = 0;
  // From the first group that holds the id.
  virtual void RemoveReminder(const std::string& id, ReminderRemoveMethod method) = 0;
  virtual void RemoveReminder(ReminderGroupType group, const std::string& id, ReminderRemoveMethod method) = 0;
  virtual void RemoveReminder(const IReminder& reminder, ReminderRemoveMethod method) = 0;
  virtual void ClearGroup(ReminderGroupType group, ReminderRemoveMethod method) = 0;
  virtual void ClearAll(ReminderRemoveMethod method) = 0;
  virtual void ShowPanel() = 0;
  virtual void HidePanel() = 0;
  virtual bool IsPanelShown() const = 0;
};

}  // namespace hg
