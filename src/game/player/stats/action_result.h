#pragma once

#include "game/core/helpers/serializable_values.h"

namespace hg {

// One change to one of the player's stats.
struct ActionResult {
  static void Describe(Type<ActionResult>& type);

  SerializableType statType;
  float addValue = 0;
};

}  // namespace hg
