#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/object.h"

namespace hg {

// The objects registered with a service, in order. It owns none of them and forgets those that are destroyed.
template <class T>
class ListenerList {
 public:
  void Add(T* listener) {
    std::erase(_listeners, nullptr);
    _listeners.push_back(listener);
  }
  void AddOnce(T* listener) {
    if (!Contains(listener)) {
      Add(listener);
    }
  }
  // Removes its first entry.
  void Remove(T* listener) {
    const auto found = std::ranges::find(_listeners, listener, &Handle<T>::Get);
    if (found != _listeners.end()) {
      _listeners.erase(found);
    }
  }
  void Clear() { _listeners.clear(); }
  bool Contains(T* listener) const {
    return std::ranges::find(_listeners, listener, &Handle<T>::Get) != _listeners.end();
  }

  // Listeners may come and go during the walk: new ones are missed and removed ones skipped.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Handle<T>& listener : std::vector(_listeners)) {
      if (listener && Contains(listener)) {
        visit(*listener);
      }
    }
  }

 private:
  std::vector<Handle<T>> _listeners;
};

}  // namespace hg
