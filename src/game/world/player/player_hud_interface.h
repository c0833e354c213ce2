#pragma once

namespace hg {

// What the walking player asks of the display that he carries.
class IPlayerHUD {
 public:
  virtual ~IPlayerHUD() = default;

  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The side bar is for the walking player only.
  virtual void MovementObjectsActivate(bool active) = 0;
};

}  // namespace hg
