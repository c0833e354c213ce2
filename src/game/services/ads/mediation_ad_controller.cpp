/*
 * Talks to the ad mediation: loads the full-screen ads, decides when an interstitial may be shown,
 * and routes the mediation's events back to the callback that is waiting. FastInitialize must run
 * first, as it reads the unit ids and starts the mediation; Initialize then reads the settings
 * that the later checks use. Interstitials and rewarded ads have a pair of callback slots each,
 * filled before showing and emptied by the events. When an ad closes, the next is loaded and
 * interstitials are held back for a while.
 */
#include "game/services/ads/mediation_ad_controller.h"

#include "engine/assets/preferences.h"
#include "engine/base/context.h"
#include "engine/base/deadline.h"
#include "engine/localization/localization.h"
#include "engine/online/online_back_ends.h"
#include "game/core/data/data_container.h"
#include "game/core/time/server_time.h"
#include "game/player/player_system.h"
#include "game/services/store/store.h"
#include "game/ui/ui_manager.h"

namespace hg {
namespace {

constexpr const char* kFirstInterstitialShownKey = "is_first_interstitial_show";
constexpr const char* kFirstRegisterTimeKey = "FirstRegisterTime";
constexpr double kDefaultSdkWaitSeconds = 3;

IAdMediation& Sdk() {
  return *Use<OnlineBackEnds>().ads;
}

// Under a setting of 0, only a count of 0 is due.
bool IsDue(int count, int every) {
  // The zero case also avoids a remainder by zero. With 3, the counts 0, 3 and 6 are due, so a
  // count that has not started is due too.
  return every == 0 ? count == 0 : count % every == 0;
}

void Consume(MediationAdController::Callback& slot) {
  // Emptied before the call, so a callback runs once at most and may itself fill the slot again.
  // An empty slot does nothing.
  if (const MediationAdController::Callback callback = std::exchange(slot, nullptr)) {
    callback();
  }
}

Task<> WaitForAd(std::function<bool()> isLoaded, std::string waitingLine) {
  constexpr int kChecks = 30;
  // At most 30 waits of 100 ms, about 3 seconds; it returns in the same way whether the ad has
  // loaded or not.
  for (int check = 0; check < kChecks && !isLoaded(); ++check) {
    LogInfo("[MediationAdController]{}", waitingLine);
    co_await DelayRealtime(100ms);
  }
}

void SendAdRevenueEvent(const char* adType, const AdInfo& info) {
  // The last part of the culture name: en-US gives US, and a name without a dash is used whole.
  const std::string region = Split(Use<Localization>().GetCulture().name, '-').back();
  Use<OnlineBackEnds>().attribution->LogAdRevenue({info.networkName, Sdk().Name(), "USD", info.revenue},
                                                  {{"country", region},
                                                   {"ad_unit", info.adUnitId},
                                                   {"ad_type", adType},
                                                   {"placement", info.placement.empty() ? Value() : info.placement}});
}

}  // namespace

void MediationAdController::FastInitialize() {
  _adUnitIdInter = App().Setting("ads.interstitial_unit");
  _adUnitIdRewarded = App().Setting("ads.rewarded_unit");
  // Subscribed before the start, and after the unit ids are read, because the handler loads with
  // those ids at once.
  Sdk().Initialized.Subscribe(this, &MediationAdController::OnSdkInitialized);
  Sdk().Initialize(App().Setting("ads.key"), "USER_ID");
}

Task<> MediationAdController::Initialize() {
  _adConfig = RemoteConfig<AdConfig>();
  const double limit = ParseNumber(App().Setting("ads.wait_seconds")).value_or(kDefaultSdkWaitSeconds);
  // Giving up here ends only the wait: a mediation that comes up later still reaches
  // OnSdkInitialized and loads its ads.
  if (!co_await HoldsWithin([] { return Sdk().IsInitialized(); }, limit)) {
    LogWarning("[MediationAdController]The ad mediation is not up yet; the career goes on without ads.");
  }
}

void MediationAdController::OnSdkInitialized() {
  IFullScreenAds& interstitials = Sdk().Interstitials();
  interstitials.Hidden.Subscribe(this, &MediationAdController::OnInterstitialHidden);
  interstitials.DisplayFailed.Subscribe(this, &MediationAdController::OnInterstitialDisplayFailed);
  interstitials.RevenuePaid.Subscribe(this, [](const AdInfo& info) { SendAdRevenueEvent("Interstitial", info); });
  LoadInterstitialAd();

  IFullScreenAds& rewarded = Sdk().Rewarded();
  rewarded.RewardReceived.Subscribe(this, &MediationAdController::OnRewardReceived);
  rewarded.DisplayFailed.Subscribe(this, &MediationAdController::OnRewardedDisplayFailed);
  rewarded.Hidden.Subscribe(this, &MediationAdController::OnRewardedHidden);
  rewarded.RevenuePaid.Subscribe(this, [](const AdInfo& info) { SendAdRevenueEvent("Rewarded", info); });
  LoadRewardedAd();

  // A failed load is never retried later, so each unit gets a second chance now.
  LoadInterstitialAd();
  LoadRewardedAd();
}

void MediationAdController::LoadInterstitialAd() {
  Sdk().Interstitials().Load(_adUnitIdInter);
}

void MediationAdController::LoadRewardedAd() {
  Sdk().Rewarded().Load(_adUnitIdRewarded);
}

// The ad-free days count from the career's first check at which the trusted time is known.
bool MediationAdController::IsInFreeDay() const {
  const auto containers = Service<IDataContainerManager>();
  const DateTime firstRegisterTime =
      containers->GetDateTimeData(kFirstRegisterTimeKey, kFirstRegisterTimeKey, DateTime::MinValue());
  const DateTime now = Service<IServerTimeChecker>()->GetTime();
  // The first check stores the time and counts as ad-free whatever the setting. If the time itself
  // is MinValue, the entry still reads as unset and the next check tries again.
  if (firstRegisterTime == DateTime::MinValue()) {
    containers->SetData(kFirstRegisterTimeKey, kFirstRegisterTimeKey, now);
    return true;
  }
  // With a setting of 2, 1.5 days and exactly 2 days are free, 2.1 days are not.
  return (now - firstRegisterTime).TotalDays() <= _adConfig.AdFreeDaysAfterInstall;
}

bool MediationAdController::CanShowInterstitial() const {
  return !IsInFreeDay() && !Service<IIAPManager>()->HasPurchased(ProductBlockType::NoAds) &&
         _lastInterstitialTime < Time::Now();
}

void MediationAdController::HoldBackInterstitials(int seconds) {
  // Despite its name the field holds the moment after which the next interstitial may come: 30
  // seconds from 100 gives 130. A newer hold replaces an older one, even a longer one.
  _lastInterstitialTime = Time::Now() + seconds;
}

bool MediationAdController::IsInterstitialAdReady() const {
  return Sdk().IsInitialized() && Sdk().Interstitials().IsReady(_adUnitIdInter) && CanShowInterstitial();
}

bool MediationAdController::TryShowInterstitial(Callback onClosed, Callback onDisplayFailed) {
  LogInfo("Try Showing interstitial ad");
  if (!_adConfig.InterstitialAdEnabled) {
    // With interstitials turned off, the callback runs before the return, so false does not mean
    // that nothing was called.
    Consume(onClosed);
    HoldBackInterstitials(_adConfig.InterstitialInterval);
    return false;
  }
  if (!CanShowInterstitial()) {
    LogInfo("[MediationAdController]Interstitial ad is not ready");
    return false;
  }
  LogInfo("Showing interstitial ad");
  _onInterstitialHidden = std::move(onClosed);
  _onInterstitialDisplayFailed = std::move(onDisplayFailed);
  if (!Sdk().Interstitials().IsReady(_adUnitIdInter)) {
    return false;
  }
  Sdk().Interstitials().Show(_adUnitIdInter);
  return true;
}

void MediationAdController::OnInterstitialHidden() {
  LoadInterstitialAd();
  // Held back before the callback runs, so a request made inside it already falls under the
  // interval.
  HoldBackInterstitials(_adConfig.InterstitialInterval);
  Consume(_onInterstitialHidden);
  OfferAdRemovalIfDue();
}

void MediationAdController::OnInterstitialDisplayFailed() {
  LoadInterstitialAd();
  Consume(_onInterstitialDisplayFailed);
}

void MediationAdController::OfferAdRemovalIfDue() {
  const bool isFirstEver = Use<Preferences>().GetInt(kFirstInterstitialShownKey) == 0;
  // Counted first, so it is at least 1 below, and a setting of 0 leaves only the first-ever offer.
  // With 3, the offer also comes at the 3rd, 6th and 9th ad of this controller's life.
  ++_currentShowInterstitialCount;
  if (isFirstEver) {
    Use<Preferences>().SetInt(kFirstInterstitialShownKey, 1);
  }
  if (isFirstEver || IsDue(_currentShowInterstitialCount, _adConfig.InterstitialShowCount)) {
    UI().OpenUI(UIIDs::kNoAdsPopUP);
  }
}

bool MediationAdController::CanShowTrainingInterstitial() const {
  return IsDue(_completedTrainingCount, _adConfig.TrainingInterstitialShowCount);
}

bool MediationAdController::CanShowMiniGameInterstitial() const {
  return IsDue(_completedMiniGameCount, _adConfig.MiniGameInterstitialShowCount);
}

bool MediationAdController::IsRewardedAdReady() const {
  return Sdk().IsInitialized() && Sdk().Rewarded().IsReady(_adUnitIdRewarded);
}

void MediationAdController::ShowRewarded(Callback onCompleted, Callback onFailed, float ticketCost) {
  // The order of the cases matters: rewarded ads turned off grant for free, a missing ad fails
  // before any ticket is spent, and a player with enough tickets pays with them instead of
  // watching.
  if (!_adConfig.RewardedAdEnabled) {
    Consume(onCompleted);
    HoldBackInterstitials(_adConfig.RewardedAdCooldown);
  } else if (!IsRewardedAdReady()) {
    Consume(onFailed);
  } else if (PlayerExchange().HasTicket(ticketCost)) {
    PlayerExchange().SpendTicket(ticketCost);
    Consume(onCompleted);
  } else {
    _onRewardedSuccessful = std::move(onCompleted);
    _onRewardedFailed = std::move(onFailed);
    Sdk().Rewarded().Show(_adUnitIdRewarded);
  }
}

void MediationAdController::OnRewardReceived() {
  // Cleared first, or the Hidden event that follows would also report a failure.
  _onRewardedFailed = nullptr;
  Consume(_onRewardedSuccessful);
}

void MediationAdController::OnRewardedDisplayFailed() {
  Consume(_onRewardedFailed);
  LoadRewardedAd();
}

void MediationAdController::OnRewardedHidden() {
  LoadRewardedAd();
  // Still filled only if no reward arrived, so closing the ad early counts as a failure.
  Consume(_onRewardedFailed);
  HoldBackInterstitials(_adConfig.RewardedAdCooldown);
}

Task<> MediationAdController::InterstitialAdWaitRoutine(Callback action) {
  LoadInterstitialAd();
  const auto isLoaded = [unit = _adUnitIdInter] { return Sdk().Interstitials().IsReady(unit); };
  co_await WaitForAd(isLoaded, "Interstitial ad is not ready. Waiting...");
  // Runs even if the wait ran out, so the action cannot take a loaded ad for granted.
  Consume(action);
}

Task<> MediationAdController::RewardedAdWaitRoutine(Callback action) {
  LoadRewardedAd();
  const auto isLoaded = [unit = _adUnitIdRewarded] { return Sdk().Rewarded().IsReady(unit); };
  co_await WaitForAd(isLoaded, " Rewarded ad is not ready. Waiting...");
  Consume(action);
}

void MediationAdController::InitializeBannerAds() {
  Sdk().Banners().Loaded.Subscribe(this, &MediationAdController::OnBannerLoaded);
  Sdk().Banners().Create(_adUnitIdBanner);
}

void MediationAdController::OnBannerLoaded() {
  if (_adConfig.BannerAdEnabled) {
    ShowBanner();
  } else {
    HideBanner();
  }
  LogInfo("[MediationAdController]Banner loaded");
}

void MediationAdController::ShowBanner() {
  if (!_adConfig.BannerAdEnabled) {
    LogInfo("[MediationAdController]Banner ad is not enabled");
  } else if (Sdk().IsInitialized()) {
    Sdk().Banners().Show(_adUnitIdBanner);
  }
}

void MediationAdController::HideBanner() {
  // Hiding ignores the banner setting, which OnBannerLoaded relies on to take down a banner that
  // is turned off.
  if (Sdk().IsInitialized()) {
    Sdk().Banners().Hide(_adUnitIdBanner);
  }
}

}  // namespace hg
