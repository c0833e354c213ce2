/*
 * Gives each payload type its own Event, made at first use, and sends raised payloads through one
 * queue shared by all types. A raised payload is packed into a delivery, and its event is looked
 * up only when that delivery runs.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/event.h"

namespace hg {

// Events keyed by the type of their payload. A signal raised while another is being delivered waits its turn.
class Bus : public Object {
 public:
  template <class S>
  void Raise(S signal) {
    // The closure owns the payload, because it may run after Raise has returned.
    Dispatch([this, signal = std::move(signal)] { EventOf<S>().Raise(signal); });
  }

  template <class S, class Owner, class Handler>
  void SubscribeTo(Owner* owner, Handler handler, float priority = 0) {
    EventOf<S>().Subscribe(owner, std::move(handler), priority);
  }

  template <class S, class Owner, class Method>
  void UnsubscribeFrom(const Owner* owner, Method method) {
    EventOf<S>().Unsubscribe(owner, method);
  }

  template <class S, class Owner>
  void UnsubscribeFrom(const Owner* owner) {
    EventOf<S>().Unsubscribe(owner);
  }

 private:
  template <class S>
  Event<const S&>& EventOf() {
    // The type used as the key is also the type of the event stored under it, which makes the cast
    // below valid.
    std::shared_ptr<void>& event = _events[typeid(S)];
    if (!event) {
      event = std::make_shared<Event<const S&>>();
    }
    return *static_cast<Event<const S&>*>(event.get());
  }

  void Dispatch(std::function<void()> delivery);

  std::unordered_map<std::type_index, std::shared_ptr<void>> _events;
  std::deque<std::function<void()>> _queue;
  bool _delivering = false;
};

}  // namespace hg
