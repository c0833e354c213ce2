#pragma once

#include <string>

namespace hg {

// Something won, which can describe itself on screen. Claiming it twice applies it twice.
class IReward {
 public:
  virtual ~IReward() = default;

  // The translated name of what it changes, and a short one.
  virtual std::string StatNameString() const = 0;
  virtual std::string StatTypeString() const = 0;
  virtual std::string ValueString() const = 0;
  virtual void ClaimReward() = 0;
};

// "+10", "0", "-2.5".
std::string SignedText(float change);

}  // namespace hg
