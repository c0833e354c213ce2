#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/services.h"
#include "game/services/store/goods.h"

namespace hg {

class PreMatchBase;

// A reward for watching an ad. Its lists are indexed by the claims already made in the window.
struct WatchToEarnReward {
  static void Describe(Type<WatchToEarnReward>& type);

  // For boots, the name of the item.
  std::string id;
  std::vector<std::string> Titles;
  std::vector<std::shared_ptr<Sprite>> icon;
  bool usePopup = false;
  std::string popUpText;
  bool GiveMatchEffects = true;
  std::vector<std::shared_ptr<PreMatchBase>> PreMatchBases;
  bool GiveDefaultStatMultiplier = false;
  // A window opens with its first claim and allows so many claims.
  int RefreshMinutes = 0;
  int MaxClaimCount = 0;
  // Otherwise the offer closes for good once a window's claims are used up.
  bool unlimitedClaim = false;
  std::vector<ProductBlock> ProductBlocks;
};

// Rewarded offers by id. Claims are counted per device, on its own clock. An unknown offer is never claimable.
// Show the ad first, through IAdManager, and claim when it reports completion.
class IWatchToEarnManager : public IManager {
 public:
  static constexpr int kNoWindow = -500;

  virtual bool IsReady() const = 0;
  virtual const std::vector<WatchToEarnReward>& GetWatchToEarnRewards() const = 0;
  virtual const WatchToEarnReward* GetWatchToEarnReward(const std::string& id) const = 0;

  virtual bool IsClaimable(const std::string& id) = 0;
  // False once the offer has closed for good.
  virtual bool IsClaimableAgain(const std::string& id) const = 0;
  virtual void Claim(const std::string& id) = 0;
  // Whole seconds left in the window, or kNoWindow.
  virtual int GetRemainingTime(const std::string& id) const = 0;
  // The claims made in the window, and the claims it allows.
  virtual std::pair<float, float> GetRewardClaimCount(const std::string& id) const = 0;
  // Starts the count afresh when the window has run out.
  virtual void CheckClaimableTime(const std::string& id) = 0;
  virtual int GetClaimCount(const std::string& id) const = 0;

  // The boosts that offers have granted for the next match.
  virtual void AddToPreMatchBase(std::shared_ptr<PreMatchBase> boost) = 0;
  virtual const std::vector<std::shared_ptr<PreMatchBase>>& GetPreMatchBases() const = 0;
  virtual void ResetPreMatchBases() = 0;
};

}  // namespace hg
