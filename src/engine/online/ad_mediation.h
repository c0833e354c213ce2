#pragma once

#include <string>

#include "engine/base/event.h"

namespace hg {

struct AdInfo {
  std::string adUnitId = {};
  std::string networkName = {};
  std::string placement = {};
  // In US dollars.
  double revenue = 0;
};

// Ads that cover the screen: one such unit serves interstitials, another rewarded ads.
class IFullScreenAds {
 public:
  virtual ~IFullScreenAds() = default;

  virtual void Load(const std::string& adUnitId) = 0;
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  virtual void Show(const std::string& adUnitId) = 0;

  Event<const AdInfo&> Displayed;
  Event<const AdInfo&> DisplayFailed;
  Event<const AdInfo&> Hidden;
  Event<const AdInfo&> RevenuePaid;
  // Rewarded ads only; it comes before Hidden.
  Event<const AdInfo&> RewardReceived;
};

class IBannerAds {
 public:
  virtual ~IBannerAds() = default;

  // At the bottom centre of the screen, on black.
  virtual void Create(const std::string& adUnitId) = 0;
  // A shown banner refreshes by itself.
  virtual void Show(const std::string& adUnitId) = 0;
  virtual void Hide(const std::string& adUnitId) = 0;

  Event<const AdInfo&> Loaded;
};

class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual std::string Name() const = 0;
  // Initialized may be raised before this returns.
  virtual void Initialize(const std::string& sdkKey, const std::string& userId) = 0;
  virtual bool IsInitialized() const = 0;

  virtual IFullScreenAds& Interstitials() = 0;
  virtual IFullScreenAds& Rewarded() = 0;
  virtual IBannerAds& Banners() = 0;

  Event<> Initialized;
};

}  // namespace hg
