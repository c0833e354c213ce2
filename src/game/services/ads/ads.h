#pragma once

#include <functional>

#include "game/core/services.h"

namespace hg {

// Callbacks may be empty; wrap them in Bind, since an ad can outlast its caller.
class IAdManager : public IManager {
 public:
  using Callback = std::function<void()>;

  // For the ad break only: screens call AdBreakService::ShowInterstitial. True when an ad is on its way; it then ends
  // in one of the two callbacks.
  virtual bool TryShowInterstitial(Callback onClosed, Callback onDisplayFailed = {}) = 0;
  // Grants at once, without an ad or a ticket.
  virtual void ShowRewarded(Callback onCompleted, Callback onFailed = {}) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // Whether a break is due after the drills, or gym games, counted so far.
  virtual bool CanShowTrainigInterstitial() const = 0;
  virtual bool CanShowMiniGameInterstitial() const = 0;
  virtual bool CanGiveRewardWithTicket() const = 0;
  virtual void AddTrainigCounter() = 0;
  virtual void AddMiniGameCounter() = 0;

  virtual bool IsRewardedAdReady() const = 0;
  virtual bool IsInterstitialAdReady() const = 0;
};

namespace AdBreakService {

// Announces an interstitial, shows it and pays a small reward. The break may be refused, in which case `onClose` never
// runs: do not wait for it.
void ShowInterstitial(std::function<void()> onClose = {});

}  // namespace AdBreakService

}  // namespace hg
