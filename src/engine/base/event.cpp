/*
 * Stores subscriptions in order of priority and delivers to them while handlers are free to change
 * the list. A delivery holds on to the list it started with, and Editable copies a list that is
 * held elsewhere before changing it. Removal only sets a flag on the shared Subscription, so
 * running deliveries see it at once, and the entry is swept out by the next Add.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/error.h"

namespace hg {
namespace {

// A diagnostic count. Events and owners may exist without a context, so it cannot live there.
int liveSubscriptions = 0;

}  // namespace

struct EventBase::Subscription {
  Lifeline owner;
  MethodKey key;
  float priority;
  std::function<void(Arguments)> call;
  bool removed = false;

  bool IsLive() const { return !removed && owner.IsAlive(); }

  void Remove() {
    // Only a live subscription is still counted: a repeated Remove must not count down twice, and
    // ForgetSubscriptionsOf takes off an owner's whole share at once.
    if (IsLive()) {
      --owner._block->subscriptions;
      --liveSubscriptions;
    }
    removed = true;
  }
};

EventBase::~EventBase() {
  Clear();
}

int EventBase::LiveSubscriptions() {
  return liveSubscriptions;
}

void EventBase::ForgetSubscriptionsOf(const Lifeline& owner) {
  liveSubscriptions -= std::exchange(owner._block->subscriptions, 0);
}

EventBase::List& EventBase::Editable() {
  if (!_list) {
    _list = std::make_shared<List>();
  } else if (_list.use_count() > 1) {
    // Copies the pointers, not the subscriptions, so a later removal still reaches the deliveries
    // that hold the old list.
    _list = std::make_shared<List>(*_list);
  }
  std::erase_if(*_list, [](const auto& subscription) { return !subscription->IsLive(); });
  return *_list;
}

void EventBase::Add(Lifeline owner, MethodKey key, float priority, std::function<void(Arguments)> call) {
  if (owner.IsEmpty()) {
    Fail("A subscription needs an owner that derives from Object.");
  }
  if (owner.HasEnded()) {
    return;
  }
  ++owner._block->subscriptions;
  ++liveSubscriptions;
  List& list = Editable();
  // Inserts before the first lower priority, which puts equals in order of arrival: a new 5 among
  // 5, 0 goes between them.
  const auto place = std::ranges::find_if(list, [priority](const auto& other) { return other->priority < priority; });
  list.insert(place, std::make_shared<Subscription>(std::move(owner), key, priority, std::move(call)));
}

void EventBase::RemoveLatest(const Lifeline& owner, MethodKey key) {
  if (!_list) {
    return;
  }
  // Searches from the back, where the newest of equal priority stands.
  const auto latest = std::find_if(_list->rbegin(), _list->rend(), [&](const auto& subscription) {
    return subscription->IsLive() && subscription->owner == owner && subscription->key == key;
  });
  if (latest != _list->rend()) {
    (*latest)->Remove();
  }
}

void EventBase::RemoveAll(const Lifeline& owner) {
  if (!_list) {
    return;
  }
  for (const auto& subscription : *_list) {
    if (subscription->owner == owner) {
      subscription->Remove();
    }
  }
}

void EventBase::Clear() {
  // The list is detached first, and marking its entries makes a delivery that still holds it skip
  // the rest.
  if (const std::shared_ptr<List> list = std::exchange(_list, nullptr)) {
    for (const auto& subscription : *list) {
      subscription->Remove();
    }
  }
}

bool EventBase::HasSubscribers() const {
  return _list && std::ranges::any_of(*_list, &Subscription::IsLive);
}

void EventBase::Deliver(Arguments arguments) const {
  // From here on the event itself may be gone.
  const std::shared_ptr<const List> snapshot = _list;
  if (!snapshot) {
    return;
  }
  for (const auto& subscription : *snapshot) {
    // Tested just before each call, because an earlier handler may have removed this subscription
    // or ended its owner.
    if (subscription->IsLive()) {
      Guarded([&] { subscription->call(arguments); });
    }
  }
}

}  // namespace hg
