#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/event.h"

namespace hg {

// A list that tells views of its changes, after each is made. Assigning to an element tells nobody.
template <class T>
class ObservableList {
 public:
  void Add(T item) {
    _items.push_back(item);
    Added.Raise(item);
  }
  void AddRange(const std::vector<T>& items) {
    _items.insert(_items.end(), items.begin(), items.end());
    AddedRange.Raise(items);
  }
  void Insert(int index, T item) {
    CheckIndex(index, Count() + 1);
    _items.insert(_items.begin() + index, item);
    Inserted.Raise(index, item);
  }
  // The event is raised whether or not the item was there.
  void Remove(T item) {
    if (const auto found = std::ranges::find(_items, item); found != _items.end()) {
      _items.erase(found);
    }
    Removed.Raise(item);
  }
  void RemoveAt(int index) {
    CheckIndex(index, Count());
    _items.erase(_items.begin() + index);
    RemovedAt.Raise(index);
  }
  void Clear() {
    _items.clear();
    Cleared.Raise();
  }

  int Count() const { return static_cast<int>(_items.size()); }
  T& operator[](int index) {
    CheckIndex(index, Count());
    return _items[index];
  }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  Event<const T&> Added;
  Event<const std::vector<T>&> AddedRange;
  Event<int, const T&> Inserted;
  Event<const T&> Removed;
  Event<int> RemovedAt;
  Event<> Cleared;

 private:
  static void CheckIndex(int index, int limit) {
    if (index < 0 || index >= limit) {
      Fail("The index {} is outside the list.", index);
    }
  }

  std::vector<T> _items;
};

}  // namespace hg
