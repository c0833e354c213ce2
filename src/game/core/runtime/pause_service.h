#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/base/object.h"

namespace hg {

// Who asks for something. An object is the same requester through whichever of its bases it is named.
class Requester {
 public:
  Requester(std::nullptr_t) {}
  template <class T>
  Requester(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
      _identity = dynamic_cast<const void*>(object);
      _life = LifeOf(object);
    } else {
      _identity = object;
    }
  }

  bool IsNull() const { return _identity == nullptr; }
  const void* Identity() const { return _identity; }
  // Empty for a requester that is not an Object.
  const Lifeline& Life() const { return _life; }
  bool operator==(const Requester& other) const { return _identity == other._identity; }

 private:
  const void* _identity = nullptr;
  Lifeline _life;
};

// Something that freezes while a screen covers the game. Both calls may come when it is in that state already.
class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  void RegisterToPauseService();
  void UnregisterFromPauseService();
};

// Freezes every pausable from the first request until the last is withdrawn. It stops neither the engine's time nor
// the game clock; a screen that must stop the clock asks that separately.
class PauseService {
 public:
  static bool IsPaused();

  // One that registers during a pause is paused at once. A destroyed Object drops out by itself.
  static void Register(IPausable* pausable);
  static void Unregister(IPausable* pausable);

  // A locker that paused twice must resume twice.
  static void Pause(Requester locker);
  static void Resume(Requester locker);
  // Resumes every pausable, even when nothing was paused.
  static void RemoveAllRequest();
  // Forgets requests and pausables without telling them.
  static void Clear();
};

}  // namespace hg
