#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/type.h"
#include "game/player/stats/stat.h"

namespace hg {

using StatList = std::vector<std::shared_ptr<IStat>>;

class IStatProvider {
 public:
  virtual ~IStatProvider() = default;
  virtual StatList& Stats() = 0;
};

// The player's live stats. Lookups give null for a kind he does not have.
class StatController final : public Object {
 public:
  // Works on the provider's own list, and initialises every stat in it.
  explicit StatController(std::shared_ptr<IStatProvider> provider);

  // The first stat that is a T; a base class matches every kind derived from it.
  template <class T>
  Handle<T> GetStat() const {
    for (const std::shared_ptr<IStat>& stat : _provider->Stats()) {
      if (T* match = dynamic_cast<T*>(stat.get())) {
        return match;
      }
    }
    return nullptr;
  }
  // These two want exactly that kind.
  Handle<IStat> GetStat(const SerializableType& type) const;
  Handle<IStat> GetStatByName(std::string_view typeName) const;

  template <class T>
  std::vector<Handle<T>> GetStats() const {
    std::vector<Handle<T>> found;
    for (const std::shared_ptr<IStat>& stat : _provider->Stats()) {
      if (T* match = dynamic_cast<T*>(stat.get())) {
        found.push_back(match);
      }
    }
    return found;
  }

  // Null when the kind is there already.
  Handle<IStat> AddStat(const SerializableType& type);
  Handle<IStat> GetOrAddStat(const SerializableType& type);
  template <class T>
  Handle<T> GetOrAddStat() {
    const Handle<T> found = GetStat<T>();
    return found ? found : AddStat(&TypeOf<T>()).template As<T>();
  }

  // Passed on to the stat that the modifier names.
  void AddModifier(const std::shared_ptr<IModifier>& modifier);
  void RemoveModifier(const std::shared_ptr<IModifier>& modifier);

  void Dispose();

  // After any base value has changed, and after a stat was added.
  Event<> OnStatsUpdated;

 private:
  void Adopt(IStat& stat);
  void OnBaseValueChanged(IStat& stat);

  std::shared_ptr<IStatProvider> _provider;
};

}  // namespace hg
