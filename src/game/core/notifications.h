#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/type_info.h"
#include "game/core/services.h"

namespace hg {

enum class NotificationType { Info, Warning, Reminder };
HG_ENUM(NotificationType, Info, Warning, Reminder)

enum class NotificationTag { Default, Calendar, Finance, Investment, Credit, PlannedTransaction, Effect, Message };
HG_ENUM(NotificationTag, Default, Calendar, Finance, Investment, Credit, PlannedTransaction, Effect, Message)

// Something to tell the player at a game time.
struct NotificationData {
  static void Describe(hg::Type<NotificationData>& type);

  std::string Id = {};  // Drawn anew by Send.
  // Terms below "Notifications/", with the values of their "{0}" and "{1}".
  std::string Title = {};
  std::vector<std::string> TitleParams = {};
  std::string Description = {};
  std::vector<std::string> DescriptionParams = {};
  DateTime Date = {};  // Left alone, it is due at once.
  NotificationType Type = NotificationType::Info;
  NotificationTag Tag = NotificationTag::Default;
  bool IsRead = false;
  bool IsSave = false;    // Enters the history once seen.
  bool IsUnique = false;  // Replaces pending notifications of the same title.
};

// A notification that content writes, for a quest or a station: sent with Send, due at once and kept in the history.
struct QuestNotificationData {
  static void Describe(hg::Type<QuestNotificationData>& type);
  void Send() const;

  std::string notificationTitle;
  std::string notificationInfo;
  NotificationType notificationType = NotificationType::Info;
  NotificationTag notificationTag = NotificationTag::Default;
};

// Keeps notifications until they fall due and have been seen, and then a short history of them.
class INotificationManager : public IManager {
 public:
  using List = std::vector<std::shared_ptr<NotificationData>>;

  // While paused, Get gives nothing.
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // May be called before a career is loaded.
  virtual void Send(NotificationData data) = 0;
  // The earliest notification that is due, or null. It stays pending until it is marked as seen.
  virtual std::shared_ptr<NotificationData> Get() const = 0;
  // The history, newest first, or the pending ones, earliest first.
  virtual List GetList(bool isSeen) const = 0;
  virtual List GetListFilterByRead(bool isRead) const = 0;
  // Whether the history holds an unread entry with the tag.
  virtual bool HasNotifications(NotificationTag tag) const = 0;
  virtual void MarkAsRead(NotificationTag tag) = 0;
  virtual void MarkAsSeen(const std::string& id) = 0;
  // A notification put away before it could be read, such as a pop-up whose view closed as the player left the place:
  // it leaves the history and falls due again.
  virtual void PutBack(std::shared_ptr<NotificationData> notification) = 0;
  virtual void MarkAsRead(const std::string& id) = 0;
  virtual void ShowView() = 0;
  // Takes effect in the next frame.
  virtual void HideView() = 0;
  // Whether the view was last asked to show rather than to hide, as the place where he is says.
  virtual bool IsViewShown() const = 0;
};

}  // namespace hg
