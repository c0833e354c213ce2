#pragma once

#include <functional>
#include <string>

#include "engine/base/task.h"
#include "engine/online/ad_mediation.h"
#include "game/services/remote_config/remote_config.h"

namespace hg {

// The game's one binding to the ad mediation, and the policy on when an interstitial may be shown.
class MediationAdController final : public Object {
 public:
  using Callback = std::function<void()>;

  // At application start.
  void FastInitialize();
  // At every career load: reads the policy, and waits a little for the mediation to come up.
  Task<> Initialize();

  bool TryShowInterstitial(Callback onClosed, Callback onDisplayFailed);
  bool IsInterstitialAdReady() const;
  // A real rewarded ad, or `ticketCost` tickets in its place. The ad manager grants rewards without it.
  void ShowRewarded(Callback onCompleted, Callback onFailed, float ticketCost);
  bool IsRewardedAdReady() const;

  // Each asks for an ad, gives it a few seconds to load, and runs the action either way. No screen waits at present.
  Task<> InterstitialAdWaitRoutine(Callback action);
  Task<> RewardedAdWaitRoutine(Callback action);

  // No screen shows a banner at present.
  void InitializeBannerAds();
  void ShowBanner();
  void HideBanner();

  bool CanShowTrainingInterstitial() const;
  bool CanShowMiniGameInterstitial() const;
  void AddTrainingCounter() { ++_completedTrainingCount; }
  void AddMiniGameCounter() { ++_completedMiniGameCount; }

 private:
  void OnSdkInitialized();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void OnInterstitialHidden();
  void OnInterstitialDisplayFailed();
  void OnRewardReceived();
  void OnRewardedDisplayFailed();
  void OnRewardedHidden();
  void OnBannerLoaded();

  bool CanShowInterstitial() const;
  bool IsInFreeDay() const;
  void HoldBackInterstitials(int seconds);
  void OfferAdRemovalIfDue();

  std::string _adUnitIdInter;
  std::string _adUnitIdRewarded;
  std::string _adUnitIdBanner = "null";
  AdConfig _adConfig;
  // The earliest moment of the next one, in scaled seconds.
  double _lastInterstitialTime = 0;
  int _currentShowInterstitialCount = 0;
  int _completedTrainingCount = 0;
  int _completedMiniGameCount = 0;

  // Each request replaces the callbacks of the one before it.
  Callback _onInterstitialHidden;
  Callback _onInterstitialDisplayFailed;
  Callback _onRewardedSuccessful;
  Callback _onRewardedFailed;
};

}  // namespace hg
