#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace hg {

// Reuses copies of a template, last in, first out. T is GameObject or a component of the template's root.
// Get activates a copy and Release deactivates it; copies destroyed meanwhile are forgotten.
template <class T>
class Pool {
 public:
  Pool() = default;
  Pool(Handle<T> original, Handle<GameObject> parent)
      : _create([original, parent] { return Instantiate(original, parent); }) {}
  explicit Pool(std::function<Handle<T>()> create) : _create(std::move(create)) {}

  Handle<T> Get() {
    std::erase_if(_idle, IsGone);
    std::erase_if(_inUse, IsGone);
    Handle<T> item;
    if (_idle.empty()) {
      item = _create();
    } else {
      item = _idle.back();
      _idle.pop_back();
    }
    _inUse.push_back(item);
    ObjectOf(*item).SetActive(true);
    return item;
  }

  // Returning an item twice is an Error.
  void Release(Handle<T> item) {
    if (!item) {
      return;
    }
    if (std::ranges::find(_idle, item.Get(), &Handle<T>::Get) != _idle.end()) {
      Fail("\"{}\" has already been returned to its pool.", ObjectOf(*item).Name());
    }
    std::erase_if(_inUse, [&item](const Handle<T>& other) { return other.Get() == item.Get(); });
    _idle.push_back(item);
    ObjectOf(*item).SetActive(false);
  }

  // Newest first, so that the next Gets hand the copies out in the same order as before.
  void ReleaseAll() {
    std::erase_if(_inUse, IsGone);
    while (!_inUse.empty()) {
      Release(_inUse.back());
    }
  }

  // Destroys the idle copies.
  void Clear() {
    for (const Handle<T>& item : std::exchange(_idle, {})) {
      Destroy(item ? &ObjectOf(*item) : nullptr);
    }
  }

  // In the order they were handed out.
  const std::vector<Handle<T>>& InUse() const { return _inUse; }
  int IdleCount() const { return static_cast<int>(_idle.size()); }

 private:
  static GameObject& ObjectOf(GameObject& object) { return object; }
  static GameObject& ObjectOf(Component& component) { return component.Owner(); }
  static bool IsGone(const Handle<T>& item) { return !item || ObjectOf(*item).IsBeingDestroyed(); }

  std::function<Handle<T>()> _create;
  std::vector<Handle<T>> _idle;
  std::vector<Handle<T>> _inUse;
};

}  // namespace hg
