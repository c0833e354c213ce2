#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/random.h"
#include "engine/reflect/enum.h"

namespace hg {

// A default value for an empty list.
template <class List>
typename List::value_type GetRandom(const List& list) {
  if (list.empty()) {
    return {};
  }
  return *std::next(list.begin(), Rng().Range(0, static_cast<int>(list.size())));
}

template <class List>
List& Shuffle(List& list) {
  Rng().Shuffle(list);
  return list;
}

// `count` different elements in random order, or all of them when there are fewer.
template <class Collection>
std::vector<typename Collection::value_type> GenerateRandom(const Collection& collection, int count) {
  std::vector<typename Collection::value_type> picks(collection.begin(), collection.end());
  Shuffle(picks);
  picks.erase(picks.begin() + std::clamp(count, 0, static_cast<int>(picks.size())), picks.end());
  return picks;
}

template <NamedEnum E>
E GetRandomEnumValue() {
  return GetRandom(EnumValues<E>());
}

}  // namespace hg
