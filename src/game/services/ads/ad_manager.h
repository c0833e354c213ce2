/*
 * Puts the game's ad interface in front of the mediation controller and pairs it with an optimizer
 * that reacts to full-screen ads. Initialize starts the mediation; InitializeOnGameStartAsync then
 * reads the ad settings and waits for it. Interstitials, banners and counters go straight to the
 * controller, while ShowRewarded does not.
 */
#pragma once

#include "game/services/ads/ads.h"
#include "game/services/ads/mediation_ad_controller.h"

namespace hg {

// Slows the game to a crawl while a full-screen ad covers it.
class MediationRuntimeOptimizer final : public Object {
 public:
  // Stays inactive when the mediation takes too long to come up.
  Task<> InitializeAsync();

 private:
  void OnAdDisplayed();
  void OnAdHidden();
};

class AdManager final : public Object, public IAdManager, public IInGameManager {
 public:
  void Initialize() override;
  Task<> InitializeOnGameStartAsync() override { return _controller.Initialize(); }
  void DisposeOnGameExit() override {}

  bool TryShowInterstitial(Callback onClosed, Callback onDisplayFailed) override;
  void ShowRewarded(Callback onCompleted, Callback onFailed) override;
  void ShowBanner() override { _controller.ShowBanner(); }
  void HideBanner() override { _controller.HideBanner(); }

  bool CanShowTrainigInterstitial() const override { return _controller.CanShowTrainingInterstitial(); }
  bool CanShowMiniGameInterstitial() const override { return _controller.CanShowMiniGameInterstitial(); }
  bool CanGiveRewardWithTicket() const override;
  void AddTrainigCounter() override { _controller.AddTrainingCounter(); }
  void AddMiniGameCounter() override { _controller.AddMiniGameCounter(); }

  // Tells whether an ad is loaded, not whether ShowRewarded will grant.
  bool IsRewardedAdReady() const override { return _controller.IsRewardedAdReady(); }
  // Also false in the ad-free days, after the ad removal is bought, or while interstitials are
  // held back.
  bool IsInterstitialAdReady() const override { return _controller.IsInterstitialAdReady(); }

 private:
  MediationAdController _controller;
  MediationRuntimeOptimizer _optimizer;
};

}  // namespace hg
