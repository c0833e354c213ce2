#pragma once

#include <map>
#include <string>

#include "lists.h"

namespace hg::world_generator {

struct WorldSize {
  std::size_t countries;
  int divisions;
  int clubs;
  int squad;
};

// File texts by their path below a content folder.
using Files = std::map<std::string, std::string>;

struct World {
  // The four tables that a new career starts from.
  Files seeds;
  // Crests, league badges and the name lists of the career-start wizard.
  Files extras;
};

// The same lists always give the same world, and a club keeps its name and crest in a world of any size.
World Generate(const Lists& lists, WorldSize size);

}  // namespace hg::world_generator
