#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/object.h"

namespace hg {

// The part of Event that does not depend on its arguments.
class EventBase {
 public:
  using Arguments = const void* const*;

  EventBase() = default;
  // Subscriptions belong to one event: a copy starts with none, and assignment leaves them alone.
  EventBase(const EventBase&) noexcept {}
  EventBase& operator=(const EventBase&) noexcept { return *this; }
  ~EventBase();

  // Removes the latest subscription of this owner and method. Harmless when there is none.
  template <class Owner, class Method>
  void Unsubscribe(const Owner* owner, Method method) {
    RemoveLatest(LifeOf(owner), KeyOf(method));
  }
  // Removes every subscription of the owner, lambdas included.
  template <class Owner>
  void Unsubscribe(const Owner* owner) {
    RemoveAll(LifeOf(owner));
  }
  void Clear();
  bool HasSubscribers() const;

  // Subscriptions of living owners, over all events.
  static int LiveSubscriptions();

 protected:
  using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

  template <class Method>
  static MethodKey KeyOf(const Method& method) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Method> || std::is_pointer_v<Method>) {
      std::memcpy(key.data(), &method, sizeof(method));
    }
    return key;
  }

  void Add(Lifeline owner, MethodKey key, float priority, std::function<void(Arguments)> call);
  void Deliver(Arguments arguments) const;

 private:
  friend class Object;
  struct Subscription;
  using List = std::vector<std::shared_ptr<Subscription>>;

  static void ForgetSubscriptionsOf(const Lifeline& owner);
  void RemoveLatest(const Lifeline& owner, MethodKey key);
  void RemoveAll(const Lifeline& owner);
  List& Editable();

  // Shared with the deliveries in progress, and copied before a change while there are any.
  std::shared_ptr<List> _list;
};

// A multicast event. Delivery is re-entrant: a handler may raise, subscribe, unsubscribe or destroy the sender.
// Handlers added during a delivery miss it, and removed ones are skipped. A handler's failure is logged and the
// rest still run. A handler may take all the arguments or none, and may return a Task.
//   Changed.Subscribe(this, &Counter::OnChanged);
//   Changed.Subscribe(this, [this](int value) { Show(value); });
template <class... Args>
class Event : public EventBase {
 public:
  // The subscription ends with its owner. Higher priorities run first; equal ones in the order subscribed.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler, float priority = 0) {
    const MethodKey key = KeyOf(handler);
    Add(LifeOf(owner), key, priority, [owner, handler = std::move(handler)](Arguments arguments) mutable {
      Call(owner, handler, arguments, std::index_sequence_for<Args...>());
    });
  }

  void Raise(Args... args) const {
    const void* arguments[] = {std::addressof(args)..., nullptr};
    Deliver(arguments);
  }

 private:
  template <class T>
  static auto& Unpack(const void* argument) {
    return *static_cast<std::remove_reference_t<T>*>(const_cast<void*>(argument));
  }

  template <class Owner, class Handler, std::size_t... I>
  static void Call([[maybe_unused]] Owner* owner, Handler& handler, [[maybe_unused]] Arguments arguments,
                   std::index_sequence<I...>) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      if constexpr (requires { (owner->*handler)(Unpack<Args>(arguments[I])...); }) {
        (void)(owner->*handler)(Unpack<Args>(arguments[I])...);
      } else {
        (void)(owner->*handler)();
      }
    } else if constexpr (requires { handler(Unpack<Args>(arguments[I])...); }) {
      (void)handler(Unpack<Args>(arguments[I])...);
    } else {
      (void)handler();
    }
  }
};

}  // namespace hg
