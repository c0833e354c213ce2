#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"

namespace hg {

template <class T>
struct IdPair {
  static void Describe(Type<IdPair>& type) { type.Field("id", &IdPair::Id).Field("object", &IdPair::Object); }

  std::string Id;
  T Object{};
};

// Things by id, as a field of a component. Of two pairs with one id the later counts.
template <class T>
class IdPairLibrary {
 public:
  static void Describe(Type<IdPairLibrary>& type) {
    type.Field("objectPairs", &IdPairLibrary::_objectPairs).Shorthand();
  }

  void Initialize() {
    _dictionary.emplace();
    for (const IdPair<T>& pair : _objectPairs) {
      (*_dictionary)[pair.Id] = pair.Object;
    }
  }

  // T's default for an unknown id.
  T GetObject(const std::string& id) {
    const auto found = Dictionary().find(id);
    return found == Dictionary().end() ? T{} : found->second;
  }

  void AddObject(const std::string& id, T object) { Dictionary()[id] = std::move(object); }

  void Dispose() {
    _objectPairs.clear();
    _dictionary.reset();
  }

 private:
  std::map<std::string, T>& Dictionary() {
    if (!_dictionary) {
      Initialize();
    }
    return *_dictionary;
  }

  std::vector<IdPair<T>> _objectPairs;
  std::optional<std::map<std::string, T>> _dictionary;
};

}  // namespace hg
