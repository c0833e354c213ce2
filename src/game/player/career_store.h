#pragma once

namespace hg {

// A store of the player's career that a later folder keeps, such as football his contracts. The player system starts
// it in its place among his own stores, so that a new career's save lists their records in the same order.
class IPlayerCareerStore {
 public:
  virtual ~IPlayerCareerStore() = default;
  // Finds the career's record, or starts one.
  virtual void Initialize() = 0;
};

}  // namespace hg
