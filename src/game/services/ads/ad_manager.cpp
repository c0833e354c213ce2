/*
 * Brings up the ad parts in order and passes interstitial requests to the controller, while the
 * optimizer lowers the frame rate under a full-screen ad. FastInitialize starts the mediation, the
 * optimizer then waits for it in the background, and the break's canvas is created last. Rewards
 * are granted directly, with no ad involved.
 */
#include "game/services/ads/ad_manager.h"

#include "engine/base/context.h"
#include "engine/base/deadline.h"
#include "engine/online/online_back_ends.h"
#include "engine/render/screen.h"
#include "game/player/player_system.h"
#include "game/services/ads/ad_break.h"

namespace hg {
namespace {

constexpr auto kOptimizerStartTimeout = 5s;
constexpr int kAdFrameRate = 2;
constexpr int kHighQualityLevel = 2;

}  // namespace

Task<> MediationRuntimeOptimizer::InitializeAsync() {
  const std::shared_ptr<IAdMediation> sdk = Use<OnlineBackEnds>().ads;
  if (!co_await HoldsWithin([sdk] { return sdk->IsInitialized(); }, kOptimizerStartTimeout)) {
    Fail("MediationRuntimeOptimizer: the ad mediation did not come up in time.");
  }
  // Subscribed only once the mediation is up. A failed display also restores the frame rate, in
  // case the ad had already lowered it.
  for (IFullScreenAds* unit : {&sdk->Interstitials(), &sdk->Rewarded()}) {
    unit->Displayed.Subscribe(this, &MediationRuntimeOptimizer::OnAdDisplayed);
    unit->Hidden.Subscribe(this, &MediationRuntimeOptimizer::OnAdHidden);
    unit->DisplayFailed.Subscribe(this, &MediationRuntimeOptimizer::OnAdHidden);
  }
}

void MediationRuntimeOptimizer::OnAdDisplayed() {
  Use<GraphicsSettings>().targetFrameRate = kAdFrameRate;
}

void MediationRuntimeOptimizer::OnAdHidden() {
  GraphicsSettings& graphics = Use<GraphicsSettings>();
  // Set from the quality level, not from the rate before the ad, so any other rate in use is lost.
  graphics.targetFrameRate = graphics.QualityLevel() == kHighQualityLevel ? 60 : 30;
}

void AdManager::Initialize() {
  LogInfo("AdManager: starting.");
  _controller.FastInitialize();
  _optimizer.InitializeAsync().Forget();
  AdBreakService::Initialize();
}

bool AdManager::TryShowInterstitial(Callback onClosed, Callback onDisplayFailed) {
  return _controller.TryShowInterstitial(std::move(onClosed), std::move(onDisplayFailed));
}

void AdManager::ShowRewarded(Callback onCompleted, Callback /*onFailed*/) {
  if (onCompleted) {
    onCompleted();
  }
}

bool AdManager::CanGiveRewardWithTicket() const {
  return PlayerExchange().HasTicket(1);
}

}  // namespace hg
