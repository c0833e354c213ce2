#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace hg {

// Tells whether an object still exists. It is shared by everything that watches the object and outlives it.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) noexcept : _block(other._block) {
    if (_block) {
      ++_block->references;
    }
  }
  Lifeline(Lifeline&& other) noexcept : _block(std::exchange(other._block, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_block, other._block);
    return *this;
  }
  ~Lifeline();

  bool IsAlive() const { return _block && _block->alive; }
  // Watches something that is gone. An empty lifeline is neither alive nor ended.
  bool HasEnded() const { return _block && !_block->alive; }
  bool IsEmpty() const { return !_block; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Object;
  friend class EventBase;

  struct Block {
    int references = 1;
    int subscriptions = 0;
    bool alive = true;
  };

  Block* _block = nullptr;
};

// Base of everything that can be held by a Handle, own a subscription or own a task.
// Interfaces do not derive from it; the class that implements them does, once.
class Object {
 public:
  Object() = default;
  // A copy is a different object with a life of its own.
  Object(const Object&) noexcept {}
  Object& operator=(const Object&) noexcept { return *this; }
  virtual ~Object();

  const Lifeline& Life() const;

 protected:
  // Turns handles null and ends subscriptions and tasks ahead of the destructor.
  void EndLife();
  // Ends the present life and begins another.
  void RenewLife();

 private:
  mutable Lifeline _life;
};

// An owner for subscriptions and tasks that should end earlier than the object that holds it.
class Scope final : public Object {
 public:
  // Ends everything bound to the scope so far. The scope can be used again.
  void Reset() { RenewLife(); }
};

// The life of an object, or of whatever implements an interface. Empty for anything else.
template <class T>
Lifeline LifeOf(const T* pointer) {
  if constexpr (std::is_convertible_v<const T*, const Object*>) {
    return pointer ? static_cast<const Object*>(pointer)->Life() : Lifeline();
  } else {
    static_assert(std::is_polymorphic_v<T>, "Only an Object, or an interface of one, has a life to watch");
    const auto* object = dynamic_cast<const Object*>(pointer);
    return object ? object->Life() : Lifeline();
  }
}

[[noreturn]] void FailNullHandle(const char* function);

// A reference that turns null when its object is destroyed. T may be an interface.
// Using a null handle throws an Error, so it is a logged failure and never a crash.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U* pointer) : _pointer(pointer), _life(LifeOf(pointer)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : _pointer(other.Get()), _life(other.Life()) {}

  T* Get() const { return _life.HasEnded() ? nullptr : _pointer; }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* pointer = Get();
    if (!pointer) {
      FailNullHandle(__PRETTY_FUNCTION__);
    }
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  // The same object as another type; null when it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const Lifeline& Life() const { return _life; }

 private:
  T* _pointer = nullptr;
  Lifeline _life;
};

template <class T>
Handle(T*) -> Handle<T>;

// Makes a callback for somebody else to keep: it does nothing once the owner is gone.
//   popup->SetAction(Bind(this, &Door::Open));   popup->SetAction(Bind(this, [this] { Open(); }));
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
  return [owner = Handle<Owner>(owner), function = std::move(function)](auto&&... args) mutable {
    if (!owner) {
      return;
    }
    if constexpr (std::is_member_function_pointer_v<Function>) {
      (void)(owner.Get()->*function)(std::forward<decltype(args)>(args)...);
    } else {
      (void)owner;
      (void)function(std::forward<decltype(args)>(args)...);
    }
  };
}

// Runs on every way out of a block, unless the owner is gone by then (a dropped task unwinds after its owner).
class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> action) : _action(std::move(action)) {}
  ScopeExit(const Object* owner, std::function<void()> action) : _owner(owner->Life()), _action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit();

 private:
  Lifeline _owner;
  std::function<void()> _action;
};

}  // namespace hg
