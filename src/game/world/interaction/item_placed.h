#pragma once

#include <string>

#include "engine/reflect/type.h"
#include "engine/scene/wired_event.h"
#include "game/core/helpers/serializable_values.h"

namespace hg {

// What a decoration slot tells when an item is placed in it or taken out: the item, and whether the slot now holds it.
struct ItemPlacedEventArgs {
  static void Describe(Type<ItemPlacedEventArgs>& type);
  // The slot is empty.
  static ItemPlacedEventArgs Empty() { return {}; }

  SerializableGuid Guid;
  bool IsPlaced = false;
  std::string ItemName;
};

// Raised by a decoration slot whenever an item is placed or removed; scenes wire it to the things that depend on it.
using ItemPlacedEvent = WiredEvent<ItemPlacedEventArgs>;

}  // namespace hg
