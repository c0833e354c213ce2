#include "game/phone/notifications/notification_queue.h"

#include "engine/base/guid.h"
#include "engine/reflect/type.h"
#include "game/core/signals.h"
#include "game/core/time/game_clock.h"
#include "game/phone/notifications/notification_canvas.h"
#include "game/ui/ui_manager.h"
#include "game/world/setup/game_world.h"
#include "game/world/setup/world_setup.h"

namespace hg {

void NotificationDataContainer::Describe(Type<NotificationDataContainer>& type) {
  type.Namespace("NotificationSystem").Field("Notifications", &NotificationDataContainer::Notifications);
  type.Field("SeenNotifications", &NotificationDataContainer::SeenNotifications);
}
HG_REGISTER(NotificationDataContainer, CustomDataContainer)

Task<> NotificationManager::InitializeOnGameStartAsync() {
  _isInitialized = true;
  _isPaused = false;
  const List early = _container->Notifications;
  _container =
      Service<IDataContainerManager>()->GetCustomContainer<NotificationDataContainer>("NotificationDataContainer");
  std::erase(_container->Notifications, nullptr);
  std::erase(_container->SeenNotifications, nullptr);
  for (const std::shared_ptr<NotificationData>& data : early) {
    Enqueue(data);
  }
  Signals().SubscribeTo<Signal::World::Constructed>(this, &NotificationManager::OnWorldConstructed);
  return {};
}

void NotificationManager::DisposeOnGameExit() {
  Signals().UnsubscribeFrom<Signal::World::Constructed>(this);
  _isInitialized = false;
  _container = std::make_shared<NotificationDataContainer>();
  HideView();
}

void NotificationManager::Send(NotificationData data) {
  data.Id = Guid::New().ToString();
  Enqueue(std::make_shared<NotificationData>(std::move(data)));
}

std::shared_ptr<NotificationData> NotificationManager::Get() const {
  const List& pending = _container->Notifications;
  const bool isDue = _isInitialized && !_isPaused && !pending.empty() && pending.front()->Date <= GameTime();
  return isDue ? pending.front() : nullptr;
}

INotificationManager::List NotificationManager::GetList(bool isSeen) const {
  return isSeen ? _container->SeenNotifications : _container->Notifications;
}

INotificationManager::List NotificationManager::GetListFilterByRead(bool isRead) const {
  List history = _container->SeenNotifications;
  std::erase_if(history, [isRead](const auto& entry) { return entry->IsRead != isRead; });
  return history;
}

bool NotificationManager::HasNotifications(NotificationTag tag) const {
  return std::ranges::count(GetListFilterByRead(false), tag, &NotificationData::Tag) > 0;
}

void NotificationManager::MarkAsRead(NotificationTag tag) {
  for (const std::shared_ptr<NotificationData>& entry : _container->SeenNotifications) {
    entry->IsRead |= entry->Tag == tag;
  }
  Store();
}

void NotificationManager::MarkAsSeen(const std::string& id) {
  List& pending = _container->Notifications;
  List& history = _container->SeenNotifications;
  const auto seen = std::ranges::find(pending, id, &NotificationData::Id);
  if (seen == pending.end()) {
    return;
  }
  if ((*seen)->IsSave) {
    history.insert(history.begin(), *seen);
    history.resize(std::min(history.size(), NotificationDataContainer::kMaxSeenNotifications));
  }
  pending.erase(seen);
  Store();
}

void NotificationManager::MarkAsRead(const std::string& id) {
  List& history = _container->SeenNotifications;
  if (const auto entry = std::ranges::find(history, id, &NotificationData::Id); entry != history.end()) {
    (*entry)->IsRead = true;
    Store();
  }
}

void NotificationManager::ShowView() {
  _pendingHide.Stop();
  if (!std::exchange(_isViewVisible, true)) {
    UI().OpenUI(NotificationCanvas::kId);
  }
}

void NotificationManager::HideView() {
  if (_isViewVisible) {
    _pendingHide.Stop();
    _pendingHide = HideViewNextFrame();
  }
}

void NotificationManager::Enqueue(std::shared_ptr<NotificationData> data) {
  List& pending = _container->Notifications;
  if (data->IsUnique) {
    std::erase_if(pending, [&data](const auto& other) { return other->Title == data->Title; });
  }
  pending.push_back(std::move(data));
  std::ranges::stable_sort(pending, {}, &NotificationData::Date);
  Store();
}

void NotificationManager::Store() {
  if (_isInitialized) {
    Service<IDataContainerManager>()->AddUpdateCustomContainer(_container);
  }
}

void NotificationManager::OnWorldConstructed(const Signal::World::Constructed& signal) {
  const SetupData* setup = Service<IWorldSetupManager>()->GetSetupData(signal.WorldName);
  if (setup && setup->setupUIMask.HideNotificationUI) {
    HideView();
  } else {
    ShowView();
  }
}

Task<> NotificationManager::HideViewNextFrame() {
  co_await NextFrame();
  _isViewVisible = false;
  UI().CloseUI(NotificationCanvas::kId);
}

}  // namespace hg
