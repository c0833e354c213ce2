#pragma once

#include <memory>
#include <vector>

namespace hg {

class Sprite;

struct Celebration {
  // The number that ends its item's name: the option that plays it in a celebration scenario.
  int OptionID = 0;
  std::shared_ptr<Sprite> Icon;
};

// In the order the player equipped them, without items whose name ends in no number.
std::vector<Celebration> EquippedCelebrations();

}  // namespace hg
