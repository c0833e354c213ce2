#pragma once

#include <list>

#include "engine/base/bus.h"
#include "engine/scene/game_object.h"

namespace hg {

// A bus for each scene object, which lasts as long as the object:  buses.To(door).Raise(Knock{});
class ObjectBuses {
 public:
  Bus& To(GameObject& target) {
    _entries.remove_if([](const Entry& entry) { return !entry.target; });
    for (Entry& entry : _entries) {
      if (entry.target == &target) {
        return entry.bus;
      }
    }
    _entries.emplace_back().target = &target;
    return _entries.back().bus;
  }

 private:
  struct Entry {
    Handle<GameObject> target;
    Bus bus;
  };

  std::list<Entry> _entries;
};

// Use<SignalBus>(). Nothing travels on these yet: the game's own signals go through Signals().
struct SignalBus {
  Bus DefaultSignalBus;
  ObjectBuses GOTargetSignalBus;
};

}  // namespace hg
