#pragma once

#include "game/economy/items/item_templates.h"

namespace hg {

// A car, as far as the town map needs one. The catalogue's cars have no world item yet, so they save no time.
class Vehicle : public WorldItemTemplate {
 public:
  // Travel times are divided by it.
  float Speed = 1;
};

}  // namespace hg
