#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace hg {

// A map that iterates in insertion order and looks up by hash. As with a vector, adding or erasing an entry
// invalidates references to the others; erasing takes linear time.
template <class Key, class Item>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Item;
  using value_type = std::pair<Key, Item>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) {
      (*this)[entry.first] = entry.second;
    }
  }

  // Null when the key is absent.
  Item* Find(const Key& key) {
    const auto found = _index.find(key);
    return found == _index.end() ? nullptr : &_entries[found->second].second;
  }
  const Item* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  Item& at(const Key& key) {
    Item* item = Find(key);
    if (!item) {
      throw Error("The given key was not present in the map.");
    }
    return *item;
  }
  const Item& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }

  Item& operator[](const Key& key) {
    const auto [place, added] = _index.try_emplace(key, _entries.size());
    if (added) {
      _entries.emplace_back(key, Item());
    }
    return _entries[place->second].second;
  }

  // False, changing nothing, when the key is taken.
  bool TryAdd(const Key& key, Item item) {
    if (!_index.try_emplace(key, _entries.size()).second) {
      return false;
    }
    _entries.emplace_back(key, std::move(item));
    return true;
  }

  bool erase(const Key& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) {
      return false;
    }
    const std::size_t position = found->second;
    _index.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < _entries.size(); ++i) {
      _index[_entries[i].first] = i;
    }
    return true;
  }

  void clear() {
    _entries.clear();
    _index.clear();
  }
  void reserve(std::size_t count) {
    _entries.reserve(count);
    _index.reserve(count);
  }

  bool contains(const Key& key) const { return _index.contains(key); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<value_type> _entries;
  std::unordered_map<Key, std::size_t> _index;
};

}  // namespace hg
