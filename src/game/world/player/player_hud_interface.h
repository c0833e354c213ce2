#pragma once

namespace hg {

class GameObject;

// What the walking player asks of the display that he carries.
class IPlayerHUD {
 public:
  virtual ~IPlayerHUD() = default;

  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The side bar is for the walking player only.
  virtual void MovementObjectsActivate(bool active) = 0;
  // A screen that hides the HUD shows the wallet on counters of its own meanwhile, until it gives them back.
  virtual void LendWallet(GameObject& money, GameObject& diamond) = 0;
  virtual void TakeBackWallet(GameObject& money) = 0;
};

}  // namespace hg
