/*
 * Declares the container that holds pending and seen notifications and the manager that moves
 * entries from one list to the other. The lists it returns are copies, but they share their
 * NotificationData objects with the container, so a change to an entry shows in both.
 */
#pragma once

#include "game/core/data/data_container.h"
#include "game/core/notifications.h"

namespace hg {

namespace Signal::World {
struct Constructed;
}

class NotificationDataContainer final : public CustomDataContainer {
 public:
  // MarkAsSeen cuts the history to this length, dropping from the end.
  static constexpr size_t kMaxSeenNotifications = 10;

  static void Describe(Type<NotificationDataContainer>& type);

  INotificationManager::List Notifications;      // Earliest first.
  INotificationManager::List SeenNotifications;  // Newest first.
};

class NotificationManager final : public Object, public INotificationManager, public IInGameManager {
 public:
  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;

  // Pausing makes Get return null; Send goes on filling the list.
  void Pause() override { _isPaused = true; }
  void Resume() override { _isPaused = false; }
  void Send(NotificationData data) override;
  std::shared_ptr<NotificationData> Get() const override;
  List GetList(bool isSeen) const override;
  List GetListFilterByRead(bool isRead) const override;
  bool HasNotifications(NotificationTag tag) const override;
  void MarkAsRead(NotificationTag tag) override;
  void MarkAsSeen(const std::string& id) override;
  void PutBack(std::shared_ptr<NotificationData> notification) override;
  void MarkAsRead(const std::string& id) override;
  void ShowView() override;
  void HideView() override;
  bool IsViewShown() const override { return _isViewVisible; }

 private:
  void Enqueue(std::shared_ptr<NotificationData> data);
  void Store();
  void OnWorldConstructed(const Signal::World::Constructed& signal);
  Task<> HideViewNextFrame();

  // Outside a career it is a stand-in that collects what is sent for the next one.
  std::shared_ptr<NotificationDataContainer> _container = std::make_shared<NotificationDataContainer>();
  // While false, Get yields nothing, PutBack does nothing and Store does not write.
  bool _isInitialized = false;
  bool _isPaused = false;
  bool _isViewVisible = false;
  // Kept so that ShowView can stop a close that has not happened yet.
  Task<> _pendingHide;
};

}  // namespace hg
