/*
 * Keeps the notifications of a career in two lists, pending and seen, and controls whether the
 * canvas that shows them is open. Send and PutBack feed the pending list through Enqueue, Get
 * offers its first entry without removing it, and MarkAsSeen takes an entry out and moves it into
 * the history. These changes end in Store, which hands the container over for saving once a game
 * has started. World signals open and close the view.
 */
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
  // Copied before the container is replaced, since what was sent before the start lives only in
  // the old one.
  const List early = _container->Notifications;
  _container =
      Service<IDataContainerManager>()->GetCustomContainer<NotificationDataContainer>("NotificationDataContainer");
  // Searches further down go through each entry's fields and need every pointer to be set.
  std::erase(_container->Notifications, nullptr);
  std::erase(_container->SeenNotifications, nullptr);
  for (const std::shared_ptr<NotificationData>& data : early) {
    Enqueue(data);
  }
  Signals().SubscribeTo<Signal::World::Constructed>(this, &NotificationManager::OnWorldConstructed);
  // Leaving a place puts the view away until the next place says whether it shows, so that nothing pops up behind the
  // loading screen and is gone before it can be read.
  Signals().SubscribeTo<Signal::World::DeconstructStarted>(
      this, [this](const Signal::World::DeconstructStarted& /*signal*/) { HideView(); });
  return {};
}

void NotificationManager::DisposeOnGameExit() {
  Signals().UnsubscribeFrom<Signal::World::Constructed>(this);
  Signals().UnsubscribeFrom<Signal::World::DeconstructStarted>(this);
  _isInitialized = false;
  // A fresh container takes what is sent from now on; with the flag cleared, Store does not write
  // it.
  _container = std::make_shared<NotificationDataContainer>();
  HideView();
}

void NotificationManager::Send(NotificationData data) {
  data.Id = Guid::New().ToString();
  Enqueue(std::make_shared<NotificationData>(std::move(data)));
}

std::shared_ptr<NotificationData> NotificationManager::Get() const {
  const List& pending = _container->Notifications;
  // The list is sorted by date, so checking the first is enough: with entries for 10:00 and 10:05,
  // at 10:03 the first is due and the second has to wait.
  const bool isDue = _isInitialized && !_isPaused && !pending.empty() && pending.front()->Date <= GameTime();
  return isDue ? pending.front() : nullptr;
}

INotificationManager::List NotificationManager::GetList(bool isSeen) const {
  return isSeen ? _container->SeenNotifications : _container->Notifications;
}

INotificationManager::List NotificationManager::GetListFilterByRead(bool isRead) const {
  // A copy of the history, so the filter leaves the stored list whole. Pending entries do not
  // count as unread here.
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
  // An entry without IsSave is not kept once seen. With ten already in the history, the new one
  // makes eleven and the cut drops the last, which is the oldest.
  if ((*seen)->IsSave) {
    history.insert(history.begin(), *seen);
    history.resize(std::min(history.size(), NotificationDataContainer::kMaxSeenNotifications));
  }
  pending.erase(seen);
  Store();
}

// A later one of the same unique title stands for it.
void NotificationManager::PutBack(std::shared_ptr<NotificationData> notification) {
  if (!_isInitialized || !notification) {
    return;
  }
  List& pending = _container->Notifications;
  std::erase(_container->SeenNotifications, notification);
  // Enqueue would erase a waiting entry of the same unique title, so the one put back is dropped
  // instead. The lists are stored either way, as the history has already lost it.
  const bool replaced =
      notification->IsUnique && std::ranges::count(pending, notification->Title, &NotificationData::Title) > 0;
  if (!replaced && std::ranges::count(pending, notification) == 0) {
    Enqueue(std::move(notification));
  } else {
    Store();
  }
}

void NotificationManager::MarkAsRead(const std::string& id) {
  List& history = _container->SeenNotifications;
  if (const auto entry = std::ranges::find(history, id, &NotificationData::Id); entry != history.end()) {
    (*entry)->IsRead = true;
    Store();
  }
}

void NotificationManager::ShowView() {
  // A close still waiting from HideView would otherwise shut the view that is being opened.
  _pendingHide.Stop();
  if (!std::exchange(_isViewVisible, true)) {
    UI().OpenUI(NotificationCanvas::kId);
  }
}

void NotificationManager::HideView() {
  // The flag falls at once, though the canvas closes a frame later.
  if (std::exchange(_isViewVisible, false)) {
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
  // Stable, so entries with equal dates keep the order in which they were queued.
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
  UI().CloseUI(NotificationCanvas::kId);
}

}  // namespace hg
