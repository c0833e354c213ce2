#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace hg {

// A map that iterates in insertion order and looks up by hash. As with a vector, adding or erasing an entry
// invalidates references to the others; erasing takes linear time. Its index is one table of the entries' places,
// so that an entry costs no allocation of its own.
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
    const std::uint32_t place = _slots.empty() ? 0 : _slots[SlotOf(key)];
    return place ? &_entries[place - 1].second : nullptr;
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
    if (Item* item = Find(key)) {
      return *item;
    }
    return Add(key, Item());
  }

  // The key's entry, and whether it was absent and so added with a default item.
  std::pair<typename std::vector<value_type>::iterator, bool> try_emplace(Key key) {
    std::size_t slot = _slots.empty() ? 0 : SlotOf(key);
    if (!_slots.empty() && _slots[slot]) {
      return {_entries.begin() + (_slots[slot] - 1), false};
    }
    if (SlotsFor(_entries.size() + 1) > _slots.size()) {
      Reindex(SlotsFor(_entries.size() + 1));
      slot = SlotOf(key);
    }
    _entries.emplace_back(std::move(key), Item());
    _slots[slot] = static_cast<std::uint32_t>(_entries.size());
    return {_entries.end() - 1, true};
  }

  // False, changing nothing, when the key is taken.
  bool TryAdd(const Key& key, Item item) {
    if (Find(key)) {
      return false;
    }
    Add(key, std::move(item));
    return true;
  }

  bool erase(const Key& key) {
    const std::uint32_t place = _slots.empty() ? 0 : _slots[SlotOf(key)];
    if (!place) {
      return false;
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(place - 1));
    Reindex(_slots.size());
    return true;
  }

  void clear() {
    _entries.clear();
    _slots.clear();
  }
  void reserve(std::size_t count) {
    _entries.reserve(count);
    if (SlotsFor(count) > _slots.size()) {
      Reindex(SlotsFor(count));
    }
  }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  // Room for `count` entries in a table at most half full.
  static std::size_t SlotsFor(std::size_t count) {
    std::size_t slots = 8;
    while (slots < 2 * count) {
      slots *= 2;
    }
    return slots;
  }

  // The slot that holds the key's place, or the empty slot where it would go.
  std::size_t SlotOf(const Key& key) const {
    const std::size_t mask = _slots.size() - 1;
    const std::size_t hash = std::hash<Key>{}(key);
    std::size_t slot = hash & mask;
    while (_slots[slot] && !(_entries[_slots[slot] - 1].first == key)) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }

  Item& Add(const Key& key, Item item) {
    if (SlotsFor(_entries.size() + 1) > _slots.size()) {
      Reindex(SlotsFor(_entries.size() + 1));
    }
    _entries.emplace_back(key, std::move(item));
    // The key as it is kept, in case the one given lay among the entries that growing moved.
    _slots[SlotOf(_entries.back().first)] = static_cast<std::uint32_t>(_entries.size());
    return _entries.back().second;
  }

  void Reindex(std::size_t slots) {
    _slots.assign(slots, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      _slots[SlotOf(_entries[i].first)] = static_cast<std::uint32_t>(i + 1);
    }
  }

  std::vector<value_type> _entries;
  // Each slot holds an entry's place plus one, or 0 when it is empty.
  std::vector<std::uint32_t> _slots;
};

}  // namespace hg
