#pragma once

namespace hg {

// A button of the HUD that leads to an offer. The PackCanvas that lists it starts and stops it with its world.
class IPackButton {
 public:
  virtual ~IPackButton() = default;
  virtual void ConstructSystem() = 0;
  virtual void DeconstructSystem() = 0;
};

}  // namespace hg
