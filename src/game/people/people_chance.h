#pragma once

#include "engine/base/random.h"

namespace hg {

// The townspeople draw from a generator of their own, seeded like the game's: who idles how, and which stranger
// stands where, never changes what happens in a match.
Random& PeopleChance();

}  // namespace hg
