/*
 * Keeps one shared lazy object per pair of type and key, so that callers who ask for the same
 * asset share it. The unload methods take entries out of the table before unloading them, so a
 * later request for that key starts with a new object.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "game/core/scenes/addressables.h"

namespace hg {

// The application's lazily loaded assets, by type and key. It never ticks them.
class LazyObjectHandler {
 public:
  static LazyObjectHandler& Instance() { return Use<LazyObjectHandler>(); }

  // Loads nothing. Asking again counts as a use.
  template <class T>
  std::shared_ptr<LazyObject<T>> GetOrCreate(const std::string& key, const std::string& address, bool isTickable,
                                             int tickDuration) {
    std::shared_ptr<ILazyObject>& object = _lazyObjects[typeid(T)][key];
    if (object) {
      // The address and tick settings of a repeated request are ignored; those of the first stay
      // in force.
      object->Use();
    } else {
      object = std::make_shared<LazyObject<T>>(address, key, isTickable, tickDuration);
    }
    // The cast holds because the outer map is keyed by T.
    return std::static_pointer_cast<LazyObject<T>>(object);
  }

  // False for an unknown key.
  template <class T>
  bool Unload(const std::string& key) {
    const auto entry = _lazyObjects[typeid(T)].extract(key);
    if (entry) {
      entry.mapped()->Unload();
    }
    return !entry.empty();
  }

  template <class T>
  void UnloadAll() {
    UnloadEach(_lazyObjects[typeid(T)]);
  }

  void UnloadAll() {
    for (auto& [type, objects] : _lazyObjects) {
      UnloadEach(objects);
    }
  }

 private:
  using ByKey = std::map<std::string, std::shared_ptr<ILazyObject>>;

  static void UnloadEach(ByKey& objects) {
    // The map is emptied before the first Unload, so a call back into this handler can't disturb
    // the loop.
    for (const auto& [key, object] : std::exchange(objects, {})) {
      object->Unload();
    }
  }

  std::map<std::type_index, ByKey> _lazyObjects;
};

}  // namespace hg
