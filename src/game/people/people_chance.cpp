/*
 * Hands out the townspeople's Random, wrapped in a type of its own.
 */
#include "game/people/people_chance.h"

#include "engine/base/context.h"

namespace hg {
namespace {

struct PeopleRandom {
  Random random;
};

}  // namespace

Random& PeopleChance() {
  return Use<PeopleRandom>().random;
}

}  // namespace hg
